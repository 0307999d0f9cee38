// Side files: named so that they are known as ours, put in place whole, and swept only when nobody writes them.
#include "platform/win/SideFile.h"
#include "platform/win/tests/SideFileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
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

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The sweeps take exactly the names of side files: the target, the tag and six letters or digits.
TEST(SideFile, SweptNamesAreExactlyTargetTagAndSixLettersOrDigits) {
    struct Case {
        const char* name;
        const char* target;
        bool side;
    };
    const Case cases[] = {
        {"cat.mvla.movalo-Ab12Cd", "cat.mvla", true},
        {"cat.mvla.movalo-Ab12Cd", "", true},
        {"cat.mvla.movalo-Ab12C", "cat.mvla", false},
        {"cat.mvla.movalo-Ab12Cde", "cat.mvla", false},
        {"cat.mvla.movalo-Ab12C_", "cat.mvla", false},
        {"cat.mvla.movalo-Ab12C\n", "cat.mvla", false},
        {"cat.mvla.movalo-Ab12Cd\n", "cat.mvla", false},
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
            const QString name = QString::fromUtf8(c.name);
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
    writeFile(dir.filePath("cat.mvla.movalo-Stale1"), "left by a kill");
    writeFile(dir.filePath("cat.mvla.movalo-Stale2"), "left by another kill");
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

}  // namespace
