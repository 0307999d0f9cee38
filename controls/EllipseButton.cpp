/*
 * Draws an elliptical push button and reports mouse events that fall inside the ellipse. Geometry
 * is kept in twips and turned into pixels when drawing. redraw recomputes the label position,
 * centre and radii and paints a raised outline into surface_; paintEvent copies that surface and
 * writes the caption over it. A left press swaps the two outline colours and shifts the caption,
 * and a release puts both back. Hit tests use the centre and radii from the last redraw, so a
 * change of size must go through it first.
 */
#include "controls/EllipseButton.h"

#include "controls/ControlRegistry.h"
#include "platform/activex/Mouse.h"
#include "platform/activex/ScreenUnits.h"
#include "platform/activex/SystemColours.h"
#include "platform/raster/GdiShapes.h"
#include "platform/raster/Rounding.h"
#include "platform/raster/Text.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace tavpim {

namespace {
constexpr raster::OleColour kDefaultBack = 0x8000000Fu;
constexpr raster::OleColour kDefaultDark = 0x80000010u;
constexpr raster::OleColour kDefaultLight = 0x80000014u;
constexpr raster::OleColour kDefaultFore = 0x80000012u;
const QString kDefaultCaption = QStringLiteral("Caption");
// The outline keeps a margin from the control's edge: radii are the half sizes divided by 2.1, not 2.
constexpr double kRadiusDivisor = 2.1;
constexpr double kPi = 3.141592654;
// Surface y grows downwards, so 135 degrees is the lower left and 315 the upper right. The first
// arc therefore runs over the left and top, the second over the right and bottom. It ends at 495,
// which is 135 plus a full turn, so that the loop can keep counting up.
constexpr int kFirstArcStart = 135;
constexpr int kSecondArcStart = 315;
constexpr int kOutlineEnd = 495;
// Compared for equality on release, so all three keys must be held.
constexpr int kAboutShift = activex::kShiftMask | activex::kCtrlMask | activex::kAltMask;
} // namespace

EllipseButton::EllipseButton(QWidget* parent)
    : KitControl(parent), backColor_(kDefaultBack), colorDark_(kDefaultDark), colorLight_(kDefaultLight),
      foreColor_(kDefaultFore), caption_(kDefaultCaption)
{
}

void EllipseButton::setBackColor(raster::OleColour colour)
{
    backColor_ = colour;
    redraw();
    notifyPropertyChanged(QStringLiteral("BackColor"));
}

void EllipseButton::setColorDark(raster::OleColour colour)
{
    colorDark_ = colour;
    redraw();
    notifyPropertyChanged(QStringLiteral("ColorDark"));
}

void EllipseButton::setColorLight(raster::OleColour colour)
{
    colorLight_ = colour;
    redraw();
    notifyPropertyChanged(QStringLiteral("ColorLight"));
}

void EllipseButton::setForeColor(raster::OleColour colour)
{
    foreColor_ = colour;
    update(); // the caption label repaints itself; the outline stays as drawn
    notifyPropertyChanged(QStringLiteral("ForeColor"));
}

void EllipseButton::setEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
    notifyPropertyChanged(QStringLiteral("Enabled"));
}

void EllipseButton::setFont(const QFont& font)
{
    QWidget::setFont(font);
    // The caption's size depends on the font, so its centred position has to be worked out again.
    redraw();
    notifyPropertyChanged(QStringLiteral("Font"));
}

void EllipseButton::setCaption(const QString& caption)
{
    caption_ = caption;
    redraw();
    notifyPropertyChanged(QStringLiteral("Caption"));
}

double EllipseButton::scaleWidth() const
{
    return width() * activex::twipsPerPixelX();
}

double EllipseButton::scaleHeight() const
{
    return height() * activex::twipsPerPixelY();
}

bool EllipseButton::shownTextFits() const
{
    return raster::textWidth(font(), caption_) <= width() && raster::textHeight(font(), caption_) <= height();
}

QSizeF EllipseButton::labelSize() const
{
    return {raster::textWidth(font(), caption_) * activex::twipsPerPixelX(),
            raster::textHeight(font(), caption_) * activex::twipsPerPixelY()};
}

bool EllipseButton::overLabel(double x, double y) const
{
    // Tests against the label's current position, which is shifted while the button is pressed.
    return QRectF(labelPos_, labelSize()).contains(x, y);
}

bool EllipseButton::isInside(double x, double y) const
{
    if (radiusX_ == 0 || radiusY_ == 0)
        return false;
    // Distances are divided by the radii, which turns the ellipse into a unit circle. With a
    // centre of 750 and a radius of 714, a point level with the centre at x = 1400 gives about
    // 0.83 and is inside; x = 1480 gives about 1.05 and is outside.
    const double dy = (y - centreY_) / radiusY_;
    const double dx = (x - centreX_) / radiusX_;
    return dy * dy + dx * dx < 1;
}

void EllipseButton::redraw()
{
    const QSizeF label = labelSize();
    labelPos_ = {(scaleWidth() - label.width()) / 2, (scaleHeight() - label.height()) / 2};
    // A surface of at least one pixel is kept even when the control has no width or height.
    if (surface_.width() != width() || surface_.height() != height())
        surface_ = raster::Surface(std::max(width(), 1), std::max(height(), 1));
    // Set before clear, which fills with it, and set again each time because the surface may be
    // new.
    surface_.setBackgroundColour(activex::resolveColour(backColor_));
    surface_.clear();
    // Centre and radii must be in place before drawOutline reads them. At 15 twips per pixel a
    // 100-pixel width is 1500 twips, giving a centre of 750 and a radius of 714.
    centreX_ = raster::nearest(scaleWidth() / 2);
    radiusX_ = raster::nearest(scaleWidth() / kRadiusDivisor);
    radiusY_ = raster::nearest(scaleHeight() / kRadiusDivisor);
    centreY_ = raster::nearest(scaleHeight() / 2);
    drawOutline(false, false);
}

void EllipseButton::drawOutline(bool sunken, bool roundPoints)
{
    const double tx = activex::twipsPerPixelX();
    const double ty = activex::twipsPerPixelY();
    auto point = [&](int degrees) {
        const double a = degrees * kPi / 180;
        double x = centreX_ + std::cos(a) * radiusX_;
        double y = centreY_ + std::sin(a) * radiusY_;
        // Rounds to whole twips before the rounding to pixels. Press and release both ask for
        // this, so they go through the same pixels; redraw does not.
        if (roundPoints) {
            x = raster::nearest(x);
            y = raster::nearest(y);
        }
        return raster::Point{raster::nearest(x / tx), raster::nearest(y / ty)};
    };
    const raster::OleColour first = activex::resolveColour(sunken ? colorDark_ : colorLight_);
    const raster::OleColour second = activex::resolveColour(sunken ? colorLight_ : colorDark_);
    surface_.setPenWidth(1);
    surface_.setPenColour(first);
    surface_.setPenPosition(point(kFirstArcStart));
    for (int a = kFirstArcStart; a <= kSecondArcStart; ++a)
        raster::gdiLineTo(surface_, point(a));
    surface_.setPenColour(second);
    // The pen is still where the first arc ended, so the outline goes on without a gap.
    for (int a = kSecondArcStart; a <= kOutlineEnd; ++a)
        raster::gdiLineTo(surface_, point(a));
    update();
}

void EllipseButton::readProperties(const activex::PropertyBag& bag)
{
    backColor_ = bag.read(QStringLiteral("BackColor"), kDefaultBack).toUInt();
    foreColor_ = bag.read(QStringLiteral("ForeColor"), kDefaultFore).toUInt();
    QWidget::setEnabled(bag.read(QStringLiteral("Enabled"), true).toBool());
    // This is the class's own setter, so it redraws and notifies with the remaining fields not yet
    // read; the redraw at the end picks those up.
    setFont(bag.read(QStringLiteral("Font"), ambientFont()).value<QFont>());
    caption_ = bag.read(QStringLiteral("Caption"), kDefaultCaption).toString();
    // The stored names differ from the property names ColorLight and ColorDark; writeProperties
    // must use the same keys.
    colorLight_ = bag.read(QStringLiteral("vb3DHighlight"), kDefaultLight).toUInt();
    colorDark_ = bag.read(QStringLiteral("vb3DShadow"), kDefaultDark).toUInt();
    redraw();
}

void EllipseButton::writeProperties(activex::PropertyBag& bag) const
{
    bag.write(QStringLiteral("BackColor"), backColor_, kDefaultBack);
    bag.write(QStringLiteral("ForeColor"), foreColor_, kDefaultFore);
    bag.write(QStringLiteral("Enabled"), isEnabled(), true);
    bag.write(QStringLiteral("Font"), font(), ambientFont());
    bag.write(QStringLiteral("Caption"), caption_, kDefaultCaption);
    bag.write(QStringLiteral("vb3DHighlight"), colorLight_, kDefaultLight);
    bag.write(QStringLiteral("vb3DShadow"), colorDark_, kDefaultDark);
}

void EllipseButton::resizeEvent(QResizeEvent*)
{
    redraw();
}

void EllipseButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, surface_.image());
    // The caption is not part of the surface, so moving or recolouring it needs only a repaint.
    p.setFont(raster::aliasedFont(font()));
    p.setPen(activex::oleToQColor(foreColor_));
    const QPointF topLeft(labelPos_.x() / activex::twipsPerPixelX(), labelPos_.y() / activex::twipsPerPixelY());
    const QSize size(raster::textWidth(font(), caption_), raster::textHeight(font(), caption_));
    p.drawText(QRect(QPoint(raster::nearest(topLeft.x()), raster::nearest(topLeft.y())), size),
               Qt::AlignLeft | Qt::AlignTop, caption_);
}

void EllipseButton::mousePressEvent(QMouseEvent* event)
{
    const double x = event->position().x() * activex::twipsPerPixelX();
    const double y = event->position().y() * activex::twipsPerPixelY();
    if (!isInside(x, y))
        return;
    const int button = activex::mouseButtonCode(event->button());
    if (button == activex::kLeftButton) {
        // The raised outline may come from redraw, whose points are rounded differently, so it is
        // wiped rather than drawn over.
        surface_.clear();
        drawOutline(true, true);
        const QSizeF label = labelSize();
        // One pixel right and down of the centred place, expressed in twips.
        labelPos_ = {(scaleWidth() - label.width()) / 2 + activex::twipsPerPixelX(),
                     (scaleHeight() - label.height()) / 2 + activex::twipsPerPixelY()};
        update();
    }
    emit MouseDown(button, activex::shiftCode(event->modifiers()), float(x), float(y));
}

void EllipseButton::mouseMoveEvent(QMouseEvent* event)
{
    const double x = event->position().x() * activex::twipsPerPixelX();
    const double y = event->position().y() * activex::twipsPerPixelY();
    if (isInside(x, y))
        emit MouseMove(activex::mouseButtonsCode(event->buttons()), activex::shiftCode(event->modifiers()), float(x),
                       float(y));
}

void EllipseButton::mouseReleaseEvent(QMouseEvent* event)
{
    const double x = event->position().x() * activex::twipsPerPixelX();
    const double y = event->position().y() * activex::twipsPerPixelY();
    const int button = activex::mouseButtonCode(event->button());
    const int shift = activex::shiftCode(event->modifiers());
    // Taken before the label moves back, so the test uses the place where the caption was shown
    // during the press.
    const bool wasOverLabel = overLabel(x, y);
    // Done for whichever button was released. The surface is not cleared: after a left press the
    // raised outline covers the sunken one, since both use the same rounded points.
    drawOutline(false, true);
    const QSizeF label = labelSize();
    // Rounded before the integer halving, so the position is in whole twips: 885 spare twips give
    // 442, where redraw keeps 442.5.
    labelPos_ = {double(raster::nearest(scaleWidth() - label.width()) / 2),
                 double(raster::nearest(scaleHeight() - label.height()) / 2)};
    update();
    // Letting go outside the ellipse cancels the click, but MouseUp still follows. When both are
    // raised, Click comes first.
    if (button == activex::kLeftButton && isInside(x, y))
        emit Click();
    emit MouseUp(button, shift, float(x), float(y));
    if (button == activex::kRightButton && shift == kAboutShift && wasOverLabel)
        ShowAbout();
}

} // namespace tavpim

using tavpim::EllipseButton;
TAVPIM_REGISTER_CONTROL(EllipseButton)
