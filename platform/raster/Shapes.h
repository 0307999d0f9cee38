#pragma once
// Aliased shapes drawn with a surface's pen and fill state; the geometry is the same on every surface.
#include "platform/raster/Surface.h"

namespace raster {

// A filled round dot of the pen width centred on p (width 1: one pixel); pen position := p.
void dot(Surface& s, Point p);
// A line of the pen width with round ends from the pen position to p, both ends drawn; pen position := p.
void lineTo(Surface& s, Point p);
// Likewise from p to q; pen position := q.
void line(Surface& s, Point p, Point q);
// Rectangle with corners p and q (any order, both included): pen outline, inside by fill style; pen position := q.
void box(Surface& s, Point p, Point q);
// Rectangle with corners p and q filled with the pen colour (the pen's width around it); pen position := q.
void filledBox(Surface& s, Point p, Point q);
// [left, right) x [top, bottom) in one colour, whatever the pen.
void fillRect(Surface& s, Rect r, OleColour colour);
// The ellipse inscribed in the rectangle with corners p and q (any order, both included): pen outline, inside by
// fill style. The pen position is left alone.
void ellipse(Surface& s, Point p, Point q);

} // namespace raster
