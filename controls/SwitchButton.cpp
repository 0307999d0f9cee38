/*
 * Draws a bevelled button that either springs back or toggles, and reports mouse and property
 * events to its host. The edge and background colours are copied into look_ by drawUpLook or
 * drawDownLook, and paintEvent paints from that copy, so a changed colour shows only after one of
 * them has run. Caption placement is separate: layOut centres the text when captionAuto_ is set,
 * and must run after a change to text, font or size. A left press changes only the look; the
 * release settles position_.
 */
#include "controls/SwitchButton.h"

#include "controls/ControlRegistry.h"
#include "platform/activex/Mouse.h"
#include "platform/activex/SystemColours.h"
#include "platform/raster/Text.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavpim {

namespace {
// The constructor, readProperties and writeProperties share these defaults, so a new control and
// one loaded without stored values look alike.
constexpr raster::OleColour kDefaultFore = 0x80000012u;
constexpr raster::OleColour kDefaultDownRightOne = 0x80000015u;
constexpr raster::OleColour kDefaultDownRightTwo = 0x80000010u;
constexpr raster::OleColour kDefaultTopLeftTwo = 0x80000016u;
constexpr raster::OleColour kDefaultTopLeftOne = 0x80000014u;
constexpr raster::OleColour kDefaultBack = 0x8000000Fu;
constexpr raster::OleColour kDefaultBackDown = 0x80000005u;
const QString kDefaultCaption = QStringLiteral("Caption");
// The release handler compares for equality, so all three modifiers must be held together.
constexpr int kAboutShift = activex::kShiftMask | activex::kCtrlMask | activex::kAltMask;
} // namespace

SwitchButton::SwitchButton(QWidget* parent)
    : KitControl(parent), foreColor_(kDefaultFore), downRightOne_(kDefaultDownRightOne),
      downRightTwo_(kDefaultDownRightTwo), topLeftTwo_(kDefaultTopLeftTwo), topLeftOne_(kDefaultTopLeftOne),
      caption_(kDefaultCaption), backColor_(kDefaultBack), backColorDown_(kDefaultBackDown)
{
    // Fills look_, whose colours are otherwise all 0, before the first paint.
    drawUpLook();
}

void SwitchButton::setForeColor(raster::OleColour colour)
{
    foreColor_ = colour;
    // A repaint is enough, since paintEvent reads foreColor_ directly and not through look_.
    update();
    notifyPropertyChanged(QStringLiteral("ForeColor"));
}

void SwitchButton::setEnabled(bool enabled)
{
    // The qualified call reaches the base class; without it this method would call itself
    // endlessly. setFont does the same.
    QWidget::setEnabled(enabled);
    notifyPropertyChanged(QStringLiteral("Enabled"));
}

void SwitchButton::setFont(const QFont& font)
{
    QWidget::setFont(font);
    layOut();
    notifyPropertyChanged(QStringLiteral("Font"));
}

void SwitchButton::setPosition(int position)
{
    position_ = position;
    // Any value other than down is shown as up, though position_ keeps the number it was given.
    redrawByPosition();
    notifyPropertyChanged(QStringLiteral("Position"));
}

void SwitchButton::setCaptionAuto(bool automatic)
{
    captionAuto_ = automatic;
    // Switching to automatic centres the caption at once; switching it off leaves the last
    // computed coordinates as the manual ones.
    layOut();
    notifyPropertyChanged(QStringLiteral("CaptionAuto"));
}

void SwitchButton::setCaptionTop(int top)
{
    captionTop_ = top;
    // While captionAuto_ is set, layOut replaces the value just stored, so a manual top or left
    // lasts only with automatic placement off.
    layOut();
    notifyPropertyChanged(QStringLiteral("CaptionTop"));
}

void SwitchButton::setCaptionLeft(int left)
{
    captionLeft_ = left;
    layOut();
    notifyPropertyChanged(QStringLiteral("CaptionLeft"));
}

void SwitchButton::setStyle(int style)
{
    // Nothing is redrawn, because the style matters only when the left button is released.
    style_ = style;
    notifyPropertyChanged(QStringLiteral("Style"));
}

void SwitchButton::setColorDownRightOne(raster::OleColour colour)
{
    downRightOne_ = colour;
    redrawByPosition();
    notifyPropertyChanged(QStringLiteral("ColorDownRightOne"));
}

void SwitchButton::setColorDownRightTwo(raster::OleColour colour)
{
    downRightTwo_ = colour;
    redrawByPosition();
    notifyPropertyChanged(QStringLiteral("ColorDownRightTwo"));
}

void SwitchButton::setColorTopLeftTwo(raster::OleColour colour)
{
    topLeftTwo_ = colour;
    redrawByPosition();
    notifyPropertyChanged(QStringLiteral("ColorTopLeftTwo"));
}

void SwitchButton::setColorTopLeftOne(raster::OleColour colour)
{
    topLeftOne_ = colour;
    redrawByPosition();
    notifyPropertyChanged(QStringLiteral("ColorTopLeftOne"));
}

void SwitchButton::setCaption(const QString& caption)
{
    caption_ = caption;
    layOut();
    notifyPropertyChanged(QStringLiteral("Caption"));
}

void SwitchButton::setBackColor(raster::OleColour colour)
{
    backColor_ = colour;
    notifyPropertyChanged(QStringLiteral("BackColor"));
    redrawByPosition();
}

void SwitchButton::setBackColorDown(raster::OleColour colour)
{
    backColorDown_ = colour; // shows at the next redraw
    notifyPropertyChanged(QStringLiteral("BackColorDown"));
}

bool SwitchButton::shownTextFits() const
{
    // Tests the caption at its resting place; the one-pixel shift of the down look is not counted.
    return rect().contains(
        QRect(captionLeft_, captionTop_, raster::textWidth(font(), caption_), raster::textHeight(font(), caption_)));
}

void SwitchButton::layOut()
{
    if (captionAuto_) {
        // In a control 40 pixels high, text 16 high starts at 12. Text larger than the control
        // gives a negative start, so it runs over on both sides and shownTextFits returns false.
        captionTop_ = (height() - raster::textHeight(font(), caption_)) / 2;
        captionLeft_ = (width() - raster::textWidth(font(), caption_)) / 2;
    }
    update();
}

void SwitchButton::drawUpLook()
{
    // The values follow the field order of Look: outer and inner top-left, outer and inner
    // down-right, background. Reordering those fields would mix up the colours without a compile
    // error.
    look_ = {false, topLeftOne_, topLeftTwo_, downRightOne_, downRightTwo_, backColor_};
    update();
}

void SwitchButton::drawDownLook()
{
    // The two edge pairs trade places, which moves the light to the other side and makes the face
    // look sunken; the outer colours stay outside.
    look_ = {true, downRightOne_, downRightTwo_, topLeftOne_, topLeftTwo_, backColorDown_};
    update();
}

void SwitchButton::redrawByPosition()
{
    if (position_ != down)
        drawUpLook();
    else
        drawDownLook();
}

void SwitchButton::initProperties()
{
    // The position must be set before redrawByPosition picks a look from it. The caption, the text
    // colour and both background colours are left as they are.
    position_ = up;
    captionAuto_ = true;
    captionTop_ = 0;
    captionLeft_ = 0;
    style_ = Normal;
    downRightOne_ = kDefaultDownRightOne;
    downRightTwo_ = kDefaultDownRightTwo;
    topLeftTwo_ = kDefaultTopLeftTwo;
    topLeftOne_ = kDefaultTopLeftOne;
    layOut();
    redrawByPosition();
}

void SwitchButton::readProperties(const activex::PropertyBag& bag)
{
    // Fields are assigned directly, and the base-class setters are called for the enabled state
    // and font, so loading sends no property notifications and needs just one layout and one
    // redraw at the end.
    foreColor_ = bag.read(QStringLiteral("ForeColor"), kDefaultFore).toUInt();
    QWidget::setEnabled(bag.read(QStringLiteral("Enabled"), true).toBool());
    QWidget::setFont(bag.read(QStringLiteral("Font"), ambientFont()).value<QFont>());
    position_ = bag.read(QStringLiteral("Position"), int(up)).toInt();
    captionAuto_ = bag.read(QStringLiteral("CaptionAuto"), true).toBool();
    captionTop_ = bag.read(QStringLiteral("CaptionTop"), 0).toInt();
    captionLeft_ = bag.read(QStringLiteral("CaptionLeft"), 0).toInt();
    style_ = bag.read(QStringLiteral("Style"), int(Normal)).toInt();
    downRightOne_ = bag.read(QStringLiteral("ColorDownRightOne"), kDefaultDownRightOne).toUInt();
    downRightTwo_ = bag.read(QStringLiteral("ColorDownRightTwo"), kDefaultDownRightTwo).toUInt();
    topLeftTwo_ = bag.read(QStringLiteral("ColorTopLeftTwo"), kDefaultTopLeftTwo).toUInt();
    topLeftOne_ = bag.read(QStringLiteral("ColorTopLeftOne"), kDefaultTopLeftOne).toUInt();
    caption_ = bag.read(QStringLiteral("Caption"), kDefaultCaption).toString();
    backColor_ = bag.read(QStringLiteral("BackColor"), kDefaultBack).toUInt();
    backColorDown_ = bag.read(QStringLiteral("BackColorDown"), kDefaultBackDown).toUInt();
    // Runs after the font and caption are in place because it measures them. With CaptionAuto on,
    // it overrides the stored top and left.
    layOut();
    redrawByPosition();
}

void SwitchButton::writeProperties(activex::PropertyBag& bag) const
{
    // Each default equals the one readProperties uses for the same name. Change them in pairs, or
    // a property left at its default could load as another value.
    bag.write(QStringLiteral("ForeColor"), foreColor_, kDefaultFore);
    bag.write(QStringLiteral("Enabled"), isEnabled(), true);
    bag.write(QStringLiteral("Font"), font(), ambientFont());
    bag.write(QStringLiteral("Position"), position_, int(up));
    bag.write(QStringLiteral("CaptionAuto"), captionAuto_, true);
    bag.write(QStringLiteral("CaptionTop"), captionTop_, 0);
    bag.write(QStringLiteral("CaptionLeft"), captionLeft_, 0);
    bag.write(QStringLiteral("Style"), style_, int(Normal));
    bag.write(QStringLiteral("ColorDownRightOne"), downRightOne_, kDefaultDownRightOne);
    bag.write(QStringLiteral("ColorDownRightTwo"), downRightTwo_, kDefaultDownRightTwo);
    bag.write(QStringLiteral("ColorTopLeftTwo"), topLeftTwo_, kDefaultTopLeftTwo);
    bag.write(QStringLiteral("ColorTopLeftOne"), topLeftOne_, kDefaultTopLeftOne);
    bag.write(QStringLiteral("Caption"), caption_, kDefaultCaption);
    bag.write(QStringLiteral("BackColor"), backColor_, kDefaultBack);
    bag.write(QStringLiteral("BackColorDown"), backColorDown_, kDefaultBackDown);
}

void SwitchButton::resizeEvent(QResizeEvent*)
{
    layOut();
}

void SwitchButton::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter p(this);
    // Painted back to front: background, caption, then the edges, so a caption that is too long
    // cannot cover the border.
    p.fillRect(rect(), activex::oleToQColor(look_.background));
    // Moving the text one pixel right and down makes it follow the sunken face.
    const int offset = look_.down ? 1 : 0;
    p.setFont(raster::aliasedFont(font()));
    p.setPen(activex::oleToQColor(foreColor_));
    p.drawText(QRect(captionLeft_ + offset, captionTop_ + offset, raster::textWidth(font(), caption_),
                     raster::textHeight(font(), caption_)),
               Qt::AlignLeft | Qt::AlignTop, caption_);
    // Each line covers its start up to, not including, its end point; so every pixel has one owner.
    const QColor outerTL = activex::oleToQColor(look_.outerTopLeft);
    const QColor innerTL = activex::oleToQColor(look_.innerTopLeft);
    const QColor outerDR = activex::oleToQColor(look_.outerDownRight);
    const QColor innerDR = activex::oleToQColor(look_.innerDownRight);
    // The light lines stop one pixel short, leaving the top-right and bottom-left corners to the
    // dark ones. At 10 x 6, the top line covers columns 0 to 8 and the right line all of column 9.
    p.fillRect(0, 0, w - 1, 1, outerTL);         // LineTop1
    p.fillRect(0, 0, 1, h - 1, outerTL);         // LineLeft1
    p.fillRect(0, h - 1, w, 1, outerDR);         // LineDown1
    p.fillRect(w - 1, 0, 1, h, outerDR);         // LineRight1
    // The inner ring repeats the pattern one pixel further in: at width 10 this line covers
    // columns 1 to 7 and LineRight2 takes column 8.
    p.fillRect(1, 1, w - 3, 1, innerTL);         // LineTop2
    p.fillRect(1, 1, 1, h - 3, innerTL);         // LineLeft2
    p.fillRect(1, h - 2, w - 3, 1, innerDR);     // LineDown2
    p.fillRect(w - 2, 1, 1, h - 2, innerDR);     // LineRight2
}

void SwitchButton::mousePressEvent(QMouseEvent* event)
{
    const int button = activex::mouseButtonCode(event->button());
    // Every button is reported, and before the look changes; only the left one presses the face.
    // position_ stays as it was until the release.
    emit MouseDown(button, activex::shiftCode(event->modifiers()), float(event->position().x()),
                   float(event->position().y()));
    if (button == activex::kLeftButton)
        drawDownLook();
}

void SwitchButton::mouseMoveEvent(QMouseEvent* event)
{
    emit MouseMove(activex::mouseButtonsCode(event->buttons()), activex::shiftCode(event->modifiers()),
                   float(event->position().x()), float(event->position().y()));
}

void SwitchButton::mouseReleaseEvent(QMouseEvent* event)
{
    const int button = activex::mouseButtonCode(event->button());
    const int shift = activex::shiftCode(event->modifiers());
    const double x = event->position().x();
    const double y = event->position().y();
    if (button == activex::kLeftButton) {
        // Both bounds are strict, so a release at exactly x = 0 or y = 0 counts as outside.
        const bool inside = x > 0 && x < width() && y > 0 && y < height();
        if (style_ == Normal) {
            // A push button comes back up wherever the release happens, but clicks only inside.
            // position_ is written directly, so no property notification is sent.
            position_ = up;
            drawUpLook();
            if (inside)
                emit Click();
        } else if (inside) {
            // The new position and look are set before Click is emitted, so a handler already
            // reads the toggled state.
            position_ = position_ == down ? up : down;
            redrawByPosition();
            emit Click();
        } else {
            // Released outside: the press is dropped and the look returns to the unchanged
            // position.
            redrawByPosition();
        }
    }
    // MouseUp follows Click when both are sent.
    emit MouseUp(button, shift, float(x), float(y));
    if (button == activex::kRightButton && shift == kAboutShift)
        ShowAbout();
}

} // namespace tavpim

using tavpim::SwitchButton;
TAVPIM_REGISTER_CONTROL(SwitchButton)
