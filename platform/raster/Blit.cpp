#include "platform/raster/Blit.h"

namespace raster {

void stretchBlt(Surface&, int, int, int, int, const Surface&, int, int, int, int, Rop) {}

void bitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, Rop rop)
{
    stretchBlt(dst, dx, dy, w, h, src, sx, sy, w, h, rop);
}

} // namespace raster
