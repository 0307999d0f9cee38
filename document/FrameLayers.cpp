#include "document/FrameLayers.h"

#include "canvas/FilePaths.h"
#include "canvas/FrameComposition.h"
#include "platform/raster/Picture.h"


namespace document {

FrameLayers readFrameLayers(const QString& folder, int index)
{
    FrameLayers layers;
    layers.foreground = raster::loadSurface(folder + tavx::frameForegroundName(index));
    if (layers.foreground.isNull())
        return layers;
    layers.mask = raster::loadSurface(folder + tavx::frameMaskName(index));
    if (layers.mask.isNull())
        layers.foreground = raster::Surface();
    return layers;
}

QImage composeFramePicture(const QString& folder, int index, QSize picture, const raster::Surface& background)
{
    if (picture.isEmpty())
        return {};
    raster::Surface target(picture.width(), picture.height());
    tavx::FrameBase base;
    base.picture = background.isNull() ? nullptr : &background;
    const FrameLayers layers = readFrameLayers(folder, index);
    tavx::composeFrame(target, QRect(QPoint(0, 0), picture), base, layers.mask, layers.foreground);
    return target.image();
}

} // namespace document
