#pragma once
// The checkerboard tile that shows a transparent background.
#include "platform/raster/Surface.h"

namespace raster {

constexpr int kCheckerTileSize = 480;
constexpr int kCheckerSquareSize = 24;
constexpr OleColour kCheckerGrey = rgb(247, 247, 247);

// 480 x 480, 24-pixel squares, white at the top-left, alternating with RGB(247, 247, 247).
Surface checkerTile();

} // namespace raster
