#pragma once
// The one rule that turns a frame's mask and foreground into a picture, and the fit of a picture into a thumbnail.
#include "platform/raster/Surface.h"

#include <QRect>
#include <QString>

namespace tavx {

// What lies under the frame: a background picture stretched over the target area, or a plain colour (white for
// previews and prints without a background, the key colour for a transparent GIF).
struct FrameBase {
    const raster::Surface* picture = nullptr;
    raster::OleColour colour = raster::kWhite;
    bool fill = true; // without a picture: false keeps what the target already shows
};

// A frame's layers as its two files hold them. A frame lacking one file keeps what the other holds: without its
// mask its whole foreground shows (a full mask), without its foreground its mask's shape shows over white (a white
// foreground). Both null when neither file is there. error says why a file that is there cannot be read (the layers
// are then both null).
struct FrameFiles {
    raster::Surface foreground;
    raster::Surface mask;
    QString error;
};
FrameFiles readFrameFiles(const QString& foregroundPath, const QString& maskPath);

// Composes into the area of target: the base, then the mask with MERGEPAINT, then the foreground with SRCAND. Mask
// and foreground are stretched over the area (shrinking ANDs) whatever their size; a null layer is left out.
void composeFrame(raster::Surface& target, const QRect& area, const FrameBase& base, const raster::Surface& mask,
                  const raster::Surface& foreground);

// The same for a picture shown smaller than its layers (thumbnails, previews): where the area is smaller, the frame
// is composed at the layers' own size and then shrunk smoothly, as ANDing covered pixels speckles a colour picture.
void composeFrameSmooth(raster::Surface& target, const QRect& area, const FrameBase& base, const raster::Surface& mask,
                        const raster::Surface& foreground);

// The same at 1:1 over one area of equal-sized layers: the canvas's own composite.
void composeLayers(raster::Surface& composite, const raster::Surface& background, const raster::Surface& mask,
                   const raster::Surface& foreground, const QRect& area);

// Where a w x h picture goes in a box of boxW x boxH: the shared fit (raster::fitCentred) without a limit to its
// enlargement, as thumbnails fill their box.
QRect thumbnailFit(long long w, long long h, int boxW, int boxH);

} // namespace tavx
