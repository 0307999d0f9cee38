/*
 * Keeps a drawing surface inside a two-pixel sunken border and reports mouse presses and drags in
 * units the caller chooses. Both handlers pass their points through toScale, so setScale changes
 * only the conversions, not the stored image. The surface is sized once, at construction, from the
 * outer rectangle less both borders.
 */
#include "controls/PictureBox.h"

#include "platform/activex/SystemColours.h"
#include "platform/raster/GdiShapes.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavpim {

PictureBox::PictureBox(QWidget* parent, QRect outer, raster::OleColour background)
    : GuardedWidget(parent),
      surface_(std::max(1, outer.width() - 2 * kBorder), std::max(1, outer.height() - 2 * kBorder), background),
      scale_(surface_.width(), surface_.height())
{
    setGeometry(outer);
    // Opaque painting holds because paintEvent covers the whole widget with the frame before
    // drawing the surface.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::clear()
{
    surface_.clear();
    update();
}

void PictureBox::setScale(double scaleWidth, double scaleHeight)
{
    scale_ = {scaleWidth, scaleHeight};
}

QPointF PictureBox::toScale(QPointF widgetPoint) const
{
    // With an inside 100 pixels wide and a scale width of 200, widget x 52 becomes 50, then 100.
    // Points beyond the inside are not clamped.
    const QPointF inner = widgetPoint - QPointF(kBorder, kBorder);
    return {inner.x() * scale_.width() / surface_.width(), inner.y() * scale_.height() / surface_.height()};
}

double PictureBox::scaleToPixelsX(double x) const
{
    return x * surface_.width() / scale_.width();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    raster::Surface frame(width(), height(), activex::resolveColour(0x8000000Fu));
    raster::drawEdge(frame, {0, 0, width(), height()}, raster::EDGE_SUNKEN, raster::BF_RECT, activex::edgeColours());
    QPainter painter(this);
    painter.drawImage(0, 0, frame.image());
    painter.drawImage(kBorder, kBorder, surface_.image());
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (onPress)
        onPress(event->buttons(), toScale(event->position()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    if (onMove && event->buttons() != Qt::NoButton)
        onMove(event->buttons(), toScale(event->position()));
}

} // namespace tavpim
