#pragma once
// Twips and pixels: hosts place controls in twips; where a fixed ratio is asked for it is 15 twips per pixel.
#include "platform/raster/Rounding.h"

#include <QRect>

namespace activex {

constexpr int kTwipsPerPixel = 15;

inline int twipsToPixels(double twips) { return raster::nearest(twips / kTwipsPerPixel); }
constexpr double pixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

// A rectangle of a window's design, given in twips, in pixels.
inline QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

} // namespace activex
