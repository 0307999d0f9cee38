/*
 * Turns OLE colours into RGB values, Qt colours and pixels, and answers system colours from one
 * table shared by the whole process. The conversions from OLE colours pass through resolveColour,
 * which asks the table installed at that moment, so installing another one changes later results
 * but not values already handed out.
 */
#include "platform/activex/SystemColours.h"

#include <QGuiApplication>
#include <QPalette>

namespace activex {

using raster::OleColour;
using raster::rgb;

namespace {

// A function-local static is built on first use, so a static initialiser elsewhere can already ask
// for a colour. It is returned by reference because setSystemColours assigns through it.
std::shared_ptr<const SystemColourTable>& installedTable()
{
    static std::shared_ptr<const SystemColourTable> table = std::make_shared<FixedSystemColours>();
    return table;
}

// Alpha is dropped, as rgb takes only the three colour channels.
OleColour fromQColor(const QColor& c)
{
    return rgb(c.red(), c.green(), c.blue());
}

} // namespace

OleColour FixedSystemColours::colour(int index) const
{
    switch (index) {
    case COLOR_BTNFACE:
        return rgb(236, 233, 216);
    case COLOR_BTNSHADOW:
        return rgb(172, 168, 153);
    case COLOR_BTNHIGHLIGHT:
        return rgb(255, 255, 255);
    case COLOR_3DDKSHADOW:
        return rgb(113, 111, 100);
    case COLOR_3DLIGHT:
        return rgb(241, 239, 226);
    case COLOR_INFOBK:
        return rgb(255, 255, 225);
    case COLOR_WINDOWFRAME:
    case COLOR_WINDOWTEXT:
    case COLOR_BTNTEXT:
    case COLOR_INFOTEXT:
        return rgb(0, 0, 0);
    case COLOR_MENU:
    case COLOR_WINDOW:
    case COLOR_HIGHLIGHTTEXT:
        return rgb(255, 255, 255);
    default:
        // Indexes no control uses: a neutral grey rather than an error.
        return rgb(192, 192, 192);
    }
}

OleColour PaletteSystemColours::colour(int index) const
{
    // Read afresh on each call, so a palette change shows at the next lookup without reinstalling
    // the table.
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case COLOR_MENU:
    case COLOR_WINDOW:
        return fromQColor(palette.color(QPalette::Base));
    case COLOR_WINDOWFRAME:
    case COLOR_WINDOWTEXT:
        return fromQColor(palette.color(QPalette::WindowText));
    case COLOR_HIGHLIGHTTEXT:
        return fromQColor(palette.color(QPalette::HighlightedText));
    case COLOR_BTNFACE:
        return fromQColor(palette.color(QPalette::Button));
    case COLOR_BTNSHADOW:
        return fromQColor(palette.color(QPalette::Mid));
    case COLOR_BTNTEXT:
        return fromQColor(palette.color(QPalette::ButtonText));
    case COLOR_BTNHIGHLIGHT:
        return fromQColor(palette.color(QPalette::Light));
    case COLOR_3DDKSHADOW:
        return fromQColor(palette.color(QPalette::Shadow));
    case COLOR_3DLIGHT:
        return fromQColor(palette.color(QPalette::Midlight));
    case COLOR_INFOTEXT:
        return fromQColor(palette.color(QPalette::ToolTipText));
    case COLOR_INFOBK:
        return fromQColor(palette.color(QPalette::ToolTipBase));
    default:
        // Every index named in SystemColourIndex has a case above, so what arrives here ends as
        // the fixed table's grey, 192, 192, 192.
        return FixedSystemColours().colour(index);
    }
}

// The reference lasts only until the next setSystemColours, which may destroy the table; don't
// keep it.
const SystemColourTable& systemColours()
{
    return *installedTable();
}

void setSystemColours(std::shared_ptr<const SystemColourTable> table)
{
    installedTable() = table ? std::move(table) : std::make_shared<FixedSystemColours>();
}

OleColour resolveColour(OleColour colour)
{
    // With the fixed table, 0x8000000F has index 0x0F, COLOR_BTNFACE, and gives rgb(236, 233,
    // 216). The mask keeps the high byte clear whatever an installed table returns.
    if (raster::isSystemColour(colour))
        return systemColours().colour(raster::systemColourIndex(colour)) & 0xFFFFFFu;
    return colour & 0xFFFFFFu;
}

QColor oleToQColor(OleColour colour)
{
    const OleColour c = resolveColour(colour);
    return QColor(raster::oleRed(c), raster::oleGreen(c), raster::oleBlue(c));
}

raster::Pixel oleToResolvedPixel(OleColour colour)
{
    return raster::oleToPixel(resolveColour(colour));
}

OleColour qColorToOle(const QColor& colour)
{
    return fromQColor(colour);
}

raster::EdgeColours edgeColours()
{
    const SystemColourTable& t = systemColours();
    // The values are matched by position, so their order must follow the members of EdgeColours.
    return {t.colour(COLOR_BTNSHADOW), t.colour(COLOR_BTNHIGHLIGHT), t.colour(COLOR_3DDKSHADOW),
            t.colour(COLOR_3DLIGHT)};
}

} // namespace activex
