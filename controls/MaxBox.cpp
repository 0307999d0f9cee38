/*
 * Switches a framed box between two stored heights when its caption button is clicked, and passes
 * mouse activity on to the host. A click arrives at captionClicked, which calls OpenBox or
 * CloseBox; these resize the widget, and resizeEvent then lays the button out again. Caption,
 * style, position and button colours live in the child button, and the box's accessors forward to
 * it. Sizes are held in twips and become pixels when geometry is applied.
 */
#include "controls/MaxBox.h"

#include "controls/ControlRegistry.h"
#include "controls/SwitchButton.h"
#include "platform/activex/Mouse.h"
#include "platform/activex/ScreenUnits.h"
#include "platform/activex/SystemColours.h"
#include "platform/raster/Rounding.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavpim {

namespace {
const QString kDefaultCaption = QStringLiteral("Caption");
constexpr int kDefaultOpenSize = 3000;
constexpr int kDefaultCloseSize = 615;
constexpr int kDefaultButtonHeight = 270;
// Fallback for a stored box without a ButtonColor. A newly placed box keeps kDesignedButtonColor
// from the constructor, because initProperties leaves the button's colours alone.
constexpr raster::OleColour kDefaultButtonColor = 0x8000000Fu;
constexpr raster::OleColour kDefaultButtonColorDown = 0x80000005u;
constexpr raster::OleColour kDefaultBackColor = 0x8000000Fu;
// The caption button's designed look on a newly placed box.
constexpr raster::OleColour kDesignedButtonColor = 0x80000004u;
constexpr int kDesignedFontPoints = 12;
// The caption button leaves this margin (twips) on either side of the box.
constexpr int kButtonMargin = 120;
} // namespace

MaxBox::MaxBox(QWidget* parent)
    : KitControl(parent), cmdCaption_(new SwitchButton(this)), buttonHeight_(kDefaultButtonHeight),
      openSize_(kDefaultOpenSize), closeSize_(kDefaultCloseSize), backColor_(kDefaultBackColor)
{
    cmdCaption_->setObjectName(QStringLiteral("CmdCaption"));
    QFont designed(QStringLiteral("Arial"));
    designed.setPointSize(kDesignedFontPoints);
    designed.setBold(true);
    cmdCaption_->setFont(designed);
    cmdCaption_->setForeColor(raster::rgb(0, 0, 0));
    cmdCaption_->setBackColor(kDesignedButtonColor);
    // Without tracking, Qt delivers moves only while a button is held, and BoxMouseMouve would
    // miss plain hovering.
    setMouseTracking(true);
    connect(cmdCaption_, &SwitchButton::Click, this, &MaxBox::captionClicked);
    // Signal to signal: the button's arguments reach the host unchanged, so X and Y are those the
    // button reported, not box coordinates.
    connect(cmdCaption_, &SwitchButton::MouseDown, this, &MaxBox::ButtonMouseDown);
    connect(cmdCaption_, &SwitchButton::MouseMove, this, &MaxBox::ButtonMouseMouve);
}

QString MaxBox::Caption() const
{
    return cmdCaption_->Caption();
}

void MaxBox::setCaption(const QString& caption)
{
    cmdCaption_->setCaption(caption);
    notifyPropertyChanged(QStringLiteral("Caption"));
}

// Stores the height without applying it, even while the box is open; the next OpenBox uses it.
// resizeEvent relies on this, since a resize from here would call it again.
void MaxBox::setOpenSize(int twips)
{
    openSize_ = twips;
    notifyPropertyChanged(QStringLiteral("OpenSize"));
}

void MaxBox::setCloseSize(int twips)
{
    closeSize_ = twips;
    notifyPropertyChanged(QStringLiteral("CloseSize"));
}

void MaxBox::setIsOpen(bool open)
{
    // Set before the resize because resizeEvent reads this flag: in design mode, a box closing
    // with the flag still true would record its closed height as OpenSize.
    isOpen_ = open;
    if (open)
        OpenBox();
    else
        CloseBox();
    notifyPropertyChanged(QStringLiteral("IsOpen"));
}

// Does not test the current state, so a box that is already open is set back to OpenSize and
// raises Expand again. The IsOpen change notice comes from setIsOpen, not from here.
void MaxBox::OpenBox()
{
    setHeightTwips(openSize_);
    isOpen_ = true;
    emit Expand();
}

void MaxBox::CloseBox()
{
    setHeightTwips(closeSize_);
    isOpen_ = false;
    emit Collapse();
}

int MaxBox::SwitchMode() const
{
    return cmdCaption_->Style();
}

void MaxBox::setSwitchMode(int style)
{
    cmdCaption_->setStyle(style);
    notifyPropertyChanged(QStringLiteral("SwitchMode"));
}

void MaxBox::setButtonHeight(int twips)
{
    // Stored first, since placeButton takes the height from this field.
    buttonHeight_ = twips;
    placeButton();
    notifyPropertyChanged(QStringLiteral("ButtonHeight"));
}

raster::OleColour MaxBox::ButtonColor() const
{
    return cmdCaption_->BackColor();
}

void MaxBox::setButtonColor(raster::OleColour colour)
{
    cmdCaption_->setBackColor(colour);
    notifyPropertyChanged(QStringLiteral("ButtonColor"));
}

raster::OleColour MaxBox::ButtonColorDown() const
{
    return cmdCaption_->BackColorDown();
}

void MaxBox::setButtonColorDown(raster::OleColour colour)
{
    cmdCaption_->setBackColorDown(colour);
    notifyPropertyChanged(QStringLiteral("ButtonColorDown"));
}

void MaxBox::setBackColor(raster::OleColour colour)
{
    backColor_ = colour;
    update();
    notifyPropertyChanged(QStringLiteral("BackColor"));
}

int MaxBox::ButtonPosition() const
{
    return cmdCaption_->Position();
}

void MaxBox::setButtonPosition(int position)
{
    cmdCaption_->setPosition(position);
    notifyPropertyChanged(QStringLiteral("ButtonPosition"));
}

// Changes the height and keeps the width. At 15 twips per pixel, the default 3000 gives 200 pixels
// and 615 gives 41.
void MaxBox::setHeightTwips(int twips)
{
    resize(width(), activex::screenTwipsToPixelsY(twips));
}

// Derives the button's geometry from the box width and buttonHeight_, so it must run after either
// changes. At 15 twips per pixel, a box 300 pixels wide measures 4500 twips; less two margins of
// 120 that leaves 4260, so the button starts at pixel 8 and is 284 wide.
void MaxBox::placeButton()
{
    const double widthTwips = activex::screenPixelsToTwipsX(width());
    // A box narrower than both margins leaves the button no width rather than a negative one.
    const double buttonWidth = std::max(0.0, widthTwips - 2 * kButtonMargin);
    cmdCaption_->setGeometry(activex::screenTwipsToPixelsX(kButtonMargin), 0,
                             activex::screenTwipsToPixelsX(buttonWidth),
                             activex::screenTwipsToPixelsY(buttonHeight_));
}

void MaxBox::captionClicked()
{
    if (isOpen_)
        CloseBox();
    else
        OpenBox();
    // An opened box can reach over siblings below it; raising puts it in front of them.
    raise();
}

// Sets the state of a new box without resizing it or raising Expand. Caption and colours stay as
// the constructor and the button left them.
void MaxBox::initProperties()
{
    openSize_ = kDefaultOpenSize;
    closeSize_ = kDefaultCloseSize;
    isOpen_ = true;
    buttonHeight_ = kDefaultButtonHeight;
    placeButton();
}

// Writes to the fields and the button directly instead of through the box's own setters, so
// loading sends none of their change notices and does not trigger Expand or Collapse.
void MaxBox::readProperties(const activex::PropertyBag& bag)
{
    cmdCaption_->setCaption(bag.read(QStringLiteral("Caption"), kDefaultCaption).toString());
    openSize_ = bag.read(QStringLiteral("OpenSize"), kDefaultOpenSize).toInt();
    closeSize_ = bag.read(QStringLiteral("CloseSize"), kDefaultCloseSize).toInt();
    isOpen_ = bag.read(QStringLiteral("IsOpen"), true).toBool(); // the host restores the size itself
    cmdCaption_->setStyle(bag.read(QStringLiteral("SwitchMode"), int(SwitchButton::Normal)).toInt());
    buttonHeight_ = bag.read(QStringLiteral("ButtonHeight"), kDefaultButtonHeight).toInt();
    // Needs the height read just above; the width comes from the widget's current size.
    placeButton();
    cmdCaption_->setBackColor(bag.read(QStringLiteral("ButtonColor"), kDefaultButtonColor).toUInt());
    cmdCaption_->setBackColorDown(bag.read(QStringLiteral("ButtonColorDown"), kDefaultButtonColorDown).toUInt());
    backColor_ = bag.read(QStringLiteral("BackColor"), kDefaultBackColor).toUInt();
    cmdCaption_->setPosition(bag.read(QStringLiteral("ButtonPosition"), int(SwitchButton::up)).toInt());
    update();
}

// Values kept by the button are fetched through the getters. Each default has to equal the one
// readProperties uses for the same key.
void MaxBox::writeProperties(activex::PropertyBag& bag) const
{
    bag.write(QStringLiteral("Caption"), Caption(), kDefaultCaption);
    bag.write(QStringLiteral("OpenSize"), openSize_, kDefaultOpenSize);
    bag.write(QStringLiteral("CloseSize"), closeSize_, kDefaultCloseSize);
    bag.write(QStringLiteral("IsOpen"), isOpen_, true);
    bag.write(QStringLiteral("SwitchMode"), SwitchMode(), int(SwitchButton::Normal));
    bag.write(QStringLiteral("ButtonHeight"), buttonHeight_, kDefaultButtonHeight);
    bag.write(QStringLiteral("ButtonColor"), ButtonColor(), kDefaultButtonColor);
    bag.write(QStringLiteral("ButtonColorDown"), ButtonColorDown(), kDefaultButtonColorDown);
    bag.write(QStringLiteral("BackColor"), backColor_, kDefaultBackColor);
    bag.write(QStringLiteral("ButtonPosition"), ButtonPosition(), int(SwitchButton::up));
}

void MaxBox::resizeEvent(QResizeEvent*)
{
    placeButton();
    // Turns the new pixel height back into whole twips: 250 pixels at 15 twips each become an
    // OpenSize of 3750. At run time, or while closed, the stored size stays untouched.
    if (!ambientUserMode() && isOpen_) // the designer sets the open height by resizing the open box
        setOpenSize(raster::nearest(activex::screenPixelsToTwipsY(height())));
}

void MaxBox::paintEvent(QPaintEvent*)
{
    // The frame: its back colour and an etched outline, shadow above highlight.
    QPainter p(this);
    p.fillRect(rect(), activex::oleToQColor(backColor_));
    const QColor shadow = activex::oleToQColor(0x80000010u);
    const QColor highlight = activex::oleToQColor(0x80000014u);
    const int w = width();
    const int h = height();
    // Two one-pixel rectangles offset by one pixel make the etched look. With a width of 100, the
    // highlight's sides are columns 1 and 99 and the shadow's are 0 and 98. The shadow goes last
    // so that it wins where the two cross.
    p.fillRect(1, 1, w - 1, 1, highlight);
    p.fillRect(1, 1, 1, h - 1, highlight);
    p.fillRect(1, h - 1, w - 1, 1, highlight);
    p.fillRect(w - 1, 1, 1, h - 1, highlight);
    p.fillRect(0, 0, w - 1, 1, shadow);
    p.fillRect(0, 0, 1, h - 1, shadow);
    p.fillRect(0, h - 2, w - 1, 1, shadow);
    p.fillRect(w - 2, 0, 1, h - 1, shadow);
}

void MaxBox::mousePressEvent(QMouseEvent* event)
{
    emit BoxMouseDown(activex::mouseButtonCode(event->button()), activex::shiftCode(event->modifiers()),
                      float(activex::screenPixelsToTwipsX(event->position().x())),
                      float(activex::screenPixelsToTwipsY(event->position().y())));
}

void MaxBox::mouseMoveEvent(QMouseEvent* event)
{
    // Uses the set of held buttons, because in Qt a move event's button() is NoButton.
    emit BoxMouseMouve(activex::mouseButtonsCode(event->buttons()), activex::shiftCode(event->modifiers()),
                       float(activex::screenPixelsToTwipsX(event->position().x())),
                       float(activex::screenPixelsToTwipsY(event->position().y())));
}

} // namespace tavpim

using tavpim::MaxBox;
TAVPIM_REGISTER_CONTROL(MaxBox)
