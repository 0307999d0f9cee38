/*
 * Builds pictures in memory and on disk, both sound and damaged, and checks how they are loaded,
 * measured, flattened and drawn. The helpers patch header fields of real PNG and BMP bytes, so a
 * file can claim a huge size without anyone allocating it. The loading tests pass the same kind of
 * data through the byte and the file functions and expect a null picture or an invalid size,
 * together with a reason, when the input is refused.
 */
#include "platform/raster/Picture.h"

#include "platform/raster/BmpFile.h"
#include "SurfaceArt.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <utility>
#include <gtest/gtest.h>

using namespace raster;
using rastertest::Art;
using rastertest::toArt;

namespace {

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// PNG numbers have their most significant byte first: 1000000 is 0x000F4240 and is stored as 00 0F
// 42 40. The four bytes must already exist, as they are overwritten in place.
void putBe32(QByteArray& b, int at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<char>((v >> (8 * (3 - i))) & 0xFF);
}

// The checksum that PNG chunks carry, worked out bit by bit: it starts from all ones, takes the
// low bit first and is inverted at the end.
std::uint32_t crc32(const QByteArray& bytes)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        // Subtracting the low bit from 0 gives a mask of all ones or all zeros, so the polynomial
        // is applied only when the bit shifted out was 1.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A valid PNG whose header claims the given size (its pixel data is that of a 2 x 2 picture).
QByteArray pngClaiming(std::uint32_t width, std::uint32_t height)
{
    // After the 8-byte signature and a 4-byte length, the header chunk has its type at 12, width
    // at 16, height at 20 and checksum at 29. The checksum covers 4 bytes of type and 13 of data,
    // so it has to be renewed after both sizes are written; otherwise the file would be refused as
    // corrupt, not as too large.
    QByteArray b = png(QImage(2, 2, QImage::Format_RGB32));
    putBe32(b, 16, width);
    putBe32(b, 20, height);
    putBe32(b, 29, crc32(b.mid(12, 17))); // chunk type and data
    return b;
}

// BMP numbers have their least significant byte first: 100000 is 0x000186A0 and is stored as A0 86
// 01 00.
void putLe32(QByteArray& b, int at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

} // namespace

TEST(Picture, HasPixelAndHimetricSizesAndANullState)
{
    const Picture none;
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(none.width(), 0);
    EXPECT_EQ(none.himetricWidth(), 0);

    const Picture p(QImage(96, 3, QImage::Format_RGB32));
    EXPECT_EQ(p.width(), 96);
    // At 96 pixels to the inch, 96 pixels are one inch, or 2540 hundredths of a millimetre.
    EXPECT_EQ(p.himetricWidth(), 2540);
    EXPECT_EQ(p.himetricHeight(), 79); // 79.375
    EXPECT_EQ(pixelsToHimetric(1), 26);   // 26.458
    EXPECT_EQ(pixelsToHimetric(640), 16933);
}

TEST(Picture, AlphaIsFlattenedOverWhite)
{
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    image.setPixel(1, 0, qRgba(0, 0, 0, 255));
    // Red at alpha 128 lets 127 of 255 parts of the white through, so green and blue become 127
    // while red stays at 255.
    image.setPixel(2, 0, qRgba(255, 0, 0, 128));
    const Surface s = Picture(image).toSurface();
    EXPECT_EQ(s.pixel(0, 0), static_cast<int>(kWhite));
    EXPECT_EQ(s.pixel(1, 0), 0);
    EXPECT_EQ(s.pixel(2, 0), static_cast<int>(rgb(255, 127, 127)));
    EXPECT_EQ(s.image().format(), QImage::Format_RGB32);
}

TEST(Picture, LoadsByContentWhateverTheName)
{
    QTemporaryDir dir;
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(qRgb(10, 20, 30));
    const QString path = dir.filePath(QStringLiteral("cFrameFore0001.bmp")); // a PNG inside
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(png(image));
    // Closing flushes the buffered bytes, so that loadPicture finds the complete file.
    file.close();
    QString error;
    const Picture p = loadPicture(path, &error);
    ASSERT_FALSE(p.isNull()) << error.toStdString();
    EXPECT_EQ(p.toSurface().pixel(3, 1), static_cast<int>(rgb(10, 20, 30)));
}

TEST(Picture, BadInputGivesANullPictureAndAReason)
{
    const QByteArray bmp = encodeBmp(Surface(100, 100, kBlack));
    // The first 54 bytes are the two headers without any pixels. Width and height sit at offsets
    // 18 and 22.
    QByteArray hugeBmp = bmp.left(54);
    putLe32(hugeBmp, 18, 100000);
    putLe32(hugeBmp, 22, 100000);

    // Each reason is only a fragment of the expected message. The 12000 x 12000 case is within the
    // limit for a side, but its 144000000 pixels exceed the limit of 67108864.
    const struct {
        const char* name;
        QByteArray data;
        const char* reason;
    } cases[] = {
        {"empty", QByteArray(), "not a picture"},
        {"garbage", QByteArray("this is not a picture at all, only words"), "not a picture"},
        {"truncated bmp", bmp.left(60), "cut short"},
        {"bmp one byte short", bmp.left(bmp.size() - 1), "cut short"},
        {"headers only", bmp.left(54), "cut short"},
        {"truncated png", png(QImage(64, 64, QImage::Format_RGB32)).left(60), "cannot be read"},
        {"too large a bmp", hugeBmp, "is 100000 x 100000 pixels: pictures of at most 16384 pixels a side and 67108864 pixels in all can be read."},
        {"too large a png", pngClaiming(1000000, 1000000), "is 1000000 x 1000000 pixels: pictures of at most"},
        {"png wider than the limit", pngClaiming(kMaxPictureSide + 1, 1), "is 16385 x 1 pixels: pictures of at most"},
        {"png with too many pixels", pngClaiming(12000, 12000), "is 12000 x 12000 pixels: pictures of at most"},
    };
    for (const auto& c : cases) {
        QString error;
        const Picture p = loadPictureFromData(c.data, &error);
        EXPECT_TRUE(p.isNull()) << c.name;
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << c.name << ": " << error.toStdString();
    }
    // A file refused for its size hands its declared size over, for callers that word the refusal themselves.
    QTemporaryDir files;
    // The last pair is damaged but not too large, so its size has to stay invalid.
    for (const auto& [data, size] : {std::pair{hugeBmp, QSize(100000, 100000)},
                                     std::pair{pngClaiming(12000, 12000), QSize(12000, 12000)},
                                     std::pair{bmp.left(60), QSize()}}) {
        const QString path = files.filePath(QStringLiteral("big.bmp"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
        f.close();
        QSize tooLarge;
        EXPECT_TRUE(loadPicture(path, nullptr, &tooLarge).isNull());
        EXPECT_EQ(tooLarge, size);
        // Cleared so that the next check cannot pass on the size loadPicture left behind.
        tooLarge = {};
        EXPECT_FALSE(declaredPictureSize(path, nullptr, &tooLarge).isValid());
        EXPECT_EQ(tooLarge, size);
    }
    QString error;
    EXPECT_TRUE(loadPicture(QStringLiteral("/nonexistent/cFrameFore0000.bmp"), &error).isNull());
    EXPECT_TRUE(error.contains(QStringLiteral("cFrameFore0000.bmp")));
}

TEST(Picture, DeclaredSizesComeFromTheHeadersAlone)
{
    const QByteArray bmp = encodeBmp(Surface(30, 20, kBlack));
    // Headers of a 16384 x 4096 picture whose run-length pixels end at once: nothing of that size is decoded.
    QByteArray runLength = bmp.left(54) + QByteArray(8, '\0') + QByteArray("\x00\x01", 2);
    // Taken after the palette and pixel bytes were appended: 54 + 8 + 2 = 64.
    putLe32(runLength, 2, static_cast<std::uint32_t>(runLength.size()));
    // The pixels start after the headers and two palette entries of four bytes: 54 + 8 = 62.
    putLe32(runLength, 10, 62);
    // 16384 is the longest side accepted, and 16384 x 4096 is exactly 67108864 pixels, so this
    // picture also shows that both limits are inclusive.
    putLe32(runLength, 18, 16384);
    putLe32(runLength, 22, 4096);
    // Run-length compression, set as 1 at offset 30, goes with 8 bits per pixel, and offset 46
    // gives the number of palette entries.
    runLength[28] = 8;
    putLe32(runLength, 30, 1);
    putLe32(runLength, 46, 2);
    const struct {
        const char* name;
        QByteArray data;
        QSize size;
        const char* reason;
    } cases[] = {
        {"our bmp", bmp, {30, 20}, ""},
        {"run-length bmp", runLength, {16384, 4096}, ""},
        {"png", png(QImage(7, 5, QImage::Format_RGB32)), {7, 5}, ""},
        {"bmp cut short", bmp.left(bmp.size() - 1), {}, "cut short"},
        {"too large a png", pngClaiming(12000, 12000), {}, "is 12000 x 12000 pixels: pictures of at most"},
        {"garbage", QByteArray("not a picture"), {}, "not a picture"},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        QString error;
        // Every case is given a .bmp name, the PNG too, so the answer has to come from the bytes.
        EXPECT_EQ(declaredPictureSize(c.data, c.data.size(), QStringLiteral("x.bmp"), &error), c.size) << c.name;
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << c.name << ": " << error.toStdString();
        const QString path = dir.filePath(QStringLiteral("cFrameFore0000.bmp"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.data);
        f.close();
        EXPECT_EQ(declaredPictureSize(path), c.size) << c.name;
    }
}

TEST(Picture, DrawsStretchedOrAtItsNaturalSize)
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setPixel(1, 0, qRgb(255, 0, 0));
    const Picture p(image);
    Surface stretched(4, 2);
    // Twice the size in each direction turns each source pixel into a 2 x 2 block.
    drawPicture(stretched, p, Rect{0, 0, 4, 2});
    EXPECT_EQ(toArt(stretched), (Art{"##rr", "##rr"}));
    Surface natural(4, 2);
    drawPicture(natural, p, Point{1, 1});
    // A null picture draws nothing, so row 0 stays white.
    drawPicture(natural, Picture(), Point{0, 0});
    EXPECT_EQ(toArt(natural), (Art{"....", ".#r."}));
}
