#pragma once
// Shared pixel geometry of the shape primitives: pen extents, span filling and exact inside tests in half pixels.
#include "platform/raster/Surface.h"

#include <cstdint>

namespace raster::pen {

__extension__ using Wide = __int128;

// Coordinates further out than this are clamped so that the exact arithmetic below cannot overflow.
constexpr int kCoordinateLimit = 1 << 24;
constexpr int kWidthLimit = 1 << 16;

inline int clampCoordinate(int v)
{
    return v < -kCoordinateLimit ? -kCoordinateLimit : (v > kCoordinateLimit ? kCoordinateLimit : v);
}
inline Point clampPoint(Point p)
{
    return {clampCoordinate(p.x), clampCoordinate(p.y)};
}
// The width a pen draws with: at least 1, at most kWidthLimit.
inline int effectiveWidth(int w)
{
    return w < 1 ? 1 : (w > kWidthLimit ? kWidthLimit : w);
}

// A pen of width w centred on a pixel covers offsets lo..hi from it (even widths reach one further up-left).
inline int lowOffset(int w)
{
    return -(w / 2);
}
inline int highOffset(int w)
{
    return (w - 1) / 2;
}

// Fills pixels [x0, x1] of row y (inclusive), clipped to the surface.
void fillSpan(Surface& s, int y, int x0, int x1, Pixel p);
// Fills [x0, x1] x [y0, y1] (inclusive), clipped to the surface.
void fillBlock(Surface& s, int x0, int y0, int x1, int y1, Pixel p);

// A one-pixel line from p to q by Bresenham's steps; the end pixel only when includeEnd.
void thinLine(Surface& s, Point p, Point q, Pixel colour, bool includeEnd);
// Every pixel whose centre lies within w/2 of the segment from p to q (a round dot when p == q).
void capsule(Surface& s, Point p, Point q, int w, Pixel colour);

// The ellipse inscribed in the pixel box [x0, x1] x [y0, y1] (inclusive): an outline ring of width w (the ring runs
// inside the box) in the pen colour, the inside in the fill colour when fill is set.
void ellipseRing(Surface& s, int x0, int y0, int x1, int y1, int w, Pixel penColour, const Pixel* fill);

} // namespace raster::pen
