/*
 * Paints the picture area and passes its mouse and drag events on. The frame fills its background
 * and a shadow behind the view; the view copies its live image to the screen without scaling, so
 * that image must already be at the zoomed size. Mouse events go to the canvas's input object and
 * drag events leave as signals of the canvas, with buttons and modifiers turned into codes first.
 * retainArea carries what was drawn on the live image over to the retained one.
 */
#include "canvas/CanvasView.h"

#include "canvas/CanvasInput.h"
#include "canvas/CanvasTavx.h"

#include "platform/activex/Mouse.h"
#include "platform/raster/Blit.h"

#include <QDragEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tavx {

namespace {
const QColor kFrameGrey(0x80, 0x80, 0x80);
const QColor kShadowGrey(95, 95, 95);
} // namespace

CanvasFrame::CanvasFrame(CanvasTavx* canvas) : GuardedWidget(canvas)
{
    setObjectName(QStringLiteral("picOuter"));
}

void CanvasFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kFrameGrey);
    if (const QWidget* view = findChild<CanvasView*>()) {
        // The view paints over most of this rectangle. With the view at (10, 10) and 100 x 50 in
        // size, the shadow fills x 18 to 117 and y 18 to 67, and only the strips from x 110 and
        // from y 60 stay visible.
        p.fillRect(QRect(view->pos() + QPoint(kShadowOffset, kShadowOffset), view->size()), kShadowGrey);
    }
}

CanvasView::CanvasView(CanvasTavx* canvas, QWidget* parent) : GuardedWidget(parent), canvas_(canvas)
{
    setObjectName(QStringLiteral("picInner"));
    setAcceptDrops(true);
    // Qt then skips erasing the background, so paintEvent has to cover the whole event rectangle
    // itself, even while there is no image.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasView::resizeImages(int width, int height)
{
    // Resizing keeps the live image's pen and fill, which the colour and width setters gave it.
    live_.resize(width, height);
    live_.clear();
    retained_.resize(width, height);
    retained_.clear();
}

void CanvasView::clearView()
{
    live_.clear();
    retained_.clear();
    update();
}

void CanvasView::retainArea(const QRect& area)
{
    raster::bitBlt(retained_, area.x(), area.y(), area.width(), area.height(), live_, area.x(), area.y(),
                   raster::Rop::SrcCopy);
    update(area);
}

void CanvasView::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    if (live_.isNull()) {
        p.fillRect(event->rect(), Qt::white);
        return;
    }
    p.drawImage(event->rect(), live_.image(), event->rect());
}

void CanvasView::mousePressEvent(QMouseEvent* event)
{
    canvas_->input().viewMouseDown(activex::mouseButtonCode(event->button()), activex::shiftCode(event->modifiers()),
                                   static_cast<float>(event->position().x()),
                                   static_cast<float>(event->position().y()));
}

void CanvasView::mouseMoveEvent(QMouseEvent* event)
{
    // A move has no single button that caused it, so this reads all buttons held, where press and
    // release read the one that changed.
    canvas_->input().viewMouseMove(activex::mouseButtonsCode(event->buttons()), activex::shiftCode(event->modifiers()),
                                   static_cast<float>(event->position().x()),
                                   static_cast<float>(event->position().y()));
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event)
{
    canvas_->input().viewMouseUp(activex::mouseButtonCode(event->button()), activex::shiftCode(event->modifiers()),
                                 static_cast<float>(event->position().x()), static_cast<float>(event->position().y()));
}

void CanvasView::dragOver(QDropEvent* event, short state)
{
    // effect starts with the actions the source offers and is read again after the signal. If the
    // source offers only copy (1) and the host sets move (2), the mask below gives 0 and the drag
    // is ignored.
    int effect = static_cast<int>(event->possibleActions());
    short button = static_cast<short>(activex::mouseButtonsCode(event->buttons()));
    short shift = static_cast<short>(activex::shiftCode(event->modifiers()));
    float x = static_cast<float>(event->position().x());
    float y = static_cast<float>(event->position().y());
    emit canvas_->OLEDragOver(event->mimeData(), effect, button, shift, x, y, state);
    // The host's Effect says whether a drop is welcome here; none refuses it.
    if ((Qt::DropActions(effect) & event->possibleActions()) == Qt::IgnoreAction)
        event->ignore();
    else
        event->acceptProposedAction();
}

void CanvasView::dragEnterEvent(QDragEnterEvent* event) { dragOver(event, DragEnter); }
void CanvasView::dragMoveEvent(QDragMoveEvent* event) { dragOver(event, DragOver); }

void CanvasView::dragLeaveEvent(QDragLeaveEvent*)
{
    int effect = 0;
    short button = 0;
    short shift = 0;
    float x = 0;
    float y = 0;
    short state = DragLeave;
    // A leave event carries neither data nor position, so handlers get a null data pointer and
    // zeros with this state.
    emit canvas_->OLEDragOver(nullptr, effect, button, shift, x, y, state);
}

void CanvasView::dropEvent(QDropEvent* event)
{
    int effect = static_cast<int>(event->possibleActions());
    short button = static_cast<short>(activex::mouseButtonsCode(event->buttons()));
    short shift = static_cast<short>(activex::shiftCode(event->modifiers()));
    float x = static_cast<float>(event->position().x());
    float y = static_cast<float>(event->position().y());
    emit canvas_->OLEDragDrop(event->mimeData(), effect, button, shift, x, y);
    event->acceptProposedAction();
}

} // namespace tavx
