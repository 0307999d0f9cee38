#pragma once
// 8-bit BMP files with a colour table: what the colour reduction writes and the GIF writer reads.
#include <QByteArray>
#include <QRgb>
#include <QString>
#include <QVector>

#include <cstdint>
#include <vector>

namespace raster {

// A picture of palette indices, rows top-down without padding.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices; // width * height
    QVector<QRgb> palette;             // 1 to 256 colours

    bool isNull() const { return width <= 0 || height <= 0; }
};

// The file's bytes: file header, 40-byte info header, 8 bpp BI_RGB, biClrUsed = the palette's size, the palette,
// then bottom-up rows padded to 4 bytes.
QByteArray encodeIndexedBmp(const IndexedPicture& picture);

// Reads an uncompressed 8-bit BMP with a 40-byte (or longer) info header and a colour table. On failure a null
// picture and the problem, a phrase after the file's name.
IndexedPicture decodeIndexedBmp(const QByteArray& bytes, QString* problem);

} // namespace raster
