#include "platform/raster/Picture.h"

#include "platform/raster/Blit.h"
#include "platform/raster/Rounding.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace raster {

namespace {

constexpr int kHimetricPerInch = 2540;
constexpr int kPixelsPerInch = 96;
constexpr int kBytesPerPixel = 4;
constexpr int kBytesPerMegabyte = 1024 * 1024;

bool failed(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

bool absurd(const QSize& size)
{
    return size.width() > kMaxPictureSide || size.height() > kMaxPictureSide
           || static_cast<long long>(size.width()) * size.height() > kMaxPicturePixels;
}

std::uint32_t le(const QByteArray& b, int at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

enum class BmpCheck { Fine, Absurd, CutShort };

// Qt's BMP decoder accepts files cut short and leaves the missing rows undefined: a BMP whose uncompressed pixel
// data does not fit in the file is refused here, as is one whose header claims absurd dimensions.
BmpCheck checkBmpHeader(QIODevice& device)
{
    constexpr int kFileHeader = 14;
    constexpr int kCoreHeader = 12;
    constexpr int kInfoHeader = 40;
    constexpr std::uint32_t kRgb = 0;
    constexpr std::uint32_t kBitFields = 3;
    const QByteArray head = device.peek(kFileHeader + kInfoHeader);
    if (!head.startsWith("BM") || head.size() < kFileHeader + kCoreHeader)
        return BmpCheck::Fine;
    const std::uint32_t offset = le(head, 10, 4);
    const std::uint32_t headerSize = le(head, kFileHeader, 4);
    long long width = 0;
    long long height = 0;
    long long bits = 0;
    if (headerSize == kCoreHeader) {
        width = le(head, kFileHeader + 4, 2);
        height = le(head, kFileHeader + 6, 2);
        bits = le(head, kFileHeader + 10, 2);
    } else if (headerSize >= kInfoHeader && head.size() >= kFileHeader + kInfoHeader) {
        const std::uint32_t compression = le(head, kFileHeader + 16, 4);
        if (compression != kRgb && compression != kBitFields)
            return BmpCheck::Fine; // run-length data has no fixed size; its decoder checks it
        width = static_cast<std::int32_t>(le(head, kFileHeader + 4, 4));
        height = static_cast<std::int32_t>(le(head, kFileHeader + 8, 4));
        bits = le(head, kFileHeader + 14, 2);
    } else {
        return BmpCheck::Fine;
    }
    if (width <= 0 || height == 0 || bits <= 0)
        return BmpCheck::Fine; // the decoder refuses these itself
    if (absurd(QSize(static_cast<int>(std::min<long long>(width, kMaxPictureSide + 1)),
                     static_cast<int>(std::min<long long>(std::llabs(height), kMaxPictureSide + 1)))))
        return BmpCheck::Absurd;
    const long long rowBytes = (width * bits + 31) / 32 * 4;
    const bool cutShort = device.size() < static_cast<long long>(offset) + rowBytes * std::llabs(height);
    return cutShort ? BmpCheck::CutShort : BmpCheck::Fine;
}

Picture read(QIODevice& device, const QString& name, QString* error)
{
    switch (checkBmpHeader(device)) {
    case BmpCheck::Absurd:
        failed(error, QStringLiteral("%1 has absurd dimensions.").arg(name));
        return {};
    case BmpCheck::CutShort:
        failed(error, QStringLiteral("%1 is cut short: its pixels are missing.").arg(name));
        return {};
    case BmpCheck::Fine:
        break;
    }
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    // The decoder refuses to allocate more than a picture of the largest accepted size.
    reader.setAllocationLimit(static_cast<int>(kMaxPicturePixels * kBytesPerPixel / kBytesPerMegabyte));
    if (!reader.canRead()) {
        failed(error, QStringLiteral("%1 is not a picture.").arg(name));
        return {};
    }
    const QSize size = reader.size();
    if (size.isValid() && (size.isEmpty() || absurd(size))) {
        failed(error, QStringLiteral("%1 has absurd dimensions (%2 x %3).").arg(name).arg(size.width()).arg(size.height()));
        return {};
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        failed(error, QStringLiteral("%1 cannot be read: %2").arg(name, reader.errorString()));
        return {};
    }
    if (absurd(image.size())) {
        failed(error, QStringLiteral("%1 has absurd dimensions.").arg(name));
        return {};
    }
    return Picture(image);
}

} // namespace

int pixelsToHimetric(int pixels)
{
    return nearest(static_cast<double>(pixels) * kHimetricPerInch / kPixelsPerInch);
}

Picture::Picture(const QImage& image) : image_(Surface::fromImage(image).image()) {}

Picture loadPicture(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failed(error, QStringLiteral("\"%1\" cannot be opened: %2").arg(path, file.errorString()));
        return {};
    }
    return read(file, QStringLiteral("\"%1\"").arg(path), error);
}

Picture loadPictureFromData(const QByteArray& data, QString* error)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer, QStringLiteral("The data"), error);
}

void drawPicture(Surface& s, const Picture& picture, Rect dst)
{
    if (picture.isNull())
        return;
    const Surface source = picture.toSurface();
    stretchBlt(s, dst.left, dst.top, dst.width(), dst.height(), source, 0, 0, source.width(), source.height(),
               Rop::SrcCopy);
}

void drawPicture(Surface& s, const Picture& picture, Point p)
{
    drawPicture(s, picture, Rect{p.x, p.y, p.x + picture.width(), p.y + picture.height()});
}

} // namespace raster
