/*
 * Paints the button pictures at run time with QPainter and puts them on flat tool buttons.
 * ToolPictureButton gets its pixmap from DrawToolPicture, which prepares one transparent
 * antialiased canvas and hands the painter to a drawing case or a shape helper; ExitButton builds
 * on ToolPictureButton after converting its measures from twips. Coordinates are fractions of the
 * side s, so a picture keeps its proportions at any size. The helpers leave their pen and brush
 * set on the shared painter, so code that draws after one must choose its own. EffectSampleScene
 * stands apart and returns an opaque image.
 */
#include "tools/ToolPictures.h"

#include "platform/activex/Units.h"

#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace movalo {

namespace {

const QColor kInk(40, 60, 120);
const QColor kGo(40, 150, 60);
const QColor kStop(200, 50, 50);

// The head's tip is level with the end of the curve: m * 0.7 is s * 0.35, the y where both curves
// finish. For s = 36 and back true the tip is at (7.92, 12.6) and dir = 1 puts the base to its
// right, at x = 15.12.
void arrow(QPainter& p, int s, bool back)
{
    QPainterPath path;
    const double m = s / 2.0;
    if (back) {
        path.moveTo(s * 0.8, s * 0.7);
        path.cubicTo(s * 0.8, s * 0.3, s * 0.5, s * 0.3, s * 0.3, s * 0.35);
    } else {
        path.moveTo(s * 0.2, s * 0.7);
        path.cubicTo(s * 0.2, s * 0.3, s * 0.5, s * 0.3, s * 0.7, s * 0.35);
    }
    p.setPen(QPen(kInk, s / 10.0, Qt::SolidLine, Qt::RoundCap));
    // The painter must still have no brush here, or drawPath would also fill the area enclosed by
    // the open curve.
    p.drawPath(path);
    const double tipX = back ? s * 0.22 : s * 0.78;
    const double dir = back ? 1 : -1;
    p.setBrush(kInk);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(tipX, m * 0.7), QPointF(tipX + dir * s * 0.2, m * 0.45),
                             QPointF(tipX + dir * s * 0.2, m * 0.95)}));
}

void magnifier(QPainter& p, int s, bool plus)
{
    p.setPen(QPen(kInk, s / 12.0));
    p.setBrush(QColor(220, 235, 255));
    // The lens is centred on (0.4 s, 0.4 s), which is also where the bars of the minus and plus
    // cross.
    p.drawEllipse(QRectF(s * 0.15, s * 0.15, s * 0.5, s * 0.5));
    p.setPen(QPen(kInk, s / 8.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 0.6, s * 0.6), QPointF(s * 0.85, s * 0.85));
    p.setPen(QPen(kInk, s / 14.0));
    p.drawLine(QPointF(s * 0.28, s * 0.4), QPointF(s * 0.52, s * 0.4));
    if (plus)
        p.drawLine(QPointF(s * 0.4, s * 0.28), QPointF(s * 0.4, s * 0.52));
}

void smallPicture(QPainter& p, const QRectF& r)
{
    p.setPen(Qt::NoPen);
    p.fillRect(r, QColor(150, 200, 255));
    p.setBrush(QColor(90, 170, 70));
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.65, r.width(), r.height() * 0.35));
    p.setBrush(QColor(255, 200, 0));
    // Both sides use the width, so the sun stays a circle in a rectangle that isn't square.
    p.drawEllipse(QRectF(r.left() + r.width() * 0.6, r.top() + r.height() * 0.1, r.width() * 0.25, r.width() * 0.25));
}

} // namespace

QPixmap DrawToolPicture(ToolPicture which, int s)
{
    QPixmap pm(s, s);
    // A new pixmap's contents are undefined, so it is cleared before anything is drawn on it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (which) {
    case ToolPicture::Apply:
        p.setPen(QPen(kGo, s / 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(s * 0.2, s * 0.55), QPointF(s * 0.42, s * 0.78), QPointF(s * 0.82, s * 0.25)}));
        break;
    // Both pictures share the cross; Exit adds a thinner ring of radius 0.42 s round it.
    case ToolPicture::Cancel:
    case ToolPicture::Exit:
        p.setPen(QPen(kStop, s / 7.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.25, s * 0.25), QPointF(s * 0.75, s * 0.75));
        p.drawLine(QPointF(s * 0.75, s * 0.25), QPointF(s * 0.25, s * 0.75));
        if (which == ToolPicture::Exit) {
            p.setPen(QPen(kStop, s / 16.0));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(s * 0.08, s * 0.08, s * 0.84, s * 0.84));
        }
        break;
    case ToolPicture::Undo:
        arrow(p, s, true);
        break;
    case ToolPicture::Redo:
        arrow(p, s, false);
        break;
    case ToolPicture::ZoomIn:
        magnifier(p, s, true);
        break;
    case ToolPicture::ZoomOut:
        magnifier(p, s, false);
        break;
    case ToolPicture::Crop:
        smallPicture(p, QRectF(s * 0.3, s * 0.3, s * 0.4, s * 0.4));
        p.setPen(QPen(kInk, s / 20.0, Qt::DashLine));
        // smallPicture leaves a solid brush behind, which would make the crop frame cover the
        // picture.
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(s * 0.15, s * 0.15, s * 0.7, s * 0.7));
        break;
    case ToolPicture::Fit: {
        smallPicture(p, QRectF(s * 0.25, s * 0.25, s * 0.5, s * 0.5));
        p.setPen(QPen(kInk, s / 16.0, Qt::SolidLine, Qt::RoundCap));
        const double a = s * 0.08, b = s * 0.92;
        p.drawLine(QPointF(a, a), QPointF(s * 0.25, s * 0.25));
        p.drawLine(QPointF(b, a), QPointF(s * 0.75, s * 0.25));
        p.drawLine(QPointF(a, b), QPointF(s * 0.25, s * 0.75));
        p.drawLine(QPointF(b, b), QPointF(s * 0.75, s * 0.75));
        break;
    }
    case ToolPicture::Mirror:
    case ToolPicture::Flip: {
        const bool upright = which == ToolPicture::Mirror;
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        // Only the left or upper triangle is spelled out; its twin comes from the transform, so
        // the halves can't drift apart.
        QPolygonF half = upright ? QPolygonF({QPointF(s * 0.45, s * 0.2), QPointF(s * 0.45, s * 0.8), QPointF(s * 0.1, s * 0.8)})
                                 : QPolygonF({QPointF(s * 0.2, s * 0.45), QPointF(s * 0.8, s * 0.45), QPointF(s * 0.8, s * 0.1)});
        p.drawPolygon(half);
        p.setBrush(QColor(160, 180, 220));
        // Reflects about the middle, x to s - x or y to s - y. With s = 100 the edge at 45 lands
        // on 55, leaving a gap for the dashed axis at 50.
        QTransform t = upright ? QTransform(-1, 0, 0, 1, s, 0) : QTransform(1, 0, 0, -1, 0, s);
        p.drawPolygon(t.map(half));
        p.setPen(QPen(kStop, s / 20.0, Qt::DashLine));
        if (upright)
            p.drawLine(QPointF(s * 0.5, s * 0.1), QPointF(s * 0.5, s * 0.9));
        else
            p.drawLine(QPointF(s * 0.1, s * 0.5), QPointF(s * 0.9, s * 0.5));
        break;
    }
    }
    return pm;
}

QToolButton* ToolPictureButton(QWidget* parent, const QString& name, ToolPicture which, int pictureSize)
{
    // The parent owns the button and deletes it with its other children.
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(DrawToolPicture(which, pictureSize));
    button->setIconSize(QSize(pictureSize, pictureSize));
    button->setAutoRaise(true);
    return button;
}

QToolButton* ExitButton(QWidget* window, int topTwips, int sizeTwips)
{
    // The picture is 12 pixels smaller than the button, leaving 6 on each side.
    constexpr int kPictureInset = 12;
    const int size = activex::twipsToPixels(sizeTwips);
    QToolButton* button = ToolPictureButton(window, QStringLiteral("cmdExit"), ToolPicture::Exit, size - kPictureInset);
    button->setGeometry(0, activex::twipsToPixels(topTwips), size, size);
    return button;
}

QImage EffectSampleScene(int w, int h)
{
    // The image starts uninitialised, so the sky has to cover all of it first. Later shapes paint
    // over earlier ones: the wall and door end at 0.72 h, slightly below the grass line at 0.7 h,
    // and the roof overlaps the wall's top.
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(140, 200, 250));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 40));
    p.drawEllipse(QRectF(w * 0.68, h * 0.08, w * 0.2, w * 0.2));
    p.setBrush(QColor(80, 170, 60));
    p.drawRect(QRectF(0, h * 0.7, w, h * 0.3));
    p.setBrush(QColor(230, 90, 70));
    p.drawRect(QRectF(w * 0.15, h * 0.42, w * 0.32, h * 0.3));
    p.setBrush(QColor(140, 60, 40));
    p.drawPolygon(QPolygonF({QPointF(w * 0.1, h * 0.44), QPointF(w * 0.31, h * 0.2), QPointF(w * 0.52, h * 0.44)}));
    p.setBrush(QColor(250, 240, 200));
    p.drawRect(QRectF(w * 0.27, h * 0.52, w * 0.08, h * 0.2));
    return image;
}

} // namespace movalo
