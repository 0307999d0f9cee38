#pragma once
// The copies written beside a saved animation: the animated GIF (also the simple editor's GIF) and, with a sound,
// the AVI. Both compose each frame from the working folder's frame files over what lies under the document.
#include "platform/raster/Surface.h"
#include "platform/video/AviWriter.h"
#include "platform/win/SideFile.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

namespace gif {
class GifMaker;
}

namespace document {

// What a document's frames are made of, as the editor holds them.
struct FrameSource {
    QString workingFolder;
    int frameCount = 0;   // the film strip's image count
    QSize pictureSize;    // the canvas's picture size
    bool transparent = false;
    QImage background;    // at its own size; null for none
};

// Steps done of total, for a progress display.
using ExportProgress = std::function<void(int done, int total)>;

// Cyan: the colour under a transparent document's frames, kept by the reduction to 256 colours as the colour that
// marks the transparent entry of each GIF image.
constexpr raster::OleColour kGifKeyColour = 0xFFFF00;

// Composes the frames of a document one after the other at a size: the base (the background stretched, else
// the empty colour) laid down once, then per frame the mask and the foreground stretched over it.
class FrameComposer {
public:
    // bothLayers: a frame shows its layers only when both files exist (else when its foreground exists).
    FrameComposer(const FrameSource& source, QSize size, raster::OleColour emptyColour, bool useBackground,
                  bool bothLayers);
    // Frame i's picture; valid until the next call.
    const raster::Surface& compose(int i);

private:
    QString folder_;
    raster::Surface base_;
    raster::Surface frame_;
    bool bothLayers_;
};

// The composite frame file of the GIF export, and its 256-colour copy, in the working folder.
QString compositeFramePath(const QString& workingFolder, int index);
QString reducedFramePath(const QString& workingFolder, int index);

// The lowest entry 0..255 of image frameIndex whose colour is colour (red + 256 green + 65536 blue), or -1;
// colour -1 finds the first entry past the end of the image's colour table.
int FindPaletteIndex(const gif::GifMaker& maker, int frameIndex, int colour);

// Writes the animated GIF at path: every frame composed at the picture size over the key colour (a transparent
// document, whose empty areas come out transparent), the background, or white; reduced to 256 colours; the delay
// from the frame speed and the loop count from the setting. A failure is reported to the user, or put in why when
// given; a frame that cannot be made (a full working folder) writes nothing and leaves an earlier file at path
// whole. True when a file was written. With win::Placing::NewOnly (nothing was asked) a file that appeared at path
// meanwhile stays (why: win::kTargetAppearedText).
bool ExportGif(const QString& path, const FrameSource& source, int frameSpeed, int loopSetting,
               const ExportProgress& progress = {}, QString* why = nullptr,
               win::Placing placing = win::Placing::Replace);

// The AVI copy's frame size: half the picture's, halves to even, at least 1.
QSize aviFrameSize(QSize pictureSize);
// The video's frame rate for a frame speed: one frame every delay hundredths of a second, the GIF's own pace.
video::FrameRate aviFrameRate(int frameSpeed);

// Writes the AVI at path with the sound at soundPath: every frame composed at half size over the background (white
// without one), as Microsoft Video 1. A failure is reported once, or put in why when given, and leaves no file
// behind. True when written. With win::Placing::NewOnly a file that appeared at path meanwhile stays.
bool BuildAVI2(const QString& path, const FrameSource& source, int frameSpeed, const QString& soundPath,
               const ExportProgress& progress = {}, QString* why = nullptr,
               win::Placing placing = win::Placing::Replace);

} // namespace document
