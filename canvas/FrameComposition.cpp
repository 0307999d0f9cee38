#include "canvas/FrameComposition.h"

#include "platform/raster/Blit.h"
#include "platform/raster/Picture.h"
#include "platform/raster/PictureFit.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tavx {

FrameFiles readFrameFiles(const QString& foregroundPath, const QString& maskPath)
{
    FrameFiles files;
    const bool hasForeground = QFileInfo::exists(foregroundPath);
    const bool hasMask = QFileInfo::exists(maskPath);
    const auto read = [&files](const QString& path, raster::Surface& layer) {
        const raster::Picture picture = raster::loadPicture(path, &files.error);
        layer = picture.toSurface();
        return !picture.isNull();
    };
    if ((hasForeground && !read(foregroundPath, files.foreground)) || (hasMask && !read(maskPath, files.mask)))
        return {{}, {}, files.error};
    if (hasForeground && !hasMask)
        files.mask = raster::Surface(files.foreground.width(), files.foreground.height(), raster::kBlack);
    else if (hasMask && !hasForeground)
        files.foreground = raster::Surface(files.mask.width(), files.mask.height(), raster::kWhite);
    return files;
}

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

namespace {
// The source span [first, last) of destination index i when n source pixels shrink to d.
inline int spanStart(int i, int n, int d) { return static_cast<int>(static_cast<long long>(i) * n / d); }

// The frame (mask and foreground of one size) over what target shows in area, shrunk: each pixel of area the average
// of the composed frame pixels it covers (every one of them: skipping some would turn fine patterns into one
// colour). Row by row at the frame's width, in loops the compiler can run many pixels at a time; nothing of the
// frame's size is made but a few rows.
void shrinkFrameOver(raster::Surface& target, const QRect& area, const raster::Surface& mask,
                     const raster::Surface& fore)
{
    const QRect a = area.intersected(QRect(0, 0, target.width(), target.height()));
    const int n = fore.width(), m = fore.height();
    const int dw = area.width(), dh = area.height();
    const int first = a.left() - area.x(), last = a.right() - area.x();
    // Source columns [columns[i], columns[i + 1]) make area column i; each holds one or more (dw <= n).
    std::vector<int> columns(static_cast<size_t>(dw) + 1);
    for (int i = 0; i <= dw; ++i)
        columns[static_cast<size_t>(i)] = spanStart(i, n, dw);
    std::vector<raster::Pixel> under(static_cast<size_t>(n));
    std::vector<std::uint32_t> red(static_cast<size_t>(n)), green(static_cast<size_t>(n)), blue(static_cast<size_t>(n));
    for (int ty = a.top(); ty <= a.bottom(); ++ty) {
        const int j = ty - area.y();
        const int y0 = spanStart(j, m, dh), y1 = spanStart(j + 1, m, dh);
        // What the target shows under each source column of this row.
        const raster::Pixel* shown = target.scanLine(ty) + area.x();
        for (int i = 0; i < dw; ++i) {
            const raster::Pixel b = i < first || i > last ? 0xFFFFFFFFu : shown[i];
            std::fill(under.begin() + columns[static_cast<size_t>(i)], under.begin() + columns[static_cast<size_t>(i) + 1], b);
        }
        std::fill(red.begin(), red.end(), 0u);
        std::fill(green.begin(), green.end(), 0u);
        std::fill(blue.begin(), blue.end(), 0u);
        for (int y = y0; y < y1; ++y) {
            const raster::Pixel* __restrict f = fore.scanLine(y);
            const raster::Pixel* __restrict k = mask.scanLine(y);
            const raster::Pixel* __restrict b = under.data();
            std::uint32_t* __restrict r = red.data();
            std::uint32_t* __restrict g = green.data();
            std::uint32_t* __restrict l = blue.data();
            for (int x = 0; x < n; ++x) {
                const raster::Pixel c = (b[x] | ~k[x]) & f[x];
                r[x] += (c >> 16) & 0xFFu;
                g[x] += (c >> 8) & 0xFFu;
                l[x] += c & 0xFFu;
            }
        }
        raster::Pixel* out = target.scanLine(ty) + area.x();
        for (int i = first; i <= last; ++i) {
            const int x0 = columns[static_cast<size_t>(i)], x1 = columns[static_cast<size_t>(i) + 1];
            std::uint32_t sr = 0, sg = 0, sb = 0;
            for (int x = x0; x < x1; ++x) {
                sr += red[static_cast<size_t>(x)];
                sg += green[static_cast<size_t>(x)];
                sb += blue[static_cast<size_t>(x)];
            }
            const std::uint32_t count = static_cast<std::uint32_t>(x1 - x0) * static_cast<std::uint32_t>(y1 - y0);
            const std::uint32_t half = count / 2;
            out[i] = 0xFF000000u | (((sr + half) / count) << 16) | (((sg + half) / count) << 8) | ((sb + half) / count);
        }
    }
}
} // namespace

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
    // A frame over what the target shows (the film strip's thumbnails): shrunk and composed in one pass.
    if (!hasPicture && !base.fill && !mask.isNull() && !foreground.isNull() && mask.width() == foreground.width()
        && mask.height() == foreground.height() && area.width() <= foreground.width()
        && area.height() <= foreground.height()) {
        shrinkFrameOver(target, area, mask, foreground);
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
