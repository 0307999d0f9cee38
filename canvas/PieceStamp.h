#pragma once
// Putting a masked piece onto a layer pair: the three raster operations every paste, move and in-between uses.
#include "canvas/DocumentLimits.h"

#include "platform/raster/Picture.h"
#include "platform/raster/Surface.h"

namespace tavx {

// Whether a piece of this size is worth allocating: not empty, not more pixels than any picture may have.
inline bool pieceFits(const raster::Rect& r)
{
    return !r.isEmpty() && static_cast<long long>(r.width()) * r.height() <= kMaxPicturePixels;
}

// Stretches the whole piece onto dst of both layers: mask AND piece mask; foreground OR NOT piece mask; foreground
// AND piece colours. Pixels that are white in the piece mask leave both layers as they were.
void stampPiece(raster::Surface& mask, raster::Surface& foreground, const raster::Surface& pieceColours,
                const raster::Surface& pieceMask, raster::Rect dst);

// Copies the area src of a layer pair into a piece of dst's size (stretched); the piece surfaces are resized.
void liftPiece(const raster::Surface& mask, const raster::Surface& foreground, raster::Rect src,
               raster::Surface& pieceColours, raster::Surface& pieceMask, int width, int height);

} // namespace tavx
