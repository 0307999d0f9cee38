/*
 * An angle control made of a text box and a round dial that show the same whole number of degrees.
 * The text box is the common path: a press or drag on the dial is turned into an angle and written
 * there as text, and the text change then stores the number and repaints the dial. The dial is a
 * plain child widget, so its painting and mouse handling are done here through an event filter.
 * The control keeps one fixed size and saves its angle and enabled state in a property bag.
 */
#include "controls/AngleText.h"

#include "controls/ControlRegistry.h"
#include "platform/activex/EventGuard.h"
#include "platform/activex/ScreenUnits.h"
#include "platform/raster/GdiShapes.h"
#include "platform/raster/Rounding.h"
#include "platform/raster/Text.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>
#include <limits>

namespace tavpim {

namespace {
constexpr int kWidthTwips = 1635;
constexpr int kHeightTwips = 750;
constexpr raster::OleColour kBackground = raster::rgb(113, 142, 224);
constexpr raster::OleColour kDialInk = raster::rgb(255, 255, 255);
const QRect kTextRect(0, 9, 49, 32);
const QPoint kDegreePlace(50, 8);
const QRect kDialRect(64, 8, 37, 37);
// The dial's 37 pixels run from 0 to 36, so 18 is the middle one and a radius of 18 reaches the
// edges.
constexpr int kDialCentre = 18;
constexpr int kDialRadius = 18;
constexpr int kHubRadius = 1;
constexpr int kRimWidth = 2;
constexpr double kTextPoints = 13.5;
// The dial's own value for pi, kept so that angles read the same as always.
constexpr double kDialPi = 3.1415;
const QString kDegreeSign = QString(QChar(0xB0));
const QString kDefaultValueText = QStringLiteral("0");
} // namespace

AngleText::AngleText(QWidget* parent)
    : KitControl(parent), text1_(new QLineEdit(this)), picture1_(new QWidget(this))
{
    text1_->setObjectName(QStringLiteral("Text1"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(kTextPoints);
    text1_->setFont(font);
    text1_->setGeometry(kTextRect);
    text1_->installEventFilter(this);
    picture1_->setObjectName(QStringLiteral("Picture1"));
    picture1_->setGeometry(kDialRect);
    picture1_->setCursor(Qt::PointingHandCursor);
    picture1_->installEventFilter(this);
    connect(text1_, &QLineEdit::textChanged, this, &AngleText::textChanged);
    text1_->setText(QString::number(lngValue)); // a new instance shows its stored angle
    resize(fixedSize());
}

QSize AngleText::fixedSize() const
{
    return {activex::screenTwipsToPixelsX(kWidthTwips), activex::screenTwipsToPixelsY(kHeightTwips)};
}

void AngleText::setValue(int value)
{
    // Stored before the text is set, so the change handler that setText may run parses back the
    // same number.
    lngValue = value;
    text1_->setText(QString::number(value));
    picture1_->update();
    notifyPropertyChanged(QStringLiteral("Value"));
}

void AngleText::setEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
    notifyPropertyChanged(QStringLiteral("Enabled"));
}

// Gives a whole number for decimal text with an optional sign, exponent and surrounding spaces, so
// "1e2" is 100; empty text and a lone "-" give nothing.
std::optional<int> AngleText::numericValue(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    // Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives
    // 4.
    const double whole = std::nearbyint(v);
    // A number beyond 32 bits is no angle: the text is treated as not numeric.
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(whole);
}

// An empty box or a lone minus counts as 0 and stays as typed, so that a negative number can be
// started. Other text that is not a number is replaced by the last angle: "12x" goes back to 12.
void AngleText::textChanged(const QString& text)
{
    if (const auto v = numericValue(text))
        lngValue = *v;
    else if (text == QLatin1String("-") || text.isEmpty())
        lngValue = 0;
    else
        text1_->setText(QString::number(lngValue)); // runs this handling again with a number
    picture1_->update();
}

// Degrees grow clockwise because y runs downwards: right of the centre is 0, below 90, left 180
// and above 270.
double AngleText::dialAngle(double x, double y)
{
    const double dx = x - kDialCentre;
    const double dy = y - kDialCentre;
    // Straight above or below there is no slope to divide by; the centre itself counts as 90.
    if (dx == 0)
        return dy >= 0 ? 90 : 270;
    if (dx > 0) {
        // Up and to the right the arctangent is negative, so the corner 36, 0 gives about -45 and
        // becomes 315.
        const double a = std::atan(dy / dx) / kDialPi * 180;
        return a < 0 ? a + 360 : a;
    }
    // The arctangent covers only the right half, so the left half is turned by 180: the corner 0,
    // 0 gives 45 + 180 = 225.
    return (std::atan(dy / dx) / kDialPi + 1) * 180;
}

void AngleText::dialMoved(QPointF p)
{
    // The angle is not stored here; the text change does that.
    text1_->setText(QString::number(raster::nearest(dialAngle(p.x(), p.y()))));
    picture1_->update();
}

void AngleText::paintDial()
{
    raster::Surface dial(kDialRect.width(), kDialRect.height(), kBackground);
    dial.setPenColour(kDialInk);
    dial.setFillStyle(raster::FillStyle::Transparent);
    dial.setPenWidth(kRimWidth);
    raster::circle(dial, {kDialCentre, kDialCentre}, kDialRadius);
    dial.setPenWidth(1);
    raster::circle(dial, {kDialCentre, kDialCentre}, kHubRadius);
    // Uses the same pi as dialAngle, so the hand points back to where the dial was pressed. At 90
    // it ends at 18, 36, straight down.
    const double r = lngValue / 180.0 * kDialPi;
    raster::gdiLine(dial, {kDialCentre, kDialCentre},
                    {raster::nearest(kDialCentre + kDialRadius * std::cos(r)),
                     raster::nearest(kDialCentre + kDialRadius * std::sin(r))});
    QPainter(picture1_).drawImage(0, 0, dial.image());
}

void AngleText::readProperties(const activex::PropertyBag& bag)
{
    const QString text = bag.read(QStringLiteral("Value"), kDefaultValueText).toString();
    // Saved text passes the same parser as typed text, and what it rejects loads as 0.
    lngValue = numericValue(text).value_or(0);
    text1_->setText(QString::number(lngValue));
    // The base class is called directly so that loading raises no property notice.
    QWidget::setEnabled(bag.read(QStringLiteral("Enabled"), true).toBool());
}

void AngleText::writeProperties(activex::PropertyBag& bag) const
{
    // The defaults given here must match those in readProperties, or a value left out at saving
    // would load as another one.
    bag.write(QStringLiteral("Value"), lngValue, kDefaultValueText);
    bag.write(QStringLiteral("Enabled"), isEnabled(), true);
}

void AngleText::resizeEvent(QResizeEvent*)
{
    // The inner resize comes back here with the right size, which ends the recursion.
    if (size() != fixedSize())
        resize(fixedSize());
}

void AngleText::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(113, 142, 224));
    p.setFont(raster::aliasedFont(text1_->font()));
    p.setPen(Qt::white);
    p.drawText(QRect(kDegreePlace, QSize(raster::textWidth(text1_->font(), kDegreeSign),
                                         raster::textHeight(text1_->font(), kDegreeSign))),
               Qt::AlignLeft | Qt::AlignTop, kDegreeSign);
}

bool AngleText::eventFilter(QObject* watched, QEvent* event)
{
    return activex::guardEvent([&] { return filterEvent(watched, event); });
}

bool AngleText::filterEvent(QObject* watched, QEvent* event)
{
    if (watched == text1_ && event->type() == QEvent::FocusIn) {
        // Selecting waits until the current event is done, since a click that gives focus would go
        // on to place the cursor and clear the selection.
        QTimer::singleShot(0, text1_, &QLineEdit::selectAll);
        return false;
    }
    if (watched != picture1_)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        paintDial();
        // Returning true keeps the event from the plain widget, which has nothing of its own to
        // draw.
        return true;
    case QEvent::MouseButtonPress:
        blnMouseDown = true;
        dialMoved(static_cast<QMouseEvent*>(event)->position());
        return true;
    case QEvent::MouseMove:
        // During a drag Qt keeps sending moves from outside the dial; they still work, as only the
        // direction from the centre counts.
        if (blnMouseDown)
            dialMoved(static_cast<QMouseEvent*>(event)->position());
        return true;
    case QEvent::MouseButtonRelease:
        blnMouseDown = false;
        return true;
    default:
        return false;
    }
}

} // namespace tavpim

using tavpim::AngleText;
// The macro is given the bare class name, which the using line above makes visible outside the
// namespace.
TAVPIM_REGISTER_CONTROL(AngleText)
