/*
 * Checks how the GIF reader turns bytes into whole composed frames. The plain tests describe a
 * file as a list of HandFrame values, let handGif lay it out in memory with word and table, load
 * it into a GifAnimation and compare frames, delays, loop count, error text and size refusals with
 * values worked out by hand. The fixture tests go through files on disk instead, made by GifMaker,
 * ffmpeg and gifsicle in a temporary folder of their own. Since the frames build on one another,
 * an expected pixel often depends on the disposal of an earlier frame.
 */
#include "platform/gif/GifAnimation.h"

#include "GifTestTools.h"
#include "platform/gif/GifMaker.h"
#include "platform/gif/Lzw.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace giftest;

// The tests fill this by position, so a new member in the middle would shift their values. The
// indices are given row by row from the top even for an interlaced frame, as handGif does the
// reordering. An empty local table means the global one applies, and transparent = -1 means no
// transparent index.
struct HandFrame {
    int left = 0, top = 0, width = 1, height = 1;
    int disposal = 0;
    int transparent = -1;
    int delay = 10;
    QVector<QRgb> local;
    std::vector<std::uint8_t> indices;
    bool interlace = false;
    QByteArray raw = {}; // image data in place of the indices' code, for data no decoder could take
};

// GIF stores its 16-bit numbers low byte first: 300, which is 0x012C, goes out as 2C 01.
void word(QByteArray& out, int v)
{
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}

// The table must hold exactly 2^bits entries, because a decoder works out its length from the size
// bits alone. Missing colours are padded with black, so three colours at bits = 2 give four
// entries and 12 bytes.
void table(QByteArray& out, const QVector<QRgb>& colours, int bits)
{
    for (int i = 0; i < (1 << bits); ++i) {
        const QRgb c = i < colours.size() ? colours[i] : 0;
        out.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    }
}

// A GIF put together byte by byte, to reach what our writer never writes.
QByteArray handGif(int w, int h, const QVector<QRgb>& global, const std::vector<HandFrame>& frames, int loop = -1)
{
    QByteArray out("GIF89a");
    word(out, w);
    word(out, h);
    const int gbits = gif::tableBits(static_cast<int>(global.size()));
    // The top bit announces a global table and the low three bits hold its size less one, so a
    // table of 4 entries (2 bits) gives 0x81. Without a global table the byte is zero and no table
    // may follow.
    out.append(global.isEmpty() ? '\0' : static_cast<char>(0x80 | (gbits - 1)));
    out.append('\0').append('\0');
    if (!global.isEmpty())
        table(out, global, gbits);
    // A loop of 0 still writes the block, since in this block 0 means repeating for ever. Leaving
    // the block out needs the default of -1.
    if (loop >= 0) {
        // The length is spelled out as 3 introducer bytes, 11 of the name, then the sub-block size
        // 3 and its id 1. The loop count and a closing zero complete the block.
        out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
        word(out, loop);
        out.append('\0');
    }
    for (const HandFrame& f : frames) {
        out.append("\x21\xF9\x04", 3);
        // The disposal sits in bits 2 to 4 and bit 0 says whether the transparent index counts:
        // disposal 2 with index 0 gives 8 | 1 = 9.
        out.append(static_cast<char>((f.disposal << 2) | (f.transparent >= 0 ? 1 : 0)));
        word(out, f.delay);
        // With transparent = -1 this writes 0xFF, which readers ignore because the flag bit above
        // is clear. The zero after it ends the control block.
        out.append(static_cast<char>(f.transparent & 0xFF)).append('\0');
        out.append('\x2C');
        word(out, f.left);
        word(out, f.top);
        word(out, f.width);
        word(out, f.height);
        const int lbits = gif::tableBits(static_cast<int>(f.local.size()));
        // The same size coding as for the global table, with 0x40 added for interlaced rows. The
        // result of tableBits is used only when there is a local table.
        out.append(static_cast<char>((f.local.isEmpty() ? 0 : 0x80 | (lbits - 1)) | (f.interlace ? 0x40 : 0)));
        if (!f.local.isEmpty())
            table(out, f.local, lbits);
        // Raw data has to bring its own code size byte and closing zero block, since nothing is
        // added around it before the next frame starts.
        if (!f.raw.isEmpty()) {
            out.append(f.raw);
            continue;
        }
        std::vector<std::uint8_t> coded = f.indices;
        if (f.interlace) {
            coded.clear();
            // The four interlace passes as first row and step. For a height of 9 the rows are
            // stored in the order 0, 8, 4, 2, 6, 1, 3, 5, 7.
            for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
                for (int y = start; y < f.height; y += step)
                    coded.insert(coded.end(), f.indices.begin() + y * f.width, f.indices.begin() + (y + 1) * f.width);
        }
        // The code size is 8 whatever the size of the table, so a frame can carry indices past its
        // table's end, which one of the tests relies on.
        out.append(gif::lzwEncode(coded.data(), coded.size(), 8));
    }
    out.append('\x3B');
    return out;
}

constexpr QRgb kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

// The five frames share a 4 x 9 screen and each leaves a trace the next ones are checked for.
// Changing one frame's place, size or disposal therefore changes what the later frames must show.
TEST(GifAnimation, ComposesDisposalsTransparencyTablesAndClippingAsAViewerShowsThem)
{
    const QVector<QRgb> global = {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    std::vector<HandFrame> frames(5);
    frames[0] = {0, 0, 4, 2, 1, -1, 10, {}, std::vector<std::uint8_t>(8, 1)};
    frames[1] = {1, 0, 2, 1, 2, 0, 20, {}, {2, 0}};                      // restores to background
    // Columns 3 to 5 and rows 1 to 3 on a screen 4 wide: just column 3 is visible. Its delay of 0
    // also serves the playback check below.
    frames[2] = {3, 1, 3, 3, 3, -1, 0, {}, std::vector<std::uint8_t>(9, 3)}; // partly off screen; restores previous
    frames[3] = {0, 0, 1, 1, 0, -1, 1, {qRgb(255, 255, 255)}, {0}};      // its own table
    frames[4] = {0, 0, 1, 9, 0, -1, 5, {}, {0, 1, 2, 3, 0, 1, 2, 3, 1}, true};
    gif::GifAnimation a;
    ASSERT_TRUE(a.loadFromData(handGif(4, 9, global, frames, 3))) << a.errorString().toStdString();
    ASSERT_EQ(a.frameCount(), 5);
    EXPECT_EQ(a.width(), 4);
    EXPECT_EQ(a.height(), 9);
    EXPECT_EQ(a.loopCount(), 3);
    EXPECT_FALSE(a.isTruncated());
    EXPECT_EQ(a.delay(1), 20);
    EXPECT_EQ(a.playbackDelayMs(1), 200);
    // Delays of 0 and 1 hundredths both play at 100 ms, while delay() keeps the stored number; 20
    // hundredths play as they are, at 200 ms.
    EXPECT_EQ(a.playbackDelayMs(2), 100) << "no delay plays at 100 ms";
    EXPECT_EQ(a.playbackDelayMs(3), 100);
    EXPECT_EQ(a.transparentIndex(1), 0);
    EXPECT_EQ(a.transparentColour(1), std::optional<QRgb>(qRgb(0, 0, 0)));
    EXPECT_EQ(a.transparentColour(0), std::nullopt);

    const QImage f1 = a.frame(1);
    EXPECT_EQ(f1.pixel(1, 0), kGreen);
    EXPECT_EQ(f1.pixel(2, 0), kRed) << "a transparent pixel shows the frame underneath";
    EXPECT_EQ(qAlpha(f1.pixel(0, 5)), 0) << "below the first frame nothing is painted";
    const QImage f2 = a.frame(2);
    EXPECT_EQ(qAlpha(f2.pixel(1, 0)), 0) << "frame 1 restored to background";
    // This pixel was transparent in frame 1, yet it is cleared too: restoring to background
    // empties the frame's whole rectangle, not just the pixels it painted.
    EXPECT_EQ(qAlpha(f2.pixel(2, 0)), 0);
    EXPECT_EQ(f2.pixel(3, 1), kBlue);
    EXPECT_EQ(f2.pixel(3, 3), kBlue) << "clipped to the screen, not shifted";
    // Row 1 lies outside frame 1's rectangle, so the red of frame 0 survives there.
    EXPECT_EQ(f2.pixel(0, 1), kRed);
    const QImage f3 = a.frame(3);
    EXPECT_EQ(f3.pixel(0, 0), kWhite);
    EXPECT_EQ(f3.pixel(3, 1), kRed) << "frame 2 restored to what was before it";
    // Restoring the previous picture brings back the screen as it was just before frame 2, with
    // the hole frame 1 had already left.
    EXPECT_EQ(qAlpha(f3.pixel(1, 0)), 0);
    const QImage f4 = a.frame(4);
    const QRgb column[] = {0xFF000000, kRed, kGreen, kBlue, 0xFF000000, kRed, kGreen, kBlue, kRed};
    for (int y = 0; y < 9; ++y)
        EXPECT_EQ(f4.pixel(0, y), column[y]) << "interlaced row " << y;
    // Frame 4 was composed last, so going back to frame 1 must not start from the later screen.
    // The pixels have to match the first result exactly.
    EXPECT_EQ(a.frame(1), f1) << "stepping back composes again";
    // framePicture fills the pixels that frame() leaves transparent with the given colour and
    // keeps the painted ones.
    const QImage painted = a.framePicture(2, qRgb(9, 8, 7));
    EXPECT_EQ(painted.pixel(1, 0), qRgb(9, 8, 7));
    EXPECT_EQ(painted.pixel(3, 1), kBlue);
    EXPECT_TRUE(a.frame(5).isNull());
    EXPECT_TRUE(a.frame(-1).isNull());
}

// The same two indices, 7 and 200, are read first with no table at all and then with a table of
// two entries. In the second case 200 is past the end and shows as opaque black. Loading twice
// into one object also shows that the second file replaces the first.
TEST(GifAnimation, MissingTablesAndIndicesPastTheTableStillShowSomething)
{
    std::vector<HandFrame> frames(1);
    frames[0] = {0, 0, 2, 1, 0, -1, 10, {}, {7, 200}};
    gif::GifAnimation a;
    ASSERT_TRUE(a.loadFromData(handGif(2, 1, {}, frames)));
    EXPECT_EQ(a.frame(0).pixel(0, 0), qRgb(7, 7, 7)) << "a grey ramp stands in for the missing table";
    EXPECT_EQ(a.loopCount(), -1) << "no loop block";
    ASSERT_TRUE(a.loadFromData(handGif(2, 1, {qRgb(1, 2, 3), qRgb(4, 5, 6)}, frames)));
    EXPECT_EQ(a.frame(0).pixel(1, 0), qRgb(0, 0, 0));
}

// Four frames of 40 x 40 pixels make one good file, and the damaged ones are cut or patched from
// it. Damage costs the whole file when no frame was complete before it; otherwise the complete
// frames stay and the file counts as truncated.
TEST(GifAnimation, MalformedFilesGiveAClearErrorOrThePartDecodedBeforeTheDamage)
{
    const QVector<QRgb> global = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    std::vector<HandFrame> frames(4);
    for (int i = 0; i < 4; ++i)
        frames[i] = {0, 0, 40, 40, 1, -1, 10, {}, std::vector<std::uint8_t>(1600, static_cast<std::uint8_t>(i % 2))};
    const QByteArray good = handGif(40, 40, global, frames);
    // Each search starts one byte after the last hit, so this is where the third frame's graphic
    // control begins. Keeping 40 bytes from there takes in 8 of control and 10 of descriptor,
    // which leaves 22 bytes of image data, too few for the frame.
    const qsizetype third = good.indexOf("\x21\xF9", good.indexOf("\x21\xF9", good.indexOf("\x21\xF9") + 1) + 1);

    std::vector<HandFrame> huge(1);
    huge[0] = {0, 0, 65535, 65535, 0, -1, 10, {}, {0}};
    QByteArray hugeFrame = handGif(4, 4, global, {});
    // The end marker has to go before another frame can be appended; the semicolon in the appended
    // bytes is 0x3B and serves as the new one. The explicit length is needed because the data
    // contains zero bytes.
    hugeFrame.chop(1);
    hugeFrame.append(QByteArray("\x2C\0\0\0\0\xFF\xFF\xFF\xFF\0\x08\x01\x00\x00;", 16));
    QByteArray wideCode = good;
    // The descriptor is 10 bytes long and these frames have no local table, so the code size is
    // the byte right behind it.
    wideCode[good.indexOf('\x2C') + 10] = 12; // a minimum code size no decoder takes

    const qsizetype second = good.indexOf("\x21\xF9", good.indexOf("\x21\xF9") + 1);
    QByteArray noScreen = handGif(0, 0, global, {HandFrame{0, 0, 0, 0, 0, -1, 10, {}, {}}});
    QByteArray flatScreen = handGif(0, 5, global, frames);

    using P = gif::ReadProblem;
    // A file can load and still be truncated, so the two are stated separately. A refusal for size
    // leaves the problem at None, and the error text alone tells it from success here.
    struct Case {
        const char* name;
        QByteArray bytes;
        bool loads;
        int frames;
        bool truncated;
        P problem;
    };
    const Case cases[] = {
        {"empty", {}, false, 0, false, P::EmptyFile},
        {"foreign", "PK\x03\x04 not a picture", false, 0, false, P::NotGif},
        {"signature only", "GIF89a", false, 0, false, P::Damaged},
        {"absurd screen", handGif(65535, 65535, global, frames), false, 0, false, P::None},
        {"absurd frame", hugeFrame, false, 0, false, P::None},
        {"code size 12", wideCode, false, 0, false, P::Damaged},
        {"screen and frame of no size", noScreen, false, 0, false, P::EmptyScreen},
        {"screen of no width", flatScreen, false, 0, false, P::EmptyScreen},
        {"cut in the second frame", good.left(second + 40), true, 1, true, P::Damaged},
        {"cut in the third frame", good.left(third + 40), true, 2, true, P::Damaged},
        {"only the end marker missing", good.left(good.size() - 1), true, 4, false, P::None},
        {"whole", good, true, 4, false, P::None},
    };
    for (const Case& c : cases) {
        gif::GifAnimation a;
        EXPECT_EQ(a.loadFromData(c.bytes), c.loads) << c.name;
        EXPECT_EQ(a.frameCount(), c.frames) << c.name;
        EXPECT_EQ(a.isTruncated(), c.truncated) << c.name;
        EXPECT_EQ(a.problem(), c.problem) << c.name;
        // The text must be empty for a file read whole and filled in otherwise, including for one
        // that loads in part.
        EXPECT_EQ(a.errorString().isEmpty(), c.loads && !c.truncated) << c.name << a.errorString().toStdString();
        for (int i = 0; i < a.frameCount(); ++i)
            EXPECT_EQ(a.frame(i).size(), QSize(a.width(), a.height())) << c.name;
    }
    // The reader names no path: the programs name the file themselves.
    QTemporaryDir dir;
    const QString folder = dir.path();
    QFile cut(folder + QStringLiteral("/cut.gif"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(good.left(third + 40));
    // Closing flushes the bytes to disk, so the reader opened on the same name sees them.
    cut.close();
    gif::GifAnimation fromFile;
    EXPECT_TRUE(fromFile.load(cut.fileName()));
    EXPECT_FALSE(fromFile.errorString().contains(folder)) << fromFile.errorString().toStdString();
    EXPECT_FALSE(fromFile.load(folder + QStringLiteral("/none.gif")));
    EXPECT_EQ(fromFile.problem(), P::Unreadable);
}

// A file's size is judged from its screen, its frames' declared sizes and its frame count before a pixel is decoded:
// image data that cannot be decoded shows when a frame was decoded anyway.
TEST(GifAnimation, LimitsRefuseOrCutBeforeAnyPixelIsDecoded)
{
    const QVector<QRgb> global = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    const QByteArray undecodable("\x08\x01\x00\x00", 4); // a code size and one byte: far too few pixels
    const auto good = [](int left = 0, int top = 0) {
        return HandFrame{left, top, 16, 16, 1, -1, 10, {}, std::vector<std::uint8_t>(256, 1), false, {}};
    };
    const auto broken = [&](int left, int top, int w, int h) {
        return HandFrame{left, top, w, h, 1, -1, 10, {}, {}, false, undecodable};
    };
    gif::GifLimits limits;
    limits.maxSide = 64;
    limits.maxScreenPixels = 1024;
    limits.maxFramePixels = 1024;
    limits.maxFrames = 3;
    limits.maxDecodedPixels = 600;
    gif::GifLimits composed = limits;
    // Three frames of 16 x 16 compose to 768 pixels, past 700. They also exceed the 600 decoded
    // pixels, so the expected refusal shows that the composed size takes precedence over cutting.
    composed.maxComposedPixels = 700;
    gif::GifLimits kept = composed; // every frame kept at 20 x 20, whatever the screen
    // Two frames now count 2 x 400 = 800 pixels, past 700, although their own screen size would
    // give 512.
    kept.keptFramePixels = 400;
    gif::GifLimits whole = limits; // refused rather than cut
    whole.cutAtDecoded = false;
    // Decoding costs a frame's declared size: one that overhangs the screen's last column shows 16 pixels of 1,024.
    const HandFrame overhanging = broken(15, 0, 64, 16);

    struct Case {
        const char* name;
        QByteArray bytes;
        gif::GifLimits limits;
        gif::SizeLimit kind;
        int frames; // kept; -1 when refused
        const char* words; // in the reader's error
    };
    // The order of the checks is part of what is tested. Four good frames followed by an oversized
    // one must report the frame count, and a broken second frame at 512 pixels in all must be
    // reported as damage, because the limit of 600 is not yet reached. Frames wholly outside the
    // screen may even exceed the side limit, and they still count as frames.
    const Case cases[] = {
        {"screen too wide", handGif(65, 1, global, {broken(0, 0, 65, 1)}), limits, gif::SizeLimit::Screen, -1,
         "has a screen of 65 x 1 pixels; at most 64 pixels a side and 1,024 pixels in all"},
        {"frame declared too big after a good one", handGif(16, 16, global, {good(), broken(0, 0, 40, 40)}), limits,
         gif::SizeLimit::Frame, -1, "has a frame of 40 x 40 pixels; at most 64 pixels a side and 1,024 pixels"},
        {"more frames than the limit, then a frame too big",
         handGif(16, 16, global, {good(), good(), good(), good(), broken(0, 0, 40, 40)}), limits,
         gif::SizeLimit::Frames, -1, "has more than 3 frames"},
        {"every frame composed goes past the pixels in all", handGif(16, 16, global, {good(), good(), good()}),
         composed, gif::SizeLimit::Composed, -1, "has 3 frames of 16 x 16 pixels; at most 700 pixels in all"},
        {"frames kept at the caller's size go past the pixels in all", handGif(16, 16, global, {good(), good()}), kept,
         gif::SizeLimit::Composed, -1, "has 2 frames of 16 x 16 pixels"},
        {"frames past the decoded pixels are cut off undecoded", handGif(16, 16, global, {good(), good(), broken(0, 0, 16, 16)}),
         limits, gif::SizeLimit::Decoded, 2, "is cut after frame 2: its frames hold more than 600 pixels"},
        {"a frame overhanging the screen counts at its declared size", handGif(16, 16, global, {good(), overhanging}),
         limits, gif::SizeLimit::Decoded, 1, "is cut after frame 1: its frames hold more than 600 pixels"},
        {"past the decoded pixels, refused whole when asked", handGif(16, 16, global, {good(), overhanging}), whole,
         gif::SizeLimit::Decoded, -1, "has frames of more than 600 pixels in all"},
        {"damage before the decoded pixels run out is damage",
         handGif(16, 16, global, {good(), broken(0, 0, 16, 16), good()}), limits, gif::SizeLimit::None, 1,
         "is damaged after frame 1"},
        {"huge frames wholly outside the screen are skipped",
         handGif(16, 16, global, {good(), broken(16, 0, 8000, 8000), broken(0, 300, 8000, 8000)}), limits,
         gif::SizeLimit::None, 3, ""},
    };
    for (const Case& c : cases) {
        gif::GifAnimation a;
        const bool loaded = a.loadFromData(c.bytes, c.limits);
        EXPECT_EQ(loaded, c.frames > 0) << c.name << ": " << a.errorString().toStdString();
        EXPECT_EQ(a.frameCount(), std::max(c.frames, 0)) << c.name;
        EXPECT_EQ(a.sizeRefusal().kind, c.kind) << c.name;
        // An empty text is contained in every string, so the row with no words puts no demand on
        // the error here.
        EXPECT_TRUE(a.errorString().contains(QString::fromUtf8(c.words))) << c.name << ": " << a.errorString().toStdString();
        // A refused file is not truncated: that word is kept for files that loaded with an error
        // text.
        EXPECT_EQ(a.isTruncated(), loaded && *c.words != '\0') << c.name;
    }
    gif::GifAnimation outside;
    // Index 9 is the row of frames outside the screen. A row added before it would shift the
    // index.
    ASSERT_TRUE(outside.loadFromData(cases[9].bytes, limits));
    EXPECT_EQ(outside.frame(2), outside.frame(0)) << "a frame outside the screen shows the one before it";
    EXPECT_EQ(outside.frame(2).size(), QSize(16, 16));
    EXPECT_EQ(outside.sizeRefusal().frames, 0);
}

// The test framework builds a new fixture for each test, so every test starts with an empty folder
// that is deleted when it ends.
class GifFromTools : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// The export's GIF read back: what the imports see.
TEST_F(GifFromTools, OurExportReadsBackWithItsTransparencyDelaysAndLoop)
{
    gif::GifMaker maker;
    ASSERT_TRUE(maker.CreateGIF(path("ours.gif"), 0));
    for (int i = 0; i < 3; ++i) {
        std::vector<std::uint8_t> px(6, 0);
        px[static_cast<std::size_t>(i)] = 1;
        // The same file name is overwritten for each frame, which works because AddBmp has taken
        // the picture in before it returns. Frame i has its one red pixel at column i.
        writeFile(path("f.bmp"), raster::encodeIndexedBmp(indexed(3, 2, {qRgb(4, 254, 252), qRgb(252, 2, 4)}, px)));
        ASSERT_TRUE(maker.AddBmp(path("f.bmp"), 30, 0));
    }
    ASSERT_TRUE(maker.CloseGIF());
    gif::GifAnimation a;
    ASSERT_TRUE(a.load(path("ours.gif")));
    ASSERT_EQ(a.frameCount(), 3);
    EXPECT_EQ(a.loopCount(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(a.delay(i), 30);
        EXPECT_EQ(a.disposal(i), 2);
        EXPECT_EQ(a.transparentColour(i), std::optional<QRgb>(qRgb(4, 254, 252)));
        const QImage f = a.framePicture(i, qRgb(255, 255, 255));
        // The red pixel of the frame before must be gone, which depends on the disposal of 2
        // checked above. Without it frame 2 would show three red pixels.
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(f.pixel(x, 0), x == i ? qRgb(252, 2, 4) : qRgb(255, 255, 255)) << i << "," << x;
    }
}

// GIFs of other programs, optimised and interlaced, compose to the same frames as the plain file.
TEST_F(GifFromTools, FfmpegAndGifsicleFilesReadBackFrameByFrame)
{
    // Five pictures a second for one second give 5 frames, each 20 hundredths long.
    const ToolRun made = runTool("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=s=64x48:r=5:d=1", "-loop", "2",
                                            "-f", "gif", path("ff.gif")});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    // ffmpeg decodes its own file to bare RGBA on standard output. At 64 x 48 x 4 = 12,288 bytes a
    // frame, five frames must give 61,440 bytes.
    const ToolRun raw = runTool("ffmpeg", {"-v", "error", "-i", path("ff.gif"), "-f", "rawvideo", "-pix_fmt", "rgba",
                                           "-"});
    ASSERT_EQ(raw.exitCode, 0) << raw.err.toStdString();

    gif::GifAnimation plain;
    ASSERT_TRUE(plain.load(path("ff.gif"))) << plain.errorString().toStdString();
    ASSERT_EQ(plain.frameCount(), 5);
    EXPECT_EQ(plain.width(), 64);
    EXPECT_EQ(plain.height(), 48);
    EXPECT_EQ(plain.loopCount(), 2);
    EXPECT_EQ(plain.delay(1), 20);
    const qsizetype frameBytes = 64 * 48 * 4;
    ASSERT_EQ(raw.out.size(), frameBytes * 5);
    for (int i = 0; i < 5; ++i) {
        const QImage mine = plain.frame(i);
        const auto* theirs = reinterpret_cast<const unsigned char*>(raw.out.constData() + frameBytes * i);
        int differ = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                const unsigned char* p = theirs + (y * 64 + x) * 4;
                // Pixels that ffmpeg does not report as opaque are left out of the comparison.
                // Counting the rest gives one message per frame instead of one per pixel.
                if (p[3] == 0xFF && mine.pixel(x, y) != qRgba(p[0], p[1], p[2], 0xFF))
                    ++differ;
            }
        EXPECT_EQ(differ, 0) << "frame " << i;
    }

    // The plain file has just been checked against ffmpeg, so it can serve as the reference for
    // the rewritten ones. Their stored frames may differ in size and row order, and only the
    // composed pictures have to agree.
    for (const QStringList& options : {QStringList{"-O3"}, QStringList{"--interlace"}}) {
        const ToolRun run = runTool("gifsicle", options + QStringList{path("ff.gif"), "-o", path("variant.gif")});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        gif::GifAnimation variant;
        ASSERT_TRUE(variant.load(path("variant.gif")));
        ASSERT_EQ(variant.frameCount(), 5) << options.join(' ').toStdString();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(variant.frame(i), plain.frame(i)) << options.join(' ').toStdString() << " frame " << i;
    }
}

} // namespace
