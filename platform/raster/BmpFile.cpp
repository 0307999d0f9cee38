/*
 * Turns a surface into a 24-bit bottom-up BMP: headers laid out by hand in a byte array, then the
 * rows converted and written band by band. One writer produces the bytes for both the in-memory
 * and the saved form, so the two cannot differ. The sizes in the headers are computed from the
 * surface beforehand, so the output goes out strictly front to back and nothing is patched
 * afterwards. A null surface yields no bytes.
 */
#include "platform/raster/BmpFile.h"

#include "platform/raster/ReplaceFile.h"

#include <QBuffer>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace raster {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kBitsPerPixel = 24;
constexpr int kPixelsPerMetre = 3780; // 96 dots per inch
// Rows are converted and written in bands of about this many bytes.
constexpr qsizetype kBandBytes = 256 * 1024;

// Stored byte by byte, so the result depends neither on the machine's byte order nor on at being
// aligned.
void putLe16(char* at, int v)
{
    at[0] = static_cast<char>(v & 0xFF);
    at[1] = static_cast<char>((v >> 8) & 0xFF);
}

void putLe32(char* at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Blue, green, red for each pixel; on little-endian machines four pixels go out as three 32-bit words.
void encodeRow(const Pixel* row, char* out, int width)
{
    int x = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; x + 4 <= width; x += 4, out += 12) {
            const Pixel p0 = row[x];
            const Pixel p1 = row[x + 1];
            const Pixel p2 = row[x + 2];
            const Pixel p3 = row[x + 3];
            // Each word takes what is left of one pixel and the start of the next: shifting p1 by
            // 24 keeps only its blue byte, and its green and red open w1. Four pixels thus fill
            // exactly 12 bytes.
            const std::uint32_t w0 = (p0 & 0xFFFFFFu) | (p1 << 24);
            const std::uint32_t w1 = ((p1 >> 8) & 0xFFFFu) | (p2 << 16);
            const std::uint32_t w2 = ((p2 >> 16) & 0xFFu) | (p3 << 8);
            std::memcpy(out, &w0, sizeof w0);
            std::memcpy(out + 4, &w1, sizeof w1);
            std::memcpy(out + 8, &w2, sizeof w2);
        }
    }
    // The last width % 4 pixels, or the whole row on a big-endian machine.
    for (; x < width; ++x, out += 3) {
        const Pixel p = row[x];
        out[0] = static_cast<char>(p & 0xFF);
        out[1] = static_cast<char>((p >> 8) & 0xFF);
        out[2] = static_cast<char>((p >> 16) & 0xFF);
    }
}

} // namespace

QByteArray encodeBmp(const Surface& s)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    writeBmp(s, buffer);
    return bytes;
}

bool writeBmp(const Surface& s, QIODevice& device)
{
    if (s.isNull())
        return false;
    const int w = s.width();
    const int h = s.height();
    // Rounds up to a multiple of 4: 5 pixels are 15 bytes, and 18 with its low two bits cleared
    // gives 16.
    const qsizetype rowSize = (static_cast<qsizetype>(w) * 3 + 3) & ~qsizetype(3);
    const qsizetype imageSize = rowSize * h;
    const qsizetype offset = kFileHeaderSize + kInfoHeaderSize;

    char d[kFileHeaderSize + kInfoHeaderSize] = {};
    d[0] = 'B';
    d[1] = 'M';
    putLe32(d + 2, static_cast<std::uint32_t>(offset + imageSize));
    putLe32(d + 10, static_cast<std::uint32_t>(offset));
    char* info = d + kFileHeaderSize;
    putLe32(info + 0, kInfoHeaderSize);
    putLe32(info + 4, static_cast<std::uint32_t>(w));
    putLe32(info + 8, static_cast<std::uint32_t>(h)); // positive: rows bottom-up
    putLe16(info + 12, 1);
    putLe16(info + 14, kBitsPerPixel);
    putLe32(info + 16, 0); // BI_RGB
    putLe32(info + 20, static_cast<std::uint32_t>(imageSize));
    putLe32(info + 24, kPixelsPerMetre);
    putLe32(info + 28, kPixelsPerMetre);
    if (device.write(d, offset) != offset)
        return false;

    // A small band buffer used again and again stays in the cache, where a whole file's buffer would not.
    const int bandRows = static_cast<int>(std::max<qsizetype>(1, kBandBytes / rowSize));
    std::vector<char> band(static_cast<size_t>(rowSize * bandRows), '\0'); // the padding stays zero
    // At 1000 pixels a row takes 3000 bytes and a band 87 rows; a row longer than a band still
    // goes out, one at a time.
    for (int first = 0; first < h; first += bandRows) {
        const int rows = std::min(bandRows, h - first);
        for (int i = 0; i < rows; ++i) {
            const Pixel* row = s.scanLine(h - 1 - (first + i));
            encodeRow(row, band.data() + rowSize * i, w);
        }
        if (device.write(band.data(), rowSize * rows) != rowSize * rows)
            return false;
    }
    return true;
}

bool saveBmp(const Surface& s, const QString& path, QString* error)
{
    // Refused before replaceFile runs, so a file already at path is not touched.
    if (s.isNull()) {
        if (error)
            *error = QStringLiteral("There is no picture to save as \"%1\".").arg(path);
        return false;
    }
    return replaceFile(path, [&s](QIODevice& file) { return writeBmp(s, file); }, error);
}

} // namespace raster
