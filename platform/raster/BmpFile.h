#pragma once
// Writing surfaces as 24-bit uncompressed BMP files that any program opens.
#include "platform/raster/Surface.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace raster {

// The file's bytes: BITMAPFILEHEADER + BITMAPINFOHEADER, 24 bpp, BI_RGB, bottom-up rows padded to 4 bytes.
QByteArray encodeBmp(const Surface& s);
// The same bytes written to device a band of rows at a time; false when the device refuses them.
bool writeBmp(const Surface& s, QIODevice& device);

// Replaces path atomically (a failed write leaves the old file whole; see replaceFile). False with the reason on
// failure.
bool saveBmp(const Surface& s, const QString& path, QString* error = nullptr);

} // namespace raster
