/*
 * Turns shape calls into the blocks, lines, capsules and rings of the pen geometry. Coordinates
 * for pen shapes are clamped first, then widened by lowOffset and highOffset, the pen's reach on
 * either side of a coordinate. The surface carries the state between calls: lineTo starts at the
 * pen position that an earlier dot, line or box left.
 */
#include "platform/raster/Shapes.h"

#include "platform/raster/PenGeometry.h"

#include <algorithm>

namespace raster {

namespace {

struct Corners {
    int left, top, right, bottom;
};

// Any two opposite corners give the same result: (9, 2) and (3, 7) become left 3, top 2, right 9,
// bottom 7.
Corners corners(Point p, Point q)
{
    p = pen::clampPoint(p);
    q = pen::clampPoint(q);
    return {std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
}

} // namespace

void dot(Surface& s, Point p)
{
    line(s, p, p);
}

void lineTo(Surface& s, Point p)
{
    line(s, s.penPosition(), p);
}

void line(Surface& s, Point p, Point q)
{
    const int w = pen::effectiveWidth(s.penWidth());
    const Pixel colour = oleToPixel(s.penColour());
    Point a = pen::clampPoint(p);
    Point b = pen::clampPoint(q);
    // The same pixels whichever way the line is drawn.
    if (b.x < a.x || (b.x == a.x && b.y < a.y))
        std::swap(a, b);
    if (w == 1)
        pen::thinLine(s, a, b, colour, true);
    else
        pen::capsule(s, a, b, w, colour);
    // The end as the caller gave it, neither clamped nor swapped, so that a following lineTo
    // continues from there.
    s.setPenPosition(q);
}

void box(Surface& s, Point p, Point q)
{
    const int w = pen::effectiveWidth(s.penWidth());
    const Corners c = corners(p, q);
    const int lo = pen::lowOffset(w);
    const int hi = pen::highOffset(w);
    // The inside goes first, one pixel in from the corners, and the outline then covers whatever
    // part of it a wide pen overlaps. Corners (2, 2) and (6, 5) fill columns 3 to 5 and rows 3 to
    // 4.
    if (s.fillStyle() == FillStyle::Solid)
        pen::fillBlock(s, c.left + 1, c.top + 1, c.right - 1, c.bottom - 1, oleToPixel(s.fillColour()));
    const Pixel colour = oleToPixel(s.penColour());
    // Top, bottom, left and right bars; each runs the pen's reach past the corners, which makes
    // the corners square.
    pen::fillBlock(s, c.left + lo, c.top + lo, c.right + hi, c.top + hi, colour);
    pen::fillBlock(s, c.left + lo, c.bottom + lo, c.right + hi, c.bottom + hi, colour);
    pen::fillBlock(s, c.left + lo, c.top + lo, c.left + hi, c.bottom + hi, colour);
    pen::fillBlock(s, c.right + lo, c.top + lo, c.right + hi, c.bottom + hi, colour);
    s.setPenPosition(q);
}

void filledBox(Surface& s, Point p, Point q)
{
    const int w = pen::effectiveWidth(s.penWidth());
    const Corners c = corners(p, q);
    // The same outer edges as box() has with the same pen width.
    pen::fillBlock(s, c.left + pen::lowOffset(w), c.top + pen::lowOffset(w), c.right + pen::highOffset(w),
                   c.bottom + pen::highOffset(w), oleToPixel(s.penColour()));
    s.setPenPosition(q);
}

void fillRect(Surface& s, Rect r, OleColour colour)
{
    if (r.isEmpty())
        return;
    // Rect leaves out its right and bottom edges while fillBlock includes them: [2, 6) fills 2 to
    // 5.
    pen::fillBlock(s, r.left, r.top, r.right - 1, r.bottom - 1, oleToPixel(colour));
}

void ellipse(Surface& s, Point p, Point q)
{
    const int w = pen::effectiveWidth(s.penWidth());
    const Corners c = corners(p, q);
    const int lo = pen::lowOffset(w);
    const int hi = pen::highOffset(w);
    const Pixel fill = oleToPixel(s.fillColour());
    // The pen is centred on the inscribed ellipse, as on the box's outline.
    pen::ellipseRing(s, c.left + lo, c.top + lo, c.right + hi, c.bottom + hi, w, oleToPixel(s.penColour()),
                     s.fillStyle() == FillStyle::Solid ? &fill : nullptr);
}

} // namespace raster
