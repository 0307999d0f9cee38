// The simple editor's GIF: structure read back with giflib, delays and loops, stretched pictures, and failures
// that say so once and keep the old file.
#include "simple/SimpleGifExport.h"

#include "platform/gif/tests/GifTestTools.h"
#include "simple/tests/SimpleDialogFixture.h"

#include <gtest/gtest.h>

namespace {

// Members are built in the order they are declared, and both paths are made from the fixture's
// folders, so fx has to stay first.
class SimpleGifExportTest : public ::testing::Test {
protected:
    SimpleDialogFixture fx;
    QString work = fx.temp + "/work";
    QString target = fx.saves + "/anim.gif";
    void SetUp() override { QDir().mkpath(work); }

    std::vector<QImage> threeFrames() const
    {
        return {SimpleDialogFixture::filled(48, 36, qRgb(255, 255, 255)), SimpleDialogFixture::filled(48, 36, qRgb(255, 0, 0)),
                SimpleDialogFixture::filled(48, 36, qRgb(0, 0, 255))};
    }
};

// The graphic control block of image i: disposal, transparency flag, delay.
GraphicsControlBlock control(GifFileType* g, int i)
{
    // The call's result is not looked at: an image without the block comes back with a delay of 0,
    // which matches no delay expected below.
    GraphicsControlBlock gcb{};
    DGifSavedExtensionToGCB(g, i, &gcb);
    return gcb;
}

// Gives the loop count stored in the first image's extensions, or -1 when there is none, since 0
// is a real value that means playing without end.
int netscapeLoops(GifFileType* g)
{
    const SavedImage& first = g->SavedImages[0];
    // The count sits in the block after the one with the name, so the loop stops one short of the
    // end to keep e + 1 readable.
    for (int e = 0; e + 1 < first.ExtensionBlockCount; ++e) {
        const ExtensionBlock& b = first.ExtensionBlocks[e];
        if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11
            && QByteArray(reinterpret_cast<const char*>(b.Bytes), 11) == "NETSCAPE2.0") {
            const ExtensionBlock& data = first.ExtensionBlocks[e + 1];
            // Byte 0 is the sub-block's own number; the count follows with its low byte first, so
            // 1, 2, 0 reads as 2.
            return data.Bytes[1] | (data.Bytes[2] << 8);
        }
    }
    return -1;
}

// Reads a colour through the image's own table, or the file's shared one when it has none. The
// raster holds one index per pixel, row after row: (20, 20) in a picture 48 wide is index 980.
// Nothing checks x and y, so they must lie inside the image.
QRgb pixel(GifFileType* g, int image, int x, int y)
{
    const SavedImage& s = g->SavedImages[image];
    const ColorMapObject* map = s.ImageDesc.ColorMap ? s.ImageDesc.ColorMap : g->SColorMap;
    const GifColorType c = map->Colors[s.RasterBits[y * s.ImageDesc.Width + x]];
    return qRgb(c.Red, c.Green, c.Blue);
}

TEST_F(SimpleGifExportTest, WritesEveryFrameAtTheCanvasSizeWithDelayAndLoop)
{
    ASSERT_TRUE(movalo::simple::ExportSimpleGif(target, threeFrames(), QSize(48, 36), 70, 3, work));
    auto g = giftest::slurp(target);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->SWidth, 48);
    EXPECT_EQ(g->SHeight, 36);
    // No shared table: every image brings its own, which is why few colours survive exactly.
    EXPECT_EQ(g->SColorMap, nullptr);
    ASSERT_EQ(g->ImageCount, 3);
    // Asked for 3 plays, the file holds 2, because it counts the repeats after the first showing.
    EXPECT_EQ(netscapeLoops(g.get()), 2);
    // Each frame's few colours are kept exactly.
    const QRgb expected[] = {qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 0, 255)};
    for (int i = 0; i < 3; ++i) {
        const GraphicsControlBlock gcb = control(g.get(), i);
        // The delay is in hundredths of a second and is 100 less the speed: 100 - 70 = 30.
        EXPECT_EQ(gcb.DelayTime, 30) << i;
        EXPECT_EQ(gcb.DisposalMode, DISPOSE_BACKGROUND) << i;
        EXPECT_EQ(gcb.TransparentColor, NO_TRANSPARENT_COLOR) << i;
        EXPECT_EQ(g->SavedImages[i].ImageDesc.Width, 48);
        EXPECT_EQ(pixel(g.get(), i, 20, 20), expected[i]) << i;
    }
    EXPECT_TRUE(fx.messages->messages().empty());
}

TEST_F(SimpleGifExportTest, KeepsDelaysAndLoopsWithinTheirRanges)
{
    struct Row { int speed; int loop; int delay; int loops; };
    // Speed 100 would give a delay of 0 and 255 a negative one, so both become 1; a speed below
    // zero just lengthens the delay, 100 + 300 = 400. Loop 0 stays 0, endless. Loop 1 is kept at
    // 1, because taking one off would turn it into endless too, while 10 becomes 9.
    for (const Row& r : {Row{0, 0, 100, 0}, Row{100, 1, 1, 1}, Row{255, 2, 1, 1}, Row{-300, 10, 400, 9}}) {
        ASSERT_TRUE(movalo::simple::ExportSimpleGif(target, {SimpleDialogFixture::filled(8, 8, qRgb(0, 255, 0))}, QSize(8, 8),
                                            r.speed, r.loop, work));
        auto g = giftest::slurp(target);
        ASSERT_TRUE(g);
        EXPECT_EQ(control(g.get(), 0).DelayTime, r.delay) << r.speed;
        EXPECT_EQ(netscapeLoops(g.get()), r.loops) << r.loop;
    }
}

TEST_F(SimpleGifExportTest, StretchesAPictureOfAnotherSizeOverTheCanvas)
{
    // Red above and blue below, so a wrong row shows at once. The canvas is four times as wide and
    // twice as high, so proportions are not kept.
    QImage small = SimpleDialogFixture::filled(10, 10, qRgb(255, 0, 0));
    for (int y = 5; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            small.setPixel(x, y, qRgb(0, 0, 255));
    ASSERT_TRUE(movalo::simple::ExportSimpleGif(target, {small}, QSize(40, 20), 50, 0, work));
    auto g = giftest::slurp(target);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->SavedImages[0].ImageDesc.Width, 40);
    // The last column proves the picture reaches the right edge; rows 2 and 17 stay well clear of
    // the seam at row 10, where the colours could mix.
    EXPECT_EQ(pixel(g.get(), 0, 39, 2), qRgb(255, 0, 0));
    EXPECT_EQ(pixel(g.get(), 0, 0, 17), qRgb(0, 0, 255));
}

// A photo-like frame larger than the canvas (another screen's) shrinks smoothly: fine black and white lines
// become grey, not a speckle of one or the other.
TEST_F(SimpleGifExportTest, ShrinksAColourPictureSmoothly)
{
    QImage lines = SimpleDialogFixture::filled(80, 40, qRgb(255, 255, 255));
    for (int y = 0; y < 40; y += 2)
        for (int x = 0; x < 80; ++x)
            lines.setPixel(x, y, qRgb(0, 0, 0));
    ASSERT_TRUE(movalo::simple::ExportSimpleGif(target, {lines}, QSize(20, 10), 50, 0, work));
    auto g = giftest::slurp(target);
    ASSERT_TRUE(g);
    // Each canvas pixel covers four rows, two black and two white, so the mean is near 127.
    // Picking single pixels would give 0 or 255, both outside the limits, which leave room for
    // smoothing and a reduced palette.
    for (const auto& [x, y] : {std::pair{2, 2}, {10, 5}, {17, 8}}) {
        const int grey = qGray(pixel(g.get(), 0, x, y));
        EXPECT_GT(grey, 60) << x << "," << y;
        EXPECT_LT(grey, 200) << x << "," << y;
    }
}

TEST_F(SimpleGifExportTest, AFailureSaysSoOnceAndKeepsTheOldFile)
{
    // Known contents, so that a target truncated before the failure would be noticed.
    SimpleDialogFixture::touch(target, "old contents");
    // The working pictures cannot be written: a folder that does not exist.
    EXPECT_FALSE(movalo::simple::ExportSimpleGif(target, threeFrames(), QSize(48, 36), 50, 0, work + "/gone"));
    ASSERT_EQ(fx.messages->messages().size(), 1u);
    const QString name = QFileInfo(target).fileName();
    EXPECT_EQ(fx.messages->messages()[0].text,
              QStringLiteral("Unable to Save!\n%1\nThe frame could not be saved. The folder is not there any "
                             "more.").arg(name));
    EXPECT_EQ(fx.messages->messages()[0].title, QStringLiteral("Error"));
    EXPECT_EQ(giftest::readFile(target), QByteArray("old contents"));

    // The GIF's own place: why, never the system's words or the folder.
    fx.messages->clear();
    // Sam is not a folder this test makes, so the slash counts as part of a typed name, and only
    // the last part is shown.
    EXPECT_FALSE(movalo::simple::ExportSimpleGif(fx.saves + "/Sam/Jones.gif", threeFrames(), QSize(48, 36), 50, 0, work));
    ASSERT_EQ(fx.messages->messages().size(), 1u);
    EXPECT_EQ(fx.messages->messages()[0].text,
              QStringLiteral("Unable to Save!\nJones.gif\nA name cannot hold the character \"/\"."));
    fx.messages->clear();
    // A folder already holds the GIF's name, so the file cannot take its place.
    QDir(fx.saves).mkdir(QStringLiteral("film.gif"));
    EXPECT_FALSE(movalo::simple::ExportSimpleGif(fx.saves + "/film.gif", threeFrames(), QSize(48, 36), 50, 0, work));
    ASSERT_EQ(fx.messages->messages().size(), 1u);
    EXPECT_EQ(fx.messages->messages()[0].text, QStringLiteral("Unable to Save!\nfilm.gif\nThere is a folder of that name."));
    fx.messages->clear();
    // An empty list of frames fails with one message as well; its words are left open here.
    EXPECT_FALSE(movalo::simple::ExportSimpleGif(target, {}, QSize(48, 36), 50, 0, work));
    EXPECT_EQ(fx.messages->messages().size(), 1u);
}

TEST(SimpleGifPath, TakesTheDocumentEndingOffButNeverDoublesAnEnding)
{
    EXPECT_EQ(movalo::simple::SimpleGifPath("/s/My Animation.mvla"), QStringLiteral("/s/My Animation.gif"));
    // Taking off .mvla would leave name.gif and then give name.gif.gif, so here the whole name is
    // kept and .gif is added.
    EXPECT_EQ(movalo::simple::SimpleGifPath("/s/name.gif.mvla"), QStringLiteral("/s/name.gif.mvla.gif"));
}

} // namespace
