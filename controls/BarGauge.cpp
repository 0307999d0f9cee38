/*
 * Shows a value as a marker line over a black-to-blue gradient and lets the pointer set it. Two
 * results are kept between paints: the gradient image, rebuilt on resize, and the marker column,
 * worked out again by drawMarker; paintEvent just puts one over the other. Pressing and dragging
 * turn the pointer's x into a value and raise ValueScroll, and the release that ends the drag
 * raises ValueChanged.
 */
#include "controls/BarGauge.h"

#include "controls/ControlRegistry.h"
#include "platform/activex/SystemColours.h"
#include "platform/raster/Rounding.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tavpim {

namespace {
constexpr float kDefaultMinimum = 0;
constexpr float kDefaultMaximum = 100;
constexpr float kDefaultValue = 40;
constexpr raster::OleColour kDefaultFore = 0xFFFFFFu;
constexpr double kBlueSteps = 256;
constexpr int kFullBlue = 255;
constexpr int kMarkerWidth = 2;
} // namespace

BarGauge::BarGauge(QWidget* parent)
    : KitControl(parent), maximum_(kDefaultMaximum), value_(kDefaultValue), foreColor_(kDefaultFore)
{
    drawGradient();
}

void BarGauge::setMinimum(float minimum)
{
    minimum_ = minimum; // the marker moves at the next redraw
    notifyPropertyChanged(QStringLiteral("Minimum"));
}

void BarGauge::setMaximum(float maximum)
{
    maximum_ = maximum;
    notifyPropertyChanged(QStringLiteral("Maximum"));
}

void BarGauge::setValue(float value)
{
    value_ = value;
    drawMarker();
    notifyPropertyChanged(QStringLiteral("Value"));
}

void BarGauge::setForeColor(raster::OleColour colour)
{
    foreColor_ = colour;
    drawMarker();
    notifyPropertyChanged(QStringLiteral("ForeColor"));
}

void BarGauge::drawGradient()
{
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        return;
    // One-pixel columns always, so that each column keeps its own shade.
    gradient_ = QImage(w, h, QImage::Format_RGB32);
    const double step = kBlueSteps / w;
    for (int i = 0; i < w; ++i) {
        // The cap matters on wide gauges: at 1024 pixels the step is 0.25, so the last column
        // comes to 255.75, which rounds to 256 and would overflow the blue byte.
        const int blue = std::min(kFullBlue, raster::nearest(i * step));
        const QRgb c = qRgb(0, 0, blue);
        for (int y = 0; y < h; ++y)
            gradient_.setPixel(i, y, c);
    }
    update();
}

void BarGauge::drawMarker()
{
    // Cleared first, so that the early return or a result that is not finite leaves no marker
    // rather than an old one.
    markerColumn_.reset();
    update();
    const double span = double(maximum_) - minimum_;
    if (span == 0)
        return;
    // With a range of 0 to 100, a value of 40 on 200 pixels gives column 80. Values outside the
    // range are not limited and land outside the widget.
    const double x = (double(value_) - minimum_) * width() / span;
    if (std::isfinite(x))
        markerColumn_ = raster::nearest(x);
}

void BarGauge::setFromPointer(double x)
{
    if (width() <= 0)
        return;
    // The inverse of the sum in drawMarker: x = 50 of 200 pixels in a range of 0 to 100 gives 25.
    // The width was checked above because it is the divisor.
    value_ = float((double(maximum_) - minimum_) * x / width() + minimum_);
    drawMarker();
    emit ValueScroll();
}

void BarGauge::initProperties()
{
    minimum_ = kDefaultMinimum;
    maximum_ = kDefaultMaximum;
    value_ = kDefaultValue;
    drawMarker();
}

void BarGauge::readProperties(const activex::PropertyBag& bag)
{
    minimum_ = bag.read(QStringLiteral("Minimum"), kDefaultMinimum).toFloat();
    maximum_ = bag.read(QStringLiteral("Maximum"), kDefaultMaximum).toFloat();
    value_ = bag.read(QStringLiteral("Value"), kDefaultValue).toFloat();
    foreColor_ = bag.read(QStringLiteral("ForeColor"), kDefaultFore).toUInt();
    drawMarker();
}

void BarGauge::writeProperties(activex::PropertyBag& bag) const
{
    bag.write(QStringLiteral("Minimum"), minimum_, kDefaultMinimum);
    bag.write(QStringLiteral("Maximum"), maximum_, kDefaultMaximum);
    bag.write(QStringLiteral("Value"), value_, kDefaultValue);
    bag.write(QStringLiteral("ForeColor"), foreColor_, kDefaultFore);
}

void BarGauge::resizeEvent(QResizeEvent*)
{
    drawGradient();
    drawMarker();
}

void BarGauge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, gradient_);
    // A 2-pixel pen on column x covers x - 1 and x.
    if (markerColumn_)
        p.fillRect(*markerColumn_ - 1, 0, kMarkerWidth, height(), activex::oleToQColor(foreColor_));
}

void BarGauge::mousePressEvent(QMouseEvent* event)
{
    pressed_ = true;
    setFromPointer(event->position().x());
}

void BarGauge::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging beyond either side stops at Minimum or Maximum; width() itself is allowed because
    // it maps exactly to Maximum.
    if (pressed_)
        setFromPointer(std::clamp(event->position().x(), 0.0, double(width())));
}

void BarGauge::mouseReleaseEvent(QMouseEvent*)
{
    if (!pressed_)
        return;
    pressed_ = false;
    emit ValueChanged();
}

} // namespace tavpim

using tavpim::BarGauge;
TAVPIM_REGISTER_CONTROL(BarGauge)
