/*
 * Shows a grid of colour swatches and reports the chosen colour. Clicks, property sets and the
 * custom colour dialog end in SelectSwatch, which updates index, colour and frame together before
 * it notifies. BuildGrid refills the swatches from the palette whenever columns or rows are set,
 * so the dimensions have to be set before a selection is made. The last row also takes colours
 * from setSelectedColour and, on a double click, from the dialog, whose result comes back through
 * the global CustomColourResult.
 */
#include "controls/cTavxPicker.h"

#include "controls/ControlRegistry.h"
#include "controls/Palette.h"
#include "controls/ScreenSize.h"
#include "controls/basGlobals.h"
#include "controls/frmCustom.h"
#include "platform/activex/SystemColours.h"
#include "platform/raster/Shapes.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavpim {

namespace {

constexpr int kOrigin = 8;
constexpr int kPitch = 24;
constexpr int kSwatchSize = 19;
constexpr int kMargin = 12;
constexpr int kDefaultCols = 8;
constexpr int kDefaultRows = 7;
constexpr int kSmallScreenRows = 4;
constexpr int kDefaultSelectedIndex = 24;
constexpr OleColour kDefaultBackColour = 0xFFFFFFu;
constexpr OleColour kSwatchBorder = 0x80000006u;
// The swatch count is a 16-bit number.
constexpr int kMaxSwatches = 32767;
const QSize kSmallScreen(800, 600);
// The part of the selection frame's pen outside the swatch.
constexpr int kRingOutside = kSelectionRingWidth / 2;
// Takes what the halving above leaves, so the two parts add up to the full pen width even when it
// is odd: a width of 3 gives 1 outside and 2 inside.
constexpr int kRingInside = kSelectionRingWidth - kRingOutside;

} // namespace

cTavxPicker::cTavxPicker(QWidget* parent)
    : KitControl(parent), backColour_(kDefaultBackColour), selectedColour_(PaletteColour(kDefaultSelectedIndex))
{
    // paintEvent covers the whole widget with its own image, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    BuildGrid();
    resize(requiredSize());
}

bool cTavxPicker::isSmallScreen()
{
    // The match is exact: a screen smaller than 800 by 600, or one turned to 600 by 800, does not
    // count as small.
    return screenPixelSize() == kSmallScreen;
}

OleColour cTavxPicker::swatchColour(int index) const
{
    // An index outside the grid gives 0, which is also the value of black, so the result alone
    // does not reveal a bad index.
    return index >= 0 && index < swatchCount() ? swatches_[static_cast<std::size_t>(index)] : 0;
}

QRect cTavxPicker::swatchRect(int index) const
{
    // Indexes run row by row. With 8 columns, index 10 is column 2 of row 1, so its corner is at x
    // = 8 + 48 = 56 and y = 8 + 24 = 32. The index is not checked here.
    return {kOrigin + kPitch * (index % cols_), kOrigin + kPitch * (index / cols_), kSwatchSize, kSwatchSize};
}

int cTavxPicker::swatchAt(QPoint p) const
{
    // Swatches are 19 pixels wide on a pitch of 24, so a point in the 5-pixel gaps belongs to none
    // and yields -1.
    for (int i = 0; i < swatchCount(); ++i)
        if (swatchRect(i).contains(p))
            return i;
    return -1;
}

QSize cTavxPicker::requiredSize() const
{
    // The default 8 by 7 grid needs 24 * 8 + 12 = 204 by 24 * 7 + 12 = 180 pixels.
    return {kPitch * cols_ + kMargin, kPitch * rows_ + kMargin};
}

void cTavxPicker::SelectSwatch(int index)
{
    // Does no range check, so callers pass an index inside the grid. The three fields are set
    // before the signal goes out, so a handler reads the new selection. Choosing the current
    // swatch again still notifies.
    selectedIndex_ = index;
    selectedColour_ = swatchColour(index);
    frame_ = swatchRect(index);
    update();
    emit ColourPicked(selectedColour_);
    notifyPropertyChanged(QStringLiteral("SelectedIndex"));
    notifyPropertyChanged(QStringLiteral("SelectedColour"));
}

void cTavxPicker::BuildGrid()
{
    const int n = cols_ * rows_;
    swatches_.resize(static_cast<std::size_t>(n));
    // Overwrites the whole grid, so custom colours placed in the last row are lost when the
    // columns or rows are set.
    for (int i = 0; i < n; ++i)
        swatches_[static_cast<std::size_t>(i)] = PaletteColour(i);
    update();
}

void cTavxPicker::setSelectedIndex(int index)
{
    if (index < 0 || index >= swatchCount())
        return;
    SelectSwatch(index);
}

void cTavxPicker::setBackColour(OleColour colour)
{
    backColour_ = colour;
    update();
    notifyPropertyChanged(QStringLiteral("BackColour"));
}

void cTavxPicker::setSelectedColour(OleColour colour)
{
    // An exact match wins, and the first one if the colour occurs twice. Values are compared
    // unresolved, so a system colour does not match a swatch holding the same plain colour.
    for (int i = 0; i < swatchCount(); ++i) {
        if (swatches_[static_cast<std::size_t>(i)] == colour) {
            SelectSwatch(i);
            return;
        }
    }
    const int last = swatchCount() - 1;
    int slot = -1;
    // Takes the leftmost empty slot of the last row.
    for (int i = lastRowStart(); i <= last && slot < 0; ++i)
        if (swatches_[static_cast<std::size_t>(i)] == kEmptySlotColour)
            slot = i;
    // With no free slot, a selected swatch in the last row is overwritten, else the very last one.
    // In a full 8 by 7 grid the last row is 48 to 55: with 50 selected the colour goes to 50, with
    // 24 selected to 55.
    if (slot < 0)
        slot = selectedIndex_ >= lastRowStart() && selectedIndex_ <= last ? selectedIndex_ : last;
    swatches_[static_cast<std::size_t>(slot)] = colour;
    SelectSwatch(slot);
}

void cTavxPicker::setCols(int cols)
{
    cols_ = std::clamp(cols, 1, kMaxSwatches);
    // A wider grid may have to lose rows to stay within the limit: 5000 columns leave 32767 / 5000
    // = 6 rows, so 7 becomes 6. At least one row remains, as cols_ never exceeds the limit.
    rows_ = std::min(rows_, kMaxSwatches / cols_);
    BuildGrid();
    notifyPropertyChanged(QStringLiteral("Cols"));
}

void cTavxPicker::setRows(int rows)
{
    rows_ = std::clamp(rows, 1, kMaxSwatches / cols_);
    BuildGrid();
    notifyPropertyChanged(QStringLiteral("Rows"));
}

void cTavxPicker::fitSize()
{
    const QSize required = requiredSize();
    // The comparison ends the recursion: resize brings on another resizeEvent, which then finds
    // the size right.
    if (width() != required.width() || height() != required.height())
        resize(required);
}

void cTavxPicker::resizeEvent(QResizeEvent* event)
{
    KitControl::resizeEvent(event);
    fitSize();
}

void cTavxPicker::paintEvent(QPaintEvent*)
{
    // The surface is kept at least one pixel in each direction, even when the widget has no area.
    raster::Surface s(std::max(1, width()), std::max(1, height()), activex::resolveColour(backColour_));
    // The frame lies behind the swatches, so only its ring outside the selected one shows.
    if (frame_.isValid()) {
        const QRect outer = frame_.adjusted(-kRingOutside, -kRingOutside, kRingOutside, kRingOutside);
        const QRect hole = frame_.adjusted(kRingInside, kRingInside, -kRingInside, -kRingInside);
        const int right = outer.right() + 1;
        const int bottom = outer.bottom() + 1;
        // Fill rectangles end one past their last pixel, whereas QRect::right() and bottom() are
        // the last pixel itself, hence the + 1. The top and bottom bands include the corners, so
        // the side bands span just the height of the hole.
        raster::fillRect(s, {outer.left(), outer.top(), right, hole.top()}, kSelectionRingColour);
        raster::fillRect(s, {outer.left(), hole.bottom() + 1, right, bottom}, kSelectionRingColour);
        raster::fillRect(s, {outer.left(), hole.top(), hole.left(), hole.bottom() + 1}, kSelectionRingColour);
        raster::fillRect(s, {hole.right() + 1, hole.top(), right, hole.bottom() + 1}, kSelectionRingColour);
    }
    const OleColour border = activex::resolveColour(kSwatchBorder);
    for (int i = 0; i < swatchCount(); ++i) {
        const QRect r = swatchRect(i);
        // The border is a full fill that the inset colour fill then covers, leaving one pixel all
        // round: a 19-pixel swatch shows 17 by 17 of its colour.
        raster::fillRect(s, {r.left(), r.top(), r.right() + 1, r.bottom() + 1}, border);
        raster::fillRect(s, {r.left() + 1, r.top() + 1, r.right(), r.bottom()},
                         activex::resolveColour(swatches_[static_cast<std::size_t>(i)]));
    }
    QPainter painter(this);
    painter.drawImage(0, 0, s.image());
}

void cTavxPicker::mousePressEvent(QMouseEvent* event)
{
    pressedSwatch_ = event->button() == Qt::LeftButton ? swatchAt(event->position().toPoint()) : -1;
}

void cTavxPicker::mouseReleaseEvent(QMouseEvent* event)
{
    // A click: pressed and released over the same swatch.
    const int index = swatchAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index >= 0 && index == pressedSwatch_)
        setSelectedIndex(index);
    pressedSwatch_ = -1;
}

void cTavxPicker::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int index = swatchAt(event->position().toPoint());
    // The double click's second press is no click of its own: its release selects nothing.
    pressedSwatch_ = -1;
    if (event->button() != Qt::LeftButton || index < 0)
        return;
    // Above the last row a double click does nothing more, since the release of its first click
    // has already selected the swatch.
    if (index >= lastRowStart())
        pickCustomColour(index);
}

void cTavxPicker::pickCustomColour(int index)
{
    {
        frmCustom dialog;
        dialog.exec();
    }
    // Cancelling is recognised by this marker, not by what exec returns. Black is 0 and so remains
    // a colour that can be confirmed.
    if (CustomColourResult == kNoCustomColour)
        return;
    swatches_[static_cast<std::size_t>(index)] = static_cast<OleColour>(CustomColourResult);
    SelectSwatch(index);
}

void cTavxPicker::initProperties()
{
    setCols(kDefaultCols);
    setRows(isSmallScreen() ? kSmallScreenRows : kDefaultRows);
    // Must follow the columns and rows: the index is checked against the current swatch count, and
    // the frame position depends on the columns.
    setSelectedIndex(kDefaultSelectedIndex);
    setBackColour(kDefaultBackColour);
}

void cTavxPicker::readProperties(const PropertyBag& bag)
{
    // A small screen ignores the stored grid and selection. Its 8 by 4 grid has 32 swatches, so
    // the default index 24 is the first one of the last row.
    if (isSmallScreen()) {
        setCols(kDefaultCols);
        setRows(kSmallScreenRows);
        setSelectedIndex(kDefaultSelectedIndex);
    } else {
        setCols(bag.read(QStringLiteral("Cols"), kDefaultCols).toInt());
        setRows(bag.read(QStringLiteral("Rows"), kDefaultRows).toInt());
        setSelectedIndex(bag.read(QStringLiteral("SelectedIndex"), kDefaultSelectedIndex).toInt());
    }
    setBackColour(static_cast<OleColour>(bag.read(QStringLiteral("BackColour"), kDefaultBackColour).toUInt()));
}

void cTavxPicker::writeProperties(PropertyBag& bag) const
{
    // The swatch colours themselves are not stored, so custom ones do not come back on loading.
    bag.write(QStringLiteral("Cols"), cols_, kDefaultCols);
    bag.write(QStringLiteral("Rows"), rows_, kDefaultRows);
    bag.write(QStringLiteral("SelectedIndex"), selectedIndex_, kDefaultSelectedIndex);
    bag.write(QStringLiteral("BackColour"), backColour_, kDefaultBackColour);
}

TAVPIM_REGISTER_CONTROL(cTavxPicker)

} // namespace tavpim
