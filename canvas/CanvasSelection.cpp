// The selection tool: its state machine, the outline with eight sizing handles, the preview of a move, and the
// move or resize of the selected area on both layers.
#include "canvas/CanvasInput.h"

#include "canvas/CanvasTavx.h"
#include "canvas/CanvasView.h"
#include "canvas/PieceStamp.h"

#include "platform/raster/Blit.h"
#include "platform/raster/Rounding.h"
#include "platform/raster/Shapes.h"

#include <QFrame>

#include <algorithm>
#include <cmath>

namespace tavx {

namespace {

// Takes a selection from press to release as a state machine: a press outside starts Drawing, one
// inside an Idle selection starts Dragging, one on a handle starts Sizing, and the release returns
// to Idle. The selection corners say where the pixels are now, the drag corners where they will
// go, all in view pixels. Moves of a drag or resize draw a preview on the view only;
// MoveSelectedArea changes the layers once, on release, and then makes the drag corners the
// selection. Corners may lie in either order until they are sorted for use.
SelectionRect NormaliseRect(QPoint p, QPoint q)
{
    return {std::min(p.x(), q.x()), std::min(p.y(), q.y()), std::max(p.x(), q.x()), std::max(p.y(), q.y())};
}

// Right and Bottom lie just outside the area, but QRect's two corners both belong to it, hence the
// minus one: 10 to 30 gives a width of 20.
QRect viewRect(const SelectionRect& r) { return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)); }

} // namespace

QString CanvasInput::SelectionStateName(State s)
{
    switch (s) {
    case None: return QStringLiteral("None");
    case Drawing: return QStringLiteral("Drawing");
    case Idle: return QStringLiteral("Idle");
    case Dragging: return QStringLiteral("Dragging");
    case Sizing: return QStringLiteral("Sizing");
    }
    return QString();
}

// Converts the edges, not the size, so areas that share an edge in the view share it in the
// picture. At 300 percent 10 to 20 becomes 3 to 7, four wide, though 10 / 3 rounds to 3.
raster::Rect CanvasInput::toPicture(const SelectionRect& r) const
{
    return {canvas_.ViewToPicture(r.Left), canvas_.ViewToPicture(r.Top), canvas_.ViewToPicture(r.Right),
            canvas_.ViewToPicture(r.Bottom)};
}

// Reads the selection corners, so during a drag it still gives the old place. After dropSelection
// it gives, at 100 percent, an empty rectangle at -1, -1.
SelectionRect CanvasInput::GetSelectionRect() const
{
    const raster::Rect r = toPicture(NormaliseRect(selectionStart_, selectionEnd_));
    return {r.left, r.top, r.right, r.bottom};
}

void CanvasInput::setOutline(const QRectF& r, bool visible)
{
    // The exact rectangle is kept for hit tests and handle positions; only the widget's geometry
    // is rounded.
    outline_ = r;
    shpSelection_->setGeometry(raster::nearest(r.x()), raster::nearest(r.y()), raster::nearest(r.width()),
                               raster::nearest(r.height()));
    shpSelection_->setVisible(visible);
    if (visible)
        shpSelection_->raise();
}

void CanvasInput::setOutlineFrom(QPoint a, QPoint b)
{
    setOutline(QRectF(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()),
                      std::abs(a.y() - b.y())),
               true);
}

// Hides or shows what belongs to the state, then tells the host. ShowSelectionHandles reads
// outline_, so the outline must be set before a change to Idle.
void CanvasInput::SetSelectionState(State s)
{
    state_ = s;
    switch (s) {
    case None:
        HideSelectionHandles();
        setOutline(QRectF(-1, -1, 0, 0), false);
        break;
    case Drawing:
        shpSelection_->show();
        HideSelectionHandles();
        break;
    case Idle:
        ShowSelectionHandles();
        break;
    // Dragging and Sizing leave the outline and floating_ alone, so a pasted piece can be moved or
    // resized repeatedly.
    default:
        break;
    }
    // A pasted piece floats only while its selection lasts.
    if (s == None || s == Drawing)
        floating_ = false;
    // A zero coordinate counts as not set, for each axis by itself: on a 640 x 480 picture 0, 100
    // becomes 320, 100.
    if (s == None || s == Idle) {
        const raster::Surface& fore = canvas_.layer(CanvasTavx::ForegroundLayer);
        if (pasteCentre_.x() == 0)
            pasteCentre_.setX(raster::nearest(fore.width() / 2.0));
        if (pasteCentre_.y() == 0)
            pasteCentre_.setY(raster::nearest(fore.height() / 2.0));
    }
    emitDebug(QStringLiteral("cp: %1: (%2, %3)").arg(SelectionStateName(s)).arg(pasteCentre_.x()).arg(pasteCentre_.y()));
    emit canvas_.propertyChanged(QStringLiteral("SelectionState"));
}

void CanvasInput::ShowSelectionHandles()
{
    // The handles lie outside the outline and touch it. With L 100, W 40 and a side of 17 the left
    // ones start at 83, the middle ones at 111.5 and the right ones at 140. An outline 10 wide
    // shrinks the side to 10.
    const double L = outline_.x(), T = outline_.y(), W = outline_.width(), H = outline_.height();
    const double s = W < kHandleSide ? W : (H < kHandleSide ? H : kHandleSide);
    const double left[kHandleCount] = {L - s, L + W / 2 - s / 2, L + W, L - s, L + W, L - s, L + W / 2 - s / 2, L + W};
    const double top[kHandleCount] = {T - s, T - s, T - s, T + H / 2 - s / 2, T + H / 2 - s / 2, T + H, T + H, T + H};
    const int side = raster::nearest(s);
    for (int i = 0; i < kHandleCount; ++i) {
        QWidget* tab = picTabs_[static_cast<std::size_t>(i)];
        tab->setGeometry(raster::nearest(left[i]), raster::nearest(top[i]), side, side);
        tab->show();
        tab->raise();
    }
}

void CanvasInput::HideSelectionHandles()
{
    for (QWidget* tab : picTabs_)
        tab->hide();
}

bool CanvasInput::HitTestSelection(int x, int y) const
{
    return outline_.x() <= x && x <= outline_.x() + outline_.width() && outline_.y() <= y &&
           y <= outline_.y() + outline_.height();
}

void CanvasInput::selectionDown(QPointF p)
{
    const QPoint v = viewPoint(p);
    if (state_ == Idle && HitTestSelection(v.x(), v.y())) {
        SetSelectionState(Dragging);
        // The drag starts from the present corners, so a release without a move has the same
        // source and target.
        dragStart_ = selectionStart_;
        dragEnd_ = selectionEnd_;
        return;
    }
    // While a drag, a resize or a new outline is under way a further press, such as a second
    // button, is ignored.
    if (state_ != None && state_ != Idle)
        return;
    // Starting a new outline also ends the old selection: its handles go, and a floating piece
    // stays where it is drawn.
    SetSelectionState(Drawing);
    selectionStart_ = selectionEnd_ = v;
    setOutline(QRectF(p.x(), p.y(), 0, 0), true);
}

void CanvasInput::handleMouseDown(int Index)
{
    sizingHandle_ = static_cast<short>(Index);
    SetSelectionState(Sizing);
    const double L = outline_.x(), T = outline_.y(), R = L + outline_.width(), B = T + outline_.height();
    const QPoint topLeft(raster::nearest(L), raster::nearest(T));
    const QPoint topRight(raster::nearest(R), raster::nearest(T));
    const QPoint bottomLeft(raster::nearest(L), raster::nearest(B));
    const QPoint bottomRight(raster::nearest(R), raster::nearest(B));
    // The start becomes the corner that stays fixed and the end the one that follows the mouse.
    // Handle 2, at the top right, fixes the bottom left. Edge handles use a corner as well, and
    // selectionMove then changes only one of its coordinates.
    switch (Index) {
    case 0: case 1: case 3: selectionStart_ = bottomRight; selectionEnd_ = topLeft; break;
    case 2: selectionStart_ = bottomLeft; selectionEnd_ = topRight; break;
    case 5: selectionStart_ = topRight; selectionEnd_ = bottomLeft; break;
    default: selectionStart_ = topLeft; selectionEnd_ = bottomRight; break;
    }
    sourceRect_ = NormaliseRect(selectionStart_, selectionEnd_);
    dragStart_ = selectionStart_;
    dragEnd_ = selectionEnd_;
    // Without the grab the handle itself would receive the moves; endMouseAction releases it.
    view_->grabMouse();
}

void CanvasInput::selectionMove(QPointF p)
{
    const QPoint v = viewPoint(p);
    switch (state_) {
    case Drawing:
        restoreView();
        selectionEnd_ = v;
        setOutlineFrom(selectionStart_, selectionEnd_);
        break;
    case Dragging: {
        const double w = outline_.width(), h = outline_.height();
        // The outline is centred on the pointer: 40 x 20 with the mouse at 100, 50 runs from 80,
        // 40 to 120, 60. Only the drag corners follow; the selection corners keep the source for
        // the release.
        setOutline(QRectF(p.x() - w / 2, p.y() - h / 2, w, h), true);
        dragStart_ = QPoint(raster::nearest(outline_.x()), raster::nearest(outline_.y()));
        dragEnd_ = QPoint(raster::nearest(outline_.x() + w), raster::nearest(outline_.y() + h));
        DrawSelectionPreview();
        ShowSelectionHandles();
        break;
    }
    case Sizing: {
        // The top and bottom handles change the height alone, the left and right ones the width
        // alone, and the corner handles both.
        if (sizingHandle_ == 1 || sizingHandle_ == 6)
            dragEnd_.setY(v.y());
        else if (sizingHandle_ == 3 || sizingHandle_ == 4)
            dragEnd_.setX(v.x());
        else
            dragEnd_ = v;
        // Pulling a handle past the fixed corner swaps the edges: with the fixed side at 50 and
        // the mouse at 30 the target runs from 30 to 50, so its width never turns negative.
        targetRect_ = NormaliseRect(dragStart_, dragEnd_);
        setOutline(QRectF(targetRect_.Left, targetRect_.Top, targetRect_.Right - targetRect_.Left,
                          targetRect_.Bottom - targetRect_.Top),
                   true);
        DrawSelectionPreview();
        ShowSelectionHandles();
        break;
    }
    default:
        break;
    }
}

void CanvasInput::selectionUp()
{
    emitDebug(QStringLiteral("Mousing up with selection, anyone?  what's the state? (%1)").arg(SelectionStateName(state_)));
    switch (state_) {
    case Drawing:
        setOutlineFrom(selectionStart_, selectionEnd_);
        ShowSelectionHandles();
        SetSelectionState(Idle);
        break;
    case Dragging: {
        emitDebug(QStringLiteral("Am I even mousing up on Drag mode?!"));
        const SelectionRect r = NormaliseRect(dragStart_, dragEnd_);
        setOutline(QRectF(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), false);
        MoveSelectedArea();
        selectionStart_ = QPoint(r.Left, r.Top);
        selectionEnd_ = QPoint(r.Right, r.Bottom);
        shpSelection_->show();
        ShowSelectionHandles();
        // The composition that follows replaces the preview, so no area is left for restoreView to
        // repair.
        previewArea_ = QRect();
        canvas_.UpdateCanvas();
        SetSelectionState(Idle);
        break;
    }
    case Sizing:
        setOutlineFrom(dragStart_, dragEnd_);
        ShowSelectionHandles();
        MoveSelectedArea();
        previewArea_ = QRect();
        canvas_.UpdateCanvas();
        SetSelectionState(Idle);
        break;
    default:
        break;
    }
}

// Moves or resizes the area on both layers, from the selection corners to the drag corners. If
// pieceFits refuses the target nothing is stamped: a plain selection is still cleared at its
// source, and a pasted piece is gone, with what it covered put back.
void CanvasInput::MoveSelectedArea()
{
    sourceRect_ = NormaliseRect(selectionStart_, selectionEnd_);
    targetRect_ = NormaliseRect(dragStart_, dragEnd_);
    const raster::Rect S = toPicture(sourceRect_);
    const raster::Rect T = toPicture(targetRect_);
    raster::Surface& mask = canvas_.layer(CanvasTavx::MaskLayer);
    raster::Surface& fore = canvas_.layer(CanvasTavx::ForegroundLayer);
    const bool hasTarget = pieceFits(T);
    if (floating_) {
        // The pasted piece moves alone: what it covered comes back, and what it will cover is kept.
        putBackUnderFloat();
        // The old place must be restored before the new one is lifted. The two may overlap, and
        // lifting first would keep part of the piece itself as the picture beneath it.
        floating_ = hasTarget;
        if (hasTarget) {
            floatAt_ = T;
            liftPiece(mask, fore, T, underColours_, underMask_, T.width(), T.height());
            // The stamp comes from the held copy, which is not rewritten here, so shrinking a
            // piece from 100 to 10 and enlarging it again starts from the full pixels.
            stampPiece(mask, fore, floatColours_, floatMask_, T);
        }
        selectionStart_ = dragStart_;
        selectionEnd_ = dragEnd_;
        return;
    }
    // The lift comes before the white fill, which would otherwise wipe out the pixels to be moved.
    // It is given the target's size, so a 10 x 10 area sent to 20 x 10 is lifted as 20 x 10.
    if (hasTarget)
        liftPiece(mask, fore, S, picSelection_, picSelectionMask_, T.width(), T.height());
    // White on both layers means unpainted, so the background shows through where the area was.
    raster::fillRect(mask, S, raster::kWhite);
    raster::fillRect(fore, S, raster::kWhite);
    if (hasTarget)
        stampPiece(mask, fore, picSelection_, picSelectionMask_, T);
    // The new place becomes the source of the next drag.
    selectionStart_ = dragStart_;
    selectionEnd_ = dragEnd_;
}

// Draws on the live view only and leaves both layers as they are, so each mouse move can start
// again from the same source.
void CanvasInput::DrawSelectionPreview()
{
    sourceRect_ = NormaliseRect(selectionStart_, selectionEnd_);
    targetRect_ = NormaliseRect(dragStart_, dragEnd_);
    const raster::Rect S = toPicture(sourceRect_);
    // Takes away the preview of the previous move; without it the piece would leave a trail.
    restoreView();
    raster::Surface& view = view_->live();
    using raster::Rop;
    const SelectionRect& src = sourceRect_;
    const SelectionRect& dst = targetRect_;
    // Covers the source with background, so that it looks already moved away.
    raster::stretchBlt(view, src.Left, src.Top, src.Right - src.Left, src.Bottom - src.Top,
                       canvas_.layer(CanvasTavx::BackgroundLayer), S.left, S.top, S.width(), S.height(), Rop::SrcCopy);
    // A masked picture onto an area of the view, its unpainted pixels transparent.
    const auto showMasked = [&view](const SelectionRect& area, const raster::Surface& mask,
                                    const raster::Surface& colours, const raster::Rect& from) {
        // MergePaint ORs the view with the inverted mask: black mask pixels turn the view white,
        // white ones leave it. The AND that follows puts the colours on the white and keeps the
        // view where the colours are white. For a view value of 0x40, a black mask and colour 0x80
        // give 0xFF, then 0x80; a white mask and white colour leave 0x40. The order cannot be
        // swapped.
        raster::stretchBlt(view, area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top, mask, from.left,
                           from.top, from.width(), from.height(), Rop::MergePaint);
        raster::stretchBlt(view, area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top, colours,
                           from.left, from.top, from.width(), from.height(), Rop::SrcAnd);
    };
    if (floating_) {
        // What the pasted piece covers shows where it leaves, the piece alone at its new place.
        showMasked(src, underMask_, underColours_, {0, 0, underMask_.width(), underMask_.height()});
        showMasked(dst, floatMask_, floatColours_, {0, 0, floatMask_.width(), floatMask_.height()});
    } else {
        // The piece shows at its new place.
        showMasked(dst, canvas_.layer(CanvasTavx::MaskLayer), canvas_.layer(CanvasTavx::ForegroundLayer), S);
    }
    // Both the emptied source and the new place were drawn on, so the area to restore has to hold
    // both.
    touchView(viewRect(src).united(viewRect(dst)));
}

// The corners are turned into view pixels: at 200 percent 10, 10 to 30, 20 becomes 20, 20 to 60,
// 40. Going to Idle keeps floating_, so a piece floated before this call can still be moved alone.
void CanvasInput::PlaceSelection(QPoint topLeft, QPoint bottomRight)
{
    selectionStart_ = QPoint(canvas_.PictureToView(topLeft.x()), canvas_.PictureToView(topLeft.y()));
    selectionEnd_ = QPoint(canvas_.PictureToView(bottomRight.x()), canvas_.PictureToView(bottomRight.y()));
    setOutlineFrom(selectionStart_, selectionEnd_);
    ShowSelectionHandles();
    SetSelectionState(Idle);
}

} // namespace tavx
