#include "canvas/DocumentLimits.h"

#include <algorithm>

namespace tavx {

namespace {
constexpr qint64 kBmpHeaderBytes = 54;
constexpr qint64 kBmpBytesPerPixel = 3;
} // namespace

bool pictureFits(long long width, long long height)
{
    return width >= 1 && height >= 1 && width <= kMaxPictureSide && height <= kMaxPictureSide
        && width * height <= kMaxPicturePixels;
}

qint64 frameFileBytes(int width, int height)
{
    const qint64 row = (static_cast<qint64>(std::max(width, 0)) * kBmpBytesPerPixel + 3) & ~qint64(3);
    return kBmpHeaderBytes + row * std::max(height, 0);
}

qint64 framePairBytes(int width, int height) { return 2 * frameFileBytes(width, height); }

qint64 framesWithUndoBytes(int frames, int width, int height, int undoLevels)
{
    return (static_cast<qint64>(std::max(frames, 0)) + std::max(undoLevels, 0) + 1) * framePairBytes(width, height);
}

} // namespace tavx
