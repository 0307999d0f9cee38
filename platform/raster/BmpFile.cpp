#include "platform/raster/BmpFile.h"

#include "platform/raster/ReplaceFile.h"

namespace raster {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kBitsPerPixel = 24;
constexpr int kPixelsPerMetre = 3780; // 96 dots per inch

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

} // namespace

QByteArray encodeBmp(const Surface& s)
{
    if (s.isNull())
        return {};
    const int w = s.width();
    const int h = s.height();
    const qsizetype rowSize = (static_cast<qsizetype>(w) * 3 + 3) & ~qsizetype(3);
    const qsizetype imageSize = rowSize * h;
    const qsizetype offset = kFileHeaderSize + kInfoHeaderSize;
    QByteArray out(offset + imageSize, '\0');
    char* d = out.data();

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

    for (int y = 0; y < h; ++y) {
        const Pixel* row = s.scanLine(y);
        auto* o = reinterpret_cast<unsigned char*>(d + offset + rowSize * (h - 1 - y));
        for (int x = 0; x < w; ++x) {
            const Pixel p = row[x];
            *o++ = static_cast<unsigned char>(p & 0xFF);
            *o++ = static_cast<unsigned char>((p >> 8) & 0xFF);
            *o++ = static_cast<unsigned char>((p >> 16) & 0xFF);
        }
    }
    return out;
}

bool saveBmp(const Surface& s, const QString& path, QString* error)
{
    if (s.isNull()) {
        if (error)
            *error = QStringLiteral("There is no picture to save as \"%1\".").arg(path);
        return false;
    }
    return replaceFile(path, encodeBmp(s), error);
}

} // namespace raster
