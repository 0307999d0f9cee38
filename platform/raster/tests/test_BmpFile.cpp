/*
 * Checks the BMP writer from three sides: the exact bytes in memory, what Qt's own decoder makes
 * of them, and what loadPicture returns after a trip through a file on disk. Comparing with a
 * second decoder matters because a writer and reader that share the same mistake would still agree
 * with each other. The last test covers saves that must fail, which have to return false and fill
 * in the error text.
 */
#include "platform/raster/BmpFile.h"
#include "platform/raster/Picture.h"

#include "SurfaceArt.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace raster;

namespace {

// Builds the value from the highest byte down, so bytes 36 00 00 00 (hex) give 54. The cast to
// unsigned char keeps a byte of 0x80 or more from being sign-extended into the higher bits.
std::uint32_t le32(const QByteArray& b, int at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

int le16(const QByteArray& b, int at)
{
    return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
}

} // namespace

TEST(BmpFile, WritesAStandard24BitBottomUpFile)
{
    Surface s(3, 2);
    s.setPixel(0, 0, rgb(1, 2, 3));
    s.setPixel(2, 1, rgb(250, 251, 252));
    const QByteArray b = encodeBmp(s);
    const int rowSize = 12; // 3 * 3 bytes padded to 4
    ASSERT_EQ(b.size(), 54 + rowSize * 2);
    EXPECT_EQ(b.left(2), QByteArray("BM"));
    EXPECT_EQ(le32(b, 2), 54u + rowSize * 2); // file size
    EXPECT_EQ(le32(b, 10), 54u);              // pixel offset
    EXPECT_EQ(le32(b, 14), 40u);              // info header size
    EXPECT_EQ(le32(b, 18), 3u);               // width
    EXPECT_EQ(le32(b, 22), 2u);               // height, positive: bottom-up
    EXPECT_EQ(le16(b, 26), 1);                // planes
    EXPECT_EQ(le16(b, 28), 24);               // bits per pixel
    EXPECT_EQ(le32(b, 30), 0u);               // BI_RGB
    EXPECT_EQ(le32(b, 34), static_cast<std::uint32_t>(rowSize * 2));
    // The last row comes first, blue green red; the padding is zero.
    EXPECT_EQ(b.mid(54 + 6, 3), QByteArray("\xFC\xFB\xFA", 3));
    // A row holds 9 colour bytes, so bytes 9 to 11 of the 12 are padding.
    EXPECT_EQ(b.mid(54 + 9, 3), QByteArray(3, '\0'));
    // The top row is stored second, at 54 + 12 = 66, and its pixel rgb(1, 2, 3) appears as 3, 2,
    // 1.
    EXPECT_EQ(b.mid(54 + rowSize, 3), QByteArray("\x03\x02\x01", 3));

    // Every width, in groups of four pixels and the rest: another decoder sees every pixel.
    for (int w = 1; w <= 9; ++w) {
        // With x up to 8 and y up to 2 the channel formulas stay within 0 to 255, so no value
        // wraps and neighbouring pixels differ.
        Surface patterned(w, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < w; ++x)
                patterned.setPixel(x, y, rgb(10 * x + y, 200 - 20 * x, 3 * x + 50 * y));
        const QImage decoded = QImage::fromData(encodeBmp(patterned), "BMP");
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), patterned.image()) << "width " << w;
    }
}

TEST(BmpFile, RoundTripsEveryPixelIncludingTheReservedStandIns)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cFrameFore0012.bmp"));
    Surface s(640, 480);
    // The two special colours sit in opposite corners, the first and last pixels of the picture,
    // so an error at either end of the pixel data shows up as well.
    s.setPixel(0, 0, kStandInForBlack);
    s.setPixel(639, 479, kStandInForWhite);
    for (int x = 0; x < 640; ++x)
        s.setPixel(x, 100, rgb(x % 256, 255 - x % 256, 7));
    // Replaces an existing file.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();

    QString error;
    ASSERT_TRUE(saveBmp(s, path, &error)) << error.toStdString();
    QImageReader other(path);
    EXPECT_EQ(other.format(), QByteArray("bmp"));
    const QImage asOthersSeeIt = other.read();
    EXPECT_EQ(asOthersSeeIt.depth(), 32); // Qt reads 24-bit files as RGB32
    EXPECT_EQ(asOthersSeeIt.convertToFormat(QImage::Format_RGB32), s.image());

    const Picture back = loadPicture(path, &error);
    ASSERT_FALSE(back.isNull()) << error.toStdString();
    EXPECT_EQ(back.toSurface().image(), s.image());
    EXPECT_EQ(back.toSurface().pixel(0, 0), static_cast<int>(kStandInForBlack));
    EXPECT_EQ(back.toSurface().pixel(639, 479), static_cast<int>(kStandInForWhite));
}

TEST(BmpFile, AFailedWriteReportsWhy)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(saveBmp(Surface(2, 2), dir.filePath(QStringLiteral("missing/x.bmp")), &error));
    EXPECT_FALSE(error.isEmpty());
    // Cleared so that the next check cannot pass on the message left by the first failure.
    error.clear();
    // A surface without pixels has nothing to store; the refusal must leave no file behind, even
    // though the folder is writable.
    EXPECT_FALSE(saveBmp(Surface(), dir.filePath(QStringLiteral("x.bmp")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.bmp"))));
}
