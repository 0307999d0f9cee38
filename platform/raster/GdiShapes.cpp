/*
 * Draws lines, rounded rectangles, circles and bevelled edges straight into a surface's pixels.
 * The first three take pen width and colours from the surface, so callers set those beforehand;
 * edges get their colours as an argument. Colours pass through oleToPixel, which does not resolve
 * system colours, so they must be plain RGB by then. Pixels outside the surface are skipped, by
 * the pen helpers or, in roundRect, by the loop bounds.
 */
#include "platform/raster/GdiShapes.h"

#include "platform/raster/PenGeometry.h"

#include <algorithm>

namespace raster {

void gdiLineTo(Surface& s, Point p)
{
    gdiLine(s, s.penPosition(), p);
}

// With width 1, the end pixel a line leaves out is painted as the start of the next one in a
// chain, and a line from a point to itself paints nothing. Wider pens go through capsule, whose
// round ends cover both points, so p == q gives a dot.
void gdiLine(Surface& s, Point p, Point q)
{
    const int w = pen::effectiveWidth(s.penWidth());
    const Point a = pen::clampPoint(p);
    const Point b = pen::clampPoint(q);
    if (w == 1)
        pen::thinLine(s, a, b, oleToPixel(s.penColour()), false);
    else
        pen::capsule(s, a, b, w, oleToPixel(s.penColour()));
    // Stored as given, not clamped, so the next gdiLineTo starts from the caller's own point.
    s.setPenPosition(q);
}

namespace {

// Inside test of a rectangle [x0, x1] x [y0, y1] (inclusive) whose corners are quarters of an ellipse of
// cw x ch pixels.
struct RoundedBox {
    int x0, y0, x1, y1, cw, ch;

    bool contains(int x, int y) const
    {
        if (x < x0 || x > x1 || y < y0 || y > y1)
            return false;
        // The inner box's corner size is reduced by twice the pen width and can drop to zero or
        // below; its corners are then square.
        if (cw <= 0 || ch <= 0)
            return true;
        // Half-pixel units: pixel centres at 2x+1; the corner ellipse has its centre cw/2, ch/2 inside the corner.
        const std::int64_t px = 2LL * x + 1;
        const std::int64_t py = 2LL * y + 1;
        const std::int64_t left = 2LL * x0 + cw, right = 2LL * (x1 + 1) - cw;
        const std::int64_t top = 2LL * y0 + ch, bottom = 2LL * (y1 + 1) - ch;
        // Signed distance beyond the straight part, zero between left and right. With x0 = 0, x1 =
        // 9 and cw = 4, left is 4 and right 16: pixel 0 (px 1) gives -3, pixel 2 (px 5) gives 0.
        const std::int64_t ex = px < left ? px - left : (px > right ? px - right : 0);
        const std::int64_t ey = py < top ? py - top : (py > bottom ? py - bottom : 0);
        if (ex == 0 || ey == 0)
            return true;
        const pen::Wide aa = static_cast<pen::Wide>(cw) * cw;
        const pen::Wide bb = static_cast<pen::Wide>(ch) * ch;
        // The ellipse equation multiplied out to stay in whole numbers. For cw = ch = 4 the corner
        // pixel gives 9 * 16 + 9 * 16 = 288, above 256 and so outside; the pixel beside it gives
        // 16 + 144 = 160, inside.
        return static_cast<pen::Wide>(ex) * ex * bb + static_cast<pen::Wide>(ey) * ey * aa <= aa * bb;
    }
};

} // namespace

void roundRect(Surface& s, Rect r, int cornerWidth, int cornerHeight)
{
    if (r.isEmpty())
        return;
    const int w = pen::effectiveWidth(s.penWidth());
    // Capped at the box size so that opposite corner ellipses may meet but not overlap, which
    // keeps left <= right in RoundedBox.
    const int cw = std::min(std::max(cornerWidth, 0), r.width());
    const int ch = std::min(std::max(cornerHeight, 0), r.height());
    const RoundedBox outer{r.left, r.top, r.right - 1, r.bottom - 1, cw, ch};
    // The outline lies wholly within r. When the pen is too thick for the box, inner contains no
    // pixel and the whole shape takes the pen colour.
    const RoundedBox inner{r.left + w, r.top + w, r.right - 1 - w, r.bottom - 1 - w, cw - 2 * w, ch - 2 * w};
    const Pixel penColour = oleToPixel(s.penColour());
    const Pixel fillColour = oleToPixel(s.fillColour());
    const bool solid = s.fillStyle() == FillStyle::Solid;
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, s.height()); ++y) {
        Pixel* row = s.scanLine(y);
        for (int x = std::max(r.left, 0); x < std::min(r.right, s.width()); ++x) {
            if (inner.contains(x, y)) {
                if (solid)
                    row[x] = fillColour;
            } else if (outer.contains(x, y)) {
                row[x] = penColour;
            }
        }
    }
}

void circle(Surface& s, Point centre, int radius)
{
    if (radius < 0)
        return;
    const int w = pen::effectiveWidth(s.penWidth());
    const Point c = pen::clampPoint(centre);
    // Centre and radius are both limited so that the sums below stay within int. Radius 5 with pen
    // 3 gives a box from -6 to +6 round the centre and a ring over offsets 4 to 6.
    const int r = std::min(radius, pen::kCoordinateLimit);
    const Pixel fill = oleToPixel(s.fillColour());
    // The pen is centred on the circle: half its width outside, half inside.
    pen::ellipseRing(s, c.x - r + pen::lowOffset(w), c.y - r + pen::lowOffset(w), c.x + r + pen::highOffset(w),
                     c.y + r + pen::highOffset(w), w, oleToPixel(s.penColour()),
                     s.fillStyle() == FillStyle::Solid ? &fill : nullptr);
}

void drawEdge(Surface& s, Rect r, unsigned edge, unsigned sides, const EdgeColours& colours)
{
    // One ring: top and left in one colour, then bottom and right in the other (they take the shared corners).
    auto ring = [&](Rect at, OleColour topLeft, OleColour bottomRight) {
        if (at.isEmpty())
            return;
        const Pixel tl = oleToPixel(topLeft);
        const Pixel br = oleToPixel(bottomRight);
        if (sides & BF_TOP)
            pen::fillSpan(s, at.top, at.left, at.right - 1, tl);
        if (sides & BF_LEFT)
            pen::fillBlock(s, at.left, at.top, at.left, at.bottom - 1, tl);
        if (sides & BF_BOTTOM)
            pen::fillSpan(s, at.bottom - 1, at.left, at.right - 1, br);
        if (sides & BF_RIGHT)
            pen::fillBlock(s, at.right - 1, at.top, at.right - 1, at.bottom - 1, br);
    };
    // If both the raised and the sunken bit of a ring are set, raised wins.
    if (edge & BDR_RAISEDOUTER)
        ring(r, colours.light, colours.darkShadow);
    else if (edge & BDR_SUNKENOUTER)
        ring(r, colours.shadow, colours.highlight);
    const Rect inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    if (edge & BDR_RAISEDINNER)
        ring(inner, colours.highlight, colours.shadow);
    else if (edge & BDR_SUNKENINNER)
        ring(inner, colours.darkShadow, colours.light);
}

} // namespace raster
