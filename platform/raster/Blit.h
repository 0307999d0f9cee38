#pragma once
// Bit-block transfers with raster operations in the default stretch mode: shrinking ANDs, enlarging repeats.
#include "platform/raster/Surface.h"

#include <cstdint>

namespace raster {

// The raster operations the controls use, with the platform's codes.
enum class Rop : std::uint32_t {
    SrcCopy = 0xCC0020u,    // S
    SrcAnd = 0x8800C6u,     // D & S
    MergePaint = 0xBB0226u, // D | ~S
    MergeCopy = 0xC000CAu,  // S & P, P = the destination's fill colour
};

// Maps source (sx, sy, sw, sh) onto destination (dx, dy, dw, dh). Zero or negative extents do nothing.
// Destination pixels outside dst are skipped; source pixels outside src read as white. Only the low 24 bits
// take part; the destination stays opaque.
void stretchBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh,
                Rop rop);

// A colour picture src drawn over (dx, dy, dw, dh) of dst: smoothed when it shrinks (covered pixels averaged),
// as stretchBlt's SRCCOPY otherwise. Masks keep stretchBlt, whose AND keeps every painted pixel.
void stretchPicture(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src);

// A 1:1 transfer of w x h pixels.
void bitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, Rop rop);

} // namespace raster
