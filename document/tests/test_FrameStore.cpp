/*
 * Runs renumbering and copying of frames against real files in a temporary folder. Each file holds
 * a text naming the frame it was first written for, so reading the folder back by index shows
 * which file landed where, with a dash for a file that is absent. A subclass of the store counts
 * renames and copies and makes a chosen one fail, which drives the tests of undoing. Results are
 * judged both by content per index and by the file listing, since the listing also reveals
 * leftovers under other names.
 */
#include "document/FrameStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using movalo::FrameStore;

namespace {

// A working folder whose frame files hold short distinct texts: "F3" is the foreground first written as frame 3.
struct Folder {
    // Must stay declared before the store: members are built in this order, and the store takes
    // its folder from here.
    QTemporaryDir dir;
    FrameStore store{dir.path()};

    // Returns void because ASSERT_TRUE needs that. A failed open ends this call but not the test
    // that made it.
    void write(const QString& path, const QByteArray& text) const
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Frames 0..n-1, each with both files, except the files named in missing ("F2", "M4").
    void frames(int n, const QStringList& missing = {}) const
    {
        for (int i = 0; i < n; ++i) {
            if (!missing.contains(QStringLiteral("F%1").arg(i)))
                write(store.foregroundPath(i), QStringLiteral("F%1").arg(i).toLatin1());
            if (!missing.contains(QStringLiteral("M%1").arg(i)))
                write(store.maskPath(i), QStringLiteral("M%1").arg(i).toLatin1());
        }
    }
    // What each frame index holds now: "F0/M0", "-/M2" for a missing foreground.
    QStringList contents(int n) const
    {
        QStringList out;
        for (int i = 0; i < n; ++i)
            out << read(store.foregroundPath(i)) + '/' + read(store.maskPath(i));
        return out;
    }
    // A file that cannot be opened reads as "-", while an empty one would read as an empty text.
    static QString read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("-");
    }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
};

// Fails the given step (1-based) of renames and copies.
class FailingStore : public FrameStore {
public:
    FailingStore(const QString& folder, int failAt, bool failUndo = false)
        : FrameStore(folder), failAt_(failAt), failUndo_(failUndo) {}

protected:
    // The count comes first: a step chosen to fail returns before the disk is touched, so it
    // leaves its files as they were.
    bool renameFile(const QString& from, const QString& to) override { return step() && FrameStore::renameFile(from, to); }
    bool copyFile(const QString& from, const QString& to) override { return step() && FrameStore::copyFile(from, to); }

private:
    // With failAt_ 3, steps 1 and 2 go through and step 3 fails. Step 4 onwards works again, so
    // the undo can succeed, unless failUndo_ makes those fail too.
    bool step()
    {
        ++steps_;
        if (steps_ == failAt_)
            return false;
        return !(failUndo_ && steps_ > failAt_);
    }
    int failAt_;
    bool failUndo_;
    int steps_ = 0;
};

} // namespace

TEST(FrameStore, RenumbersFramesFileByFile)
{
    struct Case {
        const char* name;
        int frames;
        QStringList missing;
        std::function<movalo::FrameStoreResult(FrameStore&)> run;
        int after;
        QStringList expected;
    };
    // shiftDown takes the frame count before the removal, shiftUp the count after the insertion: 4
    // frames and a gap at 2 give shiftUp(2, 5, -1). A source index counts in the old numbering, so
    // in the last case source 2 means F2, although index 2 holds F1 afterwards.
    const std::vector<Case> cases = {
        {"delete first of five", 5, {}, [](FrameStore& s) { return s.shiftDown(0, 5); }, 5,
         {"F1/M1", "F2/M2", "F3/M3", "F4/M4", "-/-"}},
        {"delete last", 4, {}, [](FrameStore& s) { return s.shiftDown(3, 4); }, 4, {"F0/M0", "F1/M1", "F2/M2", "-/-"}},
        {"insert after 1 of 4", 4, {}, [](FrameStore& s) { return s.shiftUp(2, 5, -1); }, 5,
         {"F0/M0", "F1/M1", "-/-", "F2/M2", "F3/M3"}},
        {"add at the end moves nothing", 4, {}, [](FrameStore& s) { return s.shiftUp(4, 5, -1); }, 5,
         {"F0/M0", "F1/M1", "F2/M2", "F3/M3", "-/-"}},
        {"half pairs keep their gaps up", 4, {"M1", "F2"}, [](FrameStore& s) { return s.shiftUp(1, 5, -1); }, 5,
         {"F0/M0", "-/-", "F1/-", "-/M2", "F3/M3"}},
        {"half pairs keep their gaps down", 4, {"M2"}, [](FrameStore& s) { return s.shiftDown(0, 4); }, 4,
         {"F1/M1", "F2/-", "F3/M3", "-/-"}},
        {"insert with a source copies it into the gap", 3, {}, [](FrameStore& s) { return s.shiftUp(1, 4, 2); }, 4,
         {"F0/M0", "F2/M2", "F1/M1", "F2/M2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        f.frames(c.frames, c.missing);
        const auto r = c.run(f.store);
        EXPECT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(f.contents(c.after), c.expected);
        // Nothing set aside stays behind.
        for (const QString& name : f.files())
            EXPECT_TRUE(name.startsWith("cFrame")) << name.toStdString();
    }
}

TEST(FrameStore, CopyReplacesTargetFilesTheSourceHas)
{
    Folder f;
    f.frames(3, {"M0"});
    ASSERT_TRUE(f.store.copyFrame(0, 2).ok);
    // Frame 0 has no mask, so frame 2 takes F0 but keeps its own M2. The second copy brings both
    // files and replaces both.
    EXPECT_EQ(f.contents(3), (QStringList{"F0/-", "F1/M1", "F0/M2"}));
    ASSERT_TRUE(f.store.copyFrame(1, 2).ok);
    EXPECT_EQ(f.contents(3), (QStringList{"F0/-", "F1/M1", "F1/M1"}));
}

TEST(FrameStore, AFailedStepUndoesTheStepsDone)
{
    for (int failAt = 1; failAt <= 6; ++failAt) {
        SCOPED_TRACE(failAt);
        for (int op = 0; op < 3; ++op) {
            Folder f;
            f.frames(4, {"M1"});
            // Five indexes for four frames, so a file left in the slot that shiftUp opens at the
            // end would show.
            const QStringList before = f.contents(5);
            FailingStore store(f.dir.path(), failAt);
            const auto r = op == 0 ? store.shiftUp(1, 5, -1) : op == 1 ? store.shiftDown(1, 4) : store.copyFrame(0, 3);
            if (r.ok)
                continue; // fewer steps than failAt
            EXPECT_TRUE(r.restored);
            EXPECT_FALSE(r.error.isEmpty());
            EXPECT_EQ(f.contents(5), before);
            // Four pairs less the missing M1 make seven files.
            EXPECT_EQ(f.files().size(), 7); // nothing set aside remains
        }
    }
}

TEST(FrameStore, ReportsWhenTheUndoFailsToo)
{
    Folder f;
    f.frames(3);
    // Steps 1 and 2 succeed, then step 3 and all later ones fail, so the finished steps cannot be
    // taken back.
    FailingStore store(f.dir.path(), 3, true);
    const auto r = store.shiftDown(0, 3);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.restored);
}
