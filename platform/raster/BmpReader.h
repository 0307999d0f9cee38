#pragma once
// Reading BMP files: their headers checked against the file's size, and the uncompressed 24- and 32-bit rows the
// program writes decoded directly.
#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>

namespace raster {

// The file header and the 40-byte info header: what inspectBmp needs to see.
constexpr int kBmpHeadersSize = 54;

// What the headers of a file say about reading it.
struct BmpLayout {
    enum class Kind {
        Other,   // not a BMP, or one for Qt's decoder (palettes, run lengths, bit fields, other headers)
        Direct,  // uncompressed 24 or 32 bits per pixel with a 40-byte info header: readBmpPixels reads it
        Refused, // a BMP whose sizes do not fit the file or are absurd; problem says why
    };
    Kind kind = Kind::Other;
    QString problem; // a phrase after the file's name, such as "is cut short: its pixels are missing."
    bool tooLarge = false; // refused for its size, which width and height then hold (within int)
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bytesPerPixel = 0;
    qint64 pixelOffset = 0;
    qint64 rowBytes = 0;

    qint64 pixelBytes() const { return rowBytes * height; }
};

// Inspects the first bytes of a file (up to kBmpHeadersSize) of fileSize bytes.
BmpLayout inspectBmp(const QByteArray& head, qint64 fileSize);

// Reads the rows of a Direct layout from device (the whole file) as RGB32, a band at a time. On failure a null
// image and the problem (which must not be null), a phrase like BmpLayout::problem.
QImage readBmpPixels(QIODevice& device, const BmpLayout& layout, QString* problem);

} // namespace raster
