/*
 * Draws a horizontal value bar with a centred caption and, when interactive, sets its value from
 * the mouse. setValue is the hub: it works out the fill width and the automatic caption, asks for
 * a repaint and raises Change. The colour, scale, suffix and layout setters run through it, so
 * they raise Change too. paintEvent draws the stored fill width and caption position, both
 * relative to the rectangle inside the border. Mouse positions go from pixels to twips in toTwips,
 * from twips to a value in XinValue, and on to setValue.
 */
#include "controls/BarColor.h"

#include "controls/ControlRegistry.h"
#include "platform/activex/Mouse.h"
#include "platform/activex/ScreenUnits.h"
#include "platform/activex/SystemColours.h"
#include "platform/raster/GdiShapes.h"
#include "platform/raster/Rounding.h"
#include "platform/raster/Shapes.h"
#include "platform/raster/Text.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavpim {

namespace {

constexpr int kAppearance3D = 1;
constexpr int kBorderSingle = 1;
// paintEvent tells the two kinds of border apart by these widths, so they must differ from each
// other and from 0.
constexpr int kBorder3DWidth = 2;
constexpr int kBorderFlatWidth = 1;
constexpr OleColour kFlatBorderColour = 0x80000006u;
constexpr int kDefaultAppearance = kAppearance3D;
constexpr OleColour kDefaultBackColor = 0x8000000Fu;
constexpr int kDefaultBorderStyle = kBorderSingle;
const QString kDefaultCaption = QStringLiteral("50");
constexpr OleColour kDefaultForeColor = 0x80000012u;
constexpr double kDefaultMin = 0;
constexpr double kDefaultMax = 100;
constexpr double kDefaultValue = 50;
constexpr OleColour kDefaultFillColor = 255;
constexpr bool kDefaultInteractive = true;
const QString kDefaultStrExtend = QStringLiteral("%");
constexpr bool kDefaultAutoCaption = true;

QString numberText(double v)
{
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 shows as 0.3.
    return QString::number(v, 'g', 15);
}

} // namespace

BarColor::BarColor(QWidget* parent)
    : KitControl(parent), appearance_(kDefaultAppearance), backColor_(kDefaultBackColor),
      borderStyle_(kDefaultBorderStyle), caption_(kDefaultCaption), font_(ambientFont()),
      foreColor_(kDefaultForeColor), min_(kDefaultMin), max_(kDefaultMax), value_(kDefaultValue),
      fillColor_(kDefaultFillColor), interactive_(kDefaultInteractive), strExtend_(kDefaultStrExtend),
      autoCaption_(kDefaultAutoCaption)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int BarColor::borderWidth() const
{
    if (borderStyle_ != kBorderSingle)
        return 0;
    return appearance_ == kAppearance3D ? kBorder3DWidth : kBorderFlatWidth;
}

QRect BarColor::innerRect() const
{
    const int b = borderWidth();
    // The floor of 0 keeps a control smaller than its border from getting a negative size, which
    // would also upset the bounds of the clamp in setValue. A 100 by 20 control with a 2-pixel
    // edge gives 96 by 16 at (2, 2).
    return QRect(b, b, std::max(0, width() - 2 * b), std::max(0, height() - 2 * b));
}

// The fill is measured from zero, not from Min: with an inner width of 96, a value of 25 and a Max
// of 100 it is 24 pixels, whatever Min is. A value of 150 is kept and captioned as such, while the
// fill stops at 96.
void BarColor::setValue(double v)
{
    value_ = v;
    // With no scale the bar keeps its last drawing.
    if (max_ != 0)
        fillWidth_ = std::clamp(raster::nearest(static_cast<float>(innerRect().width() * v / max_)), 0,
                                innerRect().width());
    if (autoCaption_) {
        caption_ = numberText(v) + strExtend_;
        centreCaption();
    }
    update();
    // The fields are up to date by now, so a handler can read the new Value and Caption. Setting
    // the same value again raises Change again.
    emit Change();
    notifyPropertyChanged(QStringLiteral("Value"));
}

void BarColor::setCaption(const QString& text)
{
    // With AutoCaption on, 50 becomes 50% under the default suffix, and lasts until the next
    // setValue writes its own caption.
    caption_ = autoCaption_ ? text + strExtend_ : text;
    centreCaption();
    update();
    notifyPropertyChanged(QStringLiteral("Caption"));
}

bool BarColor::shownTextFits() const
{
    const QFont f = raster::aliasedFont(font_);
    return raster::textWidth(f, caption_) <= innerRect().width() && raster::textHeight(f, caption_) <= innerRect().height();
}

void BarColor::centreCaption()
{
    const QRect inner = innerRect();
    const QFont f = raster::aliasedFont(font_);
    // Relative to the inner rectangle; paintEvent adds its corner. An inner width of 96 and a text
    // of 31 pixels give 32. A text wider than the bar gets a negative offset and runs over on both
    // sides.
    captionPos_ = {(inner.width() - raster::textWidth(f, caption_)) / 2,
                   (inner.height() - raster::textHeight(f, caption_)) / 2};
}

// Scales x from zero to Max over the inner width; Min is a floor, not the value at the left edge.
// With 1500 twips and a Max of 100, x = 375 gives 25; with a Min of 10, x = 75 gives 5, which is
// raised to 10.
int BarColor::XinValue(int x) const
{
    const double innerTwips = activex::screenPixelsToTwipsX(innerRect().width());
    if (innerTwips <= 0)
        return raster::nearest(min_);
    double v = raster::nearest(max_ * x / innerTwips);
    if (v > max_)
        v = max_;
    // Tested after the upper limit, so Min wins if it is greater than Max.
    if (v < min_)
        v = min_;
    return raster::nearest(v);
}

void BarColor::setBackColor(OleColour c)
{
    backColor_ = c;
    setValue(value_);
    notifyPropertyChanged(QStringLiteral("BackColor"));
}

void BarColor::setForeColor(OleColour c)
{
    foreColor_ = c;
    setValue(value_);
    notifyPropertyChanged(QStringLiteral("ForeColor"));
}

void BarColor::setFillColor(OleColour c)
{
    fillColor_ = c;
    setValue(value_);
    notifyPropertyChanged(QStringLiteral("FillColor"));
}

void BarColor::setMin(double v)
{
    // Min does not alter the fill; it takes effect as the lower limit in XinValue.
    min_ = v;
    setValue(value_);
    notifyPropertyChanged(QStringLiteral("Min"));
}

void BarColor::setMax(double v)
{
    max_ = v;
    setValue(value_);
    notifyPropertyChanged(QStringLiteral("Max"));
}

void BarColor::setStrExtend(const QString& suffix)
{
    strExtend_ = suffix;
    setValue(value_);
    notifyPropertyChanged(QStringLiteral("StrExtend"));
}

void BarColor::setAppearance(int appearance)
{
    appearance_ = appearance;
    layoutControl();
    notifyPropertyChanged(QStringLiteral("Appearance"));
}

void BarColor::setBorderStyle(int style)
{
    borderStyle_ = style;
    layoutControl();
    notifyPropertyChanged(QStringLiteral("BorderStyle"));
}

void BarColor::setFont(const QFont& font)
{
    font_ = font;
    // The member of the same name hides the base one; without the qualifier this call would
    // recurse.
    QWidget::setFont(font);
    layoutControl();
    notifyPropertyChanged(QStringLiteral("Font"));
}

void BarColor::setInteractive(bool on)
{
    interactive_ = on;
    notifyPropertyChanged(QStringLiteral("Interactive"));
}

void BarColor::setAutoCaption(bool on)
{
    // Takes effect at the next setValue or setCaption; the current caption stays until then.
    autoCaption_ = on;
    notifyPropertyChanged(QStringLiteral("AutoCaption"));
}

void BarColor::layoutControl()
{
    // setValue centres the caption only when AutoCaption is on, so a manual caption has to be
    // centred here.
    centreCaption();
    setValue(value_);
}

void BarColor::resizeEvent(QResizeEvent* event)
{
    KitControl::resizeEvent(event);
    layoutControl();
}

void BarColor::paintEvent(QPaintEvent*)
{
    if (width() < 1 || height() < 1)
        return;
    raster::Surface s(width(), height(), activex::resolveColour(backColor_));
    if (borderWidth() == kBorder3DWidth)
        raster::drawEdge(s, {0, 0, width(), height()}, raster::EDGE_SUNKEN, raster::BF_RECT, activex::edgeColours());
    else if (borderWidth() == kBorderFlatWidth) {
        s.setPenColour(activex::resolveColour(kFlatBorderColour));
        raster::box(s, {0, 0}, {width() - 1, height() - 1});
    }
    const QRect inner = innerRect();
    // QRect::bottom() is the last row inside, so 1 is added to get the edge just past it, in line
    // with the right edge, given as left plus width.
    raster::fillRect(s, {inner.left(), inner.top(), inner.left() + fillWidth_, inner.bottom() + 1},
                     activex::resolveColour(fillColor_));
    s.setFont(raster::aliasedFont(font_));
    s.setPenColour(activex::resolveColour(foreColor_));
    s.setPenPosition({inner.left() + captionPos_.x(), inner.top() + captionPos_.y()});
    raster::drawText(s, caption_);
    QPainter painter(this);
    painter.drawImage(0, 0, s.image());
}

QPointF BarColor::toTwips(QPointF widgetPoint) const
{
    const QPointF inner = widgetPoint - innerRect().topLeft();
    return {activex::screenPixelsToTwipsX(inner.x()), activex::screenPixelsToTwipsY(inner.y())};
}

void BarColor::followMouse(int button, float x)
{
    if (interactive_ && button == activex::kLeftButton)
        setValue(XinValue(raster::nearest(x)));
}

void BarColor::mousePressEvent(QMouseEvent* event)
{
    const QPointF t = toTwips(event->position());
    const int button = activex::mouseButtonCode(event->button());
    // Sent before the value moves, so a handler still reads the old Value.
    emit MouseDown(button, activex::shiftCode(event->modifiers()), static_cast<float>(t.x()), static_cast<float>(t.y()));
    followMouse(button, static_cast<float>(t.x()));
}

void BarColor::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF t = toTwips(event->position());
    const int buttons = activex::mouseButtonsCode(event->buttons());
    emit MouseMove(buttons, activex::shiftCode(event->modifiers()), static_cast<float>(t.x()), static_cast<float>(t.y()));
    followMouse(buttons, static_cast<float>(t.x()));
}

void BarColor::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF t = toTwips(event->position());
    emit MouseUp(activex::mouseButtonCode(event->button()), activex::shiftCode(event->modifiers()),
                 static_cast<float>(t.x()), static_cast<float>(t.y()));
}

void BarColor::mouseDoubleClickEvent(QMouseEvent*)
{
    // Replaces Qt's default, which handles a double click as another press; the second press
    // therefore raises no MouseDown and sets no value.
    emit DblClick();
}

void BarColor::initProperties()
{
    min_ = kDefaultMin;
    max_ = kDefaultMax;
    value_ = kDefaultValue;
    autoCaption_ = kDefaultAutoCaption;
    strExtend_ = kDefaultStrExtend;
    interactive_ = kDefaultInteractive;
}

void BarColor::readProperties(const PropertyBag& bag)
{
    auto colour = [&bag](const char* key, OleColour def) {
        return static_cast<OleColour>(bag.read(QString::fromLatin1(key), def).toUInt());
    };
    appearance_ = bag.read(QStringLiteral("Appearance"), kDefaultAppearance).toInt();
    backColor_ = colour("BackColor", kDefaultBackColor);
    borderStyle_ = bag.read(QStringLiteral("BorderStyle"), kDefaultBorderStyle).toInt();
    // The stored caption already carries its suffix; passing it through setCaption could add
    // another, turning 50% into 50%%.
    caption_ = bag.read(QStringLiteral("Caption"), kDefaultCaption).toString();
    font_ = bag.read(QStringLiteral("Font"), ambientFont()).value<QFont>();
    QWidget::setFont(font_);
    foreColor_ = colour("ForeColor", kDefaultForeColor);
    min_ = bag.read(QStringLiteral("Min"), kDefaultMin).toDouble();
    max_ = bag.read(QStringLiteral("Max"), kDefaultMax).toDouble();
    value_ = bag.read(QStringLiteral("Value"), kDefaultValue).toDouble();
    fillColor_ = colour("FillColor", kDefaultFillColor);
    interactive_ = bag.read(QStringLiteral("Interactive"), kDefaultInteractive).toBool();
    strExtend_ = bag.read(QStringLiteral("StrExtend"), kDefaultStrExtend).toString();
    autoCaption_ = bag.read(QStringLiteral("AutoCaption"), kDefaultAutoCaption).toBool();
    centreCaption();
    update();
}

void BarColor::writeProperties(PropertyBag& bag) const
{
    // Keys and defaults must match those in readProperties, or a property could change over a save
    // and load.
    bag.write(QStringLiteral("Appearance"), appearance_, kDefaultAppearance);
    bag.write(QStringLiteral("BackColor"), backColor_, kDefaultBackColor);
    bag.write(QStringLiteral("BorderStyle"), borderStyle_, kDefaultBorderStyle);
    bag.write(QStringLiteral("Caption"), caption_, kDefaultCaption);
    bag.write(QStringLiteral("Font"), font_, ambientFont());
    bag.write(QStringLiteral("ForeColor"), foreColor_, kDefaultForeColor);
    bag.write(QStringLiteral("Min"), min_, kDefaultMin);
    bag.write(QStringLiteral("Max"), max_, kDefaultMax);
    bag.write(QStringLiteral("Value"), value_, kDefaultValue);
    bag.write(QStringLiteral("FillColor"), fillColor_, kDefaultFillColor);
    bag.write(QStringLiteral("Interactive"), interactive_, kDefaultInteractive);
    bag.write(QStringLiteral("StrExtend"), strExtend_, kDefaultStrExtend);
    bag.write(QStringLiteral("AutoCaption"), autoCaption_, kDefaultAutoCaption);
}

TAVPIM_REGISTER_CONTROL(BarColor)

} // namespace tavpim
