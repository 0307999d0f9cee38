/*
 * Paints a window title bar with a gradient, caption, icon and three buttons, and makes it move,
 * minimise, maximise or close the window that holds it. Draw renders gradient and caption into
 * bar_ and places the buttons; paintEvent then lays icon and buttons over that image, so changes
 * to caption, colours, font or width need Draw, while button state needs only a repaint. Each
 * press is sorted by hitAt into button, icon or bar, and pressedButton_, pressOnIcon_ and the
 * anchor carry that choice to the moves and the release. Layout is kept in twips and converted to
 * pixels when used.
 */
#include "controls/TitlebarCtrl.h"

#include "controls/ControlRegistry.h"
#include "platform/activex/Mouse.h"
#include "platform/activex/ScreenUnits.h"
#include "platform/activex/SystemColours.h"
#include "platform/activex/Units.h"
#include "platform/raster/Rounding.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace tavpim {

namespace {
const QString kDefaultCaption = QStringLiteral("Tavlo Titlebar");
constexpr raster::OleColour kDefaultStart = raster::rgb(0, 0, 64);
constexpr raster::OleColour kDefaultEnd = raster::rgb(0, 0, 255);
constexpr raster::OleColour kDefaultCaptionColour = raster::rgb(255, 255, 255);
// At 15 twips per pixel the bar is 18 pixels high and a button is 16 x 14.
constexpr int kBarHeightTwips = 270;
constexpr int kButtonWidthTwips = 240;
constexpr int kButtonHeightTwips = 210;
constexpr int kButtonGapTwips = 30;
constexpr int kButtonTopTwips = 30;
constexpr int kIconPlaceTwips = 15;
constexpr int kIconSizeTwips = 240;
// Upper bound for the division of the width into colour bands: a bar of 600 pixels gets bands 2
// wide, and one under 510 gets bands 1 wide.
constexpr int kGradientSteps = 255;
constexpr int kCaptionGap = 2; // pixels right of the icon and from the top
constexpr int kPointsPerInch = 72;
constexpr int kStandardDpi = 96; // when no screen tells its own

// The normal or pressed picture of a button: a raised (or sunken) 16 x 14 face with its glyph.
QImage buttonPicture(int index, bool pressed)
{
    const int w = 16;
    const int h = 14;
    QImage img(w, h, QImage::Format_RGB32);
    const QColor face = activex::oleToQColor(0x8000000Fu);
    const QColor light = activex::oleToQColor(0x80000014u);
    const QColor shadow = activex::oleToQColor(0x80000010u);
    const QColor dark = activex::oleToQColor(0x80000015u);
    img.fill(face);
    QPainter p(&img);
    // Swapping light and dark turns the raised face into a sunken one. Later fills win at shared
    // corners, so the bottom and right lines own theirs.
    p.fillRect(0, 0, w, 1, pressed ? dark : light);
    p.fillRect(0, 0, 1, h, pressed ? dark : light);
    p.fillRect(0, h - 1, w, 1, pressed ? light : dark);
    p.fillRect(w - 1, 0, 1, h, pressed ? light : dark);
    p.fillRect(1, h - 2, w - 2, 1, pressed ? face : shadow);
    p.fillRect(w - 2, 1, 1, h - 2, pressed ? face : shadow);
    // The glyph moves one pixel right and down with the pressed face.
    const int o = pressed ? 1 : 0;
    const QColor ink(0, 0, 0);
    switch (index) {
    case TitlebarCtrl::CloseIndex:
        // Two strokes cross: the first goes from column 4 to 9 and the second from 9 to 4 while
        // the row runs from 3 to 8.
        for (int i = 0; i < 6; ++i) {
            p.fillRect(4 + i + o, 3 + i + o, 2, 1, ink);
            p.fillRect(9 - i + o, 3 + i + o, 2, 1, ink);
        }
        break;
    case TitlebarCtrl::MaximizeIndex:
        // A window outline whose top edge is two pixels thick.
        p.fillRect(3 + o, 2 + o, 9, 2, ink);
        p.fillRect(3 + o, 2 + o, 1, 9, ink);
        p.fillRect(11 + o, 2 + o, 1, 9, ink);
        p.fillRect(3 + o, 10 + o, 9, 1, ink);
        break;
    default:
        p.fillRect(4 + o, 9 + o, 6, 2, ink);
        break;
    }
    return img;
}

// The platform's multiply-divide: rounded half away from zero.
int mulDiv(int a, int b, int c)
{
    // The product is formed as a double, so it cannot overflow an int. A zero divisor gives 0.
    return c == 0 ? 0 : static_cast<int>(std::lround(double(a) * b / c));
}
} // namespace

TitlebarCtrl::TitlebarCtrl(QWidget* parent)
    : KitControl(parent), caption_(kDefaultCaption), startColor_(kDefaultStart), endColor_(kDefaultEnd),
      captionColor_(kDefaultCaptionColour)
{
    QFont designed(QStringLiteral("MS Sans Serif"));
    designed.setPointSizeF(8.25);
    designed.setBold(true);
    // Calls the base class directly, so construction neither notifies the host nor draws.
    QWidget::setFont(designed);
}

void TitlebarCtrl::setCaption(const QString& caption)
{
    caption_ = caption;
    Draw();
}

void TitlebarCtrl::setMaxButton(bool shown)
{
    // Only painting and hit testing read this flag, so the bar image stays valid. The other
    // buttons do not close up over a hidden one.
    visible_[MaximizeIndex] = shown;
    update();
}

void TitlebarCtrl::setCloseButton(bool shown)
{
    visible_[CloseIndex] = shown;
    update();
}

void TitlebarCtrl::setMinButton(bool shown)
{
    visible_[MinimizeIndex] = shown;
    update();
}

void TitlebarCtrl::setDefaultButtonAction(bool act)
{
    defaultAction_ = act;
}

void TitlebarCtrl::setStartColor(raster::OleColour colour)
{
    startColor_ = colour;
    Draw();
}

void TitlebarCtrl::setCaptionColor(raster::OleColour colour)
{
    captionColor_ = colour;
    Draw();
}

void TitlebarCtrl::setEndColor(raster::OleColour colour)
{
    endColor_ = colour;
    Draw();
}

void TitlebarCtrl::setIconPicture(const QImage& picture)
{
    icon_ = picture;
    notifyPropertyChanged(QStringLiteral("IconPicture"));
}

void TitlebarCtrl::setFont(const QFont& font)
{
    QWidget::setFont(font);
    notifyPropertyChanged(QStringLiteral("Font"));
    Draw();
}

QRect TitlebarCtrl::buttonRect(ButtonIndex index) const
{
    // At 15 twips per pixel this equals the 16 x 14 image from buttonPicture. That image is drawn
    // unscaled, so at another ratio only the clickable area changes.
    return {activex::screenTwipsToPixelsX(buttonLeft_[index]), activex::screenTwipsToPixelsY(kButtonTopTwips),
            activex::screenTwipsToPixelsX(kButtonWidthTwips), activex::screenTwipsToPixelsY(kButtonHeightTwips)};
}

QRect TitlebarCtrl::iconRect() const
{
    return {activex::screenTwipsToPixelsX(kIconPlaceTwips), activex::screenTwipsToPixelsY(kIconPlaceTwips),
            activex::screenTwipsToPixelsX(kIconSizeTwips), activex::screenTwipsToPixelsY(kIconSizeTwips)};
}

void TitlebarCtrl::Draw()
{
    paintBar();
    const int scaleWidth = raster::nearest(activex::screenPixelsToTwipsX(width()));
    // Places are counted from the right edge. A bar 300 pixels wide is 4500 twips at 15 per pixel,
    // which puts close at 4230, maximise at 3960 and minimise at 3720. The last two touch, as no
    // gap is subtracted between them.
    buttonLeft_[CloseIndex] = scaleWidth - kButtonWidthTwips - kButtonGapTwips;
    buttonLeft_[MaximizeIndex] = buttonLeft_[CloseIndex] - kButtonWidthTwips - kButtonGapTwips;
    buttonLeft_[MinimizeIndex] = buttonLeft_[MaximizeIndex] - kButtonWidthTwips;
    update();
}

void TitlebarCtrl::paintBar()
{
    const double tx = activex::twipsPerPixelX();
    const double ty = activex::twipsPerPixelY();
    const int w = raster::intDivRounded(raster::nearest(width() * tx), tx);
    const int h = raster::intDivRounded(raster::nearest(height() * ty), ty);
    // An empty control keeps its earlier image; going on would also divide by a zero width below.
    if (w <= 0 || h <= 0)
        return;
    bar_ = QImage(w, h, QImage::Format_RGB32);
    // System colours must become plain RGB before their channels can be split and blended.
    const raster::OleColour start = activex::resolveColour(startColor_);
    const raster::OleColour end = activex::resolveColour(endColor_);
    const int s[3] = {raster::oleRed(start), raster::oleGreen(start), raster::oleBlue(start)};
    const int delta[3] = {raster::oleRed(end) - s[0], raster::oleGreen(end) - s[1], raster::oleBlue(end) - s[2]};
    // At least 1, since a band of 0 would keep the loop below from ending.
    const int band = std::max(1, w / kGradientSteps);
    int c[3] = {s[0], s[1], s[2]};
    QPainter p(&bar_);
    int left = 0;
    // The pass at x = 0 is still made, and its band starts at or beyond the right edge, where the
    // painter clips it.
    for (int x = w; x >= 0; x -= band) {
        p.fillRect(left, 0, band, h, QColor(c[0], c[1], c[2]));
        left += band;
        // Each colour is worked out from the start colour, not from the previous band, so rounding
        // errors do not add up. It serves the next band: at width 600 with blue going from 64 to
        // 255, the last visible band uses x = 4, so blue is 64 + 190 = 254.
        for (int i = 0; i < 3; ++i)
            c[i] = s[i] + raster::nearest(double(delta[i]) * (w - x) / w);
    }
    QFont caption = font();
    const int dpiY = screen() ? int(screen()->logicalDotsPerInchY()) : kStandardDpi;
    // The point size is rounded first: 8.25 becomes 8, and 8 x 96 / 72 gives 11 pixels at 96 dpi.
    // QFont reports -1 points for a font sized in pixels, and the lower bound then keeps the size
    // valid.
    caption.setPixelSize(std::max(1, mulDiv(raster::nearest(font().pointSizeF()), dpiY, kPointsPerInch)));
    caption.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(caption);
    p.setPen(activex::oleToQColor(captionColor_));
    // The icon's width in twips over a fixed 15, as the bar always placed its caption.
    const int x = kIconSizeTwips / activex::kTwipsPerPixel + kCaptionGap;
    // The rectangle reaches past the image, so a long caption is clipped there and runs beneath
    // the buttons, which paintEvent draws later.
    p.drawText(QRect(x, kCaptionGap, w, h), Qt::AlignLeft | Qt::AlignTop, caption_);
}

void TitlebarCtrl::initProperties()
{
    // Goes through the setters, so the bar is redrawn along the way.
    setStartColor(kDefaultStart);
    setEndColor(kDefaultEnd);
    setDefaultButtonAction(true);
    setCaption(kDefaultCaption);
    setCaptionColor(kDefaultCaptionColour);
}

void TitlebarCtrl::readProperties(const activex::PropertyBag& bag)
{
    setStartColor(bag.read(QStringLiteral("StartColor"), kDefaultStart).toUInt());
    setEndColor(bag.read(QStringLiteral("EndColor"), kDefaultEnd).toUInt());
    setCaptionColor(bag.read(QStringLiteral("CaptionColor"), kDefaultCaptionColour).toUInt());
    setCaption(bag.read(QStringLiteral("Caption"), kDefaultCaption).toString());
    setMinButton(bag.read(QStringLiteral("MinButton"), true).toBool());
    setMaxButton(bag.read(QStringLiteral("MaxButton"), true).toBool());
    setCloseButton(bag.read(QStringLiteral("CloseButton"), true).toBool());
    setDefaultButtonAction(bag.read(QStringLiteral("DefaultAction"), true).toBool());
    setIconPicture(bag.read(QStringLiteral("IconPicture"), QImage()).value<QImage>());
    // The base-class call skips the notification and redraw of setFont, so the Draw below is
    // needed to render the caption in the loaded font.
    QWidget::setFont(bag.read(QStringLiteral("Font"), ambientFont()).value<QFont>());
    Draw();
}

void TitlebarCtrl::writeProperties(activex::PropertyBag& bag) const
{
    bag.write(QStringLiteral("StartColor"), startColor_, kDefaultStart);
    bag.write(QStringLiteral("EndColor"), endColor_, kDefaultEnd);
    bag.write(QStringLiteral("CaptionColor"), captionColor_, kDefaultCaptionColour);
    bag.write(QStringLiteral("Caption"), caption_, kDefaultCaption);
    bag.write(QStringLiteral("MinButton"), visible_[MinimizeIndex], true);
    bag.write(QStringLiteral("MaxButton"), visible_[MaximizeIndex], true);
    bag.write(QStringLiteral("CloseButton"), visible_[CloseIndex], true);
    bag.write(QStringLiteral("DefaultAction"), defaultAction_, true);
    // A missing icon is written as an empty variant, equal to its default, and not as a null
    // image.
    if (icon_.isNull())
        bag.write(QStringLiteral("IconPicture"), QVariant(), QVariant());
    else
        bag.write(QStringLiteral("IconPicture"), icon_, QVariant());
    bag.write(QStringLiteral("Font"), font(), ambientFont());
}

void TitlebarCtrl::resizeEvent(QResizeEvent*)
{
    // The height is fixed, so just the width follows the host. Resizing here can re-enter this
    // handler, but the second pass finds the right height and does not resize again.
    const int barHeight = activex::screenTwipsToPixelsY(kBarHeightTwips);
    // Drawn here too: a window not yet shown sends no second resize for the snapped height.
    if (height() != barHeight)
        resize(width(), barHeight);
    Draw();
}

void TitlebarCtrl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Shows wherever bar_ does not reach, including before it has been rendered.
    p.fillRect(rect(), activex::oleToQColor(0x8000000Fu));
    p.drawImage(0, 0, bar_);
    if (!icon_.isNull())
        p.drawImage(iconRect(), icon_);
    // The picture is pressed for as long as pressedButton_ holds its index, even if the pointer
    // has left the button.
    for (int i = 0; i < 3; ++i)
        if (visible_[i])
            p.drawImage(buttonRect(ButtonIndex(i)).topLeft(), buttonPicture(i, i == pressedButton_));
}

TitlebarCtrl::Hit TitlebarCtrl::hitAt(QPointF p) const
{
    // Buttons are tested before the icon, so they win where a narrow bar makes them overlap.
    // Hidden buttons and a missing icon cannot be hit.
    for (int i = 0; i < 3; ++i)
        if (visible_[i] && buttonRect(ButtonIndex(i)).contains(p.toPoint()))
            return {Target::Button, i};
    if (!icon_.isNull() && iconRect().contains(p.toPoint()))
        return {Target::Icon, -1};
    return {};
}

void TitlebarCtrl::mousePressEvent(QMouseEvent* event)
{
    const int button = activex::mouseButtonCode(event->button());
    const int shift = activex::shiftCode(event->modifiers());
    const Hit hit = hitAt(event->position());
    if (hit.target == Target::Button) {
        // Any mouse button presses it, and MouseDown is not sent for it.
        pressedButton_ = hit.button;
        update();
        return;
    }
    pressOnIcon_ = hit.target == Target::Icon;
    if (pressOnIcon_) {
        // Icon signals carry twips measured from the icon's own corner, not the bar's.
        const QPoint at = event->position().toPoint() - iconRect().topLeft();
        emit IconMouseDown(button, shift, float(activex::screenPixelsToTwipsX(at.x())),
                           float(activex::screenPixelsToTwipsY(at.y())));
        return;
    }
    const double x = activex::screenPixelsToTwipsX(event->position().x());
    const double y = activex::screenPixelsToTwipsY(event->position().y());
    emit MouseDown(button, shift, float(x), float(y));
    // The anchor is the grabbed point in twips. Zero means no drag, so a press that rounds to 0 on
    // either axis does not start one.
    anchorX_ = raster::nearest(x);
    anchorY_ = raster::nearest(y);
}

void TitlebarCtrl::mouseMoveEvent(QMouseEvent* event)
{
    // A press that began on a button or the icon keeps the moves to itself: no MouseMove is sent
    // and the window stays put.
    if (pressedButton_ >= 0 || pressOnIcon_)
        return;
    const double x = activex::screenPixelsToTwipsX(event->position().x());
    const double y = activex::screenPixelsToTwipsY(event->position().y());
    emit MouseMove(activex::mouseButtonsCode(event->buttons()), activex::shiftCode(event->modifiers()), float(x),
                   float(y));
    QWidget* parentWindow = window();
    const bool normal = !(parentWindow->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized |
                                                         Qt::WindowFullScreen));
    // Only a window in its normal state is dragged, and never the control itself when it is its
    // own window.
    if ((event->buttons() & Qt::LeftButton) && normal && anchorX_ != 0 && anchorY_ != 0 && parentWindow != this) {
        // The bar travels with its window, so after each move the pointer is back over the anchor
        // and the next difference holds only new motion. With the anchor at 1500 and the pointer
        // at 1650 twips, the window moves 10 pixels at 15 per pixel.
        parentWindow->move(parentWindow->x() + activex::screenTwipsToPixelsX(x - anchorX_),
                           parentWindow->y() + activex::screenTwipsToPixelsY(y - anchorY_));
    }
}

void TitlebarCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    const int button = activex::mouseButtonCode(event->button());
    const int shift = activex::shiftCode(event->modifiers());
    if (pressedButton_ >= 0) {
        const int pressed = pressedButton_;
        // Cleared before buttonClicked runs, so handlers and the window action find no button
        // held; the local copy keeps the index.
        pressedButton_ = -1;
        update();
        const Hit hit = hitAt(event->position());
        // Sliding off before the release cancels the click.
        if (hit.target == Target::Button && hit.button == pressed)
            buttonClicked(pressed);
        return;
    }
    if (pressOnIcon_) {
        pressOnIcon_ = false;
        const QPoint at = event->position().toPoint() - iconRect().topLeft();
        // Sent wherever the release happens, so the coordinates can be negative or beyond the
        // icon.
        emit IconMouseUp(button, shift, float(activex::screenPixelsToTwipsX(at.x())),
                         float(activex::screenPixelsToTwipsY(at.y())));
        return;
    }
    emit MouseUp(button, shift, float(activex::screenPixelsToTwipsX(event->position().x())),
                 float(activex::screenPixelsToTwipsY(event->position().y())));
    // Ends the drag before Click reaches any handler.
    anchorX_ = 0;
    anchorY_ = 0;
    if (rect().contains(event->position().toPoint()))
        emit Click();
}

void TitlebarCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Double clicks on a button or the icon send no DblClick and do not maximise.
    if (hitAt(event->position()).target != Target::Bar)
        return;
    emit DblClick();
    if (defaultAction_)
        toggleMaximised();
}

void TitlebarCtrl::buttonClicked(int index)
{
    QWidget* parentWindow = window();
    switch (index) {
    case CloseIndex:
        // The signal goes out before defaultAction_ is tested, so a directly connected handler can
        // still turn the action off for this click. The other two buttons work the same way.
        emit CloseClick();
        if (defaultAction_)
            parentWindow->close();
        break;
    case MaximizeIndex:
        emit MaximizeClick();
        if (defaultAction_)
            toggleMaximised();
        break;
    default:
        emit MinimizeClick();
        if (defaultAction_)
            parentWindow->showMinimized();
        break;
    }
}

void TitlebarCtrl::toggleMaximised()
{
    QWidget* parentWindow = window();
    // A minimised window is restored as well; any other state, full screen included, goes to
    // maximised.
    if (parentWindow->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))
        parentWindow->showNormal();
    else
        parentWindow->showMaximized();
}

} // namespace tavpim

using tavpim::TitlebarCtrl;
TAVPIM_REGISTER_CONTROL(TitlebarCtrl)
