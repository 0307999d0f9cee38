#pragma once
// OLE colours at the controls' boundary: system colours 0x800000nn resolve through one injectable table.
#include "platform/raster/GdiShapes.h"
#include "platform/raster/OleColour.h"

#include <QColor>
#include <memory>

namespace activex {

// System colour indexes the controls use.
enum SystemColourIndex : int {
    COLOR_MENU = 0x04,
    COLOR_WINDOW = 0x05,
    COLOR_WINDOWFRAME = 0x06,
    COLOR_WINDOWTEXT = 0x08,
    COLOR_HIGHLIGHTTEXT = 0x0E,
    COLOR_BTNFACE = 0x0F,
    COLOR_BTNSHADOW = 0x10,
    COLOR_BTNTEXT = 0x12,
    COLOR_BTNHIGHLIGHT = 0x14,
    COLOR_3DDKSHADOW = 0x15,
    COLOR_3DLIGHT = 0x16,
    COLOR_INFOTEXT = 0x17,
    COLOR_INFOBK = 0x18,
};

class SystemColourTable {
public:
    virtual ~SystemColourTable() = default;
    // The RGB OLE colour of a system colour index.
    virtual raster::OleColour colour(int index) const = 0;
};

// A fixed table of our own (0x0F, 0x10, 0x14, 0x15, 0x16 all distinct) so that pixels are the same everywhere.
class FixedSystemColours : public SystemColourTable {
public:
    raster::OleColour colour(int index) const override;
};

// The table following the application's QPalette.
class PaletteSystemColours : public SystemColourTable {
public:
    raster::OleColour colour(int index) const override;
};

// The process's table: FixedSystemColours until another is installed; nullptr restores the fixed one.
const SystemColourTable& systemColours();
void setSystemColours(std::shared_ptr<const SystemColourTable> table);

// An OLE colour with a system colour resolved; an RGB colour is returned unchanged (high byte cleared).
raster::OleColour resolveColour(raster::OleColour colour);
QColor oleToQColor(raster::OleColour colour);
raster::Pixel oleToResolvedPixel(raster::OleColour colour);
raster::OleColour qColorToOle(const QColor& colour);

// The colours drawEdge uses, from the table.
raster::EdgeColours edgeColours();

} // namespace activex
