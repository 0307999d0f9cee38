/*
 * Turns a mouse position into a value and redraws the knob and label to match. Press, drag and
 * release go through followMouse, which centres the knob on the pointer, asks XinValue for the
 * clamped value and passes it to setValue. setValue caches the knob position and label text that
 * paintEvent later uses. Resizing and a new cursor size go through layoutControl, which ends in
 * setValue, so Change is also raised when the value stays the same.
 */
#include "controls/Slider.h"

#include "controls/ControlRegistry.h"
#include "platform/activex/Mouse.h"
#include "platform/activex/SystemColours.h"
#include "platform/activex/Units.h"
#include "platform/raster/Rounding.h"
#include "platform/raster/Shapes.h"
#include "platform/raster/Text.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavpim {

namespace {

constexpr OleColour kDefaultColorLight = 0x80000014u;
constexpr OleColour kDefaultColorDark = 0x80000010u;
constexpr OleColour kDefaultBackColor = 0x8000000Fu;
constexpr OleColour kDefaultForeColor = 0x8000000Eu;
constexpr OleColour kDefaultCursorColor = 0x80000012u;
constexpr OleColour kDefaultValueForeColor = 0;
constexpr int kDefaultMin = 0;
constexpr int kDefaultMax = 100;
constexpr int kDefaultValue = 50;
constexpr float kDefaultCursorSize = 12.0f;
// The cursor's box at the design font size.
constexpr double kCursorDesignWidth = 17;
constexpr double kCursorDesignHeight = 16;
constexpr int kLabelPointSize = 8;
const QString kDesignLabelText = QStringLiteral("00");

} // namespace

Slider::Slider(QWidget* parent)
    : KitControl(parent), colorLight_(kDefaultColorLight), colorDark_(kDefaultColorDark),
      cursorSize_(kDefaultCursorSize), backColor_(kDefaultBackColor), valueColor_(kDefaultValueForeColor),
      cursorColor_(kDefaultCursorColor), labelText_(kDesignLabelText),
      labelFont_(raster::aliasedFont(QFont(QStringLiteral("Arial"), kLabelPointSize)))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize Slider::cursorSize() const
{
    // The glyph's box follows its font size.
    const double scale = cursorSize_ / kDefaultCursorSize;
    // At 24 points the 17 by 16 box becomes 34 by 32; the minimum of one pixel keeps a tiny font
    // size from giving an empty box.
    return {std::max(1, raster::nearest(kCursorDesignWidth * scale)),
            std::max(1, raster::nearest(kCursorDesignHeight * scale))};
}

// The distance the knob's leading edge can cover. It is zero or negative when the control is no
// longer than the knob.
int Slider::travel() const
{
    const QSize c = cursorSize();
    return isHorizontal() ? width() - c.width() : height() - c.height();
}

void Slider::setValue(int v)
{
    value_ = v;
    // The rail runs from Min to Max; with no scale the cursor stays at the rail's start.
    const int span = max_ - min_;
    // The offset from Min is scaled, not v itself: with Min 20, Max 120, a travel of 200 and v 70,
    // the position is 50 / 100 * 200 = 100. The cast avoids integer division, and a v outside the
    // range puts the knob outside the rail.
    cursorPos_ = span <= 0 ? 0.0 : static_cast<double>(v - min_) / span * travel();
    labelText_ = QString::number(v);
    update();
    emit Change();
    notifyPropertyChanged(QStringLiteral("Value"));
}

void Slider::setMin(int v)
{
    // Stores the bound only; the knob moves to match at the next setValue or layout.
    min_ = v;
    notifyPropertyChanged(QStringLiteral("Min"));
}

void Slider::setMax(int v)
{
    max_ = v;
    notifyPropertyChanged(QStringLiteral("Max"));
}

int Slider::XinValue(int x) const
{
    const int length = travel();
    if (length <= 0)
        return min_;
    // With a travel of 200 and a range of 0 to 100, x 150 gives 75, while x -8 gives -4 and is
    // raised to 0. Min is tested last, so it wins if Max is below it.
    int v = min_ + raster::nearest(static_cast<double>(x) / length * (max_ - min_));
    if (v > max_)
        v = max_;
    if (v < min_)
        v = min_;
    return v;
}

void Slider::setColour(OleColour& field, OleColour value, const char* key)
{
    field = value;
    update();
    notifyPropertyChanged(QString::fromLatin1(key));
}

void Slider::setColorLight(OleColour c) { setColour(colorLight_, c, "ColorLight"); }
void Slider::setColorDark(OleColour c) { setColour(colorDark_, c, "ColorDark"); }
void Slider::setBackColor(OleColour c) { setColour(backColor_, c, "BackColor"); }
void Slider::setForeColor(OleColour c) { setColour(valueColor_, c, "ForeColor"); }
void Slider::setValueForeColor(OleColour c) { setColour(valueColor_, c, "ValueForeColor"); }
void Slider::setCursorColor(OleColour c) { setColour(cursorColor_, c, "CursorColor"); }

void Slider::setCursorSize(float points)
{
    cursorSize_ = points;
    notifyPropertyChanged(QStringLiteral("CursorSize"));
    layoutControl();
}

void Slider::setEnabled(bool enabled)
{
    // Enabled() reads the flag for an explicit disable, so a disabled parent does not change what
    // it reports.
    QWidget::setEnabled(enabled);
    notifyPropertyChanged(QStringLiteral("Enabled"));
}

void Slider::setShowValue(bool show)
{
    showValue_ = show;
    update();
    notifyPropertyChanged(QStringLiteral("ShowValue"));
}

void Slider::layoutControl()
{
    // Orientation comes from the size, and a square control counts as vertical, so a resize can
    // turn the rail.
    mid_ = (isHorizontal() ? height() : width()) / 2;
    const int labelWidth = raster::textWidth(labelFont_, labelText_);
    const int labelHeight = raster::textHeight(labelFont_, labelText_);
    labelPos_ = {(width() - labelWidth) / 2 + 1, (height() - labelHeight) / 2 + 1};
    // This is the width of the text as it was before setValue below rewrites it; paintEvent
    // centres later texts in it.
    labelWidth_ = labelWidth;
    // The travel depends on the control and cursor sizes, so the stored value has to be placed
    // again.
    setValue(value_);
}

void Slider::resizeEvent(QResizeEvent* event)
{
    KitControl::resizeEvent(event);
    layoutControl();
}

void Slider::paintEvent(QPaintEvent*)
{
    if (width() < 1 || height() < 1)
        return;
    raster::Surface s(width(), height(), activex::resolveColour(backColor_));
    const QSize c = cursorSize();
    const int along = raster::nearest(cursorPos_);
    QRect cursorBox;
    if (isHorizontal()) {
        raster::fillRect(s, {0, mid_, width(), mid_ + 1}, activex::resolveColour(colorDark_));
        raster::fillRect(s, {0, mid_ + 1, width(), mid_ + 2}, activex::resolveColour(colorLight_));
        cursorBox = QRect(along, mid_ - c.height() / 2 + 1, c.width(), c.height());
    } else {
        raster::fillRect(s, {mid_, 0, mid_ + 1, height()}, activex::resolveColour(colorDark_));
        raster::fillRect(s, {mid_ + 1, 0, mid_ + 2, height()}, activex::resolveColour(colorLight_));
        cursorBox = QRect(mid_ - c.width() / 2 + 1, along, c.width(), c.height());
    }
    // The cursor: a round knob centred in its box.
    const int diameter = std::max(1, std::min(c.width(), c.height()) - 4);
    // For a 17 by 16 box the diameter is 12 and both insets are 2; centre holds the knob's upper
    // left corner.
    const QPoint centre = cursorBox.topLeft() + QPoint((c.width() - diameter) / 2, (c.height() - diameter) / 2);
    s.setPenColour(activex::resolveColour(cursorColor_));
    s.setFillColour(activex::resolveColour(cursorColor_));
    s.setFillStyle(raster::FillStyle::Solid);
    raster::ellipse(s, {centre.x(), centre.y()}, {centre.x() + diameter - 1, centre.y() + diameter - 1});
    if (showValue_) {
        s.setFont(labelFont_);
        s.setPenColour(activex::resolveColour(valueColor_));
        // The label keeps its box; its text stays centred in it as the value's digits come and go.
        const int textLeft = labelPos_.x() + (labelWidth_ - raster::textWidth(labelFont_, labelText_)) / 2;
        // A 10-pixel text in a 20-pixel box starts 5 pixels in, and a text wider than the box
        // starts left of it.
        s.setPenPosition({textLeft, labelPos_.y()});
        raster::drawText(s, labelText_);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, s.image());
}

void Slider::followMouse(int buttonCode, QPointF position)
{
    if (buttonCode != activex::kLeftButton)
        return;
    // The position arrives in twips and goes back to pixels at the fixed ratio.
    const QSize c = cursorSize();
    const double along = isHorizontal() ? position.x() : position.y();
    const int extent = isHorizontal() ? c.width() : c.height();
    // Half the knob is taken off so that its middle lands under the pointer: with a 17-pixel knob,
    // 108 becomes 100.
    const int p = raster::intDivRounded(activex::pixelsToTwips(along), activex::kTwipsPerPixel) - extent / 2;
    setValue(XinValue(p));
}

void Slider::mousePressEvent(QMouseEvent* event)
{
    followMouse(activex::mouseButtonCode(event->button()), event->position());
}

void Slider::mouseMoveEvent(QMouseEvent* event)
{
    followMouse(activex::mouseButtonsCode(event->buttons()), event->position());
}

// The release sets the value again, so a left click without movement raises Change twice.
void Slider::mouseReleaseEvent(QMouseEvent* event)
{
    followMouse(activex::mouseButtonCode(event->button()), event->position());
}

void Slider::initProperties()
{
    min_ = kDefaultMin;
    max_ = kDefaultMax;
    value_ = kDefaultValue;
}

void Slider::readProperties(const PropertyBag& bag)
{
    auto colour = [&bag](const char* key, OleColour def) {
        return static_cast<OleColour>(bag.read(QString::fromLatin1(key), def).toUInt());
    };
    setColorLight(colour("ColorLight", kDefaultColorLight));
    setColorDark(colour("ColorDark", kDefaultColorDark));
    setMin(bag.read(QStringLiteral("Min"), kDefaultMin).toInt());
    setMax(bag.read(QStringLiteral("Max"), kDefaultMax).toInt());
    // Stored directly because setCursorSize on the next line lays out the control and passes the
    // value to setValue. Min, Max and Value must be loaded before that call, or the knob would be
    // placed on the old range.
    value_ = bag.read(QStringLiteral("Value"), kDefaultValue).toInt();
    setCursorSize(bag.read(QStringLiteral("CursorSize"), kDefaultCursorSize).toFloat());
    setEnabled(bag.read(QStringLiteral("Enabled"), true).toBool());
    setBackColor(colour("BackColor", kDefaultBackColor));
    setForeColor(colour("ForeColor", kDefaultForeColor));
    setCursorColor(colour("CursorColor", kDefaultCursorColor));
    setShowValue(bag.read(QStringLiteral("ShowValue"), true).toBool());
    // Shares a field with ForeColor, so being read last it decides the label's colour.
    setValueForeColor(colour("ValueForeColor", kDefaultValueForeColor));
}

void Slider::writeProperties(PropertyBag& bag) const
{
    // Keys and defaults here must match those in readProperties, or a saved control would load
    // with different settings.
    bag.write(QStringLiteral("ColorLight"), colorLight_, kDefaultColorLight);
    bag.write(QStringLiteral("ColorDark"), colorDark_, kDefaultColorDark);
    bag.write(QStringLiteral("Min"), min_, kDefaultMin);
    bag.write(QStringLiteral("Max"), max_, kDefaultMax);
    bag.write(QStringLiteral("Value"), value_, kDefaultValue);
    bag.write(QStringLiteral("CursorSize"), cursorSize_, kDefaultCursorSize);
    bag.write(QStringLiteral("Enabled"), Enabled(), true);
    bag.write(QStringLiteral("BackColor"), backColor_, kDefaultBackColor);
    bag.write(QStringLiteral("ForeColor"), valueColor_, kDefaultForeColor);
    bag.write(QStringLiteral("CursorColor"), cursorColor_, kDefaultCursorColor);
    bag.write(QStringLiteral("ShowValue"), showValue_, true);
    bag.write(QStringLiteral("ValueForeColor"), valueColor_, kDefaultValueForeColor);
}

TAVPIM_REGISTER_CONTROL(Slider)

} // namespace tavpim
