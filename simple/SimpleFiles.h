#pragma once
// What the simple editor reads and writes on disk: the animations a folder lists, the shortened folder titles of
// its dialogs, opening a document or an animated GIF into full-size pictures, and a document's thumbnail.
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace movalo::simple {

// The names (without extension) of the documents and GIFs in folder: files ending exactly in "mvla" or ".gif",
// each name once (names that differ in case are different animations), in the order of the file names without
// regard to case. A missing folder lists nothing.
QStringList AnimationNames(const QString& folder);
// text itself, or its first head characters, "..." and its last tail characters when longer than limit.
QString ShortenedTitle(const QString& text, int limit, int head, int tail);

// What an opened file holds for the film strip.
struct SimpleAnimation {
    std::vector<QImage> frames;      // pictures at the size they are kept at (the canvas's when given), RGB32
    std::optional<int> frameSpeed;   // the document's record, when it has a whole one
};

struct SimpleOpenResult {
    enum class Kind { Opened, NotAnimation, Failed };
    Kind kind = Kind::NotAnimation;
    SimpleAnimation animation;
    QString error;  // why it failed, for the log of the message
    QString notice; // opened, but not whole: why, and how many frames could be read
};

// The simple editor holds every frame at full size in memory: all of them together have at most this many pixels
// (384 MiB of pictures). Each frame and their count keep to the limits of any animation (canvas/DocumentLimits.h).
constexpr qint64 kMaxTotalPixels = 96LL * 1024 * 1024;

// Opens a document (ending "mvla") or an animated GIF (".gif"), the ending compared without regard to case; any
// other ending is NotAnimation. Everything is read and checked before the result is handed over, so a failure
// leaves the caller's frames alone. A document's own entries are unpacked into a staging folder inside
// workingFolder that is removed again; its frames are as many as the main editor opens (a frame the document
// lacks is blank), and it must hold frame 0.
// Each frame is kept fitted on a white picture of canvas's size (at its own size when canvas is empty). Before a
// pixel is decoded the file is refused when its frames at that size go past kMaxTotalPixels, or when decoding them
// at their declared sizes goes past tavx::kMaxDecodedPixels.
SimpleOpenResult OpenSimpleFile(const QString& path, const QString& workingFolder, QSize canvas = {});
// Why a file of frames frames cannot be kept on a canvas of canvas's size.
QString TooManyFramesText(long long frames, QSize canvas);

} // namespace movalo::simple
