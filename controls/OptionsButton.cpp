/*
 * Draws a flat toggle button with an icon above a caption, and tracks hovering through a mouse
 * grab. Property changes and resizes run layOut, which caches the caption and icon rectangles that
 * painting and hit testing share. Mouse events move the button between up, hover and down through
 * setButtonState, while setSelected pins it down until it is deselected. What a press does depends
 * on the part under the pointer.
 */
#include "controls/OptionsButton.h"

#include "controls/ControlRegistry.h"
#include "platform/raster/Rounding.h"
#include "platform/raster/Text.h"

#include <QMouseEvent>
#include <QPainter>
#include <limits>

namespace tavpim {

namespace {
// The layout centres an icon as if it were this wide.
constexpr double kIconHalfWidth = 16;
// The caption's middle sits at six sevenths of the height, the icon's at one third.
constexpr double kCaptionSevenths = 6;
constexpr double kIconThirds = 1;

struct StateLook {
    QColor border;
    bool borderShown;
    QColor background;
};
// Maps a state to its colours. The default branch serves down and also unlisted numbers, since the
// state is a plain int.
StateLook lookOf(int state)
{
    switch (state) {
    case OptionsButton::up:
        return {QColor(255, 255, 255), false, QColor(255, 255, 255)};
    case OptionsButton::hover:
        return {QColor(152, 180, 226), true, QColor(224, 232, 246)};
    default:
        return {QColor(49, 106, 197), true, QColor(193, 210, 238)};
    }
}

// A coordinate as the platform's 16-bit integer conversion gives it.
int toInt16(double v)
{
    // Under the default rounding mode halves go to the even neighbour, so 0.5 gives 0 and 1.5
    // gives 2; the clamp keeps the result within -32768 to 32767.
    const double r = std::nearbyint(v);
    return static_cast<int>(std::clamp(r, double(std::numeric_limits<short>::min()),
                                       double(std::numeric_limits<short>::max())));
}
} // namespace

OptionsButton::OptionsButton(QWidget* parent) : KitControl(parent)
{
    setMouseTracking(true);
}

void OptionsButton::setButtonState(int state)
{
    buttonState_ = state;
    SetState(state);
    notifyPropertyChanged(QStringLiteral("ButtonState"));
}

// Changes just the look on screen; setButtonState also records the property and notifies the host.
void OptionsButton::SetState(const int& State)
{
    shownState_ = State;
    update();
}

void OptionsButton::setSelected(bool selected)
{
    selected_ = selected;
    if (!selected) {
        setButtonState(up);
    } else {
        // While selected, moves are ignored, so the hover tracking is reset here. The first move
        // after deselecting then counts as a fresh entry and takes the grab again.
        pointerInside_ = false;
        setButtonState(down);
        releaseCapture();
    }
    notifyPropertyChanged(QStringLiteral("Selected"));
}

void OptionsButton::ToggleButton()
{
    setSelected(!selected_);
}

void OptionsButton::setCaption(const QString& caption)
{
    caption_ = caption;
    layOut();
    notifyPropertyChanged(QStringLiteral("Caption"));
}

void OptionsButton::setFont(const QFont& font)
{
    QWidget::setFont(font); // the caption keeps its place until the next layout
    notifyPropertyChanged(QStringLiteral("Font"));
}

void OptionsButton::setPicture(const QImage& picture)
{
    picture_ = picture;
    layOut();
    notifyPropertyChanged(QStringLiteral("Picture"));
}

bool OptionsButton::shownTextFits() const
{
    // A caption wider than the button gets a negative left edge: 60 pixels in a width of 50 starts
    // at -5, so it does not fit.
    return QRectF(rect()).contains(captionRect_);
}

// Must run after a change of size, caption or picture. For a button 70 wide and 84 high, the
// caption's middle lies at 84 / 7 * 6 = 72 and the icon's at 84 / 3 = 28, so an icon 32 high has
// its top at 12 and its left edge at 35 - 16 = 19.
void OptionsButton::layOut()
{
    const double sw = width();
    const double sh = height();
    const double cw = raster::textWidth(font(), caption_);
    const double ch = raster::textHeight(font(), caption_);
    captionRect_ = QRectF(sw / 2 - cw / 2, sh / 7 * kCaptionSevenths - ch / 2, cw, ch);
    iconRect_ = QRectF(sw / 2 - kIconHalfWidth, sh / 3 * kIconThirds - picture_.height() / 2.0, picture_.width(),
                       picture_.height());
    update();
}

// Decides whether a grabbed pointer is still over the button. Both far edges count: with a width
// of 70, x = 70 is inside and 71 is outside.
bool OptionsButton::isInside(QPointF p) const
{
    const int x = toInt16(p.x());
    const int y = toInt16(p.y());
    return x >= 0 && x <= width() && y >= 0 && y <= height();
}

// The caption is tested first and wins where it overlaps the icon. Points on neither, even those
// outside the button, yield Surface.
OptionsButton::Part OptionsButton::partAt(QPointF p) const
{
    if (!caption_.isEmpty() && captionRect_.contains(p))
        return Part::Caption;
    if (!picture_.isNull() && iconRect_.contains(p))
        return Part::Icon;
    return Part::Surface;
}

void OptionsButton::releaseCapture()
{
    // Guards against releasing a grab this button does not hold, so callers may call it at any
    // time.
    if (capturing_) {
        releaseMouse();
        capturing_ = false;
    }
}

void OptionsButton::initProperties()
{
    buttonState_ = up;
    SetState(up);
    caption_ = ambientDisplayName();
    picture_ = QImage();
    layOut();
}

void OptionsButton::readProperties(const activex::PropertyBag& bag)
{
    // The state is not stored; a loaded button starts as up, set without a change notice.
    buttonState_ = up;
    SetState(up);
    caption_ = bag.read(QStringLiteral("Caption"), ambientDisplayName()).toString();
    picture_ = bag.read(QStringLiteral("Picture"), QImage()).value<QImage>();
    layOut();
}

void OptionsButton::writeProperties(activex::PropertyBag& bag) const
{
    bag.write(QStringLiteral("Caption"), caption_, ambientDisplayName());
    // An empty variant for both value and default makes a missing picture equal its default; a
    // null QImage wrapped in a variant would still count as valid.
    if (picture_.isNull())
        bag.write(QStringLiteral("Picture"), QVariant(), QVariant());
    else
        bag.write(QStringLiteral("Picture"), picture_, QVariant());
}

void OptionsButton::resizeEvent(QResizeEvent*)
{
    layOut();
}

void OptionsButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const StateLook look = lookOf(shownState_);
    p.fillRect(rect(), look.background);
    // The layout is fractional, so positions are rounded to whole pixels before drawing.
    if (!picture_.isNull())
        p.drawImage(QPoint(raster::nearest(iconRect_.left()), raster::nearest(iconRect_.top())), picture_);
    p.setFont(raster::aliasedFont(font()));
    p.setPen(Qt::black);
    p.drawText(QRectF(raster::nearest(captionRect_.left()), raster::nearest(captionRect_.top()), captionRect_.width(),
                      captionRect_.height()),
               Qt::AlignLeft | Qt::AlignTop, caption_);
    // Drawn last, so that neither picture nor caption covers the border.
    if (look.borderShown) {
        const int w = width();
        const int h = height();
        p.fillRect(0, 0, w, 1, look.border);
        p.fillRect(0, h - 1, w, 1, look.border);
        p.fillRect(0, 0, 1, h, look.border);
        p.fillRect(w - 1, 0, 1, h, look.border);
    }
}

void OptionsButton::mousePressEvent(QMouseEvent* event)
{
    pressedPart_ = partAt(event->position());
    switch (pressedPart_) {
    case Part::Surface:
        // Raised before the toggle, so a handler still sees the old Selected value. For the
        // caption and icon, Click waits for the release.
        emit Click();
        ToggleButton();
        break;
    case Part::Caption:
        ToggleButton();
        break;
    case Part::Icon:
        break;
    }
}

void OptionsButton::mouseReleaseEvent(QMouseEvent* event)
{
    const Part part = partAt(event->position());
    // The release must hit the part that was pressed. Surface is left out because its Click came
    // with the press; resetting to Surface afterwards keeps a stray release from raising another.
    if (pressedPart_ != Part::Surface && part == pressedPart_)
        emit Click();
    pressedPart_ = Part::Surface;
}

void OptionsButton::mouseMoveEvent(QMouseEvent* event)
{
    if (selected_)
        return;
    // The first move over the button is the entry. The grab taken here lets moves beyond the edge
    // still arrive, without which the branch that raises onMouseOut would not see the pointer
    // leave.
    if (!pointerInside_) {
        setButtonState(hover);
        emit onMouseOver();
        pointerInside_ = true;
        releaseCapture();
        grabMouse();
        capturing_ = true;
    } else if (isInside(event->position())) {
        // Moving with a button held shows down, otherwise hover.
        setButtonState(event->buttons() != Qt::NoButton ? down : hover);
        emit onMouseMove();
    } else {
        pointerInside_ = false;
        setButtonState(up);
        emit onMouseOut();
        releaseCapture();
    }
}

void OptionsButton::hideEvent(QHideEvent*)
{
    // A hidden button must give the grab back, or it would keep receiving mouse input meant for
    // other widgets.
    releaseCapture();
}

} // namespace tavpim

using tavpim::OptionsButton;
TAVPIM_REGISTER_CONTROL(OptionsButton)
