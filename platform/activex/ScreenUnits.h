#pragma once
// Twips and pixels at the screen's ratio (1440 / logical DPI per axis), overridable for tests.
#include <optional>

namespace activex {

constexpr double kTwipsPerInch = 1440.0;

// The screen's twips per pixel per axis, from the primary screen's logical DPI (15 without a screen).
double twipsPerPixelX();
double twipsPerPixelY();
// Fixes both ratios (tests); reset with clearTwipsPerPixelOverride().
void setTwipsPerPixelOverride(double x, double y);
void clearTwipsPerPixelOverride();

// Conversions at the screen ratio, rounded to the nearest whole pixel.
int screenTwipsToPixelsX(double twips);
int screenTwipsToPixelsY(double twips);
double screenPixelsToTwipsX(double pixels);
double screenPixelsToTwipsY(double pixels);

} // namespace activex
