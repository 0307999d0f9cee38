#pragma once
// The 48-colour palette shared by the colour picker and its custom colour dialog.
#include "platform/raster/OleColour.h"

#include <array>

namespace tavpim {

constexpr raster::OleColour kEmptySlotColour = raster::rgb(232, 232, 232);
constexpr int kPaletteSize = 48;

constexpr std::array<raster::OleColour, kPaletteSize> kPalette = {
    raster::rgb(64, 0, 0),      raster::rgb(128, 64, 64),   raster::rgb(64, 64, 0),     raster::rgb(0, 64, 0),
    raster::rgb(0, 0, 64),      raster::rgb(64, 0, 64),     raster::rgb(0, 64, 64),     raster::rgb(0, 0, 0),
    raster::rgb(128, 0, 0),     raster::rgb(128, 64, 0),    raster::rgb(128, 128, 0),   raster::rgb(0, 128, 0),
    raster::rgb(0, 0, 128),     raster::rgb(128, 0, 128),   raster::rgb(0, 128, 128),   raster::rgb(64, 64, 64),
    raster::rgb(192, 0, 0),     raster::rgb(192, 64, 0),    raster::rgb(192, 192, 0),   raster::rgb(0, 192, 0),
    raster::rgb(0, 0, 192),     raster::rgb(192, 0, 192),   raster::rgb(0, 192, 192),   raster::rgb(128, 128, 128),
    raster::rgb(255, 0, 0),     raster::rgb(255, 128, 0),   raster::rgb(255, 255, 0),   raster::rgb(0, 255, 0),
    raster::rgb(0, 0, 255),     raster::rgb(255, 0, 255),   raster::rgb(0, 255, 255),   raster::rgb(192, 192, 192),
    raster::rgb(255, 128, 128), raster::rgb(255, 192, 128), raster::rgb(255, 255, 128), raster::rgb(128, 255, 128),
    raster::rgb(128, 128, 255), raster::rgb(255, 128, 255), raster::rgb(128, 255, 255), raster::rgb(224, 224, 224),
    raster::rgb(255, 192, 192), raster::rgb(255, 224, 192), raster::rgb(255, 255, 192), raster::rgb(192, 255, 192),
    raster::rgb(192, 192, 255), raster::rgb(255, 192, 255), raster::rgb(192, 255, 255), raster::rgb(255, 255, 255),
};

// The colour a swatch gets when its grid is built; indices past the table are empty slots.
constexpr raster::OleColour PaletteColour(int index)
{
    return index >= 0 && index < kPaletteSize ? kPalette[static_cast<std::size_t>(index)] : kEmptySlotColour;
}

// The selection ring drawn behind the chosen swatch.
constexpr raster::OleColour kSelectionRingColour = raster::rgb(192, 0, 192);
constexpr int kSelectionRingWidth = 5;

} // namespace tavpim
