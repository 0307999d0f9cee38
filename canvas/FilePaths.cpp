/*
 * Builds the bitmap names of a frame's foreground and mask from the same index and digit setting,
 * so they differ only in prefix.
 */
#include "canvas/FilePaths.h"

#include "platform/raster/FileNames.h"

namespace tavx {

namespace {
constexpr int kFrameDigits = 4;
} // namespace

QString frameForegroundName(int index)
{
    return QStringLiteral("cFrameFore") + raster::formatNumber(index, kFrameDigits) + QStringLiteral(".bmp");
}

QString frameMaskName(int index)
{
    return QStringLiteral("cFrameMask") + raster::formatNumber(index, kFrameDigits) + QStringLiteral(".bmp");
}

} // namespace tavx
