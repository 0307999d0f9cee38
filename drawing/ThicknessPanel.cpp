/*
 * Draws four dots with an optional ring around one of them and passes presses on to a callback.
 * Sizes are kept in twips and turned into pixels only while painting, but a press is reported in
 * pixels, so it has to be converted before thicknessDotAt can test it. Changing the dot colour or
 * the ring schedules a repaint.
 */
#include "drawing/ThicknessPanel.h"

#include "platform/activex/SystemColours.h"
#include "platform/activex/Units.h"

#include <QMouseEvent>
#include <QPainter>

namespace movalo::drawing {

namespace {
QRectF pixels(int left, int top, int width, int height)
{
    const double k = activex::kTwipsPerPixel;
    return QRectF(left / k, top / k, width / k, height / k);
}
} // namespace

int thicknessDotAt(int x, int y, const ThicknessDots& dots)
{
    for (int i = 0; i < 4; ++i) {
        const ThicknessDot& d = dots[i];
        // The edges don't count: for left 600 and side 135, x hits from 601 to 734.
        if (d.left < x && x < d.left + d.side && d.top < y && y < d.top + d.side)
            return i;
    }
    return -1;
}

// Only a reference to the dots is kept, so the array must outlive the panel.
ThicknessPanel::ThicknessPanel(QWidget* parent, const ThicknessDots& dots, QColor ringColour)
    : QWidget(parent), dots_(dots), ringColour_(ringColour)
{
}

void ThicknessPanel::setDotColour(raster::OleColour colour)
{
    dotColour_ = colour;
    update();
}

void ThicknessPanel::setRing(const QRect& twips)
{
    ring_ = twips;
    update();
}

void ThicknessPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(activex::oleToQColor(dotColour_));
    for (const ThicknessDot& d : dots_)
        p.drawEllipse(pixels(d.left, d.top, d.side, d.side));
    if (!ring_.isEmpty()) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(ringColour_, 2));
        // Grown by 3 pixels on each side to run outside the dot.
        p.drawEllipse(pixels(ring_.left(), ring_.top(), ring_.width(), ring_.height()).adjusted(-3, -3, 3, 3));
    }
}

void ThicknessPanel::mousePressEvent(QMouseEvent* e)
{
    if (pressed)
        pressed(e->position().toPoint());
}

} // namespace movalo::drawing
