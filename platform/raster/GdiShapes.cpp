#include "platform/raster/GdiShapes.h"

namespace raster {

void gdiLineTo(Surface&, Point) {}
void gdiLine(Surface&, Point, Point) {}
void roundRect(Surface&, Rect, int, int) {}
void circle(Surface&, Point, int) {}
void drawEdge(Surface&, Rect, unsigned, unsigned, const EdgeColours&) {}

} // namespace raster
