#pragma once
// The document's animated thumbnail "anithm.gif": one small image per film-strip picture, the preview that open
// dialogs play.
#include "canvas/DocumentLimits.h"

#include <QImage>
#include <QList>
#include <QString>

#include <memory>

namespace win {
class StagingFolder;
}

namespace document {

inline const QString kThumbnailName = QStringLiteral("anithm.gif");
// The editor's hidden thumbnail box: 1530 x 960 twips.
constexpr int kThumbnailWidth = 102;
constexpr int kThumbnailHeight = 64;
// The largest thumbnail a document can hold: an image for each frame, each with its own palette and codes of at most
// 12 bits a pixel.
constexpr qint64 kMaxThumbnailBytes =
    qint64(tavx::kMaxFrames) * (kThumbnailWidth * kThumbnailHeight * 3 / 2 + 1024) + 64 * 1024;

// Hundredths of a second per image at a frame speed (0..100, higher is faster): 100 - speed, at least 1.
int frameDelay(int speed);
// The loop count a GIF gets for the setting: 0 and 1 stay, n becomes n - 1.
int gifLoopCount(int loopSetting);

struct ThumbnailResult {
    bool written = false;       // the file was written (it may lack images after a failed reduction)
    bool reductionFailed = false; // an image could not be reduced to 256 colours; the images before it are kept
    QString error;              // why, when something failed
};

// Writes the thumbnail to path: each strip picture stretched to 102 x 64, reduced to 256 colours, without a
// transparent colour. The working images "cFrameThumb####.bmp" and "..._256.bmp" are left in workingFolder.
ThumbnailResult WriteThumbnailGif(const QString& path, const QList<QImage>& stripPictures, int speed,
                                  int loopSetting, const QString& workingFolder);

// The thumbnail of the document at archivePath unpacked to be played: only when it is no larger than a document's
// thumbnail can be and the disk of folder has room, into a folder of its own inside folder that goes with the object.
class UnpackedThumbnail {
public:
    UnpackedThumbnail(const QString& archivePath, const QString& folder);
    ~UnpackedThumbnail();
    UnpackedThumbnail(const UnpackedThumbnail&) = delete;
    UnpackedThumbnail& operator=(const UnpackedThumbnail&) = delete;

    // The unpacked file; "" when the document has none or it was refused.
    const QString& path() const { return path_; }

private:
    std::unique_ptr<win::StagingFolder> staging_;
    QString path_;
};

} // namespace document
