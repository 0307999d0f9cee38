// The drawing tools: freehand pens and eraser, line and shape tools with their preview, fill, spray, eye dropper
// and the text box. Every shape goes on the foreground in the drawing colour and then on the mask in black.
#include "canvas/CanvasInput.h"

#include "canvas/CanvasTavx.h"
#include "canvas/CanvasView.h"

#include "platform/activex/Random.h"
#include "platform/activex/SystemColours.h"
#include "platform/raster/Blit.h"
#include "platform/raster/FloodFill.h"
#include "platform/raster/Rounding.h"
#include "platform/raster/Shapes.h"

#include <QLineEdit>

#include <algorithm>
#include <cstdlib>

namespace tavx {

namespace {

// The view area a pen of width w can touch round the segment p-q.
QRect penArea(QPoint p, QPoint q, int w)
{
    // Half the width plus two pixels to spare for odd widths and rounding. A pen of 10 reaches 7,
    // so the segment (20,20)-(30,25) gives the area from (13,13) to (37,32), corners included.
    const int reach = w / 2 + 2;
    return QRect(QPoint(std::min(p.x(), q.x()) - reach, std::min(p.y(), q.y()) - reach),
                 QPoint(std::max(p.x(), q.x()) + reach, std::max(p.y(), q.y()) + reach));
}

raster::Point rp(QPoint p) { return {p.x(), p.y()}; }

bool isFreehand(DrawingTool_Constants t)
{
    // These tools draw on the layers while the mouse moves. The shape tools below only preview on
    // the view and reach the layers on release.
    return t == Tavx_Thick_Pen || t == Tavx_Thin_Pen || t == Tavx_Pencil_Tool || t == Tavx_Magic_Eraser;
}

bool isShape(DrawingTool_Constants t)
{
    return t == Tavx_Line_Tool || t == Tavx_Rectangle_Tool || t == Tavx_Hollow_Rectangle_Tool ||
           t == Tavx_Oval_Tool || t == Tavx_Hollow_Oval_Tool;
}

} // namespace

QPoint CanvasInput::viewPoint(QPointF p) const { return {raster::nearest(p.x()), raster::nearest(p.y())}; }

raster::Point CanvasInput::picturePoint(QPointF p) const
{
    // Rounds to a view pixel first, so that the layers and the view start from the same point.
    const QPoint v = viewPoint(p);
    return {canvas_.ViewToPicture(v.x()), canvas_.ViewToPicture(v.y())};
}

void CanvasInput::touchView(const QRect& viewArea)
{
    // Collects everything drawn since the last reset, which is exactly what restoreView has to put
    // back.
    previewArea_ = previewArea_.united(viewArea);
    view_->update(viewArea);
}

void CanvasInput::restoreView()
{
    const raster::Surface& retained = view_->retained();
    // Clipped because penArea can reach beyond the edges, for instance to negative coordinates
    // near the top left corner.
    const QRect area = previewArea_.intersected(QRect(0, 0, retained.width(), retained.height()));
    if (!area.isEmpty()) {
        raster::bitBlt(view_->live(), area.x(), area.y(), area.width(), area.height(), retained, area.x(), area.y(),
                       raster::Rop::SrcCopy);
        view_->update(area);
    }
    // The next preview starts with an empty area; otherwise the area would grow with every move.
    previewArea_ = QRect();
}

void CanvasInput::toolDown(QPointF p)
{
    const DrawingTool_Constants tool = canvas_.SelectedTool();
    raster::Surface& view = view_->live();
    raster::Surface& fore = canvas_.layer(CanvasTavx::ForegroundLayer);
    raster::Surface& mask = canvas_.layer(CanvasTavx::MaskLayer);
    const QPoint v = viewPoint(p);
    if (isFreehand(tool)) {
        const raster::Point at = picturePoint(p);
        // The first dot also places the pen on each surface: toolMove draws its lines from there.
        raster::dot(fore, at);
        raster::dot(mask, at);
        raster::dot(view, rp(v));
        previewArea_ = QRect();
        touchView(penArea(v, v, view.penWidth()));
    } else if (isShape(tool)) {
        // The layers stay untouched until toolUp, so a shape can follow the mouse without leaving
        // traces in the picture.
        selectionStart_ = selectionEnd_ = v;
        previewArea_ = QRect();
        raster::dot(view, rp(v));
        touchView(penArea(v, v, view.penWidth()));
    } else if (tool == Tavx_Spray_Tool) {
        SprayAt(picturePoint(p));
    } else if (tool == Tavx_Eye_Dropper_Tool) {
        const raster::Point at = picturePoint(p);
        // Reads the composite, so the colour reported includes the background and not just the
        // drawing.
        emit canvas_.ColourHovered(canvas_.layer(CanvasTavx::CompositeLayer).pixel(at.x, at.y));
    } else if (tool == Tavx_Text_Tool) {
        txtInput_->move(v);
        txtInput_->show();
        txtInput_->setFocus();
    }
}

void CanvasInput::toolMove(QPointF p)
{
    const DrawingTool_Constants tool = canvas_.SelectedTool();
    raster::Surface& view = view_->live();
    const QPoint v = viewPoint(p);
    if (isFreehand(tool)) {
        // Has to be read before lineTo moves the pen, as the repaint area needs both ends of the
        // segment.
        const raster::Point from = view.penPosition();
        raster::lineTo(view, rp(v));
        touchView(penArea(QPoint(from.x, from.y), v, view.penWidth()));
        const raster::Point at = picturePoint(p);
        raster::lineTo(canvas_.layer(CanvasTavx::ForegroundLayer), at);
        raster::lineTo(canvas_.layer(CanvasTavx::MaskLayer), at);
    } else if (isShape(tool)) {
        // Takes the previous preview off the view first; without this, each move would leave
        // another outline behind.
        restoreView();
        selectionEnd_ = v;
        drawShapePreview(selectionStart_, selectionEnd_);
    } else if (tool == Tavx_Spray_Tool) {
        SprayAt(picturePoint(p));
    } else if (tool == Tavx_Eye_Dropper_Tool) {
        const raster::Point at = picturePoint(p);
        emit canvas_.ColourHovered(canvas_.layer(CanvasTavx::CompositeLayer).pixel(at.x, at.y));
    } else if (tool == Tavx_Text_Tool && textDragging_) {
        // Centres the box on the pointer: a box of 100 x 20 with the pointer at (150, 80) moves to
        // (100, 70).
        txtInput_->move(raster::nearest(p.x() - txtInput_->width() / 2.0),
                        raster::nearest(p.y() - txtInput_->height() / 2.0));
    }
}

void CanvasInput::toolUp(QPointF p)
{
    const DrawingTool_Constants tool = canvas_.SelectedTool();
    if (isFreehand(tool) || tool == Tavx_Spray_Tool) {
        // The stroke is already in the layers, so the area is forgotten, not restored, and the
        // composite is brought up to date.
        previewArea_ = QRect();
        canvas_.UpdateCanvas();
    } else if (isShape(tool)) {
        selectionEnd_ = viewPoint(p);
        // Draws the shape for good, from the same start and end points the preview used.
        commitShape(selectionStart_, selectionEnd_);
        previewArea_ = QRect();
        canvas_.UpdateCanvas();
    } else if (tool == Tavx_Fill_Tool) {
        const raster::Point at = picturePoint(p);
        // Each layer is filled by its own content, from the same start point. Colour() may hold an
        // unresolved system colour, which has to be resolved before it can be drawn.
        FloodFill(canvas_.layer(CanvasTavx::ForegroundLayer), at, activex::resolveColour(canvas_.Colour()));
        FloodFill(canvas_.layer(CanvasTavx::MaskLayer), at, raster::kBlack);
        canvas_.UpdateCanvas();
    } else if (tool == Tavx_Eye_Dropper_Tool) {
        const raster::Point at = picturePoint(p);
        emit canvas_.ColourPicked(canvas_.layer(CanvasTavx::CompositeLayer).pixel(at.x, at.y));
    } else if (tool == Tavx_Text_Tool && textDragging_) {
        textDragging_ = false;
        // Releases the mouse only if this view holds it, so another widget's grab is left alone.
        if (QWidget::mouseGrabber() == view_)
            view_->releaseMouse();
    }
}

void CanvasInput::drawShapePreview(QPoint start, QPoint end)
{
    raster::Surface& view = view_->live();
    switch (canvas_.SelectedTool()) {
    case Tavx_Line_Tool: raster::line(view, rp(start), rp(end)); break;
    case Tavx_Rectangle_Tool: raster::filledBox(view, rp(start), rp(end)); break;
    case Tavx_Hollow_Rectangle_Tool: raster::box(view, rp(start), rp(end)); break;
    // Both oval tools end up here; the view's fill style decides whether the preview is filled.
    default: raster::ellipse(view, rp(start), rp(end)); break;
    }
    touchView(penArea(start, end, view.penWidth()));
}

void CanvasInput::commitShape(QPoint start, QPoint end)
{
    // Only the two corner points are converted from view to picture pixels. The shape is then
    // drawn anew at picture size, so its lines do not depend on the zoom.
    const raster::Point a{canvas_.ViewToPicture(start.x()), canvas_.ViewToPicture(start.y())};
    const raster::Point b{canvas_.ViewToPicture(end.x()), canvas_.ViewToPicture(end.y())};
    for (auto which : {CanvasTavx::ForegroundLayer, CanvasTavx::MaskLayer}) {
        raster::Surface& layer = canvas_.layer(which);
        switch (canvas_.SelectedTool()) {
        case Tavx_Line_Tool: raster::line(layer, a, b); break;
        case Tavx_Rectangle_Tool:
        // One call serves both rectangles: applySelectedTool has set the layer's fill style to
        // solid or transparent.
        case Tavx_Hollow_Rectangle_Tool: raster::box(layer, a, b); break;
        default: raster::ellipse(layer, a, b); break;
        }
    }
}

void CanvasInput::FloodFill(raster::Surface& layer, raster::Point at, raster::OleColour colour)
{
    // The layer's fill style and colour stay as they were: the fill takes its colour directly.
    raster::floodFill(layer, at.x, at.y, colour);
}

void CanvasInput::SprayAt(raster::Point at)
{
    const int dw = canvas_.drawingWidth();
    // applyPenWidth does not resize the stamps for such widths, so there is nothing to spray with.
    if (dw < 1)
        return;
    // The stamp and its mask follow DrawWidth; the stamp's pen is the line colour.
    raster::Surface& picSpray = canvas_.sprayStamp();
    raster::Surface& picSprayMask = canvas_.sprayStampMask();
    // Removes the dots of the previous burst, so each call sprays a new pattern.
    picSpray.clear();
    picSprayMask.clear();
    const raster::OleColour ink = picSpray.penColour();
    for (int i = 0; i < kSprayDots; ++i) {
        const int dx = static_cast<int>(activex::rnd() * (dw + 1));
        const int dy = static_cast<int>(activex::rnd() * (dw + 1));
        // Every dot goes to the same place in both stamps: ink in one, black in the other. The two
        // copies below rely on this match.
        picSpray.setPixel(dx, dy, ink);
        picSprayMask.setPixel(dx, dy, raster::kBlack);
    }
    // Centres the stamp on the point: at 50 with a width of 10 it starts at 45.
    const int left = raster::nearest(at.x - dw / 2.0);
    const int top = raster::nearest(at.y - dw / 2.0);
    using raster::Rop;
    raster::Surface& view = view_->live();
    const QRect onView(canvas_.PictureToView(left), canvas_.PictureToView(top), canvas_.PictureToView(dw),
                       canvas_.PictureToView(dw));
    // MergePaint ORs the inverted mask into the target, turning it white under the black dots;
    // SrcAnd then lets the ink through there. A target byte of 40 becomes 255 and then, with ink
    // 128, 128. Beside the dots, white in both stamps leaves it at 40. In the reverse order the
    // dots would end up white.
    raster::stretchBlt(view, onView.x(), onView.y(), onView.width(), onView.height(), picSprayMask, 0, 0, dw, dw,
                       Rop::MergePaint);
    raster::stretchBlt(view, onView.x(), onView.y(), onView.width(), onView.height(), picSpray, 0, 0, dw, dw,
                       Rop::SrcAnd);
    view_->update(onView);
    raster::Surface& fore = canvas_.layer(CanvasTavx::ForegroundLayer);
    // The same two steps at picture size, unscaled, on the layer that is kept.
    raster::bitBlt(fore, left, top, dw, dw, picSprayMask, 0, 0, Rop::MergePaint);
    raster::bitBlt(fore, left, top, dw, dw, picSpray, 0, 0, Rop::SrcAnd);
    // One step is enough on the mask: ANDing black dots blackens them and white leaves the rest as
    // it was. The composite takes up the spray when toolUp calls UpdateCanvas.
    raster::bitBlt(canvas_.layer(CanvasTavx::MaskLayer), left, top, dw, dw, picSprayMask, 0, 0, Rop::SrcAnd);
}

} // namespace tavx
