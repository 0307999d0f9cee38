/*
 * Drives GifMaker through its order of calls and checks the files it leaves: CreateGIF opens a
 * job, AddBmp takes in indexed BMPs, palette and transparency may be changed per image, and
 * CloseGIF writes the result. Images are addressed by the number of their AddBmp call, counted
 * from zero. The fixture supplies input pictures in a temporary folder. The output is compared
 * byte by byte where the layout is fixed, and is otherwise decoded with giflib, gifsicle and
 * ffprobe, so that the encoder is not judged by this program's own reader.
 */
#include "platform/gif/GifMaker.h"

#include "GifTestTools.h"
#include "platform/raster/BmpFile.h"
#include "platform/raster/Surface.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <random>

namespace {

using namespace giftest;

// GifMaker's colours carry red in the low byte and blue in the third, the reverse of QRgb. Pure
// blue is therefore 65536 * 255, and a QRgb value can't be passed in its place.
constexpr int kKeyOle = 0 + 256 * 255 + 65536 * 255; // RGB(0,255,255), kept exactly by the reduction

class GifMakerTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // A 24-bit BMP of image, as the export saves its composed frames.
    QString bmp24(const QString& name, const QImage& image)
    {
        // EXPECT is used because ASSERT leaves the function with a bare return, which does not
        // compile where a value is returned.
        EXPECT_TRUE(raster::saveBmp(raster::Surface::fromImage(image), path(name)));
        return path(name);
    }

    QString bmp8(const QString& name, const raster::IndexedPicture& p)
    {
        writeFile(path(name), raster::encodeIndexedBmp(p));
        return path(name);
    }

    // The export's frame: cyan where nothing is painted, a red square.
    QImage drawnFrame(int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(qRgb(0, 255, 255));
        for (int y = 2; y < 6; ++y)
            for (int x = 3; x < 7; ++x)
                image.setPixel(x, y, qRgb(255, 0, 0));
        return image;
    }

    // Returns the first match, or -1 when there is none. Since getPaletteColour answers -1 past
    // the end of the table, searching for the colour -1 finds the first free entry.
    int findPaletteIndex(const gif::GifMaker& maker, int frame, int colour)
    {
        for (int k = 0; k < 256; ++k)
            if (maker.getPaletteColour(frame, k) == colour)
                return k;
        return -1;
    }

    QTemporaryDir dir;
};

TEST_F(GifMakerTest, ExportWithoutBackgroundHasTheExactBytesAndTheKeyColourTransparent)
{
    gif::GifMaker maker;
    ASSERT_TRUE(maker.CreateGIF(path("out.gif"), 4));
    for (int i = 0; i < 2; ++i) {
        const QString full = bmp24(QStringLiteral("cFrameFull%1.bmp").arg(i), drawnFrame(10, 8));
        const QString reduced = path(QStringLiteral("cFrameFull%1_256.bmp").arg(i));
        ASSERT_TRUE(maker.ConvertTo256(full, reduced)) << maker.errorString().toStdString();
        ASSERT_TRUE(maker.AddBmp(reduced, 50, 0));
        // The reduction decides the order of the colours, so the key's index is looked up instead
        // of assumed. This has to happen after AddBmp, when the image has a palette, and before
        // CloseGIF writes it.
        const int key = findPaletteIndex(maker, i, kKeyOle);
        ASSERT_GE(key, 0);
        ASSERT_TRUE(maker.setTransparentColour(i, key));
    }
    EXPECT_EQ(maker.getPaletteColour(0, 2), -1) << "past the two-colour table";
    EXPECT_EQ(maker.getPaletteColour(0, -1), -1);
    EXPECT_EQ(maker.getPaletteColour(7, 0), -1);
    ASSERT_TRUE(maker.CloseGIF());
    EXPECT_FALSE(maker.isOpen());

    const QByteArray b = readFile(path("out.gif"));
    // The fixed offsets below reach up to byte 56, so a shorter file has to stop the test here.
    ASSERT_GT(b.size(), 60);
    // Header and screen: 10 x 8, no global table, resolution and size bits of a two-entry table.
    EXPECT_EQ(b.left(13), QByteArray("GIF89a\x0A\x00\x08\x00\x00\x00\x00", 13));
    // NETSCAPE block right after the screen descriptor, loop 4.
    EXPECT_EQ(b.mid(13, 19), QByteArray("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x04\x00\x00", 19));
    // Graphic control: restore to background, transparent, 50 hundredths, the key's index.
    const int key = b.mid(32, 8) == QByteArray("\x21\xF9\x04\x09\x32\x00\x00\x00", 8) ? 0 : 1;
    // The flags byte 9 is disposal 2 shifted left by two, plus 1 for transparency, and 0x32 is the
    // delay of 50. The block starts at 32 because 13 bytes of header and 19 of loop block come
    // first.
    EXPECT_EQ(b.mid(32, 8), QByteArray("\x21\xF9\x04\x09\x32\x00", 6) + char(key) + '\0');
    // Descriptor at 0,0, 10 x 8, local table of two entries; LZW minimum code size 2.
    EXPECT_EQ(b.mid(40, 10), QByteArray("\x2C\x00\x00\x00\x00\x0A\x00\x08\x00\x80", 10));
    // Two colours take six bytes, and either order is right as long as it agrees with the
    // transparent index found above.
    EXPECT_EQ(b.mid(50, 6), key == 0 ? QByteArray("\x00\xFF\xFF\xFF\x00\x00", 6)
                                     : QByteArray("\xFF\x00\x00\x00\xFF\xFF", 6));
    // Two colours would need one bit, but GIF's smallest code size is 2.
    EXPECT_EQ(b[56], '\x02');
    EXPECT_EQ(b.back(), '\x3B');
    EXPECT_EQ(b.count("NETSCAPE2.0"), 1) << "with the first image only";

    int error = 0;
    GifHandle g = slurp(path("out.gif"), &error);
    ASSERT_TRUE(g) << GifErrorString(error);
    ASSERT_EQ(g->ImageCount, 2);
    EXPECT_EQ(g->SColorMap, nullptr);
    for (int i = 0; i < 2; ++i) {
        GraphicsControlBlock gcb;
        ASSERT_EQ(DGifSavedExtensionToGCB(g.get(), i, &gcb), GIF_OK);
        EXPECT_EQ(gcb.DisposalMode, DISPOSE_BACKGROUND);
        EXPECT_EQ(gcb.DelayTime, 50);
        const SavedImage& s = g->SavedImages[i];
        // The transparent index means something only together with this image's own table, as the
        // file has no global one.
        const GifColorType t = s.ImageDesc.ColorMap->Colors[gcb.TransparentColor];
        EXPECT_EQ(qRgb(t.Red, t.Green, t.Blue), qRgb(0, 255, 255));
        EXPECT_EQ(s.RasterBits[0], gcb.TransparentColor) << "the empty corner";
        // Row 2, column 3 is the top left pixel of the red square: 2 * 10 + 3 = 23.
        EXPECT_NE(s.RasterBits[2 * 10 + 3], gcb.TransparentColor) << "the red square";
    }

    const ToolRun info = runTool("gifsicle", {"--info", path("out.gif")});
    EXPECT_EQ(info.exitCode, 0);
    const QString text = QString::fromUtf8(info.out);
    EXPECT_TRUE(text.contains("2 images")) << info.out.toStdString();
    EXPECT_TRUE(text.contains("logical screen 10x8")) << info.out.toStdString();
    EXPECT_TRUE(text.contains("loop count 4")) << info.out.toStdString();
    EXPECT_EQ(text.count("disposal background delay 0.50s"), 2) << info.out.toStdString();
    // Both frames hold the same picture, so the index read from the first one is expected for the
    // second as well.
    EXPECT_EQ(text.count(QStringLiteral("transparent %1").arg(key)), 2) << info.out.toStdString();
    // Mirroring needs the pixels, so gifsicle has to decode the image data instead of merely
    // reading the block headers.
    const ToolRun decode = runTool("gifsicle", {"-w", "--flip-horizontal", path("out.gif"), "-o", "/dev/null"});
    EXPECT_EQ(decode.exitCode, 0);
    EXPECT_TRUE(decode.err.isEmpty()) << decode.err.toStdString();
}

// Covers both ways the key colour can go when the picture doesn't contain it: a free entry takes
// it and becomes transparent, or the table is full and transparency is switched off.
TEST_F(GifMakerTest, BackgroundExportAddsTheKeyAsAnUnusedEntryAndAFullTableGetsNoTransparency)
{
    gif::GifMaker maker;
    ASSERT_TRUE(maker.CreateGIF(path("bg.gif"), 0));
    // Four colours: the added key makes five, which takes a table of eight and a code size of 3.
    std::vector<std::uint8_t> four(64);
    for (std::size_t i = 0; i < four.size(); ++i)
        four[i] = static_cast<std::uint8_t>(i % 4);
    ASSERT_TRUE(maker.AddBmp(bmp8("a.bmp", indexed(8, 8, {qRgb(1, 1, 1), qRgb(2, 2, 2), qRgb(3, 3, 3), qRgb(9, 9, 9)},
                                                   four)),
                             10, 0));
    ASSERT_EQ(findPaletteIndex(maker, 0, kKeyOle), -1);
    // The picture uses entries 0 to 3, so the first free one is 4. Writing to it extends the
    // table, and the pixels keep their indices.
    const int free = findPaletteIndex(maker, 0, -1);
    EXPECT_EQ(free, 4);
    ASSERT_TRUE(maker.setPaletteColour(0, free, kKeyOle));
    ASSERT_TRUE(maker.setTransparentColour(0, free));
    EXPECT_EQ(maker.getPaletteColour(0, 4), kKeyOle);

    QVector<QRgb> full(256);
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i) {
        full[i] = qRgb(i, 255 - i, i / 2);
        all[i] = static_cast<std::uint8_t>(i);
    }
    ASSERT_TRUE(maker.AddBmp(bmp8("b.bmp", indexed(16, 16, full, all)), 10, 0));
    EXPECT_EQ(findPaletteIndex(maker, 1, -1), -1);
    EXPECT_FALSE(maker.setPaletteColour(1, 256, kKeyOle));
    // AddBmp was given 0 as the transparent index, so -1 is needed here to take the transparency
    // away again.
    ASSERT_TRUE(maker.setTransparentColour(1, -1));
    ASSERT_TRUE(maker.CloseGIF());

    GifHandle g = slurp(path("bg.gif"));
    ASSERT_TRUE(g);
    ASSERT_EQ(g->ImageCount, 2);
    // A table of 8 entries has 3 bits, stored as 2 both in the resolution field and in the size
    // field: 0x20 | 0x02 = 0x22. The top bit stays clear because there is no global table.
    EXPECT_EQ(static_cast<unsigned char>(readFile(path("bg.gif"))[10]), 0x22) << "bits of the first table (8)";
    const SavedImage& a = g->SavedImages[0];
    EXPECT_EQ(a.ImageDesc.ColorMap->ColorCount, 8);
    EXPECT_EQ(std::vector<std::uint8_t>(a.RasterBits, a.RasterBits + 64), four);
    GraphicsControlBlock gcb;
    DGifSavedExtensionToGCB(g.get(), 0, &gcb);
    EXPECT_EQ(gcb.TransparentColor, 4);
    DGifSavedExtensionToGCB(g.get(), 1, &gcb);
    EXPECT_EQ(gcb.TransparentColor, NO_TRANSPARENT_COLOR);
    const QByteArray bytes = readFile(path("bg.gif"));
    // Disposal 2 alone gives 0x08, and 0x0A is the delay of 10.
    EXPECT_TRUE(bytes.contains(QByteArray("\x21\xF9\x04\x08\x0A\x00\xFF\x00", 8))) << "no flag, index byte 0xFF";
    // The offset adds up header, loop block, graphic control, descriptor and 8 colours of 3 bytes,
    // which is 74.
    EXPECT_EQ(bytes[13 + 19 + 8 + 10 + 24], '\x03') << "LZW code size follows the grown table";
}

// Callers number images by their calls to AddBmp, so a failed call has to use up its number.
// Otherwise every later palette change would reach the wrong image. The empty place accepts no
// changes and is left out of the file.
TEST_F(GifMakerTest, AFailedAddKeepsItsNumberAndHoldsNoImage)
{
    gif::GifMaker maker;
    ASSERT_TRUE(maker.CreateGIF(path("gap.gif"), 1));
    const auto picture = indexed(3, 2, {qRgb(255, 0, 0), qRgb(0, 0, 255)}, {0, 1, 0, 1, 0, 1});
    ASSERT_TRUE(maker.AddBmp(bmp8("ok.bmp", picture), 7, -1));
    EXPECT_FALSE(maker.AddBmp(path("missing.bmp"), 7, -1));
    EXPECT_FALSE(maker.errorString().isEmpty());
    ASSERT_TRUE(maker.AddBmp(bmp8("ok.bmp", picture), 7, -1));
    EXPECT_EQ(maker.getPaletteColour(1, 0), -1);
    EXPECT_FALSE(maker.setPaletteColour(1, 0, 0));
    EXPECT_FALSE(maker.setTransparentColour(1, 0));
    // Entry 1 of the picture is blue, which shows that number 2 reached the second picture that
    // was added successfully.
    EXPECT_EQ(maker.getPaletteColour(2, 1), 65536 * 255) << "the third call is image 2";
    EXPECT_TRUE(maker.setTransparentColour(2, 1));
    ASSERT_TRUE(maker.CloseGIF());
    GifHandle g = slurp(path("gap.gif"));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->ImageCount, 2);
}

TEST_F(GifMakerTest, RefusesWrongInputAndClampsDelays)
{
    gif::GifMaker maker;
    const auto picture = indexed(2, 2, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, {0, 1, 1, 0});
    EXPECT_FALSE(maker.AddBmp(bmp8("p.bmp", picture), 5, -1)) << "no file open";

    // ConvertTo256 takes only 24-bit BMPs whose pixels follow the 54 header bytes.
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    const QString good = bmp24("good.bmp", image);
    // Converting needs no open GIF, unlike AddBmp just above.
    EXPECT_TRUE(maker.ConvertTo256(good, path("good_256.bmp")));
    QByteArray v5 = readFile(good);
    // 84 extra bytes push the pixels from offset 54 to 138, and byte 10, the low byte of the pixel
    // offset, is changed to match. The file is consistent in itself and is refused for where its
    // pixels start.
    v5.insert(54, QByteArray(84, '\0'));
    v5[10] = char(54 + 84);
    writeFile(path("moved.bmp"), v5);
    // The same picture with 32 bits per pixel.
    QByteArray deep = readFile(good).left(54);
    // Byte 28 holds the bits per pixel and byte 2 the low byte of the file size: 54 + 5 * 3 * 4 =
    // 114.
    deep[28] = 32;
    deep[2] = char(54 + 5 * 3 * 4);
    deep.append(QByteArray(5 * 3 * 4, '\x40'));
    writeFile(path("a32.bmp"), deep);
    for (const QString& bad : {path("moved.bmp"), path("good_256.bmp"), path("a32.bmp"), path("none.bmp")})
        EXPECT_FALSE(maker.ConvertTo256(bad, path("x_256.bmp"))) << bad.toStdString();
    // A refused conversion must leave no output behind that a later step could pick up.
    EXPECT_FALSE(QFile::exists(path("x_256.bmp")));

    ASSERT_TRUE(maker.CreateGIF(path("d.gif"), 0));
    EXPECT_FALSE(maker.AddBmp(good, 5, -1)) << "24-bit is refused";
    EXPECT_FALSE(maker.AddBmp(bmp8("holes.bmp", indexed(2, 1, {qRgb(0, 0, 0)}, {0, 3})), 5, -1))
        << "indices past the table";
    ASSERT_TRUE(maker.AddBmp(path("good_256.bmp"), 0, -1));
    // The delay is stored in 16 bits, so 70000 is held at 65535 instead of wrapping round to 4464.
    // At the low end 0 becomes 1.
    ASSERT_TRUE(maker.AddBmp(path("good_256.bmp"), 70000, -1));
    ASSERT_TRUE(maker.CloseGIF());
    GifHandle g = slurp(path("d.gif"));
    ASSERT_TRUE(g);
    ASSERT_EQ(g->ImageCount, 2);
    GraphicsControlBlock gcb;
    DGifSavedExtensionToGCB(g.get(), 0, &gcb);
    EXPECT_EQ(gcb.DelayTime, 1);
    DGifSavedExtensionToGCB(g.get(), 1, &gcb);
    EXPECT_EQ(gcb.DelayTime, 65535);
    EXPECT_FALSE(maker.CloseGIF()) << "already closed";
}

// An existing file has to survive until the new one is complete, so its old contents are read
// again after CreateGIF.
TEST_F(GifMakerTest, WritesOnlyAtCloseAndThroughATemporaryName)
{
    writeFile(path("keep.gif"), "old contents");
    gif::GifMaker maker;
    ASSERT_TRUE(maker.CreateGIF(path("keep.gif"), 0));
    EXPECT_EQ(readFile(path("keep.gif")), QByteArray("old contents")) << "nothing written before CloseGIF";
    ASSERT_TRUE(maker.AddBmp(bmp8("p.bmp", indexed(1, 1, {qRgb(1, 2, 3)}, {0})), 5, -1));
    // A second CreateGIF writes the first file before it starts the next.
    ASSERT_TRUE(maker.CreateGIF(path("second.gif"), 0));
    EXPECT_TRUE(slurp(path("keep.gif")));
    ASSERT_TRUE(maker.CloseGIF());
    EXPECT_TRUE(readFile(path("second.gif")).startsWith("GIF89a"));
    // Hidden files are listed too, since a leftover temporary file might start with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.gif.*", ".gif*"}, QDir::Files | QDir::Hidden), QStringList());

    // A missing folder is reported by CreateGIF itself, before any image is added. One that
    // disappears later shows up when CloseGIF tries to write.
    EXPECT_FALSE(maker.CreateGIF(path("no/such/folder/x.gif"), 0));
    EXPECT_FALSE(maker.isOpen());
    QTemporaryDir gone;
    ASSERT_TRUE(maker.CreateGIF(gone.filePath("x.gif"), 0));
    gone.remove();
    EXPECT_FALSE(maker.CloseGIF()) << "the folder went away";
    EXPECT_FALSE(maker.errorString().isEmpty());
}

// The coder against two independent decoders on pictures that stress it.
TEST_F(GifMakerTest, StressPicturesDecodeByteForByteWithGiflibGifsicleAndFfprobe)
{
    struct Case {
        int w, h, colours;
        bool noise;
    };
    // The sizes run from a single pixel to one long run of 307,200 equal indices. The noisy
    // picture of 301 x 211 with 256 colours is there to fill the table of 4,096 codes again and
    // again, which forces the coder to start over within the picture.
    const Case cases[] = {{1, 1, 2, false},   {7, 3, 2, true},     {33, 17, 4, true}, {40, 40, 16, true},
                          {257, 3, 256, false}, {301, 211, 256, true}, {640, 480, 1, false}};
    // A fixed seed makes the noise the same on every run, so a failure can be repeated.
    std::mt19937 random(3);
    gif::GifMaker maker;
    ASSERT_TRUE(maker.CreateGIF(path("stress.gif"), 0));
    std::vector<std::vector<std::uint8_t>> expected;
    int n = 0;
    for (const Case& c : cases) {
        QVector<QRgb> palette(c.colours);
        for (int i = 0; i < c.colours; ++i)
            palette[i] = qRgb(i, (i * 3) % 256, 255 - i);
        std::vector<std::uint8_t> indices(static_cast<std::size_t>(c.w) * c.h);
        // Without noise each index is repeated 97 times, so runs don't line up with the rows: at
        // 257 x 3 the indices go from 0 to 7.
        for (std::size_t i = 0; i < indices.size(); ++i)
            indices[i] = static_cast<std::uint8_t>(c.noise ? random() % c.colours : (i / 97) % c.colours);
        expected.push_back(indices);
        ASSERT_TRUE(maker.AddBmp(bmp8(QStringLiteral("s%1.bmp").arg(n++), indexed(c.w, c.h, palette, indices)), 3, -1));
    }
    ASSERT_TRUE(maker.CloseGIF());

    GifHandle g = slurp(path("stress.gif"));
    ASSERT_TRUE(g);
    ASSERT_EQ(g->ImageCount, static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const SavedImage& s = g->SavedImages[i];
        EXPECT_EQ(std::vector<std::uint8_t>(s.RasterBits, s.RasterBits + expected[i].size()), expected[i]) << i;
    }
    const ToolRun decode = runTool("gifsicle", {"-w", "--flip-horizontal", path("stress.gif"), "-o", "/dev/null"});
    EXPECT_EQ(decode.exitCode, 0);
    EXPECT_TRUE(decode.err.isEmpty()) << decode.err.toStdString();
    // Counting frames makes ffprobe decode the stream, and the output format leaves just the bare
    // number to compare.
    const ToolRun probe = runTool("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                              "stream=nb_read_frames", "-of", "csv=p=0", path("stress.gif")});
    EXPECT_EQ(probe.exitCode, 0);
    EXPECT_TRUE(probe.err.isEmpty()) << probe.err.toStdString();
    EXPECT_EQ(probe.out.trimmed().toInt(), static_cast<int>(expected.size()));

    // The checks see damage: one flipped byte in the coded data of the noisy picture.
    QByteArray bad = readFile(path("stress.gif"));
    // The last picture is a single run and codes to far less than 9,000 bytes, so this position
    // falls inside the noisy picture before it, number 5.
    const qsizetype at = bad.size() - 9000;
    bad[at] = static_cast<char>(bad[at] ^ 0x5A);
    writeFile(path("bad.gif"), bad);
    GifHandle damaged = slurp(path("bad.gif"));
    // Damage may show as a failed read, a wrong image count or different pixels, and any of these
    // will do. The count is tested first so that image 5 exists before its pixels are read.
    const bool same = damaged && damaged->ImageCount == static_cast<int>(expected.size())
                      && std::equal(expected[5].begin(), expected[5].end(), damaged->SavedImages[5].RasterBits);
    EXPECT_FALSE(same);
}

} // namespace
