#include "platform/raster/DiskSpace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <gtest/gtest.h>

using namespace raster;

TEST(DiskSpace, AWriteThatFindsNoRoomSaysTheDiskIsFull)
{
    // The system's full device refuses every write for want of room.
    QFile full(QStringLiteral("/dev/full"));
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        GTEST_SKIP() << "no /dev/full here";
    EXPECT_EQ(full.write(QByteArray(4096, 'x')), -1);
    EXPECT_EQ(writeFailure(full), kDiskFullText);
    EXPECT_EQ(kDiskFullText, QStringLiteral("The disk is full."));

    // Any other failure is said by what the file's place tells.
    QTemporaryDir dir;
    QFile readOnly(dir.filePath(QStringLiteral("a.bmp")));
    ASSERT_TRUE(readOnly.open(QIODevice::WriteOnly));
    readOnly.close();
    ASSERT_TRUE(readOnly.open(QIODevice::ReadOnly));
    EXPECT_EQ(readOnly.write("x"), -1);
    EXPECT_NE(writeFailure(readOnly), kDiskFullText);
    EXPECT_FALSE(writeFailure(readOnly).isEmpty());
}

TEST(DiskSpace, FreeBytesOfAFolderOrNoneForAMissingOne)
{
    QTemporaryDir dir;
    EXPECT_GT(freeBytes(dir.path()), 0);
    EXPECT_EQ(freeBytes(dir.filePath(QStringLiteral("missing/folder"))), -1);
}

// Why a file could not be written, from its place alone: never the system's wording.
TEST(DiskSpace, WhyNotWrittenNamesTheCauseInTheProgramsWords)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("film.gif")));
    EXPECT_EQ(whyNotWritten(dir.filePath(QStringLiteral("film.gif"))), kFolderInTheWayText);
    EXPECT_EQ(whyNotWritten(dir.filePath(QStringLiteral("gone/away/film.gif"))), kNoFolderText);
    EXPECT_EQ(whyNotWritten(dir.filePath(QStringLiteral("film.avi"))), kNotWrittenText);
    if (::geteuid() != 0) { // the administrator may write anywhere
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
        QFile::setPermissions(dir.filePath(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(whyNotWritten(dir.filePath(QStringLiteral("locked/film.gif"))), kNoPermissionText);
        QFile::setPermissions(dir.filePath(QStringLiteral("locked")), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                          | QFileDevice::ExeOwner);
    }
}
