#include "platform/raster/Checker.h"

namespace raster {

Surface checkerTile() { return Surface(kCheckerTileSize, kCheckerTileSize); }

} // namespace raster
