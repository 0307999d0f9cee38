#pragma once
// Exact-colour, 4-connected surface fill by scanline spans.
#include "platform/raster/Surface.h"

namespace raster {

// Fills every pixel of exactly the colour at (x, y) that is 4-connected to it. A start outside the surface, or a
// start already of the fill colour, does nothing. Returns the number of pixels filled.
long long floodFill(Surface& s, int x, int y, OleColour colour);

} // namespace raster
