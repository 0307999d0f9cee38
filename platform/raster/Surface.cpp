/*
 * Keeps the pixels as an RGB32 QImage, which lets scanLine treat a row as an array of Pixel.
 * fromImage brings other formats to that layout, and pixel and setPixel convert to and from OLE
 * colours. A null image is what makes a surface null.
 */
#include "platform/raster/Surface.h"

#include <algorithm>

namespace raster {

Surface::Surface(int width, int height, OleColour background) : background_(background)
{
    if (width >= 1 && height >= 1) {
        image_ = QImage(width, height, QImage::Format_RGB32);
        // If the image could not be allocated it is null, and clear() returns at once.
        clear();
    }
}

Surface Surface::fromImage(const QImage& image)
{
    Surface s;
    if (image.isNull())
        return s;
    if (image.format() == QImage::Format_RGB32) {
        // Shares the pixels until one side writes; the non-const scanLine then detaches.
        s.image_ = image;
        return s;
    }
    if (!image.hasAlphaChannel()) {
        s.image_ = image.convertToFormat(QImage::Format_RGB32);
        return s;
    }
    // Flatten over white: white composed under the premultiplied pixels.
    const QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    s.image_ = QImage(image.width(), image.height(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        auto* out = s.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = in[x];
            // A premultiplied channel is at most alpha, so the sum stays within 255. Red at alpha
            // 128 is stored as (128, 0, 0); adding 127 gives (255, 127, 127).
            const int under = 255 - qAlpha(p);
            out[x] = qRgb(qRed(p) + under, qGreen(p) + under, qBlue(p) + under);
        }
    }
    return s;
}

void Surface::clear()
{
    if (isNull())
        return;
    const Pixel p = oleToPixel(background_);
    for (int y = 0; y < height(); ++y)
        std::fill_n(scanLine(y), width(), p);
}

bool Surface::resize(int width, int height)
{
    if (width < 1 || height < 1)
        return false;
    // Nothing is reallocated here, so the old pixels remain.
    if (width == this->width() && height == this->height())
        return true;
    // Allocated apart first, so that a failure leaves the surface with its old size and pixels.
    QImage resized(width, height, QImage::Format_RGB32);
    if (resized.isNull())
        return false;
    image_ = resized;
    return true;
}

std::int32_t Surface::pixel(int x, int y) const
{
    if (!contains(x, y))
        return kInvalidColour;
    return static_cast<std::int32_t>(pixelToOle(scanLine(y)[x]));
}

void Surface::setPixel(int x, int y, OleColour colour)
{
    if (contains(x, y))
        scanLine(y)[x] = oleToPixel(colour);
}

} // namespace raster
