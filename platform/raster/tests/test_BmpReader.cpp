/*
 * Builds BMP files byte by byte and checks how they are sorted and read. Files with plain 24 or 32
 * bit rows must be classed as Direct and give the same pixels as Qt's decoder; damaged headers
 * must give a null picture and a reason; palette or compressed files must be classed as Other.
 * bmpFile makes the well-formed starting point, and putLe then alters single header fields in it,
 * so a refused case differs from a good file just where its entry says.
 */
#include "platform/raster/BmpReader.h"

#include "platform/raster/BmpFile.h"
#include "platform/raster/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

using namespace raster;

namespace {

// Writes the lowest byte first over bytes already in the array; pass 2 for the 16-bit header
// fields. A negative number cast to unsigned keeps its two's complement form, so a height of -3 is
// stored as FD FF FF FF.
void putLe(QByteArray& b, int at, std::uint32_t v, int bytes = 4)
{
    for (int i = 0; i < bytes; ++i)
        b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// An uncompressed BMP with a 40-byte info header; a negative height stores the rows top-down. gap bytes of
// rubbish lie between the headers and the pixels. Every pixel differs, and the fourth byte of 32-bit pixels is set.
QByteArray bmpFile(int width, int height, int bits, int gap = 0)
{
    const int rows = height < 0 ? -height : height;
    // Rows are rounded up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32
    // = 4 words, so 16 bytes with one of padding.
    const int rowBytes = (width * bits + 31) / 32 * 4;
    const int offset = kBmpHeadersSize + gap;
    // The filler stays in the gap and the row padding, so a reader that takes either for pixels
    // gets wrong colours instead of harmless zeros.
    QByteArray b(offset + rowBytes * rows, '\x5A');
    b[0] = 'B';
    b[1] = 'M';
    putLe(b, 2, static_cast<std::uint32_t>(b.size()));
    putLe(b, 10, static_cast<std::uint32_t>(offset));
    putLe(b, 14, 40);
    putLe(b, 18, static_cast<std::uint32_t>(width));
    putLe(b, 22, static_cast<std::uint32_t>(height));
    putLe(b, 26, 1, 2);
    putLe(b, 28, static_cast<std::uint32_t>(bits), 2);
    putLe(b, 30, 0);
    putLe(b, 34, static_cast<std::uint32_t>(rowBytes * rows));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < width; ++x) {
            // Holds for depths of whole bytes, such as the 24 and 32 used here. Rows are written
            // in file order, so y counts from the bottom of the picture when the height is
            // positive.
            char* p = b.data() + offset + rowBytes * y + x * bits / 8;
            p[0] = static_cast<char>(x * 7 + y);
            p[1] = static_cast<char>(y * 13);
            p[2] = static_cast<char>(x + y * 3 + 100);
            if (bits == 32)
                p[3] = static_cast<char>(0x80 + x);
        }
    return b;
}

// Brought to RGB32 because images of different formats do not compare equal. A failed decode stays
// null through the conversion, which lets the caller notice it.
QImage decodedByQt(const QByteArray& bytes)
{
    return QImage::fromData(bytes, "BMP").convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(BmpReader, ReadsUncompressedRowsAsQtsDecoderDoes)
{
    const struct {
        int width, height, bits, gap;
    } cases[] = {
        {5, 3, 24, 0},   // bottom-up, rows padded
        {5, -3, 24, 0},  // top-down
        {4, 2, 24, 0},   // no padding
        {3, 4, 32, 0},   // the fourth byte is not alpha
        {3, -4, 32, 0},
        {6, 2, 24, 10}, // the pixels start where the header says
        {1, 1, 24, 0},
        {1000, -300, 24, 0}, // many bands of rows, the last one short
        {1000, 300, 32, 3},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = bmpFile(c.width, c.height, c.bits, c.gap);
        const std::string what = std::to_string(c.width) + " x " + std::to_string(c.height) + " at "
                                 + std::to_string(c.bits) + " bits, gap " + std::to_string(c.gap);
        // Checked first, because if the file were handed to Qt's decoder the comparison below
        // would set Qt against itself.
        EXPECT_EQ(inspectBmp(bytes.left(kBmpHeadersSize), bytes.size()).kind, BmpLayout::Kind::Direct) << what;
        QString error;
        const Picture p = loadPictureFromData(bytes, &error);
        ASSERT_FALSE(p.isNull()) << what << ": " << error.toStdString();
        const QImage expected = decodedByQt(bytes);
        ASSERT_FALSE(expected.isNull()) << what;
        EXPECT_EQ(p.image(), expected) << what;
    }
}

TEST(BmpReader, SizesThatDoNotFitTheFileAreRefusedWithAReason)
{
    // 5 x 3 pixels take 54 + 3 * 16 = 102 bytes. Claiming 4 rows needs 118, and claiming a width
    // of 6 needs rows of 20 bytes and 114 in all, so both are cut short.
    const QByteArray good = bmpFile(5, 3, 24);
    // The good file with header fields changed: {offset in the file, new value}.
    const auto with = [&](std::initializer_list<std::pair<int, std::uint32_t>> fields) {
        QByteArray b = good;
        for (const auto& [at, value] : fields)
            putLe(b, at, value);
        return b;
    };
    // Each reason is a part of the expected message. The lowest height has no positive counterpart
    // in 32 bits, so its message shows whether the size was worked out in a wider type. In the
    // last case both sides are within 16384, and the total number of pixels is what is refused.
    const struct {
        const char* name;
        QByteArray data;
        const char* reason;
    } cases[] = {
        {"one byte short", good.left(good.size() - 1), "cut short"},
        {"rows beyond the file", with({{22, 4}}), "cut short"},
        {"top-down rows beyond the file", with({{22, static_cast<std::uint32_t>(-4)}}), "cut short"},
        {"wider than the rows", with({{18, 6}}), "cut short"},
        {"pixels past the end", with({{10, static_cast<std::uint32_t>(good.size())}}), "cut short"},
        {"pixels at the very end of the range", with({{10, 0xFFFFFFFFu}}), "cut short"},
        {"pixels inside the headers", with({{10, 20}}), "bad place"},
        {"no width", with({{18, 0}}), "absurd"},
        {"negative width", with({{18, static_cast<std::uint32_t>(-5)}}), "absurd"},
        {"no height", with({{22, 0}}), "absurd"},
        {"lowest height", with({{22, static_cast<std::uint32_t>(INT_MIN)}}), "is 5 x 2147483648 pixels: pictures of"},
        {"wider than the limit", with({{18, kMaxPictureSide + 1}}), "is 16385 x 3 pixels: pictures of at most 16384"},
        {"too many pixels", with({{18, 12000}, {22, 12000}}), "is 12000 x 12000 pixels: pictures of at most"},
    };
    for (const auto& c : cases) {
        QString error;
        EXPECT_TRUE(loadPictureFromData(c.data, &error).isNull()) << c.name;
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << c.name << ": " << error.toStdString();
    }

    // A file on disk cut short reads no further than its end.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cFrameMask0003.bmp"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Rows of 64 pixels are 192 bytes and need no padding, so this keeps the headers and 20 of the
    // 48 rows while the header still promises all of them.
    file.write(encodeBmp(Surface(64, 48)).left(54 + 64 * 3 * 20));
    file.close();
    QString error;
    EXPECT_TRUE(loadPicture(path, &error).isNull());
    EXPECT_TRUE(error.contains(QStringLiteral("cFrameMask0003.bmp")) && error.contains(QStringLiteral("cut short")))
        << error.toStdString();
}

TEST(BmpReader, OtherBmpsGoToQtsDecoder)
{
    // Qt writes a palette picture with 8 bits per pixel.
    QImage indexed(3, 2, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    // Index 0 makes the whole picture red; the one pixel set to index 1 becomes blue, which shows
    // that the palette is applied and the rows are the right way up.
    indexed.fill(0);
    indexed.setPixel(2, 1, 1);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(indexed.save(&buffer, "BMP"));
    EXPECT_EQ(inspectBmp(bytes.left(kBmpHeadersSize), bytes.size()).kind, BmpLayout::Kind::Other);
    QString error;
    const Picture p = loadPictureFromData(bytes, &error);
    ASSERT_FALSE(p.isNull()) << error.toStdString();
    EXPECT_EQ(p.toSurface().pixel(0, 0), static_cast<int>(rgb(255, 0, 0)));
    EXPECT_EQ(p.toSurface().pixel(2, 1), static_cast<int>(rgb(0, 0, 255)));

    // Compressed data of the same depth is not ours to read.
    QByteArray bitFields = bmpFile(2, 2, 32);
    // Offset 30 is the compression field. The depth is still 32, so the depth alone must not
    // decide that the rows can be read directly.
    putLe(bitFields, 30, 3);
    EXPECT_EQ(inspectBmp(bitFields.left(kBmpHeadersSize), bitFields.size()).kind, BmpLayout::Kind::Other);
}
