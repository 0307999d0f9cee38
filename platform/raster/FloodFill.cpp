#include "platform/raster/FloodFill.h"

namespace raster {

long long floodFill(Surface&, int, int, OleColour) { return 0; }

} // namespace raster
