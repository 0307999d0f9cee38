// Listing animations, shortened titles, opening documents and GIFs (checked before anything is handed over),
// and the thumbnail of a document.
#include "simple/SimpleFiles.h"

#include "document/DocumentThumbnail.h"
#include "document/tests/CostlyInputs.h"
#include "platform/gif/GifAnimation.h"
#include "platform/testing/OutsideTool.h"
#include "simple/tests/SimpleDialogFixture.h"

#include <gtest/gtest.h>

using movalo::simple::OpenSimpleFile;
using Kind = movalo::simple::SimpleOpenResult::Kind;

namespace {

// Tests reading animations from disk: which names a folder offers, what OpenSimpleFile returns for
// good, damaged and oversized files, and how long an unpacked thumbnail exists. Each test writes
// its inputs to the saves folder and passes a separate work folder for unpacking, so anything left
// behind there shows up as a leak. Small files that declare huge sizes or many frames check that
// the limits go by what a file would cost in memory, not by its length on disk.
class SimpleFilesTest : public ::testing::Test {
protected:
    SimpleDialogFixture fx;
    // Members are initialised in the order of their declaration, so fx has to stay above this
    // line, which reads its temp path.
    QString work = fx.temp + "/work";
    void SetUp() override { QDir().mkpath(work); }
    QString at(const QString& name) const { return fx.saves + '/' + name; }
};

TEST_F(SimpleFilesTest, ListsEachAnimationNameOnceWithExactEndings)
{
    // b.mvla and b.gif share one entry, the upper-case endings and the picture are left out, and
    // "two.dots" keeps its inner dot.
    for (const char* name : {"b.mvla", "b.gif", "A.gif", "Caps.GIF", "Up.MVLA", "x.png", "plainmvla", "two.dots.gif"})
        SimpleDialogFixture::touch(at(QString::fromLatin1(name)));
    // A folder with a matching ending is not an animation and must not be listed.
    QDir().mkpath(at("folder.gif"));
    // In the order of the file names: "plainmvla" gives the empty name.
    EXPECT_EQ(movalo::simple::AnimationNames(fx.saves), (QStringList{"A", "b", "", "two.dots"}));
    EXPECT_TRUE(movalo::simple::AnimationNames(fx.saves + "/missing").isEmpty());

    // Names that differ only in case are two animations, each listed.
    SimpleDialogFixture::touch(at("B.mvla"));
    // This needs a file system that tells upper and lower case apart; elsewhere these two names
    // would reach the files already there.
    SimpleDialogFixture::touch(at("a.gif"));
    QStringList names = movalo::simple::AnimationNames(fx.saves);
    EXPECT_EQ(names.size(), 6);
    // Sorting takes the listing order out of the comparison, so only the set of names counts.
    names.sort(Qt::CaseSensitive);
    EXPECT_EQ(names, (QStringList{"", "A", "B", "a", "b", "two.dots"}));
}

TEST_F(SimpleFilesTest, ShortensLongTitles)
{
    const QString fifty(50, 'a');
    EXPECT_EQ(movalo::simple::ShortenedTitle(fifty, 50, 3, 44), fifty);
    // 3 + 13 + 44 gives 60 characters, over the limit of 50. The first 3, three dots and the last
    // 44 remain, which makes exactly 50 again.
    const QString sixty = QStringLiteral("abc") + QString(13, 'm') + QString(44, 'z');
    EXPECT_EQ(movalo::simple::ShortenedTitle(sixty, 50, 3, 44), QStringLiteral("abc...") + QString(44, 'z'));
    // One character over the limit is enough: 3 + 3 + 14 brings 21 down to 20, while the title of
    // exactly 20 below stays as it is.
    EXPECT_EQ(movalo::simple::ShortenedTitle(QString(21, 'q'), 20, 3, 14), QStringLiteral("qqq...") + QString(14, 'q'));
    EXPECT_EQ(movalo::simple::ShortenedTitle(QString(20, 'q'), 20, 3, 14), QString(20, 'q'));
}

TEST_F(SimpleFilesTest, OpensTheFramesTheMainEditorOpensWithItsSpeed)
{
    // A frame the document lacks is blank, as in the main editor.
    SimpleDialogFixture::writeDocument(at("gap.mvla"), {0, 1, 3}, 30);
    const auto r = OpenSimpleFile(at("gap.mvla"), work);
    ASSERT_EQ(r.kind, Kind::Opened) << r.error.toStdString();
    ASSERT_EQ(r.animation.frames.size(), 4u);
    EXPECT_EQ(r.animation.frames[1].size(), QSize(40, 30));
    EXPECT_EQ(r.animation.frames[1].pixel(5, 5), qRgb(200, 20, 0));
    EXPECT_EQ(r.animation.frames[2].size(), QSize(40, 30));
    EXPECT_EQ(r.animation.frames[2].pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(r.animation.frames[3].pixel(5, 5), qRgb(200, 60, 0));
    EXPECT_EQ(r.animation.frameSpeed, 30);
    EXPECT_TRUE(QDir(work).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
        << "the staging folder is removed";
}

TEST_F(SimpleFilesTest, ADocumentWithoutAWholeRecordHasNoSpeed)
{
    SimpleDialogFixture::writeDocument(at("none.mvla"), {0}, -1);
    // The frame is whole but the record has only 13 bytes, too few to give a speed. The document
    // still opens, with the speed left unset, so a caller has to check for it.
    std::vector<archive::ArchiveEntry> entries{
        {"cFrameFore0000.bmp", {}, SimpleDialogFixture::bmpBytes(SimpleDialogFixture::filled(4, 4, qRgb(1, 2, 3)))},
        {"aninfo.txt", {}, QByteArray(13, '\x01')}};
    archive::writeArchive(at("short.MVLA"), entries);
    for (const char* name : {"none.mvla", "short.MVLA"}) {
        const auto r = OpenSimpleFile(at(QString::fromLatin1(name)), work);
        ASSERT_EQ(r.kind, Kind::Opened) << name;
        EXPECT_FALSE(r.animation.frameSpeed.has_value()) << name;
    }
}

TEST_F(SimpleFilesTest, RefusesWhatCannotBeOpened)
{
    SimpleDialogFixture::touch(at("junk.mvla"), "not a zip at all");
    archive::writeArchive(at("noframes.mvla"), {{"aninfo.txt", {}, QByteArray(14, '\0')}});
    archive::writeArchive(at("badframe.mvla"), {{"cFrameFore0000.bmp", {}, QByteArray("BM garbage")}});
    SimpleDialogFixture::touch(at("junk.gif"), "GIF89a cut");
    for (const char* name : {"junk.mvla", "noframes.mvla", "badframe.mvla", "junk.gif", "missing.gif"})
        EXPECT_EQ(OpenSimpleFile(at(QString::fromLatin1(name)), work).kind, Kind::Failed) << name;
    // This file exists but does not have an animation's ending, so it gets a result of its own,
    // apart from the animations that fail to open.
    SimpleDialogFixture::touch(at("picture.png"));
    EXPECT_EQ(OpenSimpleFile(at("picture.png"), work).kind, Kind::NotAnimation);
}

TEST_F(SimpleFilesTest, RefusesDocumentsAndGifsBeyondTheLimitsOfAnyAnimation)
{
    // A frame whose run-length header declares 16384 x 4096 in a few dozen bytes.
    QByteArray hostile = SimpleDialogFixture::bmpBytes(SimpleDialogFixture::filled(4, 4, qRgb(1, 2, 3))).left(54);
    hostile += QByteArray(8, '\0') + QByteArray("\x00\x01", 2);
    // Writes a value with its lowest byte first, as BMP headers store numbers: 16384 becomes 00 40
    // 00 00.
    const auto putLe32 = [&hostile](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            hostile[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    putLe32(2, static_cast<quint32>(hostile.size()));
    // The picture data starts after the headers and the palette: 54 + 8 = 62.
    putLe32(10, 62);
    putLe32(18, 16384);
    putLe32(22, 4096);
    hostile[28] = 8;
    // Compression 1 is run-length coding with 8 bits a pixel, which lets two bytes of data stand
    // for a picture of any declared size.
    putLe32(30, 1);
    putLe32(46, 2);
    archive::writeArchive(at("hostile.mvla"), {{"cFrameFore0000.bmp", {}, hostile}, {"cFrameFore0001.bmp", {}, hostile}});
    // A GIF of 5001 one-pixel frames.
    QByteArray many("GIF89a");
    many += QByteArray::fromHex("0100" "0100" "80" "00" "00" "000000" "ffffff");
    for (int i = 0; i < 5001; ++i)
        many += QByteArray::fromHex("2c" "0000" "0000" "0100" "0100" "00" "02" "024401" "00");
    many += ';';
    SimpleDialogFixture::touch(at("many.gif"), many);
    for (const char* name : {"hostile.mvla", "many.gif"})
        EXPECT_EQ(OpenSimpleFile(at(QString::fromLatin1(name)), work).kind, Kind::Failed) << name;
    // A refused document must not leave its staging folder behind either.
    EXPECT_FALSE(QDir(work + "/opening").exists());
}

TEST_F(SimpleFilesTest, RefusesAGifOverTheTotalBudget)
{
    // A 4096 x 2048 screen with 13 one-pixel images: each composed frame passes, all of them together do not.
    QByteArray bytes("GIF89a");
    bytes += QByteArray::fromHex("0010" "0008" "80" "00" "00" "000000" "ffffff");
    // One frame holds 4096 x 2048 = 8,388,608 pixels. Twelve of them make exactly the 100,663,296
    // allowed, so the thirteenth is the first one too many.
    for (int i = 0; i < 13; ++i)
        bytes += QByteArray::fromHex("2c" "0000" "0000" "0100" "0100" "00" "02" "024401" "00");
    bytes += ';';
    SimpleDialogFixture::touch(at("big.gif"), bytes);
    gif::GifAnimation read;
    // The GIF reader itself accepts the file, which shows that the refusal below comes from the
    // limit in OpenSimpleFile.
    ASSERT_TRUE(read.load(at("big.gif")));
    ASSERT_EQ(read.frameCount(), 13);
    const auto r = OpenSimpleFile(at("big.gif"), work);
    EXPECT_EQ(r.kind, Kind::Failed);
    EXPECT_EQ(r.error, "The animation has 13 frames of 4096 x 2048 pixels. Movalo opens GIFs of at most 100,663,296 "
                       "pixels in all.");
}

// Kept on the canvas every frame costs the canvas's size, however small the file: the count is refused before a
// pixel is decoded, with the most frames the canvas takes. Decoding is bounded by the frames' declared sizes.
TEST_F(SimpleFilesTest, FramesAreCountedAtTheCanvasSizeAndDecodingAtTheirDeclaredSize)
{
    // 2048 x 1024 is 2,097,152 pixels, and 48 times that is the budget of 100,663,296; the 49
    // frames used below are one over.
    const QSize canvas(2048, 1024); // 48 frames fit in memory
    const auto write = [&](const char* name, const QByteArray& bytes) {
        SimpleDialogFixture::touch(at(QString::fromLatin1(name)), bytes);
        return at(QString::fromLatin1(name));
    };
    ASSERT_TRUE(costly::recordOnlyDocument(at("record.mvla"), 49));
    const QString small = write("small.gif", costly::gif(49, QSize(32, 32), QSize(32, 32)));
    // The 33 frames pass the count of 48, but at 4096 x 2048 they declare 276,824,576 pixels to
    // decode, over the limit of 268,435,456.
    const QString overhanging = write("overhanging.gif", costly::gif(33, QSize(4096, 2048), QSize(1, 1)));
    ASSERT_TRUE(costly::largeFramesDocument(at("large.mvla"), 130, QSize(1920, 1080)));
    struct Case {
        QString path;
        QString error;
    };
    const Case cases[] = {
        {at("record.mvla"), "The animation has 49 frames. The simple editor keeps at most 48 frames of its canvas's size."},
        {small, "The animation has 49 frames. The simple editor keeps at most 48 frames of its canvas's size."},
        {overhanging, "Movalo reads at most 268,435,456 pixels of GIF frames in all."},
        {at("large.mvla"), "The frames hold 269,568,001 pixels in all. Movalo reads at most 268,435,456 pixels of "
                           "frames at once."},
    };
    for (const Case& c : cases) {
        // The large document gets a small canvas because its 130 frames would otherwise fail on
        // the count of 48, before the limit on pixels read is reached.
        const auto r = OpenSimpleFile(c.path, work, c.path.endsWith("large.mvla") ? QSize(64, 48) : canvas);
        EXPECT_EQ(r.kind, Kind::Failed) << c.path.toStdString();
        EXPECT_EQ(r.error, c.error) << c.path.toStdString();
    }
    EXPECT_TRUE(QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());

    // Within the limits the frames come at the canvas's size, blank ones too.
    ASSERT_TRUE(costly::recordOnlyDocument(at("three.mvla"), 3));
    write("three.gif", costly::gif(3, QSize(32, 32), QSize(32, 32)));
    for (const char* name : {"three.mvla", "three.gif"}) {
        const auto r = OpenSimpleFile(at(QString::fromLatin1(name)), work, QSize(64, 48));
        ASSERT_EQ(r.kind, Kind::Opened) << name << r.error.toStdString();
        ASSERT_EQ(r.animation.frames.size(), 3u) << name;
        for (const QImage& f : r.animation.frames)
            EXPECT_EQ(f.size(), QSize(64, 48)) << name;
    }
}

TEST_F(SimpleFilesTest, OpensEveryFrameOfAGifAtItsSizeWhateverTheEndingsCase)
{
    std::vector<QImage> frames;
    for (int i = 0; i < 5; ++i)
        frames.push_back(SimpleDialogFixture::filled(120, 90, i % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255)));
    ASSERT_TRUE(SimpleDialogFixture::writeGif(at("five.GIF"), frames, work));
    // No canvas size is passed, so the frames keep the GIF's own 120 x 90.
    const auto r = OpenSimpleFile(at("five.GIF"), work);
    ASSERT_EQ(r.kind, Kind::Opened) << r.error.toStdString();
    ASSERT_EQ(r.animation.frames.size(), 5u);
    for (const QImage& f : r.animation.frames)
        EXPECT_EQ(f.size(), QSize(120, 90));
    EXPECT_EQ(r.animation.frames[1].pixel(60, 45), qRgb(255, 0, 0));
    EXPECT_FALSE(r.animation.frameSpeed.has_value());
}

TEST_F(SimpleFilesTest, OpensAGifMadeByFfmpeg)
{
    const QString made = at("ffmpeg.gif");
    // The input is ffmpeg's built-in test pattern, so no sample file is needed, but the tool must
    // be installed. It gives a GIF that this program's own writer had no part in.
    const auto run = testing_tools::runTool(QStringLiteral("ffmpeg"),
                                            {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=5", "-frames:v",
                                             "4", "-y", made});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const auto r = OpenSimpleFile(made, work);
    ASSERT_EQ(r.kind, Kind::Opened) << r.error.toStdString();
    ASSERT_EQ(r.animation.frames.size(), 4u);
    EXPECT_EQ(r.animation.frames[3].size(), QSize(64, 48));
}

TEST_F(SimpleFilesTest, ADocumentsThumbnailIsUnpackedOnlyWhileItIsRead)
{
    SimpleDialogFixture::writeDocument(at("with.mvla"), {0}, 50, work);
    SimpleDialogFixture::writeDocument(at("without.mvla"), {0}, 50);
    // The list is taken after both documents are written, so whatever that leaves in the work
    // folder is not blamed on the thumbnail.
    const QStringList before = QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    EXPECT_EQ(document::UnpackedThumbnail(at("without.mvla"), work).path(), QString());
    {
        // The unpacked file lives only as long as this object, so its path must not be used after
        // the closing brace; the last check relies on the removal there.
        const document::UnpackedThumbnail thumb(at("with.mvla"), work);
        ASSERT_TRUE(thumb.path().startsWith(work + "/")) << thumb.path().toStdString();
        gif::GifAnimation read;
        EXPECT_TRUE(read.load(thumb.path()));
        // The document has one frame and this GIF has two, so it is the stored thumbnail that was
        // read and not the document's pictures.
        EXPECT_EQ(read.frameCount(), 2);
    }
    EXPECT_EQ(QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
}

} // namespace
