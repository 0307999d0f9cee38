#pragma once
// Twips and pixels: hosts place controls in twips; where a fixed ratio is asked for it is 15 twips per pixel.
#include "platform/raster/Rounding.h"

namespace activex {

constexpr int kTwipsPerPixel = 15;

inline int twipsToPixels(double twips) { return raster::nearest(twips / kTwipsPerPixel); }
constexpr double pixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

} // namespace activex
