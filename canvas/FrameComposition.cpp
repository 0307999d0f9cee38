#include "canvas/FrameComposition.h"

#include "platform/raster/Blit.h"
#include "platform/raster/PictureFit.h"

namespace tavx {

void composeFrame(raster::Surface& target, const QRect& area, const FrameBase& base, const raster::Surface& mask,
                  const raster::Surface& foreground)
{
    if (target.isNull() || area.isEmpty())
        return;
    const int x = area.x(), y = area.y(), w = area.width(), h = area.height();
    if (base.picture && !base.picture->isNull()) {
        raster::stretchBlt(target, x, y, w, h, *base.picture, 0, 0, base.picture->width(), base.picture->height(),
                           raster::Rop::SrcCopy);
    } else if (base.fill) {
        const raster::OleColour kept = target.backgroundColour();
        raster::Surface fill(w, h, base.colour);
        raster::bitBlt(target, x, y, w, h, fill, 0, 0, raster::Rop::SrcCopy);
        target.setBackgroundColour(kept);
    }
    if (!mask.isNull())
        raster::stretchBlt(target, x, y, w, h, mask, 0, 0, mask.width(), mask.height(), raster::Rop::MergePaint);
    if (!foreground.isNull())
        raster::stretchBlt(target, x, y, w, h, foreground, 0, 0, foreground.width(), foreground.height(),
                           raster::Rop::SrcAnd);
}

void composeFrameSmooth(raster::Surface& target, const QRect& area, const FrameBase& base, const raster::Surface& mask,
                        const raster::Surface& foreground)
{
    if (target.isNull() || area.isEmpty())
        return;
    const bool hasPicture = base.picture && !base.picture->isNull();
    const raster::Surface* own = !foreground.isNull() ? &foreground
                                 : !mask.isNull()     ? &mask
                                 : hasPicture         ? base.picture
                                                      : nullptr;
    if (!own || (area.width() >= own->width() && area.height() >= own->height())) {
        composeFrame(target, area, base, mask, foreground);
        return;
    }
    raster::Surface full(own->width(), own->height(), raster::kWhite);
    if (!hasPicture && !base.fill) // what the target shows there lies under the frame
        raster::stretchBlt(full, 0, 0, full.width(), full.height(), target, area.x(), area.y(), area.width(),
                           area.height(), raster::Rop::SrcCopy);
    composeFrame(full, QRect(0, 0, full.width(), full.height()), base, mask, foreground);
    raster::stretchPicture(target, area.x(), area.y(), area.width(), area.height(), full);
}

namespace {
// One row of the composition; the layers are distinct surfaces, which lets the compiler work on many pixels at once.
void composeRow(raster::Pixel* __restrict out, const raster::Pixel* __restrict back,
                const raster::Pixel* __restrict mask, const raster::Pixel* __restrict fore, int n)
{
    constexpr raster::Pixel kOpaque = 0xFF000000u;
    for (int x = 0; x < n; ++x)
        out[x] = ((back[x] | ~mask[x]) & fore[x]) | kOpaque;
}
} // namespace

void composeLayers(raster::Surface& composite, const raster::Surface& background, const raster::Surface& mask,
                   const raster::Surface& foreground, const QRect& a)
{
    const QRect whole(0, 0, composite.width(), composite.height());
    // Another surface of the same size (the composite written is never one of the layers read).
    const auto sameSize = [&](const raster::Surface& s) {
        return &s != &composite && s.width() == whole.width() && s.height() == whole.height();
    };
    if (!composite.isNull() && whole.contains(a) && sameSize(background) && sameSize(mask) && sameSize(foreground)) {
        // The three raster operations below in one pass: each layer is read once and the composite written once,
        // rather than read and written three times.
        for (int y = a.top(); y <= a.bottom(); ++y)
            composeRow(composite.scanLine(y) + a.x(), background.scanLine(y) + a.x(), mask.scanLine(y) + a.x(),
                       foreground.scanLine(y) + a.x(), a.width());
        return;
    }
    raster::bitBlt(composite, a.x(), a.y(), a.width(), a.height(), background, a.x(), a.y(), raster::Rop::SrcCopy);
    raster::bitBlt(composite, a.x(), a.y(), a.width(), a.height(), mask, a.x(), a.y(), raster::Rop::MergePaint);
    raster::bitBlt(composite, a.x(), a.y(), a.width(), a.height(), foreground, a.x(), a.y(), raster::Rop::SrcAnd);
}

QRect thumbnailFit(long long w, long long h, int boxW, int boxH)
{
    return raster::fitCentred(w, h, boxW, boxH, raster::kNoEnlargementLimit);
}

} // namespace tavx
