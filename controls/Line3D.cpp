/*
 * Paints an etched line pair on a plain background and keeps its two colours and its position as
 * stored properties. The setters, initProperties and readProperties change the fields and ask for
 * a repaint; paintEvent then works out the geometry from the current size, so no layout is cached.
 * The direction follows from the shape of the control, not from a property.
 */
#include "controls/Line3D.h"

#include "controls/ControlRegistry.h"
#include "platform/activex/SystemColours.h"

#include <QPainter>

namespace tavpim {

namespace {
constexpr raster::OleColour kDefaultLight = 0x80000014u;
constexpr raster::OleColour kDefaultDark = 0x80000010u;
constexpr raster::OleColour kBackColour = 0x8000000Fu;
const QString kKeyLight = QStringLiteral("ColorLight");
const QString kKeyDark = QStringLiteral("ColorDark");
const QString kKeyPosition = QStringLiteral("LinePosition");
} // namespace

Line3D::Line3D(QWidget* parent) : KitControl(parent), colorLight_(kDefaultLight), colorDark_(kDefaultDark)
{
}

void Line3D::setColorLight(raster::OleColour colour)
{
    colorLight_ = colour;
    update();
    notifyPropertyChanged(kKeyLight);
}

void Line3D::setColorDark(raster::OleColour colour)
{
    colorDark_ = colour;
    update();
    notifyPropertyChanged(kKeyDark);
}

void Line3D::setLinePosition(int position)
{
    linePosition_ = position;
    update();
}

int Line3D::darkLinePosition() const
{
    // The extent across the line. For a control of 100 by 11 pixels it is 11, so Center puts the
    // dark line on row 5 and the light one on row 6, while down_Right gives rows 9 and 10, the
    // last two.
    const int inner = isHorizontal() ? height() : width();
    switch (linePosition_) {
    case Center:
        return inner / 2;
    case down_Right:
        return inner - 2;
    default:
        // Covers Top_Left and also values outside the enum, which setLinePosition and
        // readProperties store as given.
        return 0;
    }
}

void Line3D::initProperties()
{
    linePosition_ = Center;
    colorLight_ = kDefaultLight;
    colorDark_ = kDefaultDark;
    update();
}

void Line3D::readProperties(const activex::PropertyBag& bag)
{
    colorLight_ = bag.read(kKeyLight, kDefaultLight).toUInt();
    colorDark_ = bag.read(kKeyDark, kDefaultDark).toUInt();
    linePosition_ = bag.read(kKeyPosition, static_cast<int>(Center)).toInt();
    update();
}

void Line3D::writeProperties(activex::PropertyBag& bag) const
{
    // Keys and defaults mirror those in readProperties; change both together.
    bag.write(kKeyLight, colorLight_, kDefaultLight);
    bag.write(kKeyDark, colorDark_, kDefaultDark);
    bag.write(kKeyPosition, linePosition_, static_cast<int>(Center));
}

void Line3D::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), activex::oleToQColor(kBackColour));
    const int pos = darkLinePosition();
    if (isHorizontal()) {
        p.fillRect(0, pos, width(), 1, activex::oleToQColor(colorDark_));
        p.fillRect(0, pos + 1, width(), 1, activex::oleToQColor(colorLight_));
    } else {
        p.fillRect(pos, 0, 1, height(), activex::oleToQColor(colorDark_));
        p.fillRect(pos + 1, 0, 1, height(), activex::oleToQColor(colorLight_));
    }
}

} // namespace tavpim

using tavpim::Line3D;
TAVPIM_REGISTER_CONTROL(Line3D)
