#include "platform/raster/BmpFile.h"

namespace raster {

QByteArray encodeBmp(const Surface&) { return {}; }
bool saveBmp(const Surface&, const QString&, QString*) { return false; }

} // namespace raster
