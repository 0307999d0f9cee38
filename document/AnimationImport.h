#pragma once
// Animated GIFs and AVI videos opened as frames: each picture becomes a frame file pair of the working folder.
// The file is checked against the limits and the disk before anything is written, and the pairs are written
// beside the open document's, taking their place only when every one is written: a refused or failed import leaves
// the open document's frames as they were. The caller lets the rest of the open document go once it succeeded.
#include "document/InputLimits.h"

#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace movalo {
class FrameStore;
}

namespace document {

struct ImportResult {
    bool imported = false;
    // For the user: the text, its detail, and whether it is a notice ("Not an animation", or the name and damage of
    // a GIF whose first frames were imported; information icon, no title) rather than the open error.
    QString message;
    QString detail;
    bool notice = false;
    // Not imported, and the open document's frames could not be put back whole either.
    bool documentChanged = false;
    int frameCount = 0;
    QSize pictureSize; // of the frames written
};

struct ImportSteps {
    // Called once the file is known to be good and to fit, before the first frame file is written.
    std::function<void()> beforeWriting;
    // Frames written: done of total (the GIF road passes n, the AVI road n - 1, as their progress bars count).
    std::function<void(int done, int total)> progress;
    // The canvas's undo levels, each a pair of the imported size, that the working folder must take as well.
    int undoLevels = 0;
    FreeSpace freeSpace; // the disk's own figure when not set
    // The store that moves the new pairs in; a plain one when not set (tests give one whose steps fail).
    std::function<std::unique_ptr<movalo::FrameStore>(const QString& workingFolder)> frameStore;
};

// Writes every frame of the GIF at path as a pair: the frame's colours over white, the mask black where the frame
// paints and white where its pixels have the frame's transparent colour (or no frame painted); a frame without a
// transparent colour is painted everywhere. A single frame is "Not an animation". No old pair stays.
ImportResult ImportGif(const QString& path, const QString& workingFolder, const ImportSteps& steps = {});

// Writes every frame of the video at path as a pair with a black mask; doubled: each pixel becomes 2 x 2 (the open
// command), else at its own size (the start-up file). The sound is not imported. No old pair stays.
ImportResult ImportAvi(const QString& path, const QString& workingFolder, bool doubled, const ImportSteps& steps = {});

} // namespace document
