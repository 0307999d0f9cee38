#pragma once
// The frame file pairs of the working folder: moves, copies and removals whose every step is checked and undone
// when a later one fails, so that a failed renumbering leaves the frames as they were.
#include <QString>
#include <QStringList>

#include <vector>

namespace raster {
class Surface;
}

namespace movalo {

// What an operation did: ok, or the reason it stopped and whether the folder is back as it was.
struct FrameStoreResult {
    bool ok = true;
    QString error;
    bool restored = true; // false when undoing a failed operation failed too: the files are as the disk says
};

class FrameStore {
public:
    explicit FrameStore(QString folder);
    virtual ~FrameStore() = default;

    QString foregroundPath(int index) const;
    QString maskPath(int index) const;
    bool hasForeground(int index) const;
    bool hasMask(int index) const;

    // Foreground, then mask: a file the source has replaces the target's; a missing one leaves the target's file.
    FrameStoreResult copyFrame(int source, int target);
    // Opens a gap at first among count frames (count already includes the new one): every frame from first on
    // moves up one, each file on its own so that a half pair keeps its gap. source -1 leaves the gap blank; any
    // other source's files are then copied to first.
    FrameStoreResult shiftUp(int first, int count, int source);
    // Writes a whole new pair for frame index: both files are written beside the old ones first, and a failed step
    // leaves the old pair (the old mask is kept aside until the new foreground is in place).
    FrameStoreResult writeFrame(int index, const raster::Surface& foreground, const raster::Surface& mask);
    // Removes frame k of count frames: the later frames move down one, each file on its own, and no pair stays
    // at count - 1.
    FrameStoreResult shiftDown(int k, int count);
    // Moves the pairs 0..count-1 of the folder from over this folder's (each rename replaces a pair of the same
    // number), then removes this folder's pairs from count on, up to a run of missing numbers. A failed step puts
    // every pair back: the old frames stay whole until the new ones are all in place.
    FrameStoreResult takePairs(const QString& from, int count);

protected:
    // The file system steps, open to tests that make one fail.
    virtual bool renameFile(const QString& from, const QString& to);
    virtual bool copyFile(const QString& from, const QString& to);

private:
    enum class Kind { Moved, Set, Copied };
    struct Step {
        Kind kind;
        QString from;
        QString to;
    };

    // Each returns false and records the reason on failure.
    bool setAside(const QString& path);
    bool move(const QString& from, const QString& to);
    bool copy(const QString& from, const QString& to);
    bool remove(const QString& path);
    // Carries one file of frame from onto frame to (a missing file is carried as missing).
    bool carry(const QString& from, const QString& to);

    void begin();
    FrameStoreResult finish(bool ok);

    QString folder_;
    std::vector<Step> done_;
    QString error_;
    int asideCount_ = 0;
};

} // namespace movalo
