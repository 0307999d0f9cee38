/*
 * Detects the pointer leaving another widget by grabbing the mouse and comparing each move with
 * that widget's bounds. LookFor starts the grab; mouseMoveEvent then emits MouseMove while the
 * pointer is inside and calls leave once it is outside, which ends the grab and raises
 * MouseOutEvent. The grab and capturing_ change together in capture and leave.
 */
#include "controls/MouseOut.h"

#include "controls/ControlRegistry.h"
#include "platform/activex/Mouse.h"
#include "platform/activex/ScreenUnits.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavpim {

namespace {
// The picture box that takes the capture, as designed (twips).
constexpr int kCaptureWidthTwips = 960;
constexpr int kCaptureHeightTwips = 480;
constexpr int kIconWidth = 64;
constexpr int kIconHeight = 32;

// Our toolbox picture: a dashed box with a pointer leaving it.
QImage makeIcon()
{
    QImage icon(kIconWidth, kIconHeight, QImage::Format_RGB32);
    icon.fill(QColor(236, 233, 216));
    QPainter p(&icon);
    p.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
    p.drawRect(4, 4, 30, 23);
    const QPoint arrow[] = {{38, 10}, {38, 26}, {42, 22}, {45, 29}, {48, 28}, {45, 21}, {50, 21}};
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(arrow, int(std::size(arrow)));
    return icon;
}
} // namespace

MouseOut::MouseOut(QWidget* parent) : KitControl(parent), icon_(makeIcon())
{
    setMouseTracking(true); // moves without a button held count too
    resize(captureSize());
}

QSize MouseOut::captureSize() const
{
    return {activex::screenTwipsToPixelsX(kCaptureWidthTwips), activex::screenTwipsToPixelsY(kCaptureHeightTwips)};
}

void MouseOut::LookFor(QWidget* aControl)
{
    if (!aControl)
        return;
    watched_ = aControl;
    capture();
}

void MouseOut::ForceMouseOut()
{
    leave();
}

void MouseOut::capture()
{
    // With the grab held, Qt sends this widget the moves made over other widgets too, which is how
    // it sees the watched one being left.
    grabMouse();
    capturing_ = true;
}

void MouseOut::leave()
{
    if (capturing_)
        releaseMouse();
    // Cleared before the signal, so a handler that calls LookFor keeps its new capture. watched_
    // stays set.
    capturing_ = false;
    emit MouseOutEvent();
}

void MouseOut::resizeEvent(QResizeEvent*)
{
    // Holds the control at its designed size; the comparison ends the recursion once the size
    // matches.
    if (size() != captureSize())
        resize(captureSize());
}

void MouseOut::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, icon_);
}

void MouseOut::mousePressEvent(QMouseEvent* event)
{
    emit MouseDown(activex::mouseButtonCode(event->button()), activex::shiftCode(event->modifiers()));
}

void MouseOut::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(activex::mouseButtonCode(event->button()), activex::shiftCode(event->modifiers()));
    if (watched_) // a release ends the capture its press took: take it again
        capture();
}

void MouseOut::mouseMoveEvent(QMouseEvent* event)
{
    if (!capturing_)
        return;
    if (!watched_) { // the watched control is gone: nothing is under the pointer any more
        leave();
        return;
    }
    // The event's local position belongs to this widget, so the global one is mapped into the
    // watched control.
    const QPointF client = watched_->mapFromGlobal(event->globalPosition());
    const double tx = activex::twipsPerPixelX();
    const double ty = activex::twipsPerPixelY();
    const double x = client.x() * tx;
    const double y = client.y() * ty;
    const double w = watched_->width() * tx;
    const double h = watched_->height() * ty;
    // The far edges still count as inside: for a control 100 pixels wide at 15 twips each, x =
    // 1500 stays and 1515 leaves.
    if (y > h || x > w || x < 0 || y < 0)
        leave();
    else
        emit MouseMove(activex::mouseButtonsCode(event->buttons()), activex::shiftCode(event->modifiers()), float(x),
                       float(y));
}

} // namespace tavpim

using tavpim::MouseOut;
TAVPIM_REGISTER_CONTROL(MouseOut)
