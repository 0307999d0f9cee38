/*
 * Gives the effects one pixel layout, so their loops can read rows as QRgb.
 */
#include "platform/effects/EffectSupport.h"

namespace effects::detail {

QImage asRgb32(const QImage& picture)
{
    if (picture.format() == QImage::Format_RGB32)
        return picture;
    return picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace effects::detail
