// Feeds arbitrary bytes to the picture loader: it must refuse bad input with an error, never crash or overreach.
#include "platform/raster/Picture.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const raster::Picture picture = raster::loadPictureFromData(bytes, &error);
    if (picture.isNull() == error.isEmpty())
        std::abort(); // a failure must say why, a success must not
    if (!picture.isNull()
        && (picture.width() > raster::kMaxPictureSide || picture.height() > raster::kMaxPictureSide
            || picture.image().format() != QImage::Format_RGB32))
        std::abort();
    return 0;
}
