#include "platform/raster/DiskSpace.h"

#include <QFile>
#include <QTemporaryDir>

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

    // Any other failure keeps its own reason.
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
