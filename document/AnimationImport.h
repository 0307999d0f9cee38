#pragma once
// Animated GIFs and AVI videos opened as frames: each picture becomes a frame file pair of the working folder.
// The file is checked before anything of the open document is touched.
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
    // Called once the file is known to be good, before the first frame file is written.
    std::function<void()> beforeWriting;
    // Frames written: done of total (the GIF road passes n, the AVI road n - 1, as their progress bars count).
    std::function<void(int done, int total)> progress;
};

// Writes every frame of the GIF at path as a pair: the frame's colours over white, the mask black where the frame
// paints and white where its pixels have the frame's transparent colour (or no frame painted); a frame without a
// transparent colour is painted everywhere. A single frame is "Not an animation". Pairs beyond the last frame are
// deleted.
ImportResult ImportGif(const QString& path, const QString& workingFolder, const ImportSteps& steps = {});

// Writes every frame of the video at path as a pair with a black mask; doubled: each pixel becomes 2 x 2 (the open
// command), else at its own size (the start-up file). The sound is not imported. Pairs beyond the last frame are
// deleted.
ImportResult ImportAvi(const QString& path, const QString& workingFolder, bool doubled, const ImportSteps& steps = {});

// Deletes the frame pairs numbered from first on, up to a run of missing numbers.
void DeletePairsFrom(const QString& workingFolder, int first);

} // namespace document
