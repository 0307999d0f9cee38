#include "platform/raster/Picture.h"

namespace raster {

int pixelsToHimetric(int) { return 0; }
Picture::Picture(const QImage& image) : image_(Surface::fromImage(image).image()) {}
Picture loadPicture(const QString&, QString*) { return {}; }
Picture loadPictureFromData(const QByteArray&, QString*) { return {}; }
void drawPicture(Surface&, const Picture&, Rect) {}
void drawPicture(Surface&, const Picture&, Point) {}

} // namespace raster
