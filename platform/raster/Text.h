#pragma once
// Aliased text on a surface through Qt, and the metrics that size a text box.
#include "platform/raster/Surface.h"

#include <QString>

namespace raster {

// One line with its top-left at the pen position, in the surface's font and pen colour, background left as it is,
// never anti-aliased. The pen position is left alone.
void drawText(Surface& s, const QString& text);

// Width and height of a text in a font as drawn on a surface (height: lines times line height).
int textWidth(const QFont& font, const QString& text);
int textHeight(const QFont& font, const QString& text);

// The font as drawn on surfaces: the same font with anti-aliasing off.
QFont aliasedFont(const QFont& font);

} // namespace raster
