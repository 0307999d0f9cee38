/*
 * Reads a frame's two layers from the folder and composes them over a background into one image,
 * or gives a null image for an empty size.
 */
#include "document/FrameLayers.h"

#include "canvas/FilePaths.h"
#include "canvas/FrameComposition.h"
#include "platform/raster/Picture.h"


namespace document {

FrameLayers readFrameLayers(const QString& folder, int index)
{
    const tavx::FrameFiles files =
        tavx::readFrameFiles(folder + tavx::frameForegroundName(index), folder + tavx::frameMaskName(index));
    return {files.foreground, files.mask};
}

QImage composeFramePicture(const QString& folder, int index, QSize picture, const raster::Surface& background)
{
    if (picture.isEmpty())
        return {};
    raster::Surface target(picture.width(), picture.height());
    tavx::FrameBase base;
    // Only points at the caller's surface, which outlives this call; a null background becomes a
    // null pointer.
    base.picture = background.isNull() ? nullptr : &background;
    const FrameLayers layers = readFrameLayers(folder, index);
    tavx::composeFrame(target, QRect(QPoint(0, 0), picture), base, layers.mask, layers.foreground);
    return target.image();
}

} // namespace document
