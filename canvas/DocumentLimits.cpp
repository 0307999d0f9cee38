/*
 * Checks pictures against the size limits, shrinks those that exceed them, and works out in 64-bit
 * integers the disk space of the canvas's bitmap files. The byte counts build on one another, from
 * one file to a pair to all frames with undo levels.
 */
#include "canvas/DocumentLimits.h"

#include <algorithm>
#include <cmath>

namespace tavx {

namespace {
constexpr qint64 kBmpHeaderBytes = 54;
constexpr qint64 kBmpBytesPerPixel = 3;
} // namespace

bool pictureFits(long long width, long long height)
{
    // The sides are checked first, so the product is only formed from bounded numbers.
    return width >= 1 && height >= 1 && width <= kMaxPictureSide && height <= kMaxPictureSide
        && width * height <= kMaxPicturePixels;
}

QSize fittedPictureSize(QSize size)
{
    if (size.isEmpty() || pictureFits(size.width(), size.height()))
        return size;
    const double w = size.width();
    const double h = size.height();
    // The tightest of the two side limits and the area limit decides; the square root spreads the
    // area's reduction over both sides.
    const double scale = std::min({kMaxPictureSide / w, kMaxPictureSide / h,
                                   std::sqrt(static_cast<double>(kMaxPicturePixels) / (w * h))});
    // Rounded down, so that the product stays within the pixel limit.
    return {std::max(1, static_cast<int>(w * scale)), std::max(1, static_cast<int>(h * scale))};
}

raster::Picture fittedPicture(const raster::Picture& picture)
{
    const QSize size(picture.width(), picture.height());
    const QSize fitted = fittedPictureSize(size);
    if (picture.isNull() || fitted == size)
        return picture;
    raster::Surface out(fitted.width(), fitted.height());
    raster::drawPicture(out, picture, out.bounds());
    return raster::Picture(out.image());
}

qint64 frameFileBytes(int width, int height)
{
    // BMP rows are padded to a multiple of 4 bytes: width 5 gives 15, plus 3 is 18, masked to 16.
    const qint64 row = (static_cast<qint64>(std::max(width, 0)) * kBmpBytesPerPixel + 3) & ~qint64(3);
    return kBmpHeaderBytes + row * std::max(height, 0);
}

qint64 framePairBytes(int width, int height) { return 2 * frameFileBytes(width, height); }

qint64 framesWithUndoBytes(int frames, int width, int height, int undoLevels)
{
    return (static_cast<qint64>(std::max(frames, 0)) + std::max(undoLevels, 0) + 1) * framePairBytes(width, height);
}

} // namespace tavx
