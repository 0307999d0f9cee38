// The document file: entry order, the lone pair, the reopen scan, the round trip and archives that must not open.
#include "document/DocumentFile.h"

#include "canvas/DocumentLimits.h"
#include "canvas/FilePaths.h"
#include "document/DocumentThumbnail.h"
#include "document/tests/CostlyInputs.h"
#include "platform/archive/ZipArchive.h"
#include "platform/raster/BmpFile.h"
#include "platform/raster/Picture.h"
#include "platform/testing/OutsideTool.h"
#include "platform/win/Folders.h"
#include "platform/win/tests/SideFileNames.h"
#include "platform/win/tests/SmallDisk.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <iostream>
#include <memory>
#include <optional>

using testing_tools::runTool;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray bmpOf(int width, int height, raster::OleColour colour)
{
    return raster::encodeBmp(raster::Surface(width, height, colour));
}

// Every file under root with its bytes: what a failed open must leave as it was.
QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : testing_tools::filesUnder(root))
        files.insert(name, QFileInfo(QDir(root).filePath(name)).isFile() ? readAll(QDir(root).filePath(name))
                                                                         : QByteArray("<folder>"));
    return files;
}

QStringList entryNames(const QString& archivePath)
{
    const auto run = runTool("zipinfo", {"-1", archivePath});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
}

QByteArray entryBytes(const QString& archivePath, const QString& name)
{
    return runTool("unzip", {"-p", archivePath, name}).out;
}

// Makes the archive's entry name declare size unpacked bytes, in its local header and the directory alike: what a
// small archive whose entry inflates to that much declares.
void declareSize(const QString& archivePath, const QByteArray& name, quint32 size)
{
    QByteArray bytes = readAll(archivePath);
    const auto put = [&bytes](qsizetype at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    int patched = 0;
    for (qsizetype at = bytes.indexOf(name); at >= 0; at = bytes.indexOf(name, at + 1)) {
        if (at >= 30 && bytes.mid(at - 30, 4) == QByteArray("PK\x03\x04", 4)) {
            put(at - 30 + 22, size);
            ++patched;
        } else if (at >= 46 && bytes.mid(at - 46, 4) == QByteArray("PK\x01\x02", 4)) {
            put(at - 46 + 24, size);
            ++patched;
        }
    }
    EXPECT_EQ(patched, 2);
    writeBytes(archivePath, bytes);
}

struct DocumentFolders : ::testing::Test {
    QTemporaryDir root;
    QString work = root.filePath("work");
    QString other = root.filePath("other");
    QDir workDir{work};

    void SetUp() override
    {
        QDir().mkpath(work);
        QDir().mkpath(other);
    }

    QString inWork(const QString& name) const { return workDir.filePath(name); }

    // A frame pair with its own colour, so that pairs can be told apart byte for byte.
    void writePair(int index, raster::OleColour colour, QSize size = {40, 30})
    {
        writeBytes(inWork(tavx::frameForegroundName(index)), bmpOf(size.width(), size.height(), colour));
        writeBytes(inWork(tavx::frameMaskName(index)), bmpOf(size.width(), size.height(), 0x000000u));
    }

    document::SaveRequest request(int frameCount) const
    {
        document::SaveRequest r;
        r.workingFolder = work;
        r.frameCount = frameCount;
        for (int i = 0; i < frameCount; ++i) {
            QImage thumb(34, 24, QImage::Format_RGB32);
            thumb.fill(QColor::fromHsv(i * 40 % 360, 200, 220));
            r.stripPictures.push_back(thumb);
        }
        r.record = {false, 0, 70, 3};
        return r;
    }
};

} // namespace

TEST_F(DocumentFolders, EntriesComeInTheirOrderWithTheRecord)
{
    writePair(0, 0x0000FFu);
    writePair(2, 0x00FF00u);
    QFile::remove(inWork(tavx::frameMaskName(2))); // a lost mask costs only its entry
    writePair(3, 0xFF0000u);
    writePair(4, 0x808080u);
    QFile::remove(inWork(tavx::frameForegroundName(4))); // a lost foreground costs only its entry, never the mask
    const QString sound = inWork(document::kSoundName);
    writeBytes(sound, "RIFF sound");
    auto r = request(5);
    r.background = QImage(64, 48, QImage::Format_RGB32);
    r.background.fill(QColor(10, 200, 30));
    r.soundPath = sound;
    const QString target = root.filePath("film.mvla");

    const auto result = document::WriteDocumentZip(target, r);
    ASSERT_TRUE(result.saved) << result.detail.toStdString();
    EXPECT_TRUE(result.message.isEmpty());
    EXPECT_EQ(entryNames(target), QStringList({"BGTav.bmp", "cFrameFore0000.bmp", "cFrameMask0000.bmp",
                                               "cFrameFore0001.bmp", "cFrameMask0001.bmp", "cFrameFore0002.bmp",
                                               "cFrameFore0003.bmp", "cFrameMask0003.bmp", "cFrameMask0004.bmp",
                                               "currSound.noi", "aninfo.txt", "anithm.gif"}));
    EXPECT_EQ(runTool("unzip", {"-tq", target}).exitCode, 0);
    EXPECT_EQ(entryBytes(target, "aninfo.txt").toHex(), QByteArray::fromHex("0000 05000000 46000000 03000000").toHex());
    EXPECT_EQ(entryBytes(target, "cFrameFore0002.bmp"), readAll(inWork("cFrameFore0002.bmp")));
    EXPECT_EQ(entryBytes(target, "cFrameMask0004.bmp"), readAll(inWork("cFrameMask0004.bmp")));
    EXPECT_EQ(entryBytes(target, "BGTav.bmp"), readAll(inWork("BGTav.bmp")));
    const auto info = runTool("gifsicle", {"--info", inWork(document::kThumbnailName)});
    EXPECT_TRUE(info.out.contains("5 images")) << info.out.toStdString();
}

// A save is reckoned before anything is written: the document is never larger than the estimate, and a tiny document
// of many blank frames of the largest size is seen for what its save is: a quarter of a GB to write and hundreds of
// GB of pictures to pack.
TEST_F(DocumentFolders, ASaveIsReckonedBeforeAnythingIsWritten)
{
    writePair(0, 0x0000FFu, {640, 480});
    writePair(1, 0x00FF00u, {640, 480});
    auto r = request(4);
    r.pictureSize = {640, 480};
    const auto before = snapshot(root.path());
    const document::SaveEstimate estimate = document::estimateSave(r);
    EXPECT_EQ(snapshot(root.path()), before);
    EXPECT_EQ(estimate.packedBytes, 4 * tavx::framePairBytes(640, 480));
    const QString target = root.filePath("four.mvla");
    ASSERT_TRUE(document::WriteDocumentZip(target, r).saved);
    EXPECT_LE(QFileInfo(target).size(), estimate.documentBytes);
    EXPECT_LT(estimate.documentBytes,
              2 * tavx::framePairBytes(640, 480) + document::largestThumbnailBytes(4) + 16 * 1024);

    auto large = request(tavx::kMaxFrames);
    large.pictureSize = {4096, 2048};
    const document::SaveEstimate cost = document::estimateSave(large);
    EXPECT_EQ(cost.packedBytes - 2 * tavx::framePairBytes(640, 480),
              (tavx::kMaxFrames - 2) * tavx::framePairBytes(4096, 2048));
    EXPECT_GT(cost.packedBytes, document::kLongSavePackedBytes);
    EXPECT_GT(cost.documentBytes, document::kLongSaveDocumentBytes);
    EXPECT_LT(cost.documentBytes, 320LL * 1000 * 1000);
}

TEST_F(DocumentFolders, EveryFrameGoesInABlankOneAsABlankPairAndTheWorkingFolderStaysAsItWas)
{
    writePair(1, 0x123456u);
    const auto before = snapshot(work);
    const QString target = root.filePath("one.mvla");

    // The picture size comes from the frames when the request has none, and from the request when it has one.
    const QByteArray blank = raster::encodeBmp(raster::Surface(40, 30));
    for (const QSize given : {QSize(), QSize(40, 30)}) {
        auto r = request(4);
        r.pictureSize = given;
        ASSERT_TRUE(document::WriteDocumentZip(target, r).saved);
        EXPECT_EQ(entryNames(target), QStringList({"cFrameFore0000.bmp", "cFrameMask0000.bmp", "cFrameFore0001.bmp",
                                                   "cFrameMask0001.bmp", "cFrameFore0002.bmp", "cFrameMask0002.bmp",
                                                   "cFrameFore0003.bmp", "cFrameMask0003.bmp", "aninfo.txt",
                                                   "anithm.gif"}));
        for (const char* name : {"cFrameFore0000.bmp", "cFrameMask0000.bmp", "cFrameFore0003.bmp", "cFrameMask0003.bmp"})
            EXPECT_EQ(entryBytes(target, name), blank) << name;
        EXPECT_EQ(entryBytes(target, "cFrameFore0001.bmp"), readAll(inWork("cFrameFore0001.bmp")));
        EXPECT_EQ(entryBytes(target, "aninfo.txt").mid(2, 4).toHex(), QByteArray("04000000"));
    }
    // Blank pairs are next to nothing once packed.
    EXPECT_LT(QFileInfo(target).size(), 3 * 40 * 30 * 3);
    // Only the record, the thumbnail and its working images are new; no frame file changed or appeared.
    auto after = snapshot(work);
    for (auto it = after.begin(); it != after.end();)
        it = it.key().startsWith("cFrameThumb") || it.key() == "aninfo.txt" || it.key() == "anithm.gif"
            ? after.erase(it)
            : std::next(it);
    EXPECT_EQ(after, before);
}

TEST_F(DocumentFolders, NothingToSaveWritesNothingAndKeepsTheOldFile)
{
    const QString target = root.filePath("old.mvla");
    writeBytes(target, "the old document");
    const auto result = document::WriteDocumentZip(target, request(4));
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.message, "Unable to Save!");
    EXPECT_EQ(readAll(target), "the old document");
    EXPECT_FALSE(QFileInfo::exists(inWork("aninfo.txt")));
}

TEST_F(DocumentFolders, AFailedArchiveWriteIsAFailure)
{
    writePair(0, 0x0000FFu);
    const QString folderTarget = root.filePath("taken.mvla");
    QDir().mkpath(folderTarget + "/inside");
    for (const QString& target : {root.filePath("no/such/folder/x.mvla"), folderTarget}) {
        const auto result = document::WriteDocumentZip(target, request(2));
        EXPECT_FALSE(result.saved) << target.toStdString();
        EXPECT_EQ(result.message, "Unable to Save!");
        EXPECT_FALSE(result.detail.isEmpty());
    }
    EXPECT_TRUE(QFileInfo(folderTarget + "/inside").isDir());
}

// A save that asked nothing (the name was free) never replaces a file that appears at it while the archive is
// written: that file stays, and the save says why.
TEST_F(DocumentFolders, AnUnaskedSaveLeavesAFileThatAppearedMeanwhile)
{
    writePair(0, 0x0000FFu);
    const QString target = root.filePath("new.mvla");
    document::SaveRequest asked = request(1);
    asked.placing = win::Placing::NewOnly;
    asked.progress = [&](double) {
        if (!QFileInfo::exists(target))
            writeBytes(target, "saved by someone else meanwhile");
    };
    const auto result = document::WriteDocumentZip(target, asked);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.message, "Unable to Save!");
    EXPECT_TRUE(result.detail.endsWith(win::kTargetAppearedText)) << result.detail.toStdString();
    EXPECT_EQ(readAll(target), "saved by someone else meanwhile");
    EXPECT_EQ(QDir(root.path()).entryList({"*.movalo-*"}, QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(DocumentFolders, AThumbnailThatCannotBeReducedStillLeavesASavedDocument)
{
    writePair(0, 0x0000FFu);
    QDir().mkpath(inWork("cFrameThumb0001_256.bmp")); // the second reduced image cannot be written
    const QString target = root.filePath("partly.mvla");
    const auto result = document::WriteDocumentZip(target, request(3));
    EXPECT_TRUE(result.saved);
    EXPECT_EQ(result.message, "Unable to Save!");
    EXPECT_TRUE(entryNames(target).contains("anithm.gif"));
    const auto info = runTool("gifsicle", {"--info", inWork(document::kThumbnailName)});
    EXPECT_TRUE(info.out.contains("1 image")) << info.out.toStdString();
}

TEST_F(DocumentFolders, RoundTripBringsBackFramesBackgroundSoundAndRecord)
{
    writePair(0, 0x0000FFu, {64, 48});
    writePair(1, 0x00FF00u, {64, 48});
    writePair(5, 0xFF0000u, {64, 48});
    writeBytes(inWork(document::kSoundName), "RIFF a sound");
    auto r = request(6);
    r.background = QImage(64, 48, QImage::Format_RGB32);
    r.background.fill(QColor(200, 100, 50));
    r.soundPath = inWork(document::kSoundName);
    const QString target = root.filePath("Film.MVLA"); // the ending counts whatever its letter case
    ASSERT_TRUE(document::WriteDocumentZip(target, r).saved);

    // The other working folder holds an older document and a stale record, all of which must go.
    const QString otherWork = other;
    writeBytes(QDir(otherWork).filePath("cFrameFore0009.bmp"), bmpOf(8, 8, 0));
    writeBytes(QDir(otherWork).filePath("currSound.noi"), "old sound");
    writeBytes(QDir(otherWork).filePath("anithm.gif"), "old thumbnail");
    const auto opened = document::OpenDocumentZip(target, otherWork, {true, 1, 5, 0});
    ASSERT_TRUE(opened.opened) << opened.detail.toStdString();
    EXPECT_EQ(opened.frameCount, 6);
    EXPECT_EQ(opened.pictureSize, QSize(64, 48));
    EXPECT_EQ(opened.record.FrameSpeed, 70);
    EXPECT_FALSE(opened.record.Transparent);
    ASSERT_FALSE(opened.background.isNull());
    EXPECT_EQ(opened.background.size(), QSize(64, 48));
    EXPECT_EQ(QColor(opened.background.pixel(10, 10)), QColor(200, 100, 50));
    EXPECT_EQ(opened.soundPath, QDir(otherWork).filePath("currSound.noi"));
    EXPECT_EQ(readAll(opened.soundPath), "RIFF a sound");
    for (int i : {0, 1, 5})
        for (const QString& name : {tavx::frameForegroundName(i), tavx::frameMaskName(i)})
            EXPECT_EQ(readAll(QDir(otherWork).filePath(name)), readAll(inWork(name))) << name.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(otherWork).filePath("cFrameFore0009.bmp")));
    EXPECT_NE(readAll(QDir(otherWork).filePath("anithm.gif")), "old thumbnail");
    EXPECT_TRUE(QDir(otherWork).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
        << "the unpacking folder stays behind";
}

TEST_F(DocumentFolders, ASoundOnlyDocumentReopensWithItsBlankFrames)
{
    writeBytes(inWork(document::kSoundName), "RIFF");
    auto r = request(4);
    r.soundPath = inWork(document::kSoundName);
    const QString target = root.filePath("sound.mvla");
    ASSERT_TRUE(document::WriteDocumentZip(target, r).saved);
    EXPECT_EQ(entryNames(target), QStringList({"currSound.noi", "aninfo.txt", "anithm.gif"}));

    const auto opened = document::OpenDocumentZip(target, other, {});
    ASSERT_TRUE(opened.opened) << opened.detail.toStdString();
    EXPECT_EQ(opened.frameCount, 4);
    EXPECT_FALSE(opened.pictureSize.isValid());
    EXPECT_TRUE(opened.background.isNull());
    EXPECT_FALSE(opened.soundPath.isEmpty());
}

TEST_F(DocumentFolders, ADocumentWithoutRecordKeepsTheRecordInUse)
{
    const QString target = root.filePath("bare.mvla");
    ASSERT_TRUE(archive::writeArchive(target, {{"cFrameFore0000.bmp", {}, bmpOf(20, 10, 0xFFu)},
                                               {"cFrameMask0000.bmp", {}, bmpOf(20, 10, 0)}}));
    writeBytes(QDir(other).filePath("aninfo.txt"), QByteArray::fromHex("0000 04000000 0a000000 00000000"));
    const auto opened = document::OpenDocumentZip(target, other, {true, 0, 42, 0});
    ASSERT_TRUE(opened.opened) << opened.detail.toStdString();
    EXPECT_EQ(opened.record.FrameSpeed, 42) << "a stale record of the working folder was read";
    EXPECT_TRUE(opened.record.Transparent);
    EXPECT_EQ(opened.pictureSize, QSize(20, 10));
}

TEST_F(DocumentFolders, FilesThatAreNoDocumentLeaveEverythingAsItWas)
{
    writePair(0, 0x0000FFu);
    writeBytes(inWork(document::kSoundName), "current sound");
    const QByteArray frame = bmpOf(20, 10, 0xFFu);
    const auto zipOf = [&](const QString& name, const std::vector<archive::ArchiveEntry>& entries) {
        const QString path = root.filePath(name);
        EXPECT_TRUE(archive::writeArchive(path, entries));
        return path;
    };
    const QString notZip = root.filePath("text.mvla");
    writeBytes(notZip, "this is no archive at all");
    const QString good = zipOf("good.mvla", {{"cFrameFore0000.bmp", {}, frame}});
    const QString renamed = root.filePath("good.zip");
    QFile::copy(good, renamed);
    const QString cases[] = {
        notZip,
        renamed,
        root.filePath("missing.mvla"),
        zipOf("empty.mvla", {}),
        zipOf("foreign.mvla", {{"readme.txt", {}, "hello"}}),
        zipOf("thumbonly.mvla", {{"anithm.gif", {}, "GIF89a"}}),
        zipOf("hostile.mvla", {{"../cFrameFore0000.bmp", {}, frame},
                               {"/tmp/cFrameFore0000.bmp", {}, frame},
                               {"sub/cFrameFore0000.bmp", {}, frame},
                               {"C:cFrameFore0000.bmp", {}, frame}}),
        zipOf("badbackground.mvla", {{"BGTav.bmp", {}, "not a picture"}, {"cFrameFore0000.bmp", {}, frame}}),
        zipOf("badframe.mvla", {{"cFrameFore0000.bmp", {}, "BM but no picture"}}),
    };
    const auto before = snapshot(root.path());
    for (const QString& path : cases) {
        const auto opened = document::OpenDocumentZip(path, work, {});
        EXPECT_FALSE(opened.opened) << path.toStdString();
        EXPECT_EQ(opened.message, "Unable to Open!");
        EXPECT_FALSE(opened.detail.isEmpty());
        EXPECT_EQ(snapshot(root.path()), before) << path.toStdString();
    }
}

TEST_F(DocumentFolders, HostileNamesBesideAGoodPairLandNowhere)
{
    const QByteArray frame = bmpOf(20, 10, 0xFFu);
    const QString target = root.filePath("mixed.mvla");
    ASSERT_TRUE(archive::writeArchive(target, {{"../escaped.bmp", {}, frame},
                                               {"sub/inner.bmp", {}, frame},
                                               {"cFrameFore0000.bmp", {}, frame},
                                               {"notes.txt", {}, "not part of a document"}}));
    const auto opened = document::OpenDocumentZip(target, work, {});
    ASSERT_TRUE(opened.opened) << opened.detail.toStdString();
    EXPECT_EQ(testing_tools::filesUnder(root.path()),
              QStringList({"mixed.mvla", "other", "work", "work/cFrameFore0000.bmp"}));
}

// A BMP whose header declares width x height at 8 bits with run-length pixels that end at once: a few dozen bytes
// that a decoder would make into a picture of that size.
QByteArray runLengthBmp(int width, int height)
{
    QByteArray b;
    const auto le = [&b](quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const quint32 offset = 14 + 40 + 8;
    b.append("BM");
    le(offset + 2, 4);
    le(0, 4);
    le(offset, 4);
    le(40, 4);
    le(static_cast<quint32>(width), 4);
    le(static_cast<quint32>(height), 4);
    le(1, 2);
    le(8, 2);
    le(1, 4); // run-length, 8 bits
    le(2, 4);
    le(3780, 4);
    le(3780, 4);
    le(2, 4);
    le(0, 4);
    le(0x00FFFFFF, 4);
    le(0x00000000, 4);
    b.append("\x00\x01", 2); // end of picture
    return b;
}

// The headers of a 24-bit BMP of width x height, without its pixels.
QByteArray hugeBmp(quint32 width, quint32 height)
{
    QByteArray b = bmpOf(1, 1, 0).left(54);
    for (int i = 0; i < 4; ++i) {
        b[18 + i] = static_cast<char>((width >> (8 * i)) & 0xFF);
        b[22 + i] = static_cast<char>((height >> (8 * i)) & 0xFF);
    }
    return b;
}

// What a refused document leaves: the working folder as it was, and nothing written anywhere else under root.
TEST_F(DocumentFolders, OversizedAndOverlongDocumentsAreRefusedBeforeAnythingIsWritten)
{
    writePair(0, 0x0000FFu);
    writePair(1, 0x00FF00u);
    const auto zipOf = [&](const QString& name, const std::vector<archive::ArchiveEntry>& entries) {
        const QString path = root.filePath(name);
        EXPECT_TRUE(archive::writeArchive(path, entries));
        return path;
    };
    const QByteArray hostileFrame = runLengthBmp(16384, 4096);
    std::vector<archive::ArchiveEntry> manyFrames;
    for (int n = 0; n <= 5000; n += 100)
        manyFrames.push_back({tavx::frameForegroundName(n), {}, bmpOf(2, 2, 0xFFu)});
    // A sound that inflates past what a document keeps.
    const QString loud = zipOf("loud.mvla", {{"cFrameFore0000.bmp", {}, bmpOf(20, 10, 0xFFu)},
                                             {"currSound.noi", {}, QByteArray(64, 'S')}});
    declareSize(loud, "currSound.noi", tavx::kMaxSoundBytes + 1);
    struct Case {
        QString path;
        QString detail;
    } cases[] = {
        {zipOf("hostile.mvla", {{"cFrameFore0000.bmp", {}, hostileFrame},
                                {"cFrameMask0000.bmp", {}, hostileFrame},
                                {"cFrameFore0001.bmp", {}, hostileFrame},
                                {"cFrameMask0001.bmp", {}, hostileFrame}}),
         "The frames are 16384 x 4096 pixels. Movalo works with frames of at most 4096 pixels a side and "
         "8,388,608 pixels in all."},
        {zipOf("later.mvla", {{"cFrameFore0000.bmp", {}, bmpOf(20, 10, 0xFFu)}, {"cFrameFore0001.bmp", {}, hostileFrame}}),
         "The frames are 16384 x 4096 pixels."},
        {zipOf("huge.mvla", {{"cFrameFore0000.bmp", {}, hugeBmp(65535, 65535)}}),
         "The frames are 65535 x 65535 pixels. Movalo works with frames of at most 4096 pixels a side and "
         "8,388,608 pixels in all."},
        {zipOf("laterhuge.mvla", {{"cFrameFore0000.bmp", {}, bmpOf(20, 10, 0xFFu)},
                                  {"cFrameFore0001.bmp", {}, hugeBmp(65535, 65535)}}),
         "The frames are 65535 x 65535 pixels. Movalo works with frames of at most 4096 pixels"},
        {zipOf("background.mvla", {{"cFrameFore0000.bmp", {}, bmpOf(20, 10, 0xFFu)},
                                   {"BGTav.bmp", {}, hugeBmp(65535, 65535)}}),
         "The background is 65535 x 65535 pixels. Movalo reads backgrounds of at most 16384 pixels a side and "
         "67,108,864 pixels in all."},
        {zipOf("long.mvla", manyFrames), "The animation has 5,001 frames. Movalo works with at most 5,000 frames."},
        {loud, "The document is damaged.\n\"currSound.noi\" unpacks to 134.2 MB, more than such a file can be."},
        {zipOf("stuffed.mvla", {{"cFrameFore0000.bmp", {}, bmpOf(20, 10, 0xFFu)},
                                {"cFrameMask0000.bmp", {}, QByteArray(33 * 1024 * 1024, '\0')}}),
         "The document is damaged.\n\"cFrameMask0000.bmp\" unpacks to 34.6 MB, more than such a file can be."},
    };
    const auto before = snapshot(root.path());
    for (const Case& c : cases) {
        const auto opened = document::OpenDocumentZip(c.path, work, {});
        EXPECT_FALSE(opened.opened) << c.path.toStdString();
        EXPECT_EQ(opened.message, "Unable to Open!");
        EXPECT_TRUE(opened.detail.startsWith(c.detail)) << opened.detail.toStdString();
        EXPECT_EQ(snapshot(root.path()), before) << c.path.toStdString();
    }
}

// A video opened at start keeps the canvas's size, and a save stores the canvas's frame beside the video's: such a
// document opens whatever the video's size within the picture limits, every frame counted at its own size.
TEST_F(DocumentFolders, FramesOfAVideoBesideTheCanvasSizeOpen)
{
    for (const QSize video : {QSize(1920, 1080), QSize(2560, 1440), QSize(3840, 2160), QSize(4096, 2048),
                              QSize(4096, 100), QSize(100, 4096)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(video.width()).arg(video.height()).toStdString());
        const QString path = root.filePath("video.mvla");
        // The canvas's frame first and small; the video's frames run-length coded, as small in the archive as
        // any hostile one.
        std::vector<archive::ArchiveEntry> entries{{tavx::frameForegroundName(0), {}, bmpOf(20, 10, 0xFFu)},
                                                   {tavx::frameMaskName(0), {}, bmpOf(20, 10, 0u)}};
        for (int n = 1; n < 3; ++n) {
            entries.push_back({tavx::frameForegroundName(n), {}, runLengthBmp(video.width(), video.height())});
            entries.push_back({tavx::frameMaskName(n), {}, runLengthBmp(video.width(), video.height())});
        }
        ASSERT_TRUE(archive::writeArchive(path, entries));
        // Four frame files of the video's size and a little: enough, and 1 MB short.
        const qint64 needed = 4 * tavx::frameFileBytes(video.width(), video.height())
                              + 2 * tavx::frameFileBytes(20, 10) + tavx::framesWithUndoBytes(0, 20, 10, 0);
        document::OpenChecks checks;
        checks.freeSpace = [&](const QString&) { return needed + document::kSpaceMargin - 1000 * 1000; };
        const auto refused = document::OpenDocumentZip(path, work, {}, checks);
        EXPECT_FALSE(refused.opened);
        EXPECT_TRUE(refused.detail.startsWith("This needs ")) << refused.detail.toStdString();

        checks.freeSpace = [&](const QString&) { return needed + document::kSpaceMargin; };
        const auto opened = document::OpenDocumentZip(path, work, {}, checks);
        ASSERT_TRUE(opened.opened) << opened.detail.toStdString();
        EXPECT_EQ(opened.frameCount, 3);
        EXPECT_EQ(opened.pictureSize, QSize(20, 10));
        EXPECT_EQ(raster::declaredPictureSize(QDir(work).filePath(tavx::frameMaskName(2))), video);
    }
}

// The film strip decodes every frame file whole: frames of other sizes than the first may cost at most the decoding
// budget, counted from their headers before anything is written. Both layers count.
TEST_F(DocumentFolders, FramesOfOtherSizesAreBoundedByWhatDecodingThemCosts)
{
    const QSize fullHd(1920, 1080);
    const qint64 pair = 2LL * fullHd.width() * fullHd.height();
    const int fitting = static_cast<int>(tavx::kMaxDecodedPixels / pair);
    document::OpenChecks checks;
    checks.freeSpace = [](const QString&) { return qint64(1) << 40; };
    const QString costly = root.filePath("costly.mvla");
    ASSERT_TRUE(costly::largeFramesDocument(costly, fitting + 1, fullHd, QSize(440, 380)));
    const QMap<QString, QByteArray> before = snapshot(work);
    const auto refused = document::OpenDocumentZip(costly, work, {}, checks);
    EXPECT_FALSE(refused.opened);
    EXPECT_EQ(refused.detail, document::otherFramesTooCostlyText((fitting + 1) * pair));
    EXPECT_EQ(snapshot(work), before);

    const QString fits = root.filePath("fits.mvla");
    ASSERT_TRUE(costly::largeFramesDocument(fits, fitting, fullHd, QSize(440, 380)));
    const auto opened = document::OpenDocumentZip(fits, work, {}, checks);
    ASSERT_TRUE(opened.opened) << opened.detail.toStdString();
    EXPECT_EQ(opened.frameCount, fitting + 1);
}

TEST_F(DocumentFolders, TheDiskMustTakeTheFramesAndTheUndoLevelsAndIsToldBoth)
{
    for (int i = 0; i < 4; ++i)
        writePair(i, 0x0000FFu + i, {640, 480});
    const QString target = root.filePath("four.mvla");
    ASSERT_TRUE(document::WriteDocumentZip(target, request(4)).saved);
    QDir(work).removeRecursively();
    QDir().mkpath(work);
    writePair(0, 0x00FF00u);
    const auto before = snapshot(root.path());

    // Four pairs of 640 x 480 (921,654 bytes a file), the record and thumbnail, and 21 undo levels and one more:
    // 26 pairs and a little. 40 MB free is not enough, 60 MB is: under the old rule of 100 MB kept free, neither was.
    document::OpenChecks checks;
    checks.undoLevels = 21;
    checks.freeSpace = [](const QString&) { return qint64(40) * 1000 * 1000; };
    const auto refused = document::OpenDocumentZip(target, work, {}, checks);
    EXPECT_FALSE(refused.opened);
    EXPECT_TRUE(refused.detail.startsWith("This needs 47.9 MB of disk space for the working files, but the disk has "
                                          "only 40.0 MB free."))
        << refused.detail.toStdString();
    EXPECT_EQ(snapshot(root.path()), before);

    checks.freeSpace = [](const QString&) { return qint64(60) * 1000 * 1000; };
    const auto opened = document::OpenDocumentZip(target, work, {}, checks);
    ASSERT_TRUE(opened.opened) << opened.detail.toStdString();
    EXPECT_EQ(opened.frameCount, 4);
}

// A frame stored smaller than the canvas writes it (a 256-colour BMP) takes a full 24-bit file in the working
// folder: the disk check counts it at that size.
TEST_F(DocumentFolders, ASmallStoredFrameIsCountedAtTheSizeTheCanvasWrites)
{
    QImage indexed(1024, 1024, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    indexed.fill(0);
    QByteArray small;
    QBuffer buffer(&small);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(indexed.save(&buffer, "BMP"));
    ASSERT_LT(small.size(), 1100 * 1024);
    const QString target = root.filePath("small.mvla");
    ASSERT_TRUE(archive::writeArchive(target, {{"cFrameFore0000.bmp", {}, small}, {"cFrameMask0000.bmp", {}, small}}));

    // Two stored frames of 1 MiB and a spare pair: about 8.4 MB counted as stored, 12.6 MB as the canvas writes
    // them, both beside the 4 MiB kept free.
    document::OpenChecks checks;
    checks.undoLevels = 0;
    checks.freeSpace = [](const QString&) { return qint64(4 + 10) * 1024 * 1024; };
    const auto refused = document::OpenDocumentZip(target, work, {}, checks);
    EXPECT_FALSE(refused.opened);
    EXPECT_TRUE(refused.detail.startsWith("This needs 12.6 MB")) << refused.detail.toStdString();

    checks.freeSpace = [](const QString&) { return qint64(4 + 13) * 1024 * 1024; };
    const auto opened = document::OpenDocumentZip(target, work, {}, checks);
    EXPECT_TRUE(opened.opened) << opened.detail.toStdString();
}

TEST_F(DocumentFolders, OnlyTheDocumentsOwnEntriesAreUnpacked)
{
    // 64 MB of junk beside the frames of a document on a disk with 16 MB free: the junk is neither counted nor
    // written. Names that only look like frame names stay out too, and are never left in the working folder.
    const QByteArray frame = bmpOf(20, 10, 0xFFu);
    const QString target = root.filePath("junk.mvla");
    ASSERT_TRUE(archive::writeArchive(target, {{"junk.bin", {}, QByteArray(64 * 1024 * 1024, '\0')},
                                               {"cFrameFore0000.bmp", {}, frame},
                                               {"cFrameMask0000.bmp", {}, frame},
                                               {"cFrameFore0001.bmp\n", {}, frame},
                                               {"cFrameFore00002.bmp", {}, frame},
                                               {"cFrameFore0003.BMP", {}, frame},
                                               {"cFrameFore0003.bmp.txt", {}, frame}}));
    document::OpenChecks checks;
    checks.freeSpace = [](const QString&) { return qint64(16) * 1024 * 1024; };
    const auto opened = document::OpenDocumentZip(target, work, {}, checks);
    ASSERT_TRUE(opened.opened) << opened.detail.toStdString();
    EXPECT_EQ(opened.frameCount, 1);
    EXPECT_EQ(testing_tools::filesUnder(work), QStringList({"cFrameFore0000.bmp", "cFrameMask0000.bmp"}));
}

TEST_F(DocumentFolders, EveryFrameIsCheckedBeforeTheOpenDocumentGoes)
{
    writePair(0, 0x0000FFu);
    writePair(1, 0x00FF00u);
    const QByteArray frame = bmpOf(20, 10, 0xFFu);
    const QString cut = root.filePath("cut.mvla");
    ASSERT_TRUE(archive::writeArchive(cut, {{"cFrameFore0000.bmp", {}, frame},
                                            {"cFrameMask0000.bmp", {}, frame},
                                            {"cFrameFore0001.bmp", {}, frame},
                                            {"cFrameMask0001.bmp", {}, frame.left(frame.size() - 40)}}));
    // Two entries of one name: written under two names of one length, then renamed alike in every header.
    const QString twice = root.filePath("twice.mvla");
    ASSERT_TRUE(archive::writeArchive(twice, {{"cFrameFore0000.bmp", {}, frame}, {"cFrameFore0001.bmp", {}, frame}}));
    QByteArray bytes = readAll(twice);
    bytes.replace("cFrameFore0001.bmp", "cFrameFore0000.bmp");
    writeBytes(twice, bytes);

    const auto before = snapshot(root.path());
    const auto cutShort = document::OpenDocumentZip(cut, work, {});
    EXPECT_FALSE(cutShort.opened);
    EXPECT_TRUE(cutShort.detail.startsWith("The document is damaged.\n")) << cutShort.detail.toStdString();
    EXPECT_TRUE(cutShort.detail.contains("cFrameMask0001.bmp\" is cut short")) << cutShort.detail.toStdString();
    // The reason names the entry, never the folder it was unpacked into.
    EXPECT_TRUE(cutShort.detail.contains("\"cFrameMask0001.bmp\" is cut short")) << cutShort.detail.toStdString();
    EXPECT_FALSE(cutShort.detail.contains(work)) << cutShort.detail.toStdString();
    EXPECT_EQ(snapshot(root.path()), before);

    const auto duplicate = document::OpenDocumentZip(twice, work, {});
    EXPECT_FALSE(duplicate.opened);
    EXPECT_TRUE(duplicate.detail.startsWith("The document is damaged.\n")) << duplicate.detail.toStdString();
    EXPECT_FALSE(duplicate.detail.contains("File already exists"));
    EXPECT_EQ(snapshot(root.path()), before);
}

// The record's frame count is the film strip's: frames the archive lacks are blank, pairs past it stay out. A
// record without a count within the limits, or none at all, leaves the count to the frames found.
TEST_F(DocumentFolders, TheRecordsFrameCountIsTheStrips)
{
    const QByteArray frame = bmpOf(20, 10, 0xFFu);
    const auto recordOf = [](qint32 frames) { return document::encodeDocInfo({false, frames, 30, 0}); };
    struct Case {
        const char* name;
        QList<int> pairs;
        std::optional<qint32> recorded;
        int count;
    } cases[] = {
        {"first of four drawn", {0}, 4, 4},
        {"blank last frame", {0, 1, 2}, 4, 4},
        {"pairs past the count", {0, 1, 2, 3}, 2, 2},
        {"no record", {0, 1, 3}, std::nullopt, 4},
        {"no count", {0, 1, 3}, 0, 4},
        {"negative count", {0, 1, 3}, -3, 4},
        {"count past the limit", {0, 1, 3}, 5001, 4},
        {"the limit", {0}, 5000, 5000},
    };
    for (const Case& c : cases) {
        std::vector<archive::ArchiveEntry> entries;
        for (int n : c.pairs) {
            entries.push_back({tavx::frameForegroundName(n), {}, frame});
            entries.push_back({tavx::frameMaskName(n), {}, frame});
        }
        if (c.recorded)
            entries.push_back({document::kDocInfoName, {}, recordOf(*c.recorded)});
        const QString target = root.filePath(QString::fromLatin1(c.name) + ".mvla");
        ASSERT_TRUE(archive::writeArchive(target, entries));
        QDir(other).removeRecursively();
        QDir().mkpath(other);
        const auto opened = document::OpenDocumentZip(target, other, {});
        ASSERT_TRUE(opened.opened) << c.name << ": " << opened.detail.toStdString();
        EXPECT_EQ(opened.frameCount, c.count) << c.name;
        for (int n : c.pairs)
            EXPECT_EQ(QFileInfo::exists(QDir(other).filePath(tavx::frameForegroundName(n))), n < c.count)
                << c.name << " " << n;
    }
}

// A background larger than a picture may be (a page scanned finely) is fitted as choosing it does, not refused.
TEST_F(DocumentFolders, ABackgroundLargerThanAPictureMayBeIsFitted)
{
    const QSize page(2480, 3508);
    QImage background(page, QImage::Format_RGB32);
    background.fill(QColor(30, 60, 90));
    const QString target = root.filePath("page.mvla");
    ASSERT_TRUE(archive::writeArchive(target, {{"BGTav.bmp", {}, raster::encodeBmp(raster::Surface::fromImage(background))},
                                               {"cFrameFore0000.bmp", {}, bmpOf(40, 30, 0xFFu)},
                                               {"cFrameMask0000.bmp", {}, bmpOf(40, 30, 0)}}));
    const auto opened = document::OpenDocumentZip(target, work, {});
    ASSERT_TRUE(opened.opened) << opened.detail.toStdString();
    EXPECT_EQ(opened.pictureSize, QSize(40, 30));
    EXPECT_EQ(opened.background.size(), tavx::fittedPictureSize(page));
    EXPECT_TRUE(tavx::pictureFits(opened.background.width(), opened.background.height()));
    EXPECT_EQ(QColor(opened.background.pixel(100, 100)), QColor(30, 60, 90));
}

TEST_F(DocumentFolders, ThumbnailComesOutAloneAndOnlyWhileItIsHeld)
{
    writePair(0, 0x0000FFu);
    const QString target = root.filePath("thumb.mvla");
    ASSERT_TRUE(document::WriteDocumentZip(target, request(3)).saved);
    {
        const document::UnpackedThumbnail t(target, other);
        EXPECT_EQ(QFileInfo(t.path()).fileName(), "anithm.gif");
        EXPECT_EQ(QFileInfo(QFileInfo(t.path()).path()).path(), other);
        EXPECT_EQ(testing_tools::filesUnder(other).size(), 2); // its own folder and the thumbnail
        EXPECT_TRUE(runTool("gifsicle", {"--info", t.path()}).out.contains("3 images"));
    }
    EXPECT_EQ(testing_tools::filesUnder(other), QStringList());

    const QString without = root.filePath("nothumb.mvla");
    ASSERT_TRUE(archive::writeArchive(without, {{"cFrameFore0000.bmp", {}, "x"}}));
    EXPECT_EQ(document::UnpackedThumbnail(without, other + "/x").path(), QString());
    EXPECT_EQ(document::UnpackedThumbnail(root.filePath("none.mvla"), other).path(), QString());

    // A thumbnail larger than one of every frame can be is never written.
    const QString bomb = root.filePath("bomb.mvla");
    ASSERT_TRUE(archive::writeArchive(bomb, {{"cFrameFore0000.bmp", {}, bmpOf(2, 2, 0xFFu)},
                                             {"anithm.gif", {}, QByteArray(document::kMaxThumbnailBytes + 1, 'G')}}));
    EXPECT_EQ(document::UnpackedThumbnail(bomb, other).path(), QString());
    EXPECT_EQ(testing_tools::filesUnder(other), QStringList());
}

// Run as a child by SaveKilledAtAnyMomentLeavesAWholeDocument: saves the same document over and over until killed.
TEST(DocumentSaveChild, KeepsSaving)
{
    const QString work = qEnvironmentVariable("MOVALO_SAVE_CHILD_WORK");
    const QString target = qEnvironmentVariable("MOVALO_SAVE_CHILD_TARGET");
    if (work.isEmpty() || target.isEmpty())
        GTEST_SKIP() << "only run as a child";
    document::SaveRequest r;
    r.workingFolder = work;
    r.frameCount = static_cast<int>(QDir(work).entryList({QStringLiteral("cFrameFore*.bmp")}, QDir::Files).size());
    QImage thumb(34, 24, QImage::Format_RGB32);
    thumb.fill(Qt::white);
    r.stripPictures = QList<QImage>(r.frameCount, thumb);
    for (;;)
        document::WriteDocumentZip(target, r);
}

// A name ending in "mvla" without the dot is a document to the start-up, which hands it to the editor: the reader
// opens it as one.
TEST_F(DocumentFolders, WhatTheStartTakesForADocumentOpensAsOne)
{
    writePair(0, 0x0000FFu);
    writePair(1, 0x00FF00u);
    for (const char* name : {"foomvla", "Bar.MVLA", "baz.mvla"}) {
        const QString path = root.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(document::WriteDocumentZip(path, request(2)).saved) << name;
        const auto opened = document::OpenDocumentZip(path, other, {});
        EXPECT_TRUE(opened.opened) << name << ": " << opened.detail.toStdString();
        EXPECT_EQ(opened.frameCount, 2) << name;
    }
}

namespace {

// Side files that stopped saves left beside the document.
QStringList sideFilesOf(const QString& target)
{
    QStringList names;
    const QFileInfo info(target);
    for (const QString& name : QDir(info.path()).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (sidefiles::isSideName(name, info.fileName()))
            names << name;
    return names;
}

// Starts this test program again as a child running only filter, and returns once the child runs that test.
void startChild(QProcess& child, const QProcessEnvironment& env, const char* filter)
{
    child.setProcessEnvironment(env);
    child.start(QFileInfo("/proc/self/exe").symLinkTarget(), {QString::fromLatin1("--gtest_filter=") + filter});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray said;
    while (!said.contains("[ RUN") && child.waitForReadyRead(5000))
        said += child.readAllStandardOutput();
}

void writeNoiseFrames(const std::function<QString(const QString&)>& inWork, int count)
{
    for (int i = 0; i < count; ++i) {
        raster::Surface noise(320, 240);
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                noise.setPixel(x, y, static_cast<raster::OleColour>((x * 7919u + y * 104729u + i * 31u) & 0xFFFFFFu));
        ASSERT_TRUE(raster::saveBmp(noise, inWork(tavx::frameForegroundName(i))));
        writeBytes(inWork(tavx::frameMaskName(i)), bmpOf(320, 240, 0));
    }
}

} // namespace

TEST_F(DocumentFolders, SaveKilledAtAnyMomentLeavesAWholeDocumentAndTheNextSaveNothingElse)
{
    writeNoiseFrames([this](const QString& name) { return inWork(name); }, 12);
    const QString target = root.filePath("kept.mvla");
    ASSERT_TRUE(document::WriteDocumentZip(target, request(12)).saved);
    const QStringList expected = entryNames(target);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MOVALO_SAVE_CHILD_WORK", work);
    env.insert("MOVALO_SAVE_CHILD_TARGET", target);
    QRandomGenerator random(20261217);
    constexpr int kKills = 50;
    int leftBehind = 0;
    for (int round = 0; round < kKills; ++round) {
        QProcess child;
        startChild(child, env, "DocumentSaveChild.*");
        // From the moment the child runs its saving, a kill may land anywhere in the first save or two.
        QThread::msleep(random.bounded(400));
        child.kill();
        child.waitForFinished();
        archive::ZipReader reader;
        QString why;
        ASSERT_TRUE(reader.open(target, &why)) << "round " << round << ": " << why.toStdString();
        ASSERT_EQ(reader.entries(), expected) << "round " << round;
        // Each save first takes away what the one stopped before it left.
        const QStringList left = sideFilesOf(target);
        ASSERT_LE(left.size(), 1) << "round " << round << ": " << left.join(' ').toStdString();
        leftBehind += int(left.size());
    }
    std::cout << kKills << " kills during saves: the document opened whole after each; " << leftBehind
              << " left a side file until the next save\n";
    EXPECT_GT(leftBehind, 0) << "no kill landed while the archive was written";
    ASSERT_TRUE(document::WriteDocumentZip(target, request(12)).saved);
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).join(' ').toStdString(),
              "kept.mvla");
}

// Run as a child by OpenKilledAtAnyMomentLeavesNothingAfterTheNextStart: claims the working folder under a base,
// as a start does, and opens one document over and over until killed.
TEST(DocumentOpenChild, KeepsOpening)
{
    const QString base = qEnvironmentVariable("MOVALO_OPEN_CHILD_BASE");
    const QString document = qEnvironmentVariable("MOVALO_OPEN_CHILD_DOCUMENT");
    if (base.isEmpty() || document.isEmpty())
        GTEST_SKIP() << "only run as a child";
    win::setWorkingFolderBase(base);
    const QString work = win::workingFolder().path;
    ASSERT_FALSE(work.isEmpty());
    for (;;)
        document::OpenDocumentZip(document, work, {});
}

TEST_F(DocumentFolders, OpenKilledAtAnyMomentLeavesNothingAfterTheNextStart)
{
    writeNoiseFrames([this](const QString& name) { return inWork(name); }, 12);
    const QString document = root.filePath("opened.mvla");
    ASSERT_TRUE(document::WriteDocumentZip(document, request(12)).saved);
    const QByteArray bytes = readAll(document);
    const QString base = root.filePath("temp");
    QDir().mkpath(base);
    const QString shared = "movalo-" + QString::number(::getuid());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MOVALO_OPEN_CHILD_BASE", base);
    env.insert("MOVALO_OPEN_CHILD_DOCUMENT", document);
    QRandomGenerator random(20261218);
    constexpr int kKills = 20;
    int staged = 0;
    int ownFolders = 0;
    for (int round = 0; round < kKills; ++round) {
        // Every other child finds the shared folder held by a running program and works in a folder of its own.
        std::unique_ptr<win::PrivateFolder> running;
        if (round % 2 == 1)
            running = win::PrivateFolder::claim(base, nullptr);
        QProcess child;
        startChild(child, env, "DocumentOpenChild.*");
        QThread::msleep(random.bounded(300));
        child.kill();
        child.waitForFinished();
        running.reset();
        const QStringList all = testing_tools::filesUnder(base);
        staged += all.filter("/.opening-").isEmpty() ? 0 : 1;
        ownFolders += int(QDir(base).entryList({shared + "-*"}, QDir::Dirs | QDir::Hidden).size());

        // The next start sweeps what the stopped one left; the document itself was only ever read.
        const auto next = win::PrivateFolder::claim(base, nullptr);
        ASSERT_TRUE(next);
        ASSERT_TRUE(next->isSharedName());
        EXPECT_EQ(QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{shared})
            << "round " << round;
        const QStringList inside = QDir(next->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& name : inside) {
            EXPECT_FALSE(name.startsWith(".opening-")) << "round " << round;
            EXPECT_FALSE(sidefiles::isSideName(name)) << "round " << round << ": " << name.toStdString();
        }
        ASSERT_EQ(readAll(document), bytes) << "round " << round;
    }
    std::cout << kKills << " kills during opens: " << staged << " left a staging folder and " << ownFolders
              << " a folder of their own before the next start\n";
    EXPECT_GT(staged, 0) << "no kill landed while a document was unpacked";
    EXPECT_GT(ownFolders, 0);
}


TEST_F(DocumentFolders, AFullDiskSaysSoAndLeavesTheEarlierFiles)
{
    SmallDisk disk(root.filePath("disk"), 256);
    if (!disk.mounted)
        GTEST_SKIP() << "no small disk can be made here";

    // Saving: the earlier document stays as it was.
    writeNoiseFrames([this](const QString& name) { return inWork(name); }, 3); // 230 kB a frame
    const QString target = QDir(disk.path).filePath("film.mvla");
    writeBytes(target, "the earlier document");
    const auto saved = document::WriteDocumentZip(target, request(3));
    EXPECT_FALSE(saved.saved);
    EXPECT_EQ(saved.message, "Unable to Save!");
    EXPECT_EQ(saved.detail.toStdString(), "The disk is full.");
    EXPECT_EQ(readAll(target), "the earlier document");

    // Opening into a working folder whose disk fills while unpacking: its files stay as they were.
    const QString document = root.filePath("film.mvla");
    ASSERT_TRUE(document::WriteDocumentZip(document, request(3)).saved);
    QFile::remove(target);
    const QString diskWork = QDir(disk.path).filePath("work");
    QDir().mkpath(diskWork);
    writeBytes(QDir(diskWork).filePath(tavx::frameForegroundName(0)), bmpOf(40, 30, 0x00FF00u));
    const auto before = snapshot(diskWork);
    document::OpenChecks checks;
    checks.freeSpace = [](const QString&) { return qint64(1) << 40; }; // the disk says it has room; it has not
    const auto opened = document::OpenDocumentZip(document, diskWork, {}, checks);
    EXPECT_FALSE(opened.opened);
    EXPECT_EQ(opened.message, "Unable to Open!");
    EXPECT_EQ(opened.detail.toStdString(), "The disk is full.");
    EXPECT_EQ(snapshot(diskWork), before);
}
