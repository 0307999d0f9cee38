/*
 * Converts between a picture of palette indices and the bytes of an 8-bit BMP file. The encoder
 * lays out headers, colour table and pixels at computed offsets and expects a palette of 1 to 256
 * colours and width * height indices. The decoder checks sizes and offsets from the headers before
 * it allocates or copies, and reports the first problem it meets. Both translate between top-down
 * rows in memory and the file's padded rows.
 */
#include "platform/raster/IndexedBmp.h"

#include "platform/raster/Picture.h"

#include <cstdlib>
#include <cstring>

namespace raster {

namespace {

constexpr int kFileHeader = 14;
constexpr int kInfoHeader = 40;

// Writes the low byte first whatever the host's byte order: 3780 (0x0EC4) in 4 bytes becomes C4 0E
// 00 00.
void putLe(char* at, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i, v >>= 8)
        at[i] = static_cast<char>(v & 0xFF);
}

// Builds the value from its highest byte down; the unsigned cast keeps bytes of 0x80 and above
// from being sign-extended. The caller makes sure that the range lies within b.
std::uint32_t le(const QByteArray& b, qint64 at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// Rounds up to a multiple of 4: 5 gives 8, and 8 stays 8.
qint64 paddedRow(qint64 width) { return (width + 3) & ~qint64(3); }

IndexedPicture refuse(QString* problem, const QString& why)
{
    if (problem)
        *problem = why;
    return {};
}

} // namespace

QByteArray encodeIndexedBmp(const IndexedPicture& picture)
{
    const int colours = static_cast<int>(picture.palette.size());
    const qint64 row = paddedRow(picture.width);
    const qint64 offset = kFileHeader + kInfoHeader + 4LL * colours;
    const qint64 total = offset + row * picture.height;
    // The zero fill matters: it supplies the fields not written below, among them the compression
    // field (0 is uncompressed), the fourth byte of each table entry and the row padding.
    QByteArray out(total, '\0');
    char* d = out.data();
    d[0] = 'B';
    d[1] = 'M';
    putLe(d + 2, static_cast<std::uint32_t>(total), 4);
    putLe(d + 10, static_cast<std::uint32_t>(offset), 4);
    char* h = d + kFileHeader;
    putLe(h, kInfoHeader, 4);
    putLe(h + 4, static_cast<std::uint32_t>(picture.width), 4);
    // A positive height marks the rows as bottom-up, which the copy loop at the end must match.
    putLe(h + 8, static_cast<std::uint32_t>(picture.height), 4);
    putLe(h + 12, 1, 2);
    putLe(h + 14, 8, 2);
    putLe(h + 20, static_cast<std::uint32_t>(row * picture.height), 4);
    putLe(h + 24, 3780, 4); // 96 dots per inch
    putLe(h + 28, 3780, 4);
    putLe(h + 32, static_cast<std::uint32_t>(colours), 4);
    char* table = h + kInfoHeader;
    for (int i = 0; i < colours; ++i) {
        const QRgb c = picture.palette[i];
        table[4 * i] = static_cast<char>(qBlue(c));
        table[4 * i + 1] = static_cast<char>(qGreen(c));
        table[4 * i + 2] = static_cast<char>(qRed(c));
    }
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(d + offset + row * (picture.height - 1 - y), picture.indices.data() + qint64(y) * picture.width,
                    static_cast<std::size_t>(picture.width));
    return out;
}

IndexedPicture decodeIndexedBmp(const QByteArray& bytes, QString* problem)
{
    // This minimum length covers every fixed-offset header read below.
    if (bytes.size() < kFileHeader + kInfoHeader || !bytes.startsWith("BM"))
        return refuse(problem, QStringLiteral("is not a BMP picture."));
    const std::uint32_t headerSize = le(bytes, kFileHeader, 4);
    if (headerSize < kInfoHeader || le(bytes, kFileHeader + 12, 2) != 1 || le(bytes, kFileHeader + 14, 2) != 8
        || le(bytes, kFileHeader + 16, 4) != 0)
        return refuse(problem, QStringLiteral("is not an uncompressed 256-colour BMP picture."));
    // The cast to 32 bits signed brings back the sign, and the wider type lets llabs take even the
    // most negative height without overflow.
    const long long width = static_cast<std::int32_t>(le(bytes, kFileHeader + 4, 4));
    const long long rawHeight = static_cast<std::int32_t>(le(bytes, kFileHeader + 8, 4));
    const long long height = std::llabs(rawHeight);
    if (width <= 0 || height == 0)
        return refuse(problem, QStringLiteral("has absurd dimensions (%1 x %2).").arg(width).arg(rawHeight));
    // Must come before the products of width and height below, which it keeps small.
    if (absurdPictureSize(width, height))
        return refuse(problem, tooLargePhrase(width, height));
    std::uint32_t colours = le(bytes, kFileHeader + 32, 4);
    if (colours == 0)
        colours = 256;
    // The table follows the header's stated size, so longer headers are skipped correctly. Being
    // 64-bit, the sum cannot wrap for a huge headerSize.
    const qint64 tableAt = kFileHeader + static_cast<qint64>(headerSize);
    const qint64 offset = le(bytes, 10, 4);
    // The table has to end at or before the pixels. Together with the length check that follows,
    // this also proves that the table lies within bytes.
    if (colours > 256 || tableAt + 4LL * colours > offset)
        return refuse(problem, QStringLiteral("has a bad colour table."));
    const qint64 row = paddedRow(width);
    if (offset + row * height > bytes.size())
        return refuse(problem, QStringLiteral("is cut short: its pixels are missing."));

    IndexedPicture picture;
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.palette.resize(static_cast<int>(colours));
    for (std::uint32_t i = 0; i < colours; ++i)
        picture.palette[static_cast<int>(i)] = qRgb(static_cast<unsigned char>(bytes[tableAt + 4 * i + 2]),
                                                    static_cast<unsigned char>(bytes[tableAt + 4 * i + 1]),
                                                    static_cast<unsigned char>(bytes[tableAt + 4 * i]));
    picture.indices.resize(static_cast<std::size_t>(width * height));
    const char* src = bytes.constData() + offset;
    for (long long y = 0; y < height; ++y) {
        // A negative height means that the file is already top-down. For y = 0, height 3 reads
        // file row 2 and height -3 reads file row 0.
        const long long fileRow = rawHeight < 0 ? y : height - 1 - y;
        std::memcpy(picture.indices.data() + y * width, src + fileRow * row, static_cast<std::size_t>(width));
    }
    return picture;
}

} // namespace raster
