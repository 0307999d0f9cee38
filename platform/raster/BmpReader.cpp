/*
 * Decides from a file's first bytes whether its pixels are decoded here, left to Qt's decoder or
 * refused, and decodes the first kind. Inspection compares the size the headers promise with the
 * real file size before any image is allocated. The layout it fills carries the findings to the
 * pixel reader, which does not look at the headers again, so inspection must come first and only a
 * Direct layout may be passed on. Rows then go from the device through a band buffer into a 32-bit
 * image.
 */
#include "platform/raster/BmpReader.h"

#include "platform/raster/OleColour.h"
#include "platform/raster/Picture.h"
#include "platform/raster/PixelMemory.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <vector>

namespace raster {

namespace {

constexpr int kFileHeader = 14;
constexpr int kCoreHeader = 12;
constexpr int kInfoHeader = 40;
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kTrueColourBits = 24;
constexpr std::uint32_t kPaddedTrueColourBits = 32;
constexpr Pixel kOpaque = 0xFF000000u;

// Goes from the highest byte down, so the bytes 36 00 00 00 give 0x36, which is 54. The caller
// makes sure that b holds at + bytes bytes.
std::uint32_t le(const QByteArray& b, int at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

BmpLayout refused(const QString& problem)
{
    BmpLayout layout;
    layout.kind = BmpLayout::Kind::Refused;
    layout.problem = problem;
    return layout;
}

// Rows are read and converted in bands of about this many bytes.
constexpr qint64 kBandBytes = 256 * 1024;

// Blue, green, red (and a byte that is not alpha) for each pixel; on little-endian machines whole 32-bit words are
// read: one per pixel of 32 bits, three per four pixels of 24 bits.
template <int BytesPerPixel>
void decodeRow(const char* bytes, Pixel* out, int width)
{
    int x = 0;
    if constexpr (std::endian::native == std::endian::little) {
        if constexpr (BytesPerPixel == 4) {
            for (; x < width; ++x, bytes += 4) {
                std::uint32_t word;
                std::memcpy(&word, bytes, sizeof word);
                out[x] = kOpaque | (word & 0xFFFFFFu);
            }
        } else {
            for (; x + 4 <= width; x += 4, bytes += 12) {
                std::uint32_t w0;
                std::uint32_t w1;
                std::uint32_t w2;
                std::memcpy(&w0, bytes, sizeof w0);
                std::memcpy(&w1, bytes + 4, sizeof w1);
                std::memcpy(&w2, bytes + 8, sizeof w2);
                out[x] = kOpaque | (w0 & 0xFFFFFFu);
                // Pixel 1 straddles two words: its blue is the top byte of w0, its green and red
                // are the low half of w1, moved up by 8 to bits 8 to 23.
                out[x + 1] = kOpaque | (w0 >> 24) | ((w1 & 0xFFFFu) << 8);
                out[x + 2] = kOpaque | (w1 >> 16) | ((w2 & 0xFFu) << 16);
                out[x + 3] = kOpaque | (w2 >> 8);
            }
        }
    }
    // Finishes the up to three pixels left of a 24-bit row; on a big-endian machine it does the
    // whole row of either kind.
    const auto* in = reinterpret_cast<const unsigned char*>(bytes);
    for (; x < width; ++x, in += BytesPerPixel)
        out[x] = kOpaque | (Pixel(in[2]) << 16) | (Pixel(in[1]) << 8) | Pixel(in[0]);
}

BmpLayout refusedForSize(long long width, long long height)
{
    BmpLayout layout = refused(tooLargePhrase(width, height));
    layout.tooLarge = true;
    // A height of -2147483648 has a magnitude one above INT_MAX and is reported as 2147483647.
    layout.width = static_cast<int>(std::min<long long>(width, INT_MAX));
    layout.height = static_cast<int>(std::min<long long>(height, INT_MAX));
    return layout;
}

BmpLayout cutShort()
{
    return refused(QStringLiteral("is cut short: its pixels are missing."));
}

// Rows of whole 32-bit words.
long long rowBytesOf(long long width, long long bits)
{
    // Rounded up to whole words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 is 4 words, so
    // 16 bytes.
    return (width * bits + 31) / 32 * 4;
}

// A BMP for Qt's decoder: it accepts files cut short and leaves the missing rows undefined, so one whose
// uncompressed pixel data does not fit in the file is refused here, as is one whose header claims absurd dimensions.
BmpLayout inspectForQt(const QByteArray& head, qint64 fileSize)
{
    const std::uint32_t offset = le(head, 10, 4);
    const std::uint32_t headerSize = le(head, kFileHeader, 4);
    long long width = 0;
    long long height = 0;
    long long bits = 0;
    // The 12-byte header has 16-bit unsigned sizes, and its bit count sits at another place than
    // in the 40-byte one.
    if (headerSize == kCoreHeader) {
        width = le(head, kFileHeader + 4, 2);
        height = le(head, kFileHeader + 6, 2);
        bits = le(head, kFileHeader + 10, 2);
    } else if (headerSize >= kInfoHeader && head.size() >= kFileHeader + kInfoHeader) {
        const std::uint32_t compression = le(head, kFileHeader + 16, 4);
        if (compression != kRgb && compression != kBitFields)
            return {}; // run-length data has no fixed size; its decoder checks it
        width = static_cast<std::int32_t>(le(head, kFileHeader + 4, 4));
        height = static_cast<std::int32_t>(le(head, kFileHeader + 8, 4));
        bits = le(head, kFileHeader + 14, 2);
    } else {
        return {};
    }
    if (width <= 0 || height == 0 || bits <= 0)
        return {}; // the decoder refuses these itself
    if (absurdPictureSize(width, std::llabs(height)))
        return refusedForSize(width, std::llabs(height));
    if (fileSize < static_cast<long long>(offset) + rowBytesOf(width, bits) * std::llabs(height))
        return cutShort();
    // Kind Other: nothing found here speaks against handing the file to Qt's decoder.
    return {};
}

} // namespace

BmpLayout inspectBmp(const QByteArray& head, qint64 fileSize)
{
    // These 26 bytes cover every field read from a 12-byte header, so only the longer header needs
    // a further size check before its fields are read.
    if (!head.startsWith("BM") || head.size() < kFileHeader + kCoreHeader)
        return {};
    // The size test stands first because && stops there on a short head, before the fields that
    // reach up to byte 34 are read.
    const bool direct = head.size() >= kBmpHeadersSize && le(head, kFileHeader, 4) == kInfoHeader
                        && le(head, kFileHeader + 12, 2) == 1 && le(head, kFileHeader + 16, 4) == kRgb
                        && (le(head, kFileHeader + 14, 2) == kTrueColourBits
                            || le(head, kFileHeader + 14, 2) == kPaddedTrueColourBits);
    if (!direct)
        return inspectForQt(head, fileSize);

    // Signed, because a negative height marks rows stored top-down; 64 bits wide, so that the
    // magnitude of the lowest 32-bit value fits.
    const long long width = static_cast<std::int32_t>(le(head, kFileHeader + 4, 4));
    const long long height = static_cast<std::int32_t>(le(head, kFileHeader + 8, 4));
    const long long bits = le(head, kFileHeader + 14, 2);
    const long long offset = le(head, 10, 4);
    if (width <= 0 || height == 0)
        return refused(QStringLiteral("has absurd dimensions (%1 x %2).").arg(width).arg(height));
    if (absurdPictureSize(width, std::llabs(height)))
        return refusedForSize(width, std::llabs(height));
    // Pixels that began before byte 54 would overlap the headers.
    if (offset < kBmpHeadersSize)
        return refused(QStringLiteral("has its pixels at a bad place (%1).").arg(offset));
    BmpLayout layout;
    layout.kind = BmpLayout::Kind::Direct;
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(std::llabs(height));
    layout.topDown = height < 0;
    layout.bytesPerPixel = static_cast<int>(bits / 8);
    layout.pixelOffset = offset;
    layout.rowBytes = rowBytesOf(width, bits);
    // pixelBytes multiplies rowBytes by height, so both are set before this test.
    if (fileSize < layout.pixelOffset + layout.pixelBytes())
        return cutShort();
    return layout;
}

QImage readBmpPixels(QIODevice& device, const BmpLayout& layout, QString* problem)
{
    QImage image = reusableImage(layout.width, layout.height);
    if (image.isNull()) {
        *problem = QStringLiteral("cannot be read: there is no memory for %1 x %2 pixels.")
                       .arg(layout.width)
                       .arg(layout.height);
        return {};
    }
    if (!device.seek(layout.pixelOffset)) {
        *problem = cutShort().problem;
        return {};
    }
    // At 1000 pixels of 32 bits a row is 4000 bytes and a band 65 rows. The minimum of 1 keeps the
    // loop advancing when one row exceeds a band.
    const int bandRows = static_cast<int>(std::max<qint64>(1, kBandBytes / layout.rowBytes));
    std::vector<char> band(static_cast<size_t>(layout.rowBytes * bandRows));
    for (int first = 0; first < layout.height; first += bandRows) {
        const int rows = std::min(bandRows, layout.height - first);
        if (device.read(band.data(), layout.rowBytes * rows) != layout.rowBytes * rows) {
            *problem = cutShort().problem; // the file shrank since its size was checked
            return {};
        }
        for (int i = 0; i < rows; ++i) {
            const int fileRow = first + i;
            // In a bottom-up file of 100 rows, file row 0 is the picture's row 99.
            const int y = layout.topDown ? fileRow : layout.height - 1 - fileRow;
            const char* in = band.data() + layout.rowBytes * i;
            auto* out = reinterpret_cast<Pixel*>(image.scanLine(y));
            if (layout.bytesPerPixel == 3)
                decodeRow<3>(in, out, layout.width);
            else
                decodeRow<4>(in, out, layout.width);
        }
    }
    return image;
}

} // namespace raster
