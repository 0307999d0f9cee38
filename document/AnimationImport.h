#pragma once
// Animated GIFs and AVI videos opened as frames: each picture becomes a frame file pair of the working folder.
// The file is checked against the limits and the disk before anything is written, and the pairs are written
// beside the open document's, taking their place only when every one is written: a refused or failed import leaves
// the open document as it was.
#include "document/InputLimits.h"

#include <QSize>
#include <QString>

#include <functional>

namespace document {

struct ImportResult {
    bool imported = false;
    // For the user when not imported: the text, its detail, and whether it is a notice ("Not an animation",
    // information icon, no title) rather than the open error.
    QString message;
    QString detail;
    bool notice = false;
    int frameCount = 0;
    QSize pictureSize; // of the frames written
};

struct ImportSteps {
    // Called once the file is known to be good and to fit, before the first frame file is written.
    std::function<void()> beforeWriting;
    // Called once every frame is written, just before the open document's pairs give way to them.
    std::function<void()> beforeReplacing;
    // Frames written: done of total (the GIF road passes n, the AVI road n - 1, as their progress bars count).
    std::function<void(int done, int total)> progress;
    // The canvas's undo levels, each a pair of the imported size, that the working folder must take as well.
    int undoLevels = 0;
    FreeSpace freeSpace; // the disk's own figure when not set
};

// Writes every frame of the GIF at path as a pair: the frame's colours over white, the mask black where the frame
// paints and white where its pixels have the frame's transparent colour (or no frame painted); a frame without a
// transparent colour is painted everywhere. A single frame is "Not an animation". Every old pair is deleted.
ImportResult ImportGif(const QString& path, const QString& workingFolder, const ImportSteps& steps = {});

// Writes every frame of the video at path as a pair with a black mask; doubled: each pixel becomes 2 x 2 (the open
// command), else at its own size (the start-up file). The sound is not imported. Every old pair is deleted.
ImportResult ImportAvi(const QString& path, const QString& workingFolder, bool doubled, const ImportSteps& steps = {});

// Deletes the frame pairs numbered from first on, up to a run of missing numbers.
void DeletePairsFrom(const QString& workingFolder, int first);

} // namespace document
