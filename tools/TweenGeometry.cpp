/*
 * Computes the wizard's geometry as free functions that keep no state. arrange turns window,
 * thumbnail and picture sizes into a Layout, whose strip and slot sizes the caller passes on to
 * frameFromX, markerLeft and slotLeft. Selection rectangles hold edges, not sizes: rectStep splits
 * their change over the frames, thumbRectAt replays it for one frame, and outlineOf puts the edges
 * in order for drawing and hit tests. Divisors are kept at 1 or more, or replaced when not
 * positive, so empty input can't divide by zero.
 */
#include "tools/TweenGeometry.h"

#include "platform/raster/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace movalo::tween {

using raster::nearest;

Layout arrange(const LayoutInput& in)
{
    Layout out;
    const int count = std::max(1, in.frameCount);
    const int availW = nearest(in.innerWidth - 16.0);
    // The strip gets at most a quarter of the height below the toolbar, less 16 pixels.
    const int availH = nearest((in.innerHeight - in.toolbarHeight) / 4.0 - 16);
    const int totalW = std::max(1, nearest(double(count) * in.thumbWidth));
    const int thumbH = std::max(1, nearest(in.thumbHeight));

    int stripW = availW;
    // The product is a whole number before it is divided.
    int stripH = nearest(double(static_cast<std::int32_t>(std::int64_t(availW) * thumbH)) / totalW);
    // Width is tried first, then height. Ten 102 x 64 thumbnails in 1000 pixels need a height of
    // 63; if only 50 is available, the width shrinks to 1020 * 50 / 64, or 797.
    if (stripH > availH) {
        stripH = availH;
        stripW = nearest(double(totalW) * availH / thumbH);
    }
    stripW = std::max(1, stripW);
    stripH = std::max(1, stripH);
    const int stripLeft = nearest(in.innerWidth / 2.0 - stripW / 2.0);
    const int stripTop = nearest(in.toolbarHeight + 8.0);
    out.strip = QRect(stripLeft, stripTop, stripW, stripH);
    out.slotWidth = std::max(1, nearest(double(stripW) / count));
    out.slotHeight = stripH;
    // QRect::bottom() is the last row inside the strip, so 1 is added before the gap of 8.
    out.markerTop = out.strip.bottom() + 1 + 8;

    const int focusTop = out.markerTop + in.markerHeight + 8;
    out.focus = QRect(8, focusTop, std::max(1, in.innerWidth - 16), std::max(1, in.innerHeight - focusTop - 8));
    const int innerW = std::max(1, out.focus.width() - 2 * in.focusBorder);
    const int innerH = std::max(1, out.focus.height() - 2 * in.focusBorder);
    const int pw = std::max(1, in.pictureWidth);
    const int ph = std::max(1, in.pictureHeight);
    int fw = innerW;
    int fh = nearest(double(fw) * ph / pw);
    if (innerH < fh) {
        fh = innerH;
        fw = nearest(double(pw) * fh / ph);
    }
    fw = std::max(1, fw);
    fh = std::max(1, fh);
    // Relative to the inside of the focus frame's border, unlike strip and focus, which are in
    // window pixels.
    out.focusInner = QRect(nearest(innerW / 2.0 - fw / 2.0), nearest(innerH / 2.0 - fh / 2.0), fw, fh);

    // Takes the proportions of the fitted focus view and stays within one slot, so neighbouring
    // thumbnails don't overlap.
    out.thumbWidth = out.slotWidth;
    out.thumbHeight = nearest(double(fh) * out.thumbWidth / fw);
    if (out.thumbHeight > out.slotHeight) {
        out.thumbHeight = out.slotHeight;
        out.thumbWidth = nearest(double(fw) * out.thumbHeight / fh);
    }
    out.thumbWidth = std::max(1, out.thumbWidth);
    out.thumbHeight = std::max(1, out.thumbHeight);
    return out;
}

int frameFromX(int x, int slotWidth, int frameCount)
{
    // With slots of 40 pixels, x = 85 gives frame 2. Positions left of the strip give 0, those
    // past its end the last frame, and an empty run gives 0.
    const int f = static_cast<int>(std::floor(double(x) / std::max(1, slotWidth)));
    return std::clamp(f, 0, std::max(0, frameCount - 1));
}

int markerLeft(int stripLeft, int stripWidth, int frameCount, int frame, int slotWidth, int markerWidth)
{
    return nearest(stripLeft + double(stripWidth) / std::max(1, frameCount) * frame + slotWidth / 2.0 -
                   markerWidth / 2.0);
}

int slotLeft(int stripWidth, int frameCount, int frame)
{
    // Rounds after multiplying, so errors don't add up: 100 pixels for three frames give 0, 33 and
    // 67.
    return nearest(double(stripWidth) / std::max(1, frameCount) * frame);
}

tavx::SelectionRect rectStep(const tavx::SelectionRect& start, const tavx::SelectionRect& end, int startFrame,
                             int endFrame)
{
    // Only the distance counts, not which frame comes first, and equal frames count as one step.
    // An edge going from 50 to 150 over 4 frames moves 25 per frame.
    const double steps = std::max(1, std::abs(static_cast<std::int16_t>(endFrame - startFrame)));
    auto edge = [steps](std::int32_t a, std::int32_t b) { return nearest((double(b) - double(a)) / steps); };
    return {edge(start.Left, end.Left), edge(start.Top, end.Top), edge(start.Right, end.Right),
            edge(start.Bottom, end.Bottom)};
}

QRect outlineOf(const tavx::SelectionRect& r)
{
    const int l = std::min(r.Left, r.Right);
    const int t = std::min(r.Top, r.Bottom);
    return QRect(l, t, std::max(r.Left, r.Right) - l, std::max(r.Top, r.Bottom) - t);
}

bool isInsideSelection(const QRect& o, int x, int y)
{
    return o.x() < x && x < o.x() + o.width() && o.y() < y && y < o.y() + o.height();
}

std::array<QPoint, 4> grabHandlePlaces(const QRect& o, int w, int h, int viewW, int viewH)
{
    // The edge just past the outline, x + width; QRect::right() would be one less.
    const int right = o.x() + o.width();
    const int bottom = o.y() + o.height();
    const int xL = o.x() > w ? o.x() - w : 0;
    const int xR = viewW - w > right ? right : viewW - w;
    const int yT = o.y() > h ? o.y() - h : 0;
    const int yB = viewH - h > bottom ? bottom : viewH - h;
    return {QPoint(xL, yT), QPoint(xR, yT), QPoint(xL, yB), QPoint(xR, yB)};
}

tavx::SelectionRect followHandle(const QRect& o, int grab, int x, int y)
{
    const int right = o.x() + o.width();
    const int bottom = o.y() + o.height();
    // The corner opposite the handle stays fixed. Pulling past it gives Left > Right or Top >
    // Bottom, which outlineOf puts in order.
    switch (grab) {
    case 0:
        return {x, y, right, bottom};
    case 1:
        return {o.x(), y, x, bottom};
    case 2:
        return {x, o.y(), right, y};
    default:
        return {o.x(), o.y(), x, y};
    }
}

tavx::SelectionRect toPicturePixels(const tavx::SelectionRect& r, int pictureWidth, int focusWidth)
{
    // One factor serves both axes because arrange gives the focus view the picture's proportions.
    const float scale = float(pictureWidth) / float(std::max(1, focusWidth));
    auto edge = [scale](std::int32_t k) { return nearest(double(k) * double(scale)); };
    return {edge(r.Left), edge(r.Top), edge(r.Right), edge(r.Bottom)};
}

tavx::SelectionRect thumbRectAt(const tavx::SelectionRect& start, const tavx::SelectionRect& step, int k, float fx)
{
    // A scale of zero or less counts as 1. Start 50, step 25, k = 2 and fx = 4 give 25.
    const double f = fx > 0 ? double(fx) : 1.0;
    auto edge = [&](std::int32_t s, std::int32_t d) { return nearest((double(s) + double(d) * k) / f); };
    return {edge(start.Left, step.Left), edge(start.Top, step.Top), edge(start.Right, step.Right),
            edge(start.Bottom, step.Bottom)};
}

} // namespace movalo::tween
