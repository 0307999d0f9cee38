// Side files: named so that they are known as ours, put in place whole, and swept only when nobody writes them.
#include "platform/win/SideFile.h"
#include "platform/win/FileLocks.h"
#include "platform/win/tests/SideFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <functional>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes = "x") {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t modeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The sweeps take exactly the names of side files: the target's tag (or, as earlier versions wrote them, the
// target's whole name), the mark and six letters or digits.
TEST(SideFile, SweptNamesAreExactlyTagMarkAndSixLettersOrDigits) {
    const std::string tag = win::sideFilePrefix("cat.mvla").chopped(8).toStdString();
    const std::string gifTag = win::sideFilePrefix("cat.gif").chopped(8).toStdString();
    ASSERT_EQ(tag.size(), 8u);
    ASSERT_NE(tag, gifTag);
    struct Case {
        std::string name;
        const char* target;
        bool side;
    };
    const Case cases[] = {
        {tag + ".movalo-Ab12Cd", "cat.mvla", true},
        {tag + ".movalo-Ab12Cd", "", true},
        {"cat.mvla.movalo-Ab12Cd", "cat.mvla", true},
        {"cat.mvla.movalo-Ab12Cd", "", true},
        {tag + ".movalo-Ab12C", "cat.mvla", false},
        {tag + ".movalo-Ab12Cde", "cat.mvla", false},
        {tag + ".movalo-Ab12C_", "cat.mvla", false},
        {tag + ".movalo-Ab12C\n", "cat.mvla", false},
        {tag + ".movalo-Ab12Cd\n", "cat.mvla", false},
        {"x" + tag + ".movalo-Ab12Cd", "cat.mvla", false},
        {gifTag + ".movalo-Ab12Cd", "cat.mvla", false},
        {"xcat.mvla.movalo-Ab12Cd", "cat.mvla", false},
        {"cat.gif.movalo-Ab12Cd", "cat.mvla", false},
        {"cat.mvla.1f2e3d4c", "cat.mvla", false},
        {".movalo-Ab12Cd", "", false},
        {"cat.mvla", "cat.mvla", false},
    };
    // Each of the three sweeps: of one target, of targets named in one pass over their folder, of any target.
    const std::function<int(const QString& folder, const QString& target)> sweeps[] = {
        [](const QString& folder, const QString& target) {
            return target.isEmpty() ? -1 : win::removeStaleSideFiles(folder + '/' + target);
        },
        [](const QString& folder, const QString& target) {
            return target.isEmpty() ? -1 : win::removeStaleSideFiles(folder, {"dog.mvla", target});
        },
        [](const QString& folder, const QString& target) {
            return target.isEmpty() ? win::removeStaleSideFilesIn(folder) : -1;
        },
    };
    for (const Case& c : cases)
        for (const auto& sweep : sweeps) {
            QTemporaryDir dir;
            const QString name = QString::fromStdString(c.name);
            writeFile(dir.filePath(name));
            const int swept = sweep(dir.path(), QString::fromUtf8(c.target));
            if (swept < 0)
                continue;
            EXPECT_EQ(swept, c.side ? 1 : 0) << c.name << " of " << c.target;
            EXPECT_EQ(QFileInfo::exists(dir.filePath(name)), !c.side) << c.name << " of " << c.target;
        }
}

TEST(SideFile, ReplacesTheTargetWholeWithItsPermissionsOrGoesAway) {
    QTemporaryDir dir;
    const QString target = dir.filePath("cat.mvla");
    writeFile(target, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    {
        win::SideFile side(target);
        ASSERT_TRUE(side.isOpen()) << side.errorString().toStdString();
        EXPECT_TRUE(sidefiles::isSideName(QFileInfo(side.path()).fileName(), "cat.mvla"));
        EXPECT_EQ(QFileInfo(side.path()).absolutePath(), dir.path());
        ASSERT_EQ(::write(side.handle(), "new", 3), 3);
        EXPECT_EQ(contents(target), "old");
        QString why;
        ASSERT_TRUE(side.commit(true, &why)) << why.toStdString();
    }
    EXPECT_EQ(contents(target), "new");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    {
        win::SideFile abandoned(target);
        ASSERT_TRUE(abandoned.isOpen());
        ASSERT_EQ(::write(abandoned.handle(), "half", 4), 4);
    }
    EXPECT_EQ(contents(target), "new");
    EXPECT_EQ(entries(dir.path()), QStringList{"cat.mvla"});

    win::SideFile nowhere(dir.filePath("missing/cat.mvla"));
    EXPECT_FALSE(nowhere.isOpen());
    EXPECT_FALSE(nowhere.errorString().isEmpty());
    QString why;
    EXPECT_FALSE(nowhere.commit(false, &why));
}

// Only what an interrupted write of the target left goes: plain files of ours of exactly its pattern, beside it,
// that no process is writing. Links are never followed.
TEST(SideFile, TheSweepTakesOnlyStaleSideFilesOfTheTarget) {
    QTemporaryDir dir, victim;
    const QString target = dir.filePath("cat.mvla");
    writeFile(target, "document");
    writeFile(victim.filePath("holiday.jpg"));
    writeFile(dir.filePath(win::sideFilePrefix("cat.mvla") + "Stale1"), "left by a kill");
    writeFile(dir.filePath("cat.mvla.movalo-Stale2"), "left by an earlier version killed");
    ASSERT_TRUE(QFile::link(victim.filePath("holiday.jpg"), dir.filePath("cat.mvla.movalo-Link12")));
    ASSERT_TRUE(QDir().mkdir(dir.filePath("cat.mvla.movalo-Fold12")));
    writeFile(dir.filePath("dog.mvla.movalo-Other1"));
    writeFile(dir.filePath("cat.mvla.movalo-Short"));
    writeFile(dir.filePath("cat.mvla.1f2e3d4c"));
    writeFile(dir.filePath("cat.mvla.movalo-Stale3\n"));
    ASSERT_TRUE(QDir().mkdir(dir.filePath("inner")));
    writeFile(dir.filePath("inner/cat.mvla.movalo-Inner1"));
    const bool asRoot = ::geteuid() == 0;
    if (asRoot) {
        writeFile(dir.filePath("cat.mvla.movalo-Theirs"));
        ASSERT_EQ(::chown(QFile::encodeName(dir.filePath("cat.mvla.movalo-Theirs")).constData(), 4242, 4242), 0);
    }
    win::SideFile writing(target);  // another save of the same document, still under way
    ASSERT_TRUE(writing.isOpen());

    EXPECT_EQ(win::removeStaleSideFiles(target), 2);

    QStringList kept{"cat.mvla", "cat.mvla.1f2e3d4c", "cat.mvla.movalo-Fold12", "cat.mvla.movalo-Link12",
                     "cat.mvla.movalo-Short", "cat.mvla.movalo-Stale3\n", "dog.mvla.movalo-Other1", "inner",
                     QFileInfo(writing.path()).fileName()};
    if (asRoot)
        kept << "cat.mvla.movalo-Theirs";
    kept.sort();
    EXPECT_EQ(entries(dir.path()), kept);
    EXPECT_EQ(contents(victim.filePath("holiday.jpg")), "x");
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("inner/cat.mvla.movalo-Inner1")));

    // Over a whole private folder every stale side file goes, whatever its target.
    EXPECT_EQ(win::removeStaleSideFilesIn(dir.path()), 1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("dog.mvla.movalo-Other1")));
    EXPECT_TRUE(QFileInfo::exists(writing.path()));
}

QString written(win::SideFile& side, const QByteArray& bytes) {
    EXPECT_EQ(::write(side.handle(), bytes.constData(), size_t(bytes.size())), bytes.size());
    QString why;
    return side.commit(true, &why, bytes.size()) ? QString() : why;
}

// Any name the file system takes saves: the side file's name is short whatever the target's.
TEST(SideFile, ANameAsLongAsTheDiskTakesSaves) {
    QTemporaryDir dir;
    const QString longest = QString(NAME_MAX - 4, u'a') + ".gif";
    const QString target = dir.filePath(longest);
    writeFile(target, "old");
    {
        win::SideFile side(target);
        ASSERT_TRUE(side.isOpen()) << side.errorString().toStdString();
        EXPECT_LT(QFileInfo(side.path()).fileName().size(), 32);
        EXPECT_TRUE(sidefiles::isSideName(QFileInfo(side.path()).fileName(), longest));
        EXPECT_EQ(written(side, "new"), QString());
    }
    EXPECT_EQ(contents(target), "new");
    {
        win::SideFile abandoned(target);
        ASSERT_TRUE(abandoned.isOpen());
    }
    // What a stopped save of it left is found by the next one.
    writeFile(dir.filePath(win::sideFilePrefix(longest) + "Kill01"), "left by a kill");
    EXPECT_EQ(win::removeStaleSideFiles(target), 1);
    EXPECT_EQ(entries(dir.path()), QStringList{longest});
}

// When nothing was asked, the new file never takes the place of one that appeared while it was written: the commit
// says so, and both the file that appeared and the folder stay as they were. A file already there is refused at
// once. Replace puts it in place as before.
TEST(SideFile, WithoutAQuestionAFileThatAppearedMeanwhileStays) {
    QTemporaryDir dir;
    const QString target = dir.filePath("cat.gif");
    {
        win::SideFile side(target, win::Placing::NewOnly);
        ASSERT_TRUE(side.isOpen());
        writeFile(target, "someone else's");
        EXPECT_EQ(written(side, "ours"), win::kTargetAppearedText);
        EXPECT_TRUE(side.targetAppeared());
    }
    EXPECT_EQ(contents(target), "someone else's");
    EXPECT_EQ(entries(dir.path()), QStringList{"cat.gif"});

    win::SideFile late(target, win::Placing::NewOnly);
    EXPECT_FALSE(late.isOpen());
    EXPECT_TRUE(late.targetAppeared());
    EXPECT_EQ(late.errorString(), win::kTargetAppearedText);

    const QString fresh = dir.filePath("dog.gif");
    {
        win::SideFile side(fresh, win::Placing::NewOnly);
        ASSERT_TRUE(side.isOpen());
        EXPECT_EQ(written(side, "ours"), QString());
    }
    EXPECT_EQ(contents(fresh), "ours");
    {
        win::SideFile side(target, win::Placing::Replace);
        EXPECT_EQ(written(side, "asked"), QString());
    }
    EXPECT_EQ(contents(target), "asked");
}

// A link stands for the file it names: that file is replaced with its own permissions and the link stays. A
// read-only file is refused, the same for every writer, and stays as it was.
TEST(SideFile, ALinkIsSavedThroughAndAReadOnlyFileIsRefused) {
    QTemporaryDir dir, elsewhere;
    const QString real = elsewhere.filePath("real.gif");
    writeFile(real, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    const QString link = dir.filePath("cat.gif");
    ASSERT_TRUE(QFile::link(real, link));
    {
        win::SideFile side(link);
        ASSERT_TRUE(side.isOpen()) << side.errorString().toStdString();
        EXPECT_EQ(QFileInfo(side.path()).absolutePath(), elsewhere.path());
        EXPECT_EQ(written(side, "new"), QString());
    }
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contents(real), "new");
    EXPECT_EQ(modeOf(real) & 07777, 0640u);
    EXPECT_EQ(entries(dir.path()), QStringList{"cat.gif"});

    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0444), 0);
    for (const QString& path : {real, link}) {
        win::SideFile side(path);
        EXPECT_FALSE(side.isOpen()) << path.toStdString();
        EXPECT_EQ(side.errorString(), win::kReadOnlyText);
    }
    EXPECT_EQ(contents(real), "new");
    EXPECT_EQ(entries(elsewhere.path()), QStringList{"real.gif"});
}

// Another user's file, when it can be replaced, never leaves this user a file open wider than a new one of theirs.
TEST(SideFile, AnotherUsersFileKeepsItsOwnerOrIsNarrowed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root makes a file of another user";
    QTemporaryDir dir;
    const QString target = dir.filePath("shared.gif");
    writeFile(target, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0666), 0);
    ASSERT_EQ(::chown(QFile::encodeName(target).constData(), 4242, 4242), 0);
    {
        win::SideFile side(target);
        EXPECT_EQ(written(side, "new"), QString());
    }
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
    EXPECT_EQ(info.st_uid, 4242u) << "root gives the file back to its owner";
    EXPECT_EQ(info.st_mode & 07777, 0666u);
}

// Where the file system takes no locks, a side file nobody has touched for a day is stale; a newer one may be a
// save under way and stays.
TEST(SideFile, WithoutLocksOnlyLongUntouchedSideFilesAreSwept) {
    QTemporaryDir dir;
    const QString target = dir.filePath("cat.mvla");
    writeFile(target, "document");
    const QString old = dir.filePath(win::sideFilePrefix("cat.mvla") + "Old001");
    const QString recent = dir.filePath(win::sideFilePrefix("cat.mvla") + "Recent");
    writeFile(old, "left two days ago");
    writeFile(recent, "written an hour ago");
    const auto age = [](const QString& path, int hours) {
        const timeval when[2] = {{::time(nullptr) - hours * 3600, 0}, {::time(nullptr) - hours * 3600, 0}};
        ASSERT_EQ(::utimes(QFile::encodeName(path).constData(), when), 0);
    };
    age(old, 48);
    age(recent, 1);
    win::setLockFailure(ENOLCK);
    const int swept = win::removeStaleSideFiles(target);
    win::SideFile writing(target);  // a save of this process, also without a lock
    const int again = win::removeStaleSideFilesIn(dir.path());
    win::setLockFailure(0);
    EXPECT_EQ(swept, 1);
    EXPECT_EQ(again, 0);
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_TRUE(QFileInfo::exists(recent));
    EXPECT_TRUE(writing.isOpen());
    EXPECT_TRUE(QFileInfo::exists(writing.path()));
}

}  // namespace
