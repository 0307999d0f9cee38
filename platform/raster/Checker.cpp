/*
 * Paints the checkerboard tile row by row, one square's width at a time.
 */
#include "platform/raster/Checker.h"

#include <algorithm>

namespace raster {

Surface checkerTile()
{
    Surface tile(kCheckerTileSize, kCheckerTileSize);
    const Pixel white = oleToPixel(kWhite);
    const Pixel grey = oleToPixel(kCheckerGrey);
    for (int y = 0; y < kCheckerTileSize; ++y) {
        Pixel* row = tile.scanLine(y);
        // The tile is exactly 20 squares wide, so the last run ends at the row's end.
        for (int x = 0; x < kCheckerTileSize; x += kCheckerSquareSize) {
            const bool light = ((x / kCheckerSquareSize) + (y / kCheckerSquareSize)) % 2 == 0;
            std::fill_n(row + x, kCheckerSquareSize, light ? white : grey);
        }
    }
    return tile;
}

} // namespace raster
