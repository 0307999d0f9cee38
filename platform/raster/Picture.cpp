/*
 * Loads pictures from files or memory, reports their size without decoding the pixels, and draws
 * them on a surface. Loading and size queries both start with inspectBmp on the peeked headers,
 * which decides between refusal, direct handling and Qt's image reader. Size limits are applied
 * before decoding where the size is known. Failures return an empty result and put a message in
 * error, which may be null.
 */
#include "platform/raster/Picture.h"

#include "platform/raster/Blit.h"
#include "platform/raster/BmpReader.h"
#include "platform/raster/Rounding.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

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
    return absurdPictureSize(size.width(), size.height());
}

// tooLarge is set apart from the message so that a caller can tell an oversized picture from other
// failures without reading the text.
Picture refuseForSize(QSize size, const QString& name, QString* error, QSize* tooLarge)
{
    failed(error, QStringLiteral("%1 %2").arg(name, tooLargePhrase(size.width(), size.height())));
    if (tooLarge)
        *tooLarge = size;
    return {};
}

// Our own frame files are read directly; a BMP whose sizes do not fit is refused; the rest goes to Qt's decoders.
Picture read(QIODevice& device, const QString& name, QString* error, QSize* tooLarge)
{
    // Peeking leaves the device at its start, so whichever reader is chosen below still sees the
    // whole file.
    const BmpLayout bmp = inspectBmp(device.peek(kBmpHeadersSize), device.size());
    switch (bmp.kind) {
    case BmpLayout::Kind::Refused:
        failed(error, QStringLiteral("%1 %2").arg(name, bmp.problem));
        if (tooLarge && bmp.tooLarge)
            *tooLarge = QSize(bmp.width, bmp.height);
        return {};
    case BmpLayout::Kind::Direct: {
        QString problem;
        const QImage image = readBmpPixels(device, bmp, &problem);
        if (image.isNull())
            failed(error, QStringLiteral("%1 %2").arg(name, problem));
        return Picture(image);
    }
    case BmpLayout::Kind::Other:
        break;
    }
    QImageReader reader(&device);
    // The content decides the format, so a file with a misleading ending is still decoded.
    reader.setDecideFormatFromContent(true);
    // The decoder refuses to allocate more than a picture of the largest accepted size.
    reader.setAllocationLimit(static_cast<int>(kMaxPicturePixels * kBytesPerPixel / kBytesPerMegabyte));
    if (!reader.canRead()) {
        failed(error, QStringLiteral("%1 is not a picture.").arg(name));
        return {};
    }
    const QSize size = reader.size();
    // A valid but empty size has a zero side. An invalid size means that the decoder cannot tell
    // before decoding; it passes here and is checked on the finished image.
    if (size.isValid() && size.isEmpty()) {
        failed(error, QStringLiteral("%1 has absurd dimensions (%2 x %3).").arg(name).arg(size.width()).arg(size.height()));
        return {};
    }
    // Refusing here spares the cost of decoding a picture that would be rejected anyway.
    if (size.isValid() && absurd(size))
        return refuseForSize(size, name, error, tooLarge);
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        failed(error, QStringLiteral("%1 cannot be read: %2").arg(name, reader.errorString()));
        return {};
    }
    // Repeats the limit on the real image, for formats whose header gave no size.
    if (absurd(image.size()))
        return refuseForSize(image.size(), name, error, tooLarge);
    return Picture(image);
}

// The headers' size: our own BMP layout directly, any other format through its decoder's header reading.
QSize declared(QIODevice& device, qint64 fileSize, const QString& name, QString* error, QSize* tooLarge)
{
    // fileSize is a separate argument because the device may hold just the first bytes of a file,
    // in which case device.size() would be too small.
    const BmpLayout bmp = inspectBmp(device.peek(kBmpHeadersSize), fileSize);
    if (bmp.kind == BmpLayout::Kind::Refused) {
        failed(error, QStringLiteral("%1 %2").arg(name, bmp.problem));
        if (tooLarge && bmp.tooLarge)
            *tooLarge = QSize(bmp.width, bmp.height);
        return {};
    }
    if (bmp.kind == BmpLayout::Kind::Direct)
        return {bmp.width, bmp.height};
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.canRead() ? reader.size() : QSize();
    // Stricter than read(): the size is the answer here, so an unknown one is a failure, although
    // read() would go on and decode such a picture.
    if (!size.isValid() || size.isEmpty()) {
        failed(error, QStringLiteral("%1 is not a picture.").arg(name));
        return {};
    }
    if (absurd(size)) {
        refuseForSize(size, name, error, tooLarge);
        return {};
    }
    return size;
}

} // namespace

bool absurdPictureSize(long long width, long long height)
{
    // The sides are tested first, so the product is formed when neither exceeds the side limit.
    // Zero and negative sides are not caught here; callers test for them separately.
    return width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels;
}

QString tooLargePhrase(long long width, long long height)
{
    return QStringLiteral("is %1 x %2 pixels: pictures of at most %3 pixels a side and %4 pixels in all can be read.")
        .arg(width)
        .arg(height)
        .arg(kMaxPictureSide)
        .arg(kMaxPicturePixels);
}

int pixelsToHimetric(int pixels)
{
    // Computed in double because pixels * 2540 would overflow an int from 845467 pixels on. 96
    // pixels give 2540, and 1 pixel gives about 26.46 before rounding.
    return nearest(static_cast<double>(pixels) * kHimetricPerInch / kPixelsPerInch);
}

Picture::Picture(const QImage& image) : image_(Surface::fromImage(image).image()) {}

// The quoted path becomes the subject of each message, which is why the problem texts are phrases
// that begin with a verb.
Picture loadPicture(const QString& path, QString* error, QSize* tooLarge)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failed(error, QStringLiteral("\"%1\" cannot be opened: %2").arg(path, file.errorString()));
        return {};
    }
    return read(file, QStringLiteral("\"%1\"").arg(path), error, tooLarge);
}

Picture loadPictureFromData(const QByteArray& data, QString* error)
{
    QBuffer buffer;
    // Has to precede open(), since QBuffer ignores setData while it is open.
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    // With no tooLarge to fill, an oversized picture is reported through the message alone.
    return read(buffer, QStringLiteral("The data"), error, nullptr);
}

void drawPicture(Surface& s, const Picture& picture, Rect dst)
{
    if (picture.isNull())
        return;
    // The whole picture is stretched to dst, whatever its proportions.
    const Surface source = picture.toSurface();
    stretchBlt(s, dst.left, dst.top, dst.width(), dst.height(), source, 0, 0, source.width(), source.height(),
               Rop::SrcCopy);
}

void drawPicture(Surface& s, const Picture& picture, Point p)
{
    // The target has the picture's own size, so nothing is scaled.
    drawPicture(s, picture, Rect{p.x, p.y, p.x + picture.width(), p.y + picture.height()});
}

QSize declaredPictureSize(const QString& path, QString* error, QSize* tooLarge)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failed(error, QStringLiteral("\"%1\" cannot be opened: %2").arg(path, file.errorString()));
        return {};
    }
    return declared(file, file.size(), QStringLiteral("\"%1\"").arg(path), error, tooLarge);
}

// head holds the file's first bytes and fileSize the length of the complete file, so the size can
// be found without having the rest at hand. If head is too short for the decoder to find a size,
// the result is the same failure as for a file that is no picture.
QSize declaredPictureSize(const QByteArray& head, qint64 fileSize, const QString& name, QString* error,
                          QSize* tooLarge)
{
    QBuffer buffer;
    buffer.setData(head);
    buffer.open(QIODevice::ReadOnly);
    return declared(buffer, fileSize, QStringLiteral("\"%1\"").arg(name), error, tooLarge);
}

} // namespace raster
