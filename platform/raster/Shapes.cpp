#include "platform/raster/Shapes.h"

namespace raster {

void dot(Surface&, Point) {}
void lineTo(Surface&, Point) {}
void line(Surface&, Point, Point) {}
void box(Surface&, Point, Point) {}
void filledBox(Surface&, Point, Point) {}
void fillRect(Surface&, Rect, OleColour) {}
void ellipse(Surface&, Point, Point) {}

} // namespace raster
