#include "platform/raster/Text.h"

namespace raster {

void drawText(Surface&, const QString&) {}
int textWidth(const QFont&, const QString&) { return 0; }
int textHeight(const QFont&, const QString&) { return 0; }
QFont aliasedFont(const QFont& font) { return font; }

} // namespace raster
