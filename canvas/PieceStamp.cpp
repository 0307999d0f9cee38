/*
 * Carries a masked piece from one layer pair to another: liftPiece copies a rectangle into two
 * piece surfaces, and stampPiece merges such a pair into the destination. Black in the piece mask
 * marks what replaces the destination.
 */
#include "canvas/PieceStamp.h"

#include "platform/raster/Blit.h"

namespace tavx {

void stampPiece(raster::Surface& mask, raster::Surface& foreground, const raster::Surface& pieceColours,
                const raster::Surface& pieceMask, raster::Rect dst)
{
    if (dst.isEmpty() || pieceMask.isNull() || pieceColours.isNull())
        return;
    using raster::Rop;
    raster::stretchBlt(mask, dst.left, dst.top, dst.width(), dst.height(), pieceMask, 0, 0, pieceMask.width(),
                       pieceMask.height(), Rop::SrcAnd);
    // Must precede the AND below. Per channel, piece mask 0 makes the foreground 255, which the
    // AND turns into the piece colour; piece mask 255 keeps the foreground wherever the piece
    // colour is white.
    raster::stretchBlt(foreground, dst.left, dst.top, dst.width(), dst.height(), pieceMask, 0, 0, pieceMask.width(),
                       pieceMask.height(), Rop::MergePaint);
    raster::stretchBlt(foreground, dst.left, dst.top, dst.width(), dst.height(), pieceColours, 0, 0,
                       pieceColours.width(), pieceColours.height(), Rop::SrcAnd);
}

void liftPiece(const raster::Surface& mask, const raster::Surface& foreground, raster::Rect src,
               raster::Surface& pieceColours, raster::Surface& pieceMask, int width, int height)
{
    // White in both surfaces is neutral: stamped, it changes nothing.
    pieceColours.setBackgroundColour(raster::kWhite);
    pieceMask.setBackgroundColour(raster::kWhite);
    pieceColours.resize(width, height);
    pieceColours.clear();
    pieceMask.resize(width, height);
    pieceMask.clear();
    raster::stretchBlt(pieceMask, 0, 0, width, height, mask, src.left, src.top, src.width(), src.height(),
                       raster::Rop::SrcCopy);
    raster::stretchBlt(pieceColours, 0, 0, width, height, foreground, src.left, src.top, src.width(), src.height(),
                       raster::Rop::SrcCopy);
}

} // namespace tavx
