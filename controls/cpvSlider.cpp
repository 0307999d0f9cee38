/*
 * Turns a thumb's place on a rail into a whole number between a minimum and a maximum, and back.
 * Changes of orientation, style, pictures or size go through layOut, which settles the control
 * size, the thumb and the rail before paintRail composes them on surface_; paintEvent just copies
 * that surface. A drag runs the other way: dragTo moves the thumb, positionThumb rounds it to a
 * value and setValue raises the events. While dragging_ is set, setValue leaves the thumb alone
 * and paintRail keeps the value tip beside it.
 */
#include "controls/cpvSlider.h"

#include "controls/ControlRegistry.h"
#include "controls/PropertyError.h"
#include "controls/frmValueTip.h"
#include "platform/activex/Mouse.h"
#include "platform/activex/ScreenUnits.h"
#include "platform/activex/SystemColours.h"
#include "platform/raster/GdiShapes.h"
#include "platform/raster/Picture.h"
#include "platform/raster/Rounding.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace tavpim {

namespace {
constexpr raster::OleColour kDefaultBack = 0x8000000Fu;
constexpr int kDefaultMax = 10;
constexpr int kRailThickness = 4;
constexpr int kRailOverhang = 2; // the rail reaches this far past the thumb's centre at either end
constexpr int kTipGap = 5;       // above the thumb (horizontal)
constexpr int kTipSideGap = 6;   // left of the thumb (vertical)
constexpr int kTipPadWidth = 4;
constexpr int kTipPadHeight = 3;
constexpr int kIconSize = 16;

// The thumb a new instance shows: a raised grey square with a black outline and a chequered grip.
QImage defaultThumb()
{
    QImage icon(kIconSize, kIconSize, QImage::Format_RGB32);
    const QColor grey(192, 192, 192);
    const QColor darkGrey(128, 128, 128);
    icon.fill(grey);
    QPainter p(&icon);
    p.fillRect(1, 1, kIconSize - 2, 1, Qt::white);
    p.fillRect(1, 1, 1, kIconSize - 2, Qt::white);
    p.fillRect(1, kIconSize - 2, kIconSize - 2, 1, darkGrey);
    p.fillRect(kIconSize - 2, 1, 1, kIconSize - 2, darkGrey);
    p.setPen(Qt::black);
    // An outline drawn with a one-pixel pen covers one pixel more than the width and height given,
    // so 15 reaches pixels 0 to 15.
    p.drawRect(0, 0, kIconSize - 1, kIconSize - 1);
    // The grip covers pixels 5 to 10 both ways, the middle 6 by 6 of the 16-pixel square;
    // neighbours alternate because x + y changes parity at each step.
    for (int y = 5; y < 11; ++y)
        for (int x = 5; x < 11; ++x)
            icon.setPixel(x, y, ((x + y) % 2 ? darkGrey : QColor(224, 224, 224)).rgb());
    return icon;
}

unsigned edgeFor(int style)
{
    switch (style) {
    case cpvSlider::Sunken:
        return raster::EDGE_SUNKEN;
    case cpvSlider::Raised:
        return raster::EDGE_RAISED;
    case cpvSlider::SunkenSoft:
        return raster::BDR_SUNKENOUTER;
    case cpvSlider::RaisedSoft:
        return raster::BDR_RAISEDINNER;
    default:
        // 0 means no edge to draw, and paintRail then skips the rail.
        return 0;
    }
}

QVariant pictureValue(const QImage& picture)
{
    // An empty picture becomes an invalid QVariant, the same value writeProperties passes as the
    // default for both pictures.
    return picture.isNull() ? QVariant() : QVariant(picture);
}
} // namespace

// Members are initialised in the order the class declares them, so sliderIcon_ has to be declared
// before thumbSize_, which takes its size from it.
cpvSlider::cpvSlider(QWidget* parent)
    : KitControl(parent), backColor_(kDefaultBack), sliderIcon_(defaultThumb()), thumbSize_(sliderIcon_.size()),
      tx_(raster::nearest(activex::twipsPerPixelX())), ty_(raster::nearest(activex::twipsPerPixelY()))
{
}

cpvSlider::~cpvSlider()
{
    // The tip is reached through a static instance and not owned by the slider, so it has to be
    // unloaded here if the slider is destroyed in the middle of a drag.
    if (dragging_)
        frmValueTip::unload();
}

void cpvSlider::setBackColor(raster::OleColour colour)
{
    backColor_ = colour;
    paintRail();
}

void cpvSlider::setMax(int max)
{
    // Equal bounds are refused as well, which keeps the range above zero, and the throw comes
    // before anything has changed.
    if (max <= min_)
        throw PropertyError();
    max_ = max;
    range_ = max_ - min_;
}

void cpvSlider::setMin(int min)
{
    if (min >= max_)
        throw PropertyError();
    min_ = min;
    // min_ has to be assigned first because setValue checks against it. The range is still the old
    // one during this call, but value_ - min_ is 0, so a thumb placement made here does not depend
    // on it.
    setValue(min);
    range_ = max_ - min_;
}

void cpvSlider::setValue(int value)
{
    if (value < min_ || value > max_)
        throw PropertyError();
    value_ = value;
    if (value == previous_)
        return;
    // In a drag, positionThumb has already put the thumb on the spot for this value.
    if (!dragging_)
        placeThumbForValue();
    paintRail();
    // Recorded before the signals go out, so a handler that sets the same value again returns
    // early instead of raising the events anew.
    previous_ = value;
    emit ValueChanged();
    if (value == max_)
        emit ArrivedLast();
    if (value == min_)
        emit ArrivedFirst();
}

void cpvSlider::setOrientation(int orientation)
{
    orientation_ = orientation;
    // Resets both coordinates, because the axis that was the travel now becomes the cross axis.
    // layOut then places the thumb for the value; with a range of 0 it stays at the start of the
    // rail.
    moveThumbToRailStart();
    layOut();
}

void cpvSlider::setRailStyle(int style)
{
    railStyle_ = style;
    layOut();
}

void cpvSlider::setSliderIcon(const QImage& picture)
{
    sliderIcon_ = picture;
    if (!picture.isNull()) // an empty holder keeps its last size
        thumbSize_ = picture.size();
    layOut();
}

void cpvSlider::setRailPicture(const QImage& picture)
{
    railPicture_ = picture;
    layOut();
}

double cpvSlider::travel() const
{
    // Negative when the control is shorter than its thumb; dragTo and positionThumb both allow for
    // that.
    return horizontal() ? width() - thumbSize_.width() : height() - thumbSize_.height();
}

void cpvSlider::moveThumbToRailStart()
{
    thumbLeft_ = 0;
    // A vertical rail starts at the bottom, so the lowest value has the largest top coordinate.
    thumbTop_ = horizontal() ? 0 : height() - thumbSize_.height();
}

void cpvSlider::placeThumbForValue()
{
    if (range_ == 0)
        return;
    // With a travel of 100 and bounds 0 and 10, value 3 lies 30 along: left is 30 on a horizontal
    // rail, top is 100 - 30 = 70 on a vertical one.
    const double along = travel() * (value_ - min_) / range_;
    if (horizontal())
        thumbLeft_ = along;
    else
        thumbTop_ = travel() - along;
}

bool cpvSlider::sizeControl()
{
    const int tw = thumbSize_.width();
    const int th = thumbSize_.height();
    const double screenX = activex::twipsPerPixelX();
    const double screenY = activex::twipsPerPixelY();
    // Sizes are set in twips at the instance's own ratio, then shown at the screen's.
    auto px = [](double twips, double ratio) { return raster::nearest(twips / ratio); };
    int w = width();
    int h = height();
    // A rail picture fixes both dimensions, its length plus 4 pixels for the margins at the two
    // ends. Without one, the thickness follows the thumb and the length is kept as it is, except
    // that a length of 0 becomes that of the thumb.
    if (railFromPicture()) {
        const int rw = railPicture_.width();
        const int rh = railPicture_.height();
        if (horizontal()) {
            w = px((rw + kRailThickness) * tx_, screenX);
            h = px(std::max(rh, th) * tx_, screenY);
        } else {
            w = px(std::max(rw, tw) * ty_, screenX);
            h = px((rh + kRailThickness) * ty_, screenY);
        }
    } else if (horizontal()) {
        if (w == 0)
            w = px(tw * tx_, screenX);
        h = px(th * ty_, screenY);
    } else {
        if (h == 0)
            h = px(th * ty_, screenY);
        w = px(tw * tx_, screenX);
    }
    if (QSize(w, h) == size())
        return false;
    resize(w, h);
    return true;
}

void cpvSlider::layOut()
{
    if (layingOut_)
        return;
    // resize can call resizeEvent, and so layOut, before it returns. The flag drops that inner
    // call, and the outer one carries on with the new size.
    layingOut_ = true;
    sizeControl();
    layingOut_ = false;
    const int tw = thumbSize_.width();
    const int th = thumbSize_.height();
    const int rw = railPicture_.width();
    const int rh = railPicture_.height();
    // Centres the thumb across a rail picture thicker than itself; otherwise it sits at the edge.
    // placeThumbForValue then sets the coordinate along the rail.
    if (horizontal())
        thumbTop_ = railFromPicture() && rh > th ? (rh - th) * 0.5 : 0;
    else
        thumbLeft_ = railFromPicture() && rw > tw ? (rw - tw) * 0.5 : 0;
    placeThumbForValue();
    // For a 16 by 16 thumb and a width of 200, the rail runs from 6 to 10 down and from 6 to 200 +
    // 6 - 16 + 4 = 194 across. The thumb's centre travels from 8 to 192, so the rail reaches 2
    // pixels past it at both ends.
    if (horizontal()) {
        rail_.top = raster::nearest((th - kRailThickness) * 0.5);
        rail_.bottom = rail_.top + kRailThickness;
        rail_.left = raster::nearest(tw * 0.5 - kRailOverhang);
        rail_.right = raster::nearest(width() + rail_.left - tw + kRailThickness);
    } else {
        rail_.top = raster::nearest(th * 0.5 - kRailOverhang);
        rail_.bottom = raster::nearest(height() + rail_.top - th + kRailThickness);
        rail_.left = raster::nearest((tw - kRailThickness) * 0.5);
        rail_.right = rail_.left + kRailThickness;
    }
    paintRail();
}

void cpvSlider::paintRail()
{
    ++paintCount_;
    if (width() < 1 || height() < 1)
        return;
    // The surface is replaced only when the size has changed; otherwise it is cleared and drawn
    // over. The thumb comes last so that it covers the rail.
    if (surface_.width() != width() || surface_.height() != height())
        surface_ = raster::Surface(width(), height());
    surface_.setBackgroundColour(activex::resolveColour(backColor_));
    surface_.clear();
    if (railStyle_ != ByPicture) {
        if (const unsigned edge = edgeFor(railStyle_))
            raster::drawEdge(surface_, rail_, edge, raster::BF_RECT, activex::edgeColours());
    } else if (!railPicture_.isNull()) {
        // The offset of 2 is half of the 4 pixels sizeControl adds to the picture's length, which
        // leaves an equal margin at both ends.
        const raster::Point at = horizontal()
                                     ? raster::Point{2, raster::nearest((height() - railPicture_.height()) * 0.5)}
                                     : raster::Point{raster::nearest((width() - railPicture_.width()) * 0.5), 2};
        raster::drawPicture(surface_, raster::Picture(railPicture_), at);
    }
    if (!sliderIcon_.isNull())
        raster::drawPicture(surface_, raster::Picture(sliderIcon_),
                            raster::Point{raster::nearest(thumbLeft_), raster::nearest(thumbTop_)});
    update();
    // Keeps the tip's number and place in step with the thumb while a drag changes the value.
    if (showTip_ && dragging_)
        placeValueTip();
}

void cpvSlider::initProperties()
{
    // Fields are assigned directly rather than through the setters, so no events are raised and
    // the order of Min, Max and Value does not matter.
    enabled_ = true;
    orientation_ = Vertical;
    railStyle_ = Sunken;
    showTip_ = true;
    min_ = 0;
    max_ = kDefaultMax;
    value_ = 0;
    range_ = kDefaultMax;
    previous_ = 0;
    moveThumbToRailStart();
    layOut();
}

void cpvSlider::readProperties(const activex::PropertyBag& bag)
{
    backColor_ = bag.read(QStringLiteral("BackColor"), kDefaultBack).toUInt();
    enabled_ = bag.read(QStringLiteral("Enabled"), true).toBool();
    orientation_ = bag.read(QStringLiteral("Orientation"), int(Vertical)).toInt();
    railStyle_ = bag.read(QStringLiteral("RailStyle"), int(Sunken)).toInt();
    showTip_ = bag.read(QStringLiteral("ShowValueTip"), true).toBool();
    // Stored values are taken as they are: the lets' checks do not apply here.
    min_ = bag.read(QStringLiteral("Min"), 0).toInt();
    max_ = bag.read(QStringLiteral("Max"), kDefaultMax).toInt();
    value_ = bag.read(QStringLiteral("Value"), 0).toInt();
    sliderIcon_ = bag.read(QStringLiteral("SliderIcon"), QImage()).value<QImage>();
    // Without a stored icon the thumb keeps its former size, so the travel and the rail can still
    // be worked out.
    if (!sliderIcon_.isNull())
        thumbSize_ = sliderIcon_.size();
    railPicture_ = bag.read(QStringLiteral("RailPicture"), QImage()).value<QImage>();
    range_ = max_ - min_;
    // Makes the loaded value count as already reported, so loading raises no events and setting
    // the same value later raises none either.
    previous_ = value_;
    // Stored bounds may be equal, as they are not checked, and the range is the divisor here.
    if (range_ != 0) {
        thumbLeft_ = (width() - thumbSize_.width()) * double(value_ - min_) / range_;
        const double vertical = height() - thumbSize_.height();
        thumbTop_ = vertical - vertical * (value_ - min_) / range_;
    }
    layOut();
}

void cpvSlider::writeProperties(activex::PropertyBag& bag) const
{
    bag.write(QStringLiteral("BackColor"), backColor_, kDefaultBack);
    bag.write(QStringLiteral("Enabled"), enabled_, true);
    bag.write(QStringLiteral("SliderIcon"), pictureValue(sliderIcon_), QVariant());
    bag.write(QStringLiteral("Orientation"), orientation_, int(Vertical));
    bag.write(QStringLiteral("RailPicture"), pictureValue(railPicture_), QVariant());
    bag.write(QStringLiteral("RailStyle"), railStyle_, int(Sunken));
    bag.write(QStringLiteral("ShowValueTip"), showTip_, true);
    bag.write(QStringLiteral("Min"), min_, 0);
    bag.write(QStringLiteral("Max"), max_, kDefaultMax);
    bag.write(QStringLiteral("Value"), value_, 0);
}

void cpvSlider::resizeEvent(QResizeEvent*)
{
    layOut();
}

void cpvSlider::showEvent(QShowEvent*)
{
    paintRail();
}

void cpvSlider::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, surface_.image());
}

void cpvSlider::mousePressEvent(QMouseEvent* event)
{
    if (!enabled_ || event->button() != Qt::LeftButton)
        return;
    // Set before dragTo, so that the jump to the pointer already counts as part of the drag in
    // setValue and paintRail.
    dragging_ = true;
    const QPointF p = event->position();
    const bool onThumb = p.x() >= thumbLeft_ && p.x() <= thumbLeft_ + thumbSize_.width() && p.y() >= thumbTop_ &&
                         p.y() <= thumbTop_ + thumbSize_.height();
    // Grabbing the thumb keeps the pointer's offset within it, so it does not jump. A press
    // elsewhere on the control brings the thumb's centre to the pointer and may change the value
    // at once.
    if (onThumb) {
        grabX_ = p.x() - thumbLeft_;
        grabY_ = p.y() - thumbTop_;
    } else {
        grabX_ = thumbSize_.width() / 2.0;
        grabY_ = thumbSize_.height() / 2.0;
        dragTo(p);
    }
    // Needed even after dragTo, because a press that leaves the value unchanged repaints nothing
    // and so would show no tip.
    if (showTip_)
        placeValueTip();
    emit MouseDown(activex::shiftCode(event->modifiers()));
}

void cpvSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_)
        dragTo(event->position());
}

void cpvSlider::dragTo(QPointF p)
{
    // std::clamp needs its lower bound not to exceed the upper one, so a negative travel counts as
    // 0.
    const double limit = std::max(0.0, travel());
    if (horizontal())
        thumbLeft_ = std::clamp(p.x() - grabX_, 0.0, limit);
    else
        thumbTop_ = std::clamp(p.y() - grabY_, 0.0, limit);
    // Clamped before it is set, so that a drag never meets the let's range check.
    setValue(std::clamp(positionThumb(), std::min(min_, max_), std::max(min_, max_)));
}

// Rounds the thumb's place to the nearest value and snaps the thumb there. With a travel of 100
// and bounds 0 and 10, a left of 34 gives 3.4, so value 3 and left 30; a vertical top of 34 gives
// 6.6, so value 7 and top 30. Snapping does not build up drift, since dragTo starts afresh from
// the pointer each time.
int cpvSlider::positionThumb()
{
    const double t = travel();
    if (t <= 0 || range_ == 0) // no travel or no range: the value stays where it is
        return value_;
    if (horizontal()) {
        const int result = raster::nearest(thumbLeft_ / t * range_ + min_);
        thumbLeft_ = t * (result - min_) / range_;
        return result;
    }
    const int result = raster::nearest((t - thumbTop_) / t * range_ + min_);
    thumbTop_ = t - t * (result - min_) / range_;
    return result;
}

void cpvSlider::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    // Click goes out before MouseUp, and only if the left button is released inside the control; a
    // drag that ends outside still gets its MouseUp.
    if (event->button() == Qt::LeftButton && p.x() >= 0 && p.x() < width() && p.y() >= 0 && p.y() < height())
        emit Click();
    if (dragging_)
        emit MouseUp(activex::shiftCode(event->modifiers()));
    // Cleared before the tip is unloaded, so that a later repaint does not bring it back.
    dragging_ = false;
    frmValueTip::unload();
}

void cpvSlider::placeValueTip()
{
    frmValueTip* tip = frmValueTip::instance();
    QLabel* label = tip->lblTip();
    const QString text = QString::number(value_);
    label->setText(text);
    // The label is fitted to the text first, because the tip's place and size below are worked out
    // from it.
    label->resize(label->fontMetrics().horizontalAdvance(text), label->fontMetrics().height());
    const int lw = label->width();
    const int lh = label->height();
    const QPoint r = mapToGlobal(QPoint(0, 0));
    const int tw = thumbSize_.width();
    const int th = thumbSize_.height();
    int x;
    int y;
    // Centres the tip on the thumb across the rail's direction of travel. For a horizontal thumb
    // 16 wide and a label 6 wide, the tip is 10 wide and starts (16 - 6 - 4) / 2 = 3 pixels in, so
    // both centres are at 8.
    if (horizontal()) {
        x = raster::nearest(r.x() + thumbLeft_ + (tw - lw - kTipPadWidth) * 0.5);
        y = raster::nearest(r.y() + thumbTop_ - lh - kTipGap);
    } else {
        x = raster::nearest(r.x() + thumbLeft_ - lw - kTipSideGap);
        y = raster::nearest(r.y() + thumbTop_ + (th - lh - kTipPadWidth) * 0.5);
    }
    tip->setGeometry(x, y, lw + kTipPadWidth, lh + kTipPadHeight);
    tip->show();
    tip->raise();
}

} // namespace tavpim

using tavpim::cpvSlider;
TAVPIM_REGISTER_CONTROL(cpvSlider)
