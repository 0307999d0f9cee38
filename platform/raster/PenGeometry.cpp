#include "platform/raster/PenGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace raster::pen {

void fillSpan(Surface& s, int y, int x0, int x1, Pixel p)
{
    if (y < 0 || y >= s.height())
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, s.width() - 1);
    if (x0 <= x1)
        std::fill(s.scanLine(y) + x0, s.scanLine(y) + x1 + 1, p);
}

void fillBlock(Surface& s, int x0, int y0, int x1, int y1, Pixel p)
{
    for (int y = std::max(y0, 0); y <= std::min(y1, s.height() - 1); ++y)
        fillSpan(s, y, x0, x1, p);
}

void thinLine(Surface& s, Point p, Point q, Pixel colour, bool includeEnd)
{
    const std::int64_t dx = std::llabs(static_cast<std::int64_t>(q.x) - p.x);
    const std::int64_t dy = -std::llabs(static_cast<std::int64_t>(q.y) - p.y);
    const int stepX = p.x < q.x ? 1 : -1;
    const int stepY = p.y < q.y ? 1 : -1;
    std::int64_t err = dx + dy;
    int x = p.x;
    int y = p.y;
    for (;;) {
        const bool atEnd = x == q.x && y == q.y;
        if (atEnd && !includeEnd)
            return;
        if (s.contains(x, y))
            s.scanLine(y)[x] = colour;
        if (atEnd)
            return;
        const std::int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += stepX;
        }
        if (e2 <= dx) {
            err += dx;
            y += stepY;
        }
    }
}

void capsule(Surface& s, Point p, Point q, int w, Pixel colour)
{
    // Half-pixel units: pixel x has its centre at 2x+1; the pen's centre is there for odd widths and on the
    // pixel's top-left corner for even ones.
    const std::int64_t shift = w % 2;
    const std::int64_t ax = 2LL * p.x + shift, ay = 2LL * p.y + shift;
    const std::int64_t bx = 2LL * q.x + shift, by = 2LL * q.y + shift;
    const std::int64_t vx = bx - ax, vy = by - ay;
    const Wide len2 = static_cast<Wide>(vx) * vx + static_cast<Wide>(vy) * vy;
    const Wide r2 = static_cast<Wide>(w) * w;

    const int x0 = std::max(std::min(p.x, q.x) + lowOffset(w), 0);
    const int x1 = std::min(std::max(p.x, q.x) + highOffset(w), s.width() - 1);
    const int y0 = std::max(std::min(p.y, q.y) + lowOffset(w), 0);
    const int y1 = std::min(std::max(p.y, q.y) + highOffset(w), s.height() - 1);
    for (int y = y0; y <= y1; ++y) {
        Pixel* row = s.scanLine(y);
        const std::int64_t uy = 2LL * y + 1 - ay;
        for (int x = x0; x <= x1; ++x) {
            const std::int64_t ux = 2LL * x + 1 - ax;
            const Wide dot = static_cast<Wide>(ux) * vx + static_cast<Wide>(uy) * vy;
            bool inside;
            if (len2 == 0 || dot <= 0) {
                inside = static_cast<Wide>(ux) * ux + static_cast<Wide>(uy) * uy <= r2;
            } else if (dot >= len2) {
                const std::int64_t wx = 2LL * x + 1 - bx, wy = 2LL * y + 1 - by;
                inside = static_cast<Wide>(wx) * wx + static_cast<Wide>(wy) * wy <= r2;
            } else {
                const Wide cross = static_cast<Wide>(ux) * vy - static_cast<Wide>(uy) * vx;
                inside = cross * cross <= r2 * len2;
            }
            if (inside)
                row[x] = colour;
        }
    }
}

namespace {

// Whether the centre of pixel (x, y) lies inside the ellipse inscribed in the box [x0, x1] x [y0, y1].
struct InscribedEllipse {
    std::int64_t cx2, cy2; // centre, doubled
    std::int64_t a2, b2;   // full axes in half pixels (= box width and height, doubled / 2)
    bool empty;

    InscribedEllipse(int x0, int y0, int x1, int y1)
        : cx2(static_cast<std::int64_t>(x0) + x1 + 1), cy2(static_cast<std::int64_t>(y0) + y1 + 1),
          a2(static_cast<std::int64_t>(x1) - x0 + 1), b2(static_cast<std::int64_t>(y1) - y0 + 1),
          empty(x1 < x0 || y1 < y0)
    {
    }

    bool contains(int x, int y) const
    {
        if (empty)
            return false;
        const std::int64_t dx = 2LL * x + 1 - cx2;
        const std::int64_t dy = 2LL * y + 1 - cy2;
        const Wide aa = static_cast<Wide>(a2) * a2;
        const Wide bb = static_cast<Wide>(b2) * b2;
        return static_cast<Wide>(dx) * dx * bb + static_cast<Wide>(dy) * dy * aa <= aa * bb;
    }
};

} // namespace

void ellipseRing(Surface& s, int x0, int y0, int x1, int y1, int w, Pixel penColour, const Pixel* fill)
{
    const InscribedEllipse outer(x0, y0, x1, y1);
    const InscribedEllipse inner(x0 + w, y0 + w, x1 - w, y1 - w);
    for (int y = std::max(y0, 0); y <= std::min(y1, s.height() - 1); ++y) {
        Pixel* row = s.scanLine(y);
        for (int x = std::max(x0, 0); x <= std::min(x1, s.width() - 1); ++x) {
            if (inner.contains(x, y)) {
                if (fill)
                    row[x] = *fill;
            } else if (outer.contains(x, y)) {
                row[x] = penColour;
            }
        }
    }
}

} // namespace raster::pen
