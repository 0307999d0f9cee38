// The GIF and AVI copies of a document: composition, transparency, timing and failures, checked by decoding what
// was written (our GIF reader, the AVI reader) and by the field's tools.
#include "document/AnimationExport.h"

#include "canvas/FilePaths.h"
#include "platform/activex/MessageService.h"
#include "platform/gif/GifAnimation.h"
#include "platform/raster/BmpFile.h"
#include "platform/testing/OutsideTool.h"
#include "platform/video/AviReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using testing_tools::runTool;

namespace {

// An OLE colour keeps red in its lowest byte, while a QRgb keeps blue there. This value and
// kRedPixel are therefore the same red.
constexpr raster::OleColour kRed = 0x0000FF;
// A frame of few colours keeps each of them exactly.
constexpr QRgb kKey = 0xFF00FFFF;
constexpr QRgb kRedPixel = 0xFFFF0000;
constexpr QRgb kWhitePixel = 0xFFFFFFFF;

// Gives each test its own temporary folder, which serves as working folder and as the place for
// the results, and records messages instead of showing them. dir stands before folder because
// folder is initialised from it.
struct ExportFixture : ::testing::Test {
    QTemporaryDir dir;
    QString folder = dir.path();
    std::shared_ptr<activex::RecordingMessageService> messages = std::make_shared<activex::RecordingMessageService>();

    ExportFixture() { activex::setMessageService(messages); }
    // Takes the recorder out again, so that it does not stay installed after the test.
    ~ExportFixture() override { activex::setMessageService(nullptr); }

    // Frame i: colour inside painted, empty elsewhere.
    void writePair(int i, QSize size, QRect painted, raster::OleColour colour = kRed, bool withMask = true) const
    {
        // Both pictures start white. A painted pixel gets the colour in the foreground and black
        // in the mask, so white in the mask means empty.
        raster::Surface fore(size.width(), size.height(), raster::kWhite);
        raster::Surface mask(size.width(), size.height(), raster::kWhite);
        // QRect's bottom and right are inclusive: {5, 5, 10, 10} paints pixels 5 to 14 both ways.
        for (int y = painted.top(); y <= painted.bottom(); ++y)
            for (int x = painted.left(); x <= painted.right(); ++x) {
                fore.setPixel(x, y, colour);
                mask.setPixel(x, y, raster::kBlack);
            }
        raster::saveBmp(fore, QDir(folder).filePath(tavx::frameForegroundName(i)));
        // Leaving the mask out makes a frame that has a foreground file alone, as the video test
        // needs.
        if (withMask)
            raster::saveBmp(mask, QDir(folder).filePath(tavx::frameMaskName(i)));
    }

    // Without a background argument the source carries a null image, which stands for a document
    // with no background picture.
    document::FrameSource source(int frames, QSize size, bool transparent, QImage background = {}) const
    {
        return {folder, frames, size, transparent, background};
    }

    gif::GifAnimation read(const QString& path) const
    {
        gif::GifAnimation a;
        // An ASSERT cannot be used in a function that returns a value, so a failed load is noted
        // and the caller still gets the animation object.
        EXPECT_TRUE(a.load(path)) << a.errorString().toStdString();
        return a;
    }
    QString out(const QString& name) const { return QDir(folder).filePath(name); }
    static QByteArray bytes(const QString& path)
    {
        // A file that cannot be opened reads as empty.
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

QImage gradient(QSize size)
{
    // Many reds and greens, no blue: more than 256 colours, none of them the key.
    QImage image(size, QImage::Format_RGB32);
    // At 64 x 64 the steps are just under 4, so each column has its own red and each row its own
    // green: 4096 colours in all.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), 0));
    return image;
}

} // namespace

TEST_F(ExportFixture, TransparentDocumentLeavesEmptyAreasTransparent)
{
    const QSize size(40, 30);
    writePair(0, size, {5, 5, 10, 10});
    writePair(1, size, {20, 10, 10, 10});
    ASSERT_TRUE(document::ExportGif(out("a.gif"), source(2, size, true), 50, 0));
    EXPECT_TRUE(messages->messages().empty());

    const gif::GifAnimation a = read(out("a.gif"));
    ASSERT_EQ(a.frameCount(), 2);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(a.transparentColour(i).has_value());
        // The alpha bits are set before comparing, so only the colour itself counts.
        EXPECT_EQ(*a.transparentColour(i) | 0xFF000000u, kKey);
        // Disposal 2 clears a frame's area before the next one is drawn; without it the first
        // square would remain under the second.
        EXPECT_EQ(a.disposal(i), 2);
    }
    const QImage f0 = a.frame(0);
    EXPECT_EQ(qAlpha(f0.pixel(0, 0)), 0);
    EXPECT_EQ(f0.pixel(7, 7) | 0xFF000000u, kRedPixel);
    // Pixel (7, 7) lies in the first square, 5 to 14, and outside the second, which starts at x =
    // 20.
    EXPECT_EQ(qAlpha(a.frame(1).pixel(7, 7)), 0) << "the first frame's square is gone in the second";
    // Two colours in the first image: the screen descriptor's packed byte holds table size bits 0.
    QFile file(out("a.gif"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.left(6), QByteArray("GIF89a"));
    // Byte 10 follows the six signature bytes and two 16-bit sizes. Its top bit is clear as well,
    // so the file has no global colour table.
    EXPECT_EQ(static_cast<unsigned char>(bytes[10]), 0x00);

    // A second opinion from an outside tool, in case our writer and our reader share a mistake.
    const testing_tools::ToolRun info = runTool("gifsicle", {"--info", out("a.gif")});
    EXPECT_EQ(info.exitCode, 0);
    EXPECT_TRUE(info.out.contains("2 images")) << info.out.toStdString();
    EXPECT_TRUE(info.out.contains("transparent")) << info.out.toStdString();
}

TEST_F(ExportFixture, DelayAndLoopComeFromSpeedAndSetting)
{
    const QSize size(8, 8);
    writePair(0, size, {1, 1, 2, 2});
    writePair(1, size, {3, 3, 2, 2});
    // speed -> delay; setting -> stored loop count
    const int cases[][4] = {{100, 1, 0, 0}, {0, 100, 1, 1}, {50, 50, 2, 1}, {75, 25, 5, 4}};
    // The delay in hundredths is 100 minus the speed but at least 1, so speed 75 gives 25 and
    // speed 100 gives 1. The stored count is the setting less one, so 5 gives 4; setting 1 stays
    // 1, since a stored 0 means endless, as setting 0 asks.
    for (const auto& c : cases) {
        ASSERT_TRUE(document::ExportGif(out("t.gif"), source(2, size, true), c[0], c[2]));
        const gif::GifAnimation a = read(out("t.gif"));
        EXPECT_EQ(a.delay(0), c[1]) << "speed " << c[0];
        EXPECT_EQ(a.delay(1), c[1]) << "speed " << c[0];
        EXPECT_EQ(a.loopCount(), c[3]) << "setting " << c[2];
    }
}

TEST_F(ExportFixture, OpaqueDocumentsLieOverTheirBackgroundOrWhite)
{
    const QSize size(40, 30);
    writePair(0, size, {5, 5, 10, 10});
    // A background: nothing transparent, yet the key colour is added as an unused entry.
    QImage background(20, 15, QImage::Format_RGB32);
    background.fill(qRgb(0, 0, 255));
    ASSERT_TRUE(document::ExportGif(out("bg.gif"), source(1, size, false, background), 50, 0));
    gif::GifAnimation a = read(out("bg.gif"));
    ASSERT_EQ(a.frameCount(), 1);
    ASSERT_TRUE(a.transparentColour(0).has_value());
    EXPECT_EQ(*a.transparentColour(0) | 0xFF000000u, kKey);
    QImage f = a.frame(0);
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x)
            ASSERT_EQ(qAlpha(f.pixel(x, y)), 255) << x << "," << y;
    // The background is 20 x 15 and the frame 40 x 30, so (30, 20) is blue only if the picture was
    // stretched. It also lies outside the red square.
    EXPECT_EQ(f.pixel(30, 20) | 0xFF000000u, 0xFF0000FFu) << "the background, stretched";
    EXPECT_EQ(f.pixel(7, 7) | 0xFF000000u, kRedPixel);

    // No background picture on an opaque canvas: white, not the key colour.
    ASSERT_TRUE(document::ExportGif(out("white.gif"), source(1, size, false), 50, 0));
    a = read(out("white.gif"));
    EXPECT_EQ(a.frame(0).pixel(30, 20) | 0xFF000000u, kWhitePixel);
    EXPECT_EQ(qAlpha(a.frame(0).pixel(30, 20)), 255);

    // A full table of 256 colours without the key colour: no transparent colour at all.
    ASSERT_TRUE(document::ExportGif(out("full.gif"), source(1, size, false, gradient({64, 64})), 50, 0));
    a = read(out("full.gif"));
    // The gradient leaves no free entry for the key colour, unlike the blue background above,
    // whose few colours did.
    EXPECT_EQ(a.transparentIndex(0), -1);
}

// Frame 1 has neither a foreground nor a mask file. It must still take its turn, fully transparent
// and with its own delay of 100 - 40 = 60, or the later frames would come too early.
TEST_F(ExportFixture, AFrameWithoutForegroundIsStillAnImage)
{
    const QSize size(16, 16);
    writePair(0, size, {2, 2, 4, 4});
    writePair(2, size, {8, 8, 4, 4});
    ASSERT_TRUE(document::ExportGif(out("gap.gif"), source(3, size, true), 40, 0));
    const gif::GifAnimation a = read(out("gap.gif"));
    ASSERT_EQ(a.frameCount(), 3);
    const QImage empty = a.frame(1);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(qAlpha(empty.pixel(x, y)), 0);
    EXPECT_EQ(a.delay(1), 60);
}

TEST_F(ExportFixture, AFrameThatCannotBeMadeIsReportedAndKeepsTheEarlierGifWhole)
{
    const QSize size(16, 16);
    for (int i = 0; i < 4; ++i)
        writePair(i, size, {i, i, 3, 3});
    ASSERT_TRUE(document::ExportGif(out("cut.gif"), source(4, size, true), 50, 0));
    // Kept to compare with the file after the failed export.
    const QByteArray earlier = bytes(out("cut.gif"));
    // The reduced copy of frame 2 cannot be written (as in a full working folder): a folder holds its name.
    QFile::remove(document::reducedFramePath(folder, 2));
    ASSERT_TRUE(QDir().mkpath(document::reducedFramePath(folder, 2)));
    // The frames are painted differently now, so a GIF written from them would not match the
    // earlier bytes.
    for (int i = 0; i < 4; ++i)
        writePair(i, size, {0, 0, 8, 8});
    EXPECT_FALSE(document::ExportGif(out("cut.gif"), source(4, size, true), 50, 0));
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_TRUE(messages->messages()[0].text.startsWith("Unable to Save!"));
    EXPECT_EQ(messages->messages()[0].title, "Error");
    EXPECT_EQ(bytes(out("cut.gif")), earlier);
    // The pattern would also find a partly written file left beside the GIF under a longer name.
    EXPECT_EQ(QDir(folder).entryList({"cut.gif*"}, QDir::Files), QStringList{"cut.gif"});

    // A GIF that cannot be made at all is said once, whatever the number of frames.
    messages->clear();
    EXPECT_FALSE(document::ExportGif(out("no/such/folder/x.gif"), source(4, size, true), 50, 0));
    EXPECT_EQ(messages->messages().size(), 1u);
    // Without a working folder nothing is written anywhere.
    document::FrameSource nowhere = source(4, size, true);
    // The target folder exists, so the empty working folder is the one reason for this export to
    // fail. The message count of 2 includes the one from the export before.
    nowhere.workingFolder.clear();
    EXPECT_FALSE(document::ExportGif(out("nowhere.gif"), nowhere, 50, 0));
    EXPECT_EQ(messages->messages().size(), 2u);
    EXPECT_FALSE(QFileInfo::exists(out("nowhere.gif")));
}

TEST(AviExportRules, FrameRateAndSize)
{
    // One frame every delay hundredths, as the GIF: a fraction where the delay does not divide a second.
    const int rates[][3] = {{0, 1, 1}, {21, 100, 79}, {50, 2, 1}, {60, 5, 2}, {75, 4, 1}, {90, 10, 1}, {100, 100, 1}};
    // The rate is 100 over the delay, in lowest terms: speed 60 has a delay of 40, and 100/40
    // becomes 5/2. Speed 100 has the smallest delay, 1, and so 100 frames a second.
    for (const auto& r : rates)
        EXPECT_EQ(document::aviFrameRate(r[0]), video::FrameRate(r[1], r[2])) << "speed " << r[0];
    EXPECT_EQ(document::aviFrameSize({440, 380}), QSize(220, 190));
    // Halves go to the even neighbour: 441 gives 220.5 and becomes 220, while 379 gives 189.5 and
    // becomes 190.
    EXPECT_EQ(document::aviFrameSize({441, 379}), QSize(220, 190));
    EXPECT_EQ(document::aviFrameSize({443, 4}), QSize(222, 2));
}

// At a low speed both copies show each frame for the same time: 0.79 s, 100 frames every 79 seconds for the video.
TEST_F(ExportFixture, TheGifAndTheVideoRunAtTheAnimationsPace)
{
    const QSize size(16, 16);
    writePair(0, size, {0, 0, 16, 16});
    writePair(1, size, {0, 0, 8, 8});
    ASSERT_TRUE(document::ExportGif(out("slow.gif"), source(2, size, false), 21, 0));
    ASSERT_TRUE(document::BuildAVI2(out("slow.avi"), source(2, size, false), 21, {}));
    gif::GifAnimation gif;
    ASSERT_TRUE(gif.load(out("slow.gif")));
    video::AviReader reader;
    ASSERT_TRUE(reader.open(out("slow.avi")));
    // GIF delays are in hundredths of a second, so 79 is 790 milliseconds.
    EXPECT_EQ(gif.delay(0) * 10, 790);
    // Multiplying crosswise compares the fraction with 100/79 exactly, even if the file stores it
    // in other terms.
    EXPECT_EQ(reader.frameRateNumerator() * 79, reader.frameRateDenominator() * 100)
        << reader.frameRateNumerator() << "/" << reader.frameRateDenominator();
}

TEST_F(ExportFixture, AviHoldsEveryFrameAtHalfSizeWithTheSound)
{
    const QSize size(88, 76);
    writePair(0, size, {0, 0, 88, 76});
    writePair(1, size, {0, 0, 88, 76}, kRed, false); // no mask: the background alone
    // The painted half ends at row 37 of 76, which is row 18 of the halved picture, so the check
    // at (20, 30) below falls on the background.
    writePair(2, size, {0, 0, 88, 38});
    const QString wav = out("tone.wav");
    const testing_tools::ToolRun made = runTool(
        "ffmpeg", {"-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=8000:duration=1",
                   "-c:a", "pcm_s16le", "-f", "wav", wav});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    QImage background(10, 10, QImage::Format_RGB32);
    background.fill(qRgb(0, 200, 0));
    ASSERT_TRUE(document::BuildAVI2(out("film.avi"), source(3, size, true, background), 75, wav));
    EXPECT_TRUE(messages->messages().empty());
    // No temporary video or sound file may remain next to the result.
    EXPECT_EQ(QDir(folder).entryList({"film*"}, QDir::Files), QStringList{"film.avi"});

    video::AviReader reader;
    ASSERT_TRUE(reader.open(out("film.avi")));
    // Speed 75 means a delay of 25 hundredths, so four frames a second.
    EXPECT_EQ(reader.frameRate(), 4.0);
    EXPECT_TRUE(reader.hasSound());
    std::vector<QImage> frames;
    while (std::optional<QImage> f = reader.nextFrame())
        frames.push_back(*f);
    ASSERT_EQ(frames.size(), 3u);
    // The video codec loses some colour precision, so each channel may differ by up to 10.
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= 10 && std::abs(qGreen(a) - qGreen(b)) <= 10
            && std::abs(qBlue(a) - qBlue(b)) <= 10;
    };
    EXPECT_TRUE(near(frames[0].pixel(20, 20), qRgb(255, 0, 0)));
    EXPECT_TRUE(near(frames[1].pixel(20, 20), qRgb(0, 200, 0))) << "a frame without its mask is the background";
    EXPECT_TRUE(near(frames[2].pixel(20, 30), qRgb(0, 200, 0)));

    const testing_tools::ToolRun probe = runTool("ffprobe", {"-v", "error", "-show_streams", out("film.avi")});
    EXPECT_TRUE(probe.out.contains("codec_name=msvideo1")) << probe.out.toStdString();
    EXPECT_TRUE(probe.out.contains("codec_type=audio")) << probe.out.toStdString();
    EXPECT_TRUE(probe.out.contains("width=44")) << probe.out.toStdString();
}

TEST_F(ExportFixture, AviWithoutBackgroundIsWhiteAndABadSoundLeavesNothing)
{
    const QSize size(40, 40);
    writePair(0, size, {0, 0, 20, 40});
    ASSERT_TRUE(document::BuildAVI2(out("white.avi"), source(1, size, false), 50, QString()));
    video::AviReader reader;
    ASSERT_TRUE(reader.open(out("white.avi")));
    const std::optional<QImage> f = reader.nextFrame();
    ASSERT_TRUE(f.has_value());
    // Halved, the red covers columns 0 to 9 and (15, 10) is beside it. Red has no green or blue,
    // so high values in these two channels are enough to tell white from it.
    EXPECT_GE(qGreen(f->pixel(15, 10)), 245);
    EXPECT_GE(qBlue(f->pixel(15, 10)), 245);

    raster::saveBmp(raster::Surface(4, 4), out("currSound.noi")); // a picture, not a sound
    // The pictures are the same ones that made a good video above, so the sound alone makes this
    // fail.
    EXPECT_FALSE(document::BuildAVI2(out("bad.avi"), source(1, size, false), 50, out("currSound.noi")));
    ASSERT_EQ(messages->messages().size(), 1u);
    // The video by its name and why, in the program's words: no error number, no library's wording.
    EXPECT_EQ(messages->messages()[0].text, QStringLiteral("Unable to Save!\nbad.avi\nThe sound could not be added."));
    EXPECT_EQ(messages->messages()[0].style, activex::vbOKOnly | activex::vbCritical);
    // Neither the video nor a partial file with a similar name may stay behind once the sound has
    // failed.
    EXPECT_TRUE(QDir(folder).entryList({"bad*"}, QDir::Files).isEmpty());
}
