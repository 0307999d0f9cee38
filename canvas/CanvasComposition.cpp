// The visible picture: background, mask and foreground composed, stretched to the view, and the thumbnail.
#include "canvas/CanvasTavx.h"

#include "canvas/CanvasView.h"
#include "canvas/FrameComposition.h"

#include "platform/raster/Blit.h"
#include "platform/raster/Rounding.h"

#include <algorithm>

namespace tavx {

void CanvasTavx::UpdateCanvas()
{
    raster::Surface& composite = layers_[CompositeLayer];
    if (composite.isNull())
        return;
    composeLayers(composite, layers_[BackgroundLayer], layers_[MaskLayer], layers_[ForegroundLayer],
                  QRect(0, 0, composite.width(), composite.height()));
    raster::Surface& view = picInner_->live();
    raster::stretchBlt(view, 0, 0, view.width(), view.height(), composite, 0, 0, composite.width(),
                       composite.height(), raster::Rop::SrcCopy);
    refreshThumbnail(composite);
    picInner_->retainArea(QRect(0, 0, view.width(), view.height()));
}

void CanvasTavx::composeArea(const QRect& area)
{
    raster::Surface& composite = layers_[CompositeLayer];
    const QRect a = area.intersected(QRect(0, 0, composite.width(), composite.height()));
    if (a.isEmpty())
        return;
    composeLayers(composite, layers_[BackgroundLayer], layers_[MaskLayer], layers_[ForegroundLayer], a);
    raster::Surface& view = picInner_->live();
    if (view.width() == composite.width() && view.height() == composite.height()) {
        raster::bitBlt(view, a.x(), a.y(), a.width(), a.height(), composite, a.x(), a.y(), raster::Rop::SrcCopy);
        picInner_->retainArea(a);
        return;
    }
    // A zoomed view shrinks or repeats pixels along whole rows and columns: stretch it whole so that every view
    // pixel is the one a full composition gives.
    raster::stretchBlt(view, 0, 0, view.width(), view.height(), composite, 0, 0, composite.width(),
                       composite.height(), raster::Rop::SrcCopy);
    picInner_->retainArea(QRect(0, 0, view.width(), view.height()));
}

QRect CanvasTavx::thumbnailPlace(long long w, long long h) const
{
    return thumbnailFit(w, h, picThumb_.width(), picThumb_.height());
}

void CanvasTavx::setThumbPicture(const raster::Picture& picture)
{
    picThumb_.setBackgroundColour(raster::kWhite);
    picThumb_.clear();
    // A picture without width or height has nothing to show (and no aspect to keep).
    if (picture.isNull() || picture.himetricWidth() <= 0 || picture.himetricHeight() <= 0)
        return;
    const QRect r = thumbnailPlace(picture.himetricWidth(), picture.himetricHeight());
    raster::stretchPicture(picThumb_, r.x(), r.y(), r.width(), r.height(), picture.toSurface());
    notifyPropertyChanged(QStringLiteral("ThumbPicture"));
}

void CanvasTavx::refreshThumbnail(const raster::Surface& composite)
{
    // The composite as the thumbnail's picture, drawn straight from the layer rather than through a copy.
    picThumb_.setBackgroundColour(raster::kWhite);
    picThumb_.clear();
    const QRect r = thumbnailPlace(raster::pixelsToHimetric(composite.width()),
                                   raster::pixelsToHimetric(composite.height()));
    raster::stretchPicture(picThumb_, r.x(), r.y(), r.width(), r.height(), composite);
    notifyPropertyChanged(QStringLiteral("ThumbPicture"));
}

} // namespace tavx
