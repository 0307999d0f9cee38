/*
 * Pins the frame file names and the choice of the default temp folder, using real environment
 * variables and a real folder on disk.
 */
#include "canvas/FilePaths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

TEST(FilePathsTest, FrameNamesHaveAtLeastFourDigits)
{
    // Four is a minimum width, not a cut: 12345 keeps all five digits. The sign stands outside the
    // padding, so -3 gives -0003.
    const struct {
        int index;
        const char* fore;
        const char* mask;
    } cases[] = {
        {0, "cFrameFore0000.bmp", "cFrameMask0000.bmp"},
        {7, "cFrameFore0007.bmp", "cFrameMask0007.bmp"},
        {12345, "cFrameFore12345.bmp", "cFrameMask12345.bmp"},
        {-3, "cFrameFore-0003.bmp", "cFrameMask-0003.bmp"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tavx::frameForegroundName(c.index), c.fore);
        EXPECT_EQ(tavx::frameMaskName(c.index), c.mask);
    }
}

TEST(FilePathsTest, DefaultTempPathIsAPrivateFolderUnderTemp)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QByteArray oldTemp = qgetenv("TEMP");
    const QByteArray oldTmpdir = qgetenv("TMPDIR");

    // The folder a does not exist yet, so the stat below also shows that defaultTempPath creates
    // the whole path, with access for its owner alone.
    qputenv("TEMP", QFile::encodeName(scratch.path() + "/a"));
    const QString viaTemp = tavx::defaultTempPath();
    EXPECT_EQ(viaTemp, scratch.path() + QStringLiteral("/a/movalo-%1/").arg(::getuid()));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(viaTemp).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    qunsetenv("TEMP");
    // The trailing slash must not be doubled in the result.
    qputenv("TMPDIR", QFile::encodeName(scratch.path() + "/b/"));
    EXPECT_EQ(tavx::defaultTempPath(), scratch.path() + QStringLiteral("/b/movalo-%1/").arg(::getuid()));

    qunsetenv("TMPDIR");
    EXPECT_EQ(tavx::defaultTempPath(), QStringLiteral("/tmp/movalo-%1/").arg(::getuid()));

    qputenv("TEMP", oldTemp);
    qputenv("TMPDIR", oldTmpdir);
}
