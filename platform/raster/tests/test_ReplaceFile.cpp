/*
 * Replaces files in a temporary folder and checks both their contents and the full folder listing,
 * since a leftover temporary file would show only in the listing. Contents come from a writer
 * callback whose false result must abandon the replacement and keep the old file. The last test
 * sets replaceFile, which leaves stray partial copies alone, against replaceUserFile, which
 * removes those of its own target.
 */
#include "platform/raster/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace raster;

namespace {

// A file that cannot be opened and an empty file both give an empty array, so a test that expects
// empty contents has to check for existence separately.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The callback owns a copy of the bytes, so it may outlive the argument. It reports success only
// when the device took every byte.
FileWriter writing(const QByteArray& bytes)
{
    return [bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); };
}

// Hidden entries are included so that no leftover escapes notice, and sorting by name makes the
// list comparable.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(ReplaceFile, WritesANewFileOrReplacesTheOldOneAndLeavesNothingBeside)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("UHIfore001.bmp"));
    QString error;
    ASSERT_TRUE(replaceFile(path, writing("first"), &error)) << error.toStdString();
    EXPECT_EQ(contents(path), QByteArray("first"));
    ASSERT_TRUE(replaceFile(path, writing("second, longer"), &error)) << error.toStdString();
    EXPECT_EQ(contents(path), QByteArray("second, longer"));
    // Writing no bytes is a success, not a failure: the old text goes and an empty file remains.
    ASSERT_TRUE(replaceFile(path, writing(QByteArray()), &error)) << error.toStdString();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(contents(path), QByteArray());
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("UHIfore001.bmp")});
}

TEST(ReplaceFile, AFailureSaysWhyAndLeavesWhatWasThere)
{
    QTemporaryDir dir;
    QString error;
    // No such folder: nothing is written anywhere.
    EXPECT_FALSE(replaceFile(dir.filePath(QStringLiteral("missing/x.bmp")), writing("x"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("missing/x.bmp"))) << error.toStdString();
    EXPECT_TRUE(entries(dir.path()).isEmpty());

    // A write that fails half way leaves the old file as it was.
    const QString frame = dir.filePath(QStringLiteral("cFrameMask0001.bmp"));
    ASSERT_TRUE(replaceFile(frame, writing("old and whole"), &error)) << error.toStdString();
    // The writer puts three bytes into the device and then reports failure whatever the write
    // returned, as if the disk had given out part of the way.
    EXPECT_FALSE(replaceFile(
        frame, [](QIODevice& file) { return file.write("new") == 3 && false; }, &error));
    EXPECT_EQ(contents(frame), QByteArray("old and whole"));
    // Removed so that the listing at the end can expect the folder alone.
    ASSERT_TRUE(QFile::remove(frame));

    // The write succeeds but the last step cannot replace a folder: the folder and its contents stay, and the
    // temporary file is gone.
    const QString folder = dir.filePath(QStringLiteral("cFrameFore0001.bmp"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // The inner file makes the folder non-empty, and also shows afterwards that its contents were
    // left alone.
    ASSERT_TRUE(replaceFile(folder + QStringLiteral("/inner"), writing("kept"), &error)) << error.toStdString();
    // Emptied so that the text checked below can only come from the failing call.
    error.clear();
    EXPECT_FALSE(replaceFile(folder, writing("new"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(contents(folder + QStringLiteral("/inner")), QByteArray("kept"));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("cFrameFore0001.bmp")});
}

// A user's file is rewritten after earlier writes of it were stopped: what they left beside it goes, and nothing of
// any other file.
TEST(ReplaceFile, AUserFileTakesAwayWhatStoppedWritesOfItLeft)
{
    QTemporaryDir dir;
    const QString film = dir.filePath(QStringLiteral("film.gif"));
    QString error;
    ASSERT_TRUE(replaceFile(film, writing("old"), &error)) << error.toStdString();
    // A leftover's name is the target's full name followed by a suffix. Two belong to film.gif and
    // one to cat.gif.
    for (const char* left : {"film.gif.movalo-Kill01", "film.gif.movalo-Kill02", "cat.gif.movalo-Kill03"}) {
        QFile f(dir.filePath(QString::fromLatin1(left)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("part of a copy");
    }
    ASSERT_TRUE(replaceFile(film, writing("working copy"), &error)) << error.toStdString();
    // The film and all three leftovers are still there.
    EXPECT_EQ(entries(dir.path()).size(), 4) << "a file of the working folder sweeps nothing";
    ASSERT_TRUE(replaceUserFile(film, writing("new"), &error)) << error.toStdString();
    EXPECT_EQ(contents(film), QByteArray("new"));
    EXPECT_EQ(entries(dir.path()), (QStringList{QStringLiteral("cat.gif.movalo-Kill03"), QStringLiteral("film.gif")}));
}
