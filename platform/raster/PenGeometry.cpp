#include "platform/raster/PenGeometry.h"

#include <algorithm>
#include <cmath>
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

namespace {

// The set of pixels whose centre lies within w/2 of a segment, in half-pixel units.
class Capsule {
public:
    Capsule(Point p, Point q, int w)
        : shift_(w % 2), ax_(2LL * p.x + shift_), ay_(2LL * p.y + shift_), bx_(2LL * q.x + shift_),
          by_(2LL * q.y + shift_), vx_(bx_ - ax_), vy_(by_ - ay_),
          len2_(static_cast<Wide>(vx_) * vx_ + static_cast<Wide>(vy_) * vy_), r2_(static_cast<Wide>(w) * w)
    {
    }

    bool contains(int x, int y) const
    {
        const std::int64_t ux = 2LL * x + 1 - ax_;
        const std::int64_t uy = 2LL * y + 1 - ay_;
        const Wide dot = static_cast<Wide>(ux) * vx_ + static_cast<Wide>(uy) * vy_;
        if (len2_ == 0 || dot <= 0)
            return static_cast<Wide>(ux) * ux + static_cast<Wide>(uy) * uy <= r2_;
        if (dot >= len2_) {
            const std::int64_t wx = 2LL * x + 1 - bx_, wy = 2LL * y + 1 - by_;
            return static_cast<Wide>(wx) * wx + static_cast<Wide>(wy) * wy <= r2_;
        }
        const Wide cross = static_cast<Wide>(ux) * vy_ - static_cast<Wide>(uy) * vx_;
        return cross * cross <= r2_ * len2_;
    }

    // A pixel of row y nearest to the segment: where the segment crosses the row, else under the end nearest in y
    // (on the side of the other end, for pens centred on pixel corners).
    int nearestColumn(int y) const
    {
        const std::int64_t yc = 2LL * y + 1;
        if (vy_ != 0 && yc >= std::min(ay_, by_) && yc <= std::max(ay_, by_)) {
            const double x = static_cast<double>(ax_) + static_cast<double>(yc - ay_) * vx_ / vy_;
            return static_cast<int>(std::floor(x / 2));
        }
        const bool nearA = vy_ == 0 || std::llabs(yc - ay_) <= std::llabs(yc - by_);
        const std::int64_t ex = nearA ? ax_ : bx_;
        const std::int64_t towards = nearA ? vx_ : -vx_;
        if (shift_ == 1)
            return static_cast<int>((ex - 1) >> 1);
        return static_cast<int>(towards > 0 ? ex >> 1 : (ex >> 1) - 1);
    }

private:
    std::int64_t shift_, ax_, ay_, bx_, by_, vx_, vy_;
    Wide len2_, r2_;
};

} // namespace

void capsule(Surface& s, Point p, Point q, int w, Pixel colour)
{
    const Capsule shape(p, q, w);
    const int x0 = std::min(p.x, q.x) + lowOffset(w);
    const int x1 = std::max(p.x, q.x) + highOffset(w);
    const int y0 = std::max(std::min(p.y, q.y) + lowOffset(w), 0);
    const int y1 = std::min(std::max(p.y, q.y) + highOffset(w), s.height() - 1);
    // Each row meets the (convex) shape in one run: find a pixel inside, then both ends by halving.
    for (int y = y0; y <= y1; ++y) {
        const int guess = shape.nearestColumn(y);
        int seed = x0 - 1;
        for (int x : {guess, guess + 1, guess - 1})
            if (x >= x0 && x <= x1 && shape.contains(x, y)) {
                seed = x;
                break;
            }
        if (seed < x0)
            continue;
        int lo = x0, hi = seed; // the first inside pixel is in [lo, hi]
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (shape.contains(mid, y))
                hi = mid;
            else
                lo = mid + 1;
        }
        const int left = lo;
        lo = seed;
        hi = x1; // the last inside pixel is in [lo, hi]
        while (lo < hi) {
            const int mid = lo + (hi - lo + 1) / 2;
            if (shape.contains(mid, y))
                lo = mid;
            else
                hi = mid - 1;
        }
        fillSpan(s, y, left, lo, colour);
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

// The pixels of row y inside the ellipse: [left, right], empty when left > right. The inside pixels of a row are
// symmetric round the centre and contiguous, so the right end is found by halving.
struct RowSpan {
    int left;
    int right;
};

RowSpan rowSpan(const InscribedEllipse& e, int y, int x1)
{
    // The first pixel whose centre is at or right of the ellipse's centre.
    const std::int64_t first = e.cx2 >> 1; // rounds down for negative centres too
    if (e.empty || !e.contains(static_cast<int>(first), y))
        return {1, 0};
    std::int64_t lo = first; // inside
    std::int64_t hi = x1;    // the last candidate
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo + 1) / 2;
        if (e.contains(static_cast<int>(mid), y))
            lo = mid;
        else
            hi = mid - 1;
    }
    return {static_cast<int>(e.cx2 - 1 - lo), static_cast<int>(lo)};
}

void ellipseRing(Surface& s, int x0, int y0, int x1, int y1, int w, Pixel penColour, const Pixel* fill)
{
    const InscribedEllipse outer(x0, y0, x1, y1);
    const InscribedEllipse inner(x0 + w, y0 + w, x1 - w, y1 - w);
    for (int y = std::max(y0, 0); y <= std::min(y1, s.height() - 1); ++y) {
        const RowSpan out = rowSpan(outer, y, x1);
        if (out.left > out.right)
            continue;
        const RowSpan in = rowSpan(inner, y, x1 - w);
        if (in.left > in.right) {
            fillSpan(s, y, out.left, out.right, penColour);
            continue;
        }
        fillSpan(s, y, out.left, in.left - 1, penColour);
        fillSpan(s, y, in.right + 1, out.right, penColour);
        if (fill)
            fillSpan(s, y, in.left, in.right, *fill);
    }
}

} // namespace raster::pen
