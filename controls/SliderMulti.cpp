/*
 * Keeps two outer thumbs and an optional middle one on a whole-number scale, paints them and lets
 * the mouse drag them. The position setters hold the clamping and spacing rules, so property
 * loading and the mouse handlers go through them rather than writing the fields. For painting,
 * thumbLeft maps a position to pixels; for the mouse, positionAt maps pixels back. A press chooses
 * the thumb in held_, moves act on that choice and the release clears it.
 */
#include "controls/SliderMulti.h"

#include "controls/ControlRegistry.h"
#include "platform/activex/SystemColours.h"
#include "platform/raster/GdiShapes.h"
#include "platform/raster/Rounding.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace tavpim {

namespace {
constexpr int kDefaultMax = 100;
constexpr int kDefaultMedium = 50;
constexpr int kThumbMargin = 7;  // half a thumb: the axis starts and ends this far in
constexpr int kThumbWidth = 14;  // the thumb area is the width less one thumb
constexpr int kThumbBase = 8;    // row of a thumb's base line
constexpr double kReach = 7;     // pixels within which a press picks a thumb up
constexpr int kMinGap = 2;       // least distance between the outer thumbs
// In an OLE colour the high bit marks a system colour index instead of an RGB value, so both go
// through resolveColour before they are used for drawing.
constexpr raster::OleColour kBackColour = 0x8000000Fu;
constexpr raster::OleColour kForeColour = 0x80000012u;

enum ThumbStyle { Outline = 1, Hatched = 2, Solid = 3 };

void drawThumb(raster::Surface& s, int x, int style)
{
    using raster::gdiLine;
    gdiLine(s, {x + 7, 1}, {x, kThumbBase});
    gdiLine(s, {x + 7, 1}, {x + 14, kThumbBase});
    // The end is x + 15, one past the right corner at x + 14, because a GDI line leaves out its
    // end point.
    gdiLine(s, {x, kThumbBase}, {x + 15, kThumbBase});
    // Starts step one pixel down the right slope while ends step two along the base, so every
    // stroke runs parallel to the left slope.
    if (style == Hatched)
        for (int i = 0; i <= 14; i += 2)
            gdiLine(s, {x + 7 + i / 2, 1 + i / 2}, {x + i, kThumbBase});
    if (style == Solid)
        for (int i = 1; i <= 7; ++i)
            gdiLine(s, {x + 7 - i, i + 1}, {x + 7 + i, i + 1});
}
} // namespace

SliderMulti::SliderMulti(QWidget* parent)
    : KitControl(parent), max_(kDefaultMax), mediumPosition_(kDefaultMedium), maxPosition_(kDefaultMax)
{
}

// The requested minimum gives way to the upper thumb, never the reverse: maxPosition_ is not
// changed here.
void SliderMulti::setMinPosition(int v)
{
    if (v < min_) {
        minPosition_ = min_;
    } else if (v > max_) {
        minPosition_ = max_;
    } else if (maxPosition_ - v < kMinGap) {
        // With maxPosition_ at 50, a request for 49 leaves a gap of 1, so this thumb stops at 48
        // and the middle one takes 49, the only place left between them.
        minPosition_ = maxPosition_ - kMinGap;
        mediumPosition_ = maxPosition_ - 1;
    } else {
        minPosition_ = v;
        // The outer gap is at least 2 here, so v + 1 still lies below maxPosition_.
        if (mediumPosition_ <= v)
            mediumPosition_ = v + 1;
    }
}

void SliderMulti::setMediumPosition(int v)
{
    // Inside the limits the result stays strictly between the outer thumbs: with those at 20 and
    // 30, a request for 20 gives 21 and one for 35 gives 29.
    if (v < min_)
        mediumPosition_ = min_;
    else if (v > max_)
        mediumPosition_ = max_;
    else if (v <= minPosition_)
        mediumPosition_ = minPosition_ + 1;
    else if (v >= maxPosition_)
        mediumPosition_ = maxPosition_ - 1;
    else
        mediumPosition_ = v;
}

void SliderMulti::setMaxPosition(int v)
{
    if (v < min_) {
        maxPosition_ = min_;
    } else if (v > max_) {
        maxPosition_ = max_;
    } else if (v - minPosition_ < kMinGap) {
        // Mirror of setMinPosition: with minPosition_ at 50, a request for 51 gives 52 and puts
        // the middle thumb at 51.
        maxPosition_ = minPosition_ + kMinGap;
        mediumPosition_ = minPosition_ + 1;
    } else {
        maxPosition_ = v;
        if (mediumPosition_ >= v)
            mediumPosition_ = v - 1;
    }
}

int SliderMulti::thumbArea() const
{
    return width() - kThumbWidth;
}

bool SliderMulti::usableGeometry() const
{
    // The sum is widened so that extreme int limits cannot overflow. A count of 0, when max_ is
    // min_ - 1, would make the mapping divide by zero.
    return thumbArea() > 0 && static_cast<long long>(max_) - min_ + 1 != 0;
}

std::optional<int> SliderMulti::thumbLeft(int position) const
{
    if (!usableGeometry())
        return std::nullopt;
    // The scale has max_ - min_ + 1 steps. At width 115 with limits 0 and 100, thumbArea is 101,
    // so position 50 has its left edge at pixel 50.
    return raster::nearest(double(position - min_) / (double(max_) - min_ + 1) * thumbArea());
}

int SliderMulti::positionAt(double x) const
{
    // Inverse of thumbLeft, measured from the thumb's centre: in that same 115-pixel control, x =
    // 57 gives back 50. It divides by thumbArea, so callers check usableGeometry first. The result
    // may lie outside the limits; the setters clamp it.
    return raster::nearest((x - kThumbMargin) * (double(max_) - min_ + 1) / thumbArea() + min_);
}

void SliderMulti::readProperties(const activex::PropertyBag& bag)
{
    // The limits come first because the position setters clamp against them.
    setMin(bag.read(QStringLiteral("Min"), 0).toInt());
    setMax(bag.read(QStringLiteral("Max"), kDefaultMax).toInt());
    setMinPosition(bag.read(QStringLiteral("MinPosition"), 0).toInt());
    setMediumPosition(bag.read(QStringLiteral("MediumPosition"), kDefaultMedium).toInt());
    setMaxPosition(bag.read(QStringLiteral("MaxPosition"), kDefaultMax).toInt());
    showAxis_ = bag.read(QStringLiteral("ShowAxis"), true).toBool();
    showMedium_ = bag.read(QStringLiteral("ShowMediumSlider"), false).toBool();
}

void SliderMulti::writeProperties(activex::PropertyBag& bag) const
{
    bag.write(QStringLiteral("Min"), min_, 0);
    bag.write(QStringLiteral("Max"), max_, kDefaultMax);
    bag.write(QStringLiteral("MinPosition"), minPosition_, 0);
    bag.write(QStringLiteral("MediumPosition"), mediumPosition_, kDefaultMedium);
    bag.write(QStringLiteral("MaxPosition"), maxPosition_, kDefaultMax);
    bag.write(QStringLiteral("ShowAxis"), showAxis_, true);
    bag.write(QStringLiteral("ShowMediumSlider"), showMedium_, false);
}

void SliderMulti::paintEvent(QPaintEvent*)
{
    if (width() < 1 || height() < 1)
        return;
    raster::Surface surface(width(), height(), activex::resolveColour(kBackColour));
    surface.setPenColour(activex::resolveColour(kForeColour));
    surface.setPenWidth(1);
    // The axis is drawn whatever ShowAxis holds.
    raster::gdiLine(surface, {kThumbMargin, 1}, {thumbArea() + kThumbMargin - 1, 1});
    // thumbLeft has a value exactly when this test passes, so its results are dereferenced
    // directly.
    if (usableGeometry()) {
        drawThumb(surface, *thumbLeft(minPosition_), Outline);
        if (showMedium_)
            drawThumb(surface, *thumbLeft(mediumPosition_), Hatched);
        drawThumb(surface, *thumbLeft(maxPosition_), Solid);
    }
    QPainter(this).drawImage(0, 0, surface.image());
}

void SliderMulti::mousePressEvent(QMouseEvent* event)
{
    held_ = NoThumb;
    if (usableGeometry()) {
        const double step = double(thumbArea()) / (double(max_) - min_ + 1);
        // The pixel reach is converted to positions: at 2 pixels per position it is 3.5, so a
        // press 3 positions away catches a thumb and one 4 away does not.
        const double tolerance = kReach / step;
        const int v = positionAt(event->position().x());
        // The first match wins, so where reaches overlap the lower thumb goes before the middle
        // one and that before the upper. The caught thumb jumps to the pressed place at once.
        if (std::abs(minPosition_ - v) < tolerance) {
            held_ = MinThumb;
            setMinPosition(v);
        } else if (showMedium_ && std::abs(mediumPosition_ - v) < tolerance) {
            held_ = MediumThumb;
            setMediumPosition(v);
        } else if (std::abs(maxPosition_ - v) < tolerance) {
            held_ = MaxThumb;
            setMaxPosition(v);
        }
    }
    if (held_ != NoThumb)
        emit Change();
    update();
}

void SliderMulti::mouseMoveEvent(QMouseEvent* event)
{
    // The geometry is tested again because the control may have been resized since the press.
    if (held_ == NoThumb || !usableGeometry())
        return;
    const int v = positionAt(event->position().x());
    if (held_ == MinThumb)
        setMinPosition(v);
    else if (held_ == MediumThumb && showMedium_)
        setMediumPosition(v);
    else if (held_ == MaxThumb)
        setMaxPosition(v);
    update();
    // Sent for each handled move, even when clamping left the position as it was.
    emit Change();
}

void SliderMulti::mouseReleaseEvent(QMouseEvent*)
{
    held_ = NoThumb;
}

} // namespace tavpim

using tavpim::SliderMulti;
TAVPIM_REGISTER_CONTROL(SliderMulti)
