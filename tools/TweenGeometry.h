#pragma once
// The in-betweening wizard's arithmetic: its layout, the frame under the pointer, the rectangles and their steps,
// and the conversion between focus-view, thumbnail and picture pixels.
#include "canvas/CanvasTypes.h"

#include <QPoint>
#include <QRect>

#include <array>

namespace movalo::tween {

struct LayoutInput {
    int innerWidth = 0;
    int innerHeight = 0;
    int toolbarHeight = 0;
    int frameCount = 1;
    // The editor's thumbnail: its proportions are those of one slot.
    int thumbWidth = 102;
    int thumbHeight = 64;
    int markerHeight = 0;
    int focusBorder = 0; // the focus frame's border on each side
    int pictureWidth = 1;
    int pictureHeight = 1;
};

struct Layout {
    QRect strip;      // window pixels
    int markerTop = 0;
    QRect focus;      // window pixels
    QRect focusInner; // inside the focus frame's contents
    int slotWidth = 1;
    int slotHeight = 1;
    int thumbWidth = 1;
    int thumbHeight = 1;
};

// The wizard's layout; slot and thumbnail sizes are at least 1 whatever the window and frame count.
Layout arrange(const LayoutInput& in);

// The frame whose slot holds strip pixel x, kept within 0..frameCount - 1.
int frameFromX(int x, int slotWidth, int frameCount);

// Left edge of a marker of width markerWidth centred under the slot of frame.
int markerLeft(int stripLeft, int stripWidth, int frameCount, int frame, int slotWidth, int markerWidth);
// Left edge of the slot of frame as the chosen-frame outline places it.
int slotLeft(int stripWidth, int frameCount, int frame);

// Each edge's change from one frame to the next over |endFrame - startFrame| frames (at least 1).
tavx::SelectionRect rectStep(const tavx::SelectionRect& start, const tavx::SelectionRect& end, int startFrame,
                             int endFrame);

// The outline of a rectangle whose corners may come in any order.
QRect outlineOf(const tavx::SelectionRect& r);
// True strictly inside the outline.
bool isInsideSelection(const QRect& outline, int x, int y);
// The four corner handles (top-left, top-right, bottom-left, bottom-right) of handleW x handleH just outside the
// outline's corners, pushed inside a view of viewW x viewH at its edges.
std::array<QPoint, 4> grabHandlePlaces(const QRect& outline, int handleW, int handleH, int viewW, int viewH);
// The rectangle while handle grab (0 top-left .. 3 bottom-right) follows the pointer to (x, y), unnormalised.
tavx::SelectionRect followHandle(const QRect& outline, int grab, int x, int y);

// Focus-view pixels to picture pixels: one single-precision factor for both axes.
tavx::SelectionRect toPicturePixels(const tavx::SelectionRect& r, int pictureWidth, int focusWidth);
// The rectangle of the k-th frame after the start, in thumbnail pixels: (start + k x step) / fx.
tavx::SelectionRect thumbRectAt(const tavx::SelectionRect& start, const tavx::SelectionRect& step, int k, float fx);

} // namespace movalo::tween
