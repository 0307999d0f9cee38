/*
 * Turns plain numbers into layout positions, progress values and key commands, touching no widget
 * and keeping no state between calls. Results come back by value, except that the toolbar packing
 * rewrites the lefts in the caller's row. An empty optional means there is no usable value, and
 * the caller must handle that case.
 */
#include "editor/EditorGeometry.h"

#include "platform/raster/Rounding.h"

#include <cmath>
#include <limits>

#include <Qt>

namespace movalo::editor {

namespace {
std::optional<int> size(int v)
{
    return v >= 0 ? std::optional<int>(v) : std::nullopt;
}
} // namespace

ResizeResult resizeRules(const ResizeInput& in, int oldCaptureWidth, int oldCaptureHeight)
{
    ResizeResult r;
    r.exitLeft = in.W - 790;
    r.lancherLeft = in.W - 1570;
    r.optionsLeft = in.W - 3300;
    r.canvasWidth = size(in.W - in.sidePanelWidth - 200);
    r.canvasHeight = size(in.H - in.toolbarHeight - 2000);
    r.captureWidth = size(in.W + 500);
    r.captureHeight = size(in.H - in.toolbarHeight - 1500);
    // The panels centre on the size the container will really have. With H 2000 and a toolbar of
    // 855, the capture height would be -355, so it is left out and the old height is used here.
    const double cw = r.captureWidth.value_or(oldCaptureWidth);
    const double ch = r.captureHeight.value_or(oldCaptureHeight);
    r.captureInfoLeft = cw / 2 - in.captureInfoWidth / 2.0;
    r.capturePanelLeft = cw / 2 - in.capturePanelWidth / 2.0;
    r.capturePanelTop = ch / 2 - in.capturePanelHeight / 2.0;
    r.stripWidth = size(in.W - 2200 - in.cordRoom);
    r.lastFrameLeft = in.W - 600 - in.cordRoom;
    r.nextFrameLeft = r.lastFrameLeft - 500;
    r.lineWidth = size(in.W + 250);
    r.sidePanelLeft = 0;
    r.sidePanelHeight = size(in.H - in.toolbarHeight);
    r.toolbarWidth = size(in.W);
    return r;
}

std::optional<int> progressPercent(float current, float total)
{
    const double quotient = static_cast<double>(current) / (static_cast<double>(total) / 100.0);
    const float single = static_cast<float>(quotient);
    // A total of 0 divides to infinity or NaN and is caught here, before the floor and the cast.
    if (!std::isfinite(single))
        return std::nullopt;
    const double p = std::floor(static_cast<double>(single));
    // Casting a double outside the int range is undefined, so such values give no result.
    if (p > std::numeric_limits<int>::max() || p < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(p);
}

QString progressText(const QString& caption, int percent)
{
    const QString number = QString::number(percent);
    return caption.isEmpty() ? number : caption + QStringLiteral(": ") + number;
}

void arrangeToolButtons(std::vector<ToolbarSlot>& row, int toolbarWidth)
{
    if (row.empty())
        return;
    int x = row.front().left;
    int play = -1;
    for (int i = 0; i < static_cast<int>(row.size()); ++i) {
        ToolbarSlot& b = row[static_cast<std::size_t>(i)];
        if (!b.visible)
            continue;
        if (b.play)
            play = i;
        b.left = x;
        x += b.width;
    }
    if (play < 0)
        return;
    ToolbarSlot& p = row[static_cast<std::size_t>(play)];
    const int centre = raster::nearest(toolbarWidth / 2.0 - p.width / 2.0);
    // x minus Play's width is where the other visible buttons end once packed without it. If that
    // passes the centred left, the plain packing stays.
    if (x - p.width > centre)
        return;
    // With three buttons 100 wide from 0, Play second, and a toolbar of 1000, Play moves from 100
    // to 450 and the third button from 200 to 100.
    x = p.left;
    p.left = centre;
    for (std::size_t i = static_cast<std::size_t>(play) + 1; i < row.size(); ++i) {
        if (!row[i].visible)
            continue;
        row[i].left = x;
        x += row[i].width;
    }
}

KeyCommand keyReleaseCommand(int key, bool shift, bool ctrl, bool alt, bool selectionTool)
{
    const bool ctrlShift = ctrl && shift && !alt;
    switch (key) {
    case Qt::Key_O:
        return ctrlShift ? KeyCommand::Options : KeyCommand::None;
    case Qt::Key_Delete:
        // Ctrl+Alt+Delete is left alone; other modifiers with Delete still cut or remove.
        if (ctrl && alt && !shift)
            return KeyCommand::None;
        return selectionTool ? KeyCommand::Cut : KeyCommand::RemoveFrames;
    case Qt::Key_F4:
        return (alt && !ctrl && !shift) ? KeyCommand::Unload : KeyCommand::None;
    case Qt::Key_T:
        return ctrlShift ? KeyCommand::TweenTest : KeyCommand::None;
    case Qt::Key_N:
        return ctrlShift ? KeyCommand::NewAnimation : KeyCommand::None;
    case Qt::Key_F1:
        return KeyCommand::Help;
    default:
        return KeyCommand::None;
    }
}

} // namespace movalo::editor
