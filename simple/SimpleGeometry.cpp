/*
 * Turns plain numbers into layout values, button positions, pen places, playback speed and key
 * commands without touching a window. The functions share no changing state and need no order of
 * calls; packToolButtons alone changes its argument in place. Where a number cannot be used, an
 * empty optional comes back, which tells the caller to leave the old value as it is.
 */
#include "simple/SimpleGeometry.h"

#include "platform/raster/Rounding.h"

#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <limits>

namespace movalo::simple {

namespace {
// The sign is tested before rounding, so -0.4 is refused and not rounded to 0; 0 itself is
// accepted.
std::optional<int> size(double v)
{
    if (v < 0)
        return std::nullopt;
    return raster::nearest(v);
}
} // namespace

LayoutResult layoutRules(const LayoutInput& in)
{
    LayoutResult r;
    r.exitLeft = in.W - 790;
    r.containerWidth = size(in.W - 250);
    r.containerHeight = size(in.H - 1100);
    // A refused size falls back to the one in place: W = 200 gives -50, so CW stays the present
    // container width. With W = 10000, CW is 9750, lastFrameLeft 9150 and nextFrameLeft 8650.
    const int CW = r.containerWidth.value_or(in.container.width());
    const int CH = r.containerHeight.value_or(in.container.height());
    r.playLeft = in.W / 2.0 - in.playWidth / 2.0;
    r.lineWidth = size(CW - 50);
    r.stripWidth = size(CW - 2220);
    r.lastFrameLeft = CW - 600;
    r.nextFrameLeft = r.lastFrameLeft - 500;
    r.canvasWidth = size(CW - 1500);
    r.canvasHeight = size(CH - 2350);
    r.coverWidth = size(in.W - 250);
    r.coverHeight = size(in.H - 1100);
    r.playPictureWidth = r.canvasWidth.value_or(in.canvas.width());
    r.playPictureHeight = r.canvasHeight.value_or(in.canvas.height());
    const int coverW = r.coverWidth.value_or(in.cover.width());
    const int coverH = r.coverHeight.value_or(in.cover.height());
    r.playPictureLeft = coverW / 2.0 - r.playPictureWidth / 2.0;
    r.playPictureTop = coverH / 2.0 - r.playPictureHeight / 2.0;
    r.stringLeft = in.W - 790;
    r.handleLeft = in.W - 990;
    r.hidyLeft = in.firstFrameLeft;
    r.hidyTop = in.firstFrameTop;
    r.hidyWidth = size(r.lastFrameLeft + in.lastFrameWidth - in.firstFrameLeft);
    r.hidyHeight = size(in.firstFrameHeight);
    return r;
}

void packToolButtons(std::vector<ButtonSlot>& row)
{
    if (row.empty())
        return;
    // Packing starts at button 0's left even when that button is hidden.
    int x = row.front().left;
    for (ButtonSlot& b : row) {
        if (!b.visible)
            continue;
        b.left = x;
        x += raster::nearest(b.width);
    }
}

PenKind penKind(int index)
{
    if (index >= 1 && index <= 12)
        return PenKind::Thick;
    if (index >= 13 && index <= 17)
        return PenKind::Thin;
    if (index == kRubber)
        return PenKind::Rubber;
    return PenKind::Unknown;
}

const Pen* findPen(int index)
{
    for (const Pen& p : kPens)
        if (p.index == index)
            return &p;
    return nullptr;
}

PenBox arrangePenBox(int tip1Top, int boxTop, const std::array<int, 18>& heights)
{
    PenBox b;
    b.tops[1] = tip1Top;
    // With tip 1 at 100 and heights of 200, tip 2 lands at 300, tip 12 at 2300, and the box is
    // 2500 high. The thin tips are counted from boxTop and start where the box ends.
    for (int i = 2; i <= 12; ++i)
        b.tops[i] = tip1Top + (i - 1) * heights[i];
    b.boxHeight = b.tops[12] + heights[12];
    for (int i = 13; i <= 17; ++i)
        b.tops[i] = boxTop + b.boxHeight + (i - 13) * heights[13];
    return b;
}

int pictureSize(QSize screenPixels)
{
    return screenPixels == QSize(800, 600) ? 1 : 0;
}

Speed speedFor(std::int64_t min, std::int64_t max, std::int64_t value)
{
    Speed s;
    // A higher value gives a shorter interval: between 0 and 100, value 80 gives 200 ms, and value
    // 100 gives 0, which is raised to 1.
    std::int64_t interval = (max - min - value) * 10;
    if (interval == 0)
        interval = 1;
    // The timer refuses a negative interval (and one it cannot hold); the old one stays.
    if (interval > 0 && interval <= std::numeric_limits<int>::max())
        s.intervalMs = static_cast<int>(interval);
    s.frameSpeed = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
    s.label = std::max(1, raster::nearest(static_cast<double>(value) / 10.0));
    return s;
}

KeyCommand keyReleaseCommand(int key, bool shift, bool ctrl, bool alt)
{
    const bool ctrlShift = ctrl && shift && !alt;
    // Ctrl+Alt without Shift is the one combination that keeps Delete from removing the frame.
    if (key == Qt::Key_Delete)
        return ctrl && alt && !shift ? KeyCommand::None : KeyCommand::DeleteFrame;
    if (ctrlShift && key == Qt::Key_O)
        return KeyCommand::Options;
    if (ctrlShift && key == Qt::Key_P)
        return KeyCommand::Print;
    if (ctrlShift && key == Qt::Key_D)
        return KeyCommand::OptionsDump;
    return KeyCommand::None;
}

} // namespace movalo::simple
