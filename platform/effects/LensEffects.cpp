// Effects that bend the picture: each output pixel takes the input pixel nearest to where a lens maps it from.
#include "platform/effects/EffectSupport.h"
#include "platform/raster/Rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace effects {

using detail::row;
using raster::nearest;
using raster::nearestInRange;

namespace {

// Lenses read the picture along curves: square tiles keep those reads within a small part of it at a time.
constexpr int kTile = 64;

// Calls rowPart(y, x0, x1) for every row of every tile, band by band, with progress per band.
template <typename RowPart>
void forEachTileRow(int w, int h, const Progress& progress, RowPart rowPart)
{
    detail::RowProgress rows(progress, h);
    for (int top = 0; top < h; top += kTile) {
        const int bottom = std::min(h, top + kTile);
        for (int left = 0; left < w; left += kTile) {
            const int right = std::min(w, left + kTile);
            for (int y = top; y < bottom; ++y)
                rowPart(y, left, right);
        }
        rows.done(bottom);
    }
    rows.finish();
}

// Radial tables are indexed by the distance from the centre in quarter pixels: finer than the sampling, and small
// enough to stay in the processor's nearest cache.
constexpr float kRadiusSteps = 4.0f;

// Pixels within radius of (cx, cy) take the input at centre + matrix * offset, the matrix chosen by the distance;
// the others stay as they are. Samples that fall outside the picture keep the pixel, or take the fill colour when
// one is given.
struct RadialMap {
    int radius = 0;
    // Per distance step: a 2 x 2 matrix applied to the offset (scale and rotation).
    std::vector<float> xx, xy, yx, yy;
    explicit RadialMap(int r) : radius(std::max(r, 0))
    {
        const std::size_t n = std::size_t(radius) * std::size_t(kRadiusSteps) + 1;
        xx.assign(n, 1.0f);
        xy.assign(n, 0.0f);
        yx.assign(n, 0.0f);
        yy.assign(n, 1.0f);
    }
    std::size_t steps() const { return xx.size(); }
    static float distanceOf(std::size_t step) { return float(step) / kRadiusSteps; }
};

Result applyRadial(const QImage& picture, int cx, int cy, const RadialMap& map, const std::optional<QRgb>& fill,
                   const Progress& progress)
{
    const QImage in = detail::asRgb32(picture);
    QImage out = in.copy();
    const int w = in.width();
    const int h = in.height();
    const detail::Pixels source(in);
    const long long r2max = static_cast<long long>(map.radius) * map.radius;
    const int lastStep = static_cast<int>(map.steps()) - 1;
    const auto r2limit = float(r2max);
    detail::RowProgress rows(progress, h);
    for (int y = 0; y < h; ++y) {
        const long long dy = static_cast<long long>(y) - cy;
        if (dy * dy < r2max) {
            QRgb* line = row(out, y);
            // The disc's span on this row, within the picture.
            const int half = static_cast<int>(std::sqrt(double(r2max - dy * dy)));
            const int left = static_cast<int>(std::max<long long>(0, cx - half - 1));
            const int right = static_cast<int>(std::min<long long>(w - 1, static_cast<long long>(cx) + half + 1));
            const float fdy = float(dy);
            const float fdy2 = fdy * fdy;
            for (int x = left; x <= right; ++x) {
                const float fdx = float(x - cx);
                const float r2 = fdx * fdx + fdy2;
                if (r2 >= r2limit)
                    continue;
                const auto i = std::size_t(std::min(lastStep, static_cast<int>(std::sqrt(r2) * kRadiusSteps)));
                const int sx = cx + nearestInRange(fdx * map.xx[i] + fdy * map.xy[i]);
                const int sy = cy + nearestInRange(fdx * map.yx[i] + fdy * map.yy[i]);
                if (source.contains(sx, sy))
                    line[x] = source.at(sx, sy);
                else if (fill)
                    line[x] = *fill;
            }
        }
        rows.done(y + 1);
    }
    rows.finish();
    return out;
}

// Samples at radius R * (r / R)^exponent: below 1 pulls the content inwards, above 1 pushes it out.
RadialMap powerMap(int radius, double exponent)
{
    RadialMap map(radius);
    for (std::size_t i = 1; i < map.steps(); ++i) {
        const auto scale = static_cast<float>(std::pow(RadialMap::distanceOf(i) / radius, exponent - 1.0));
        map.xx[i] = scale;
        map.yy[i] = scale;
    }
    return map;
}

int discRadius(const QImage& picture) { return std::min(picture.width(), picture.height()) / 2; }

} // namespace

Result Twirl(const QImage& picture, int cx, int cy, int angle, const Progress& progress)
{
    if (picture.isNull())
        return std::nullopt;
    const int radius = discRadius(picture);
    RadialMap map(radius);
    const double turn = angle * std::numbers::pi / 180.0;
    for (std::size_t i = 0; radius > 0 && i < map.steps(); ++i) {
        const double theta = turn * (1.0 - RadialMap::distanceOf(i) / radius);
        map.xx[i] = static_cast<float>(std::cos(theta));
        map.xy[i] = static_cast<float>(-std::sin(theta));
        map.yx[i] = static_cast<float>(std::sin(theta));
        map.yy[i] = static_cast<float>(std::cos(theta));
    }
    return applyRadial(picture, cx, cy, map, std::nullopt, progress);
}

Result Pinch(const QImage& picture, int cx, int cy, int amount, QRgb fill, const Progress& progress)
{
    if (picture.isNull() || amount < 0 || amount >= 100)
        return std::nullopt;
    return applyRadial(picture, cx, cy, powerMap(discRadius(picture), 1.0 - amount / 100.0), fill, progress);
}

Result Punch(const QImage& picture, int cx, int cy, int amount, const Progress& progress)
{
    if (picture.isNull() || amount < 0)
        return std::nullopt;
    return applyRadial(picture, cx, cy, powerMap(discRadius(picture), 1.0 + amount / 100.0), std::nullopt, progress);
}

Result FishEye(const QImage& picture, QRgb fill, const Progress& progress)
{
    if (picture.isNull())
        return std::nullopt;
    const QImage in = detail::asRgb32(picture);
    const int w = in.width();
    const int h = in.height();
    QImage out(w, h, QImage::Format_RGB32);
    const detail::Pixels source(in);
    const float cx = (w - 1) / 2.0f;
    const float cy = (h - 1) / 2.0f;
    // Offsets from the centre and their squares on the lens's scale, per column.
    std::vector<float> across(static_cast<std::size_t>(w));
    std::vector<float> across2(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x) {
        across[std::size_t(x)] = x - cx;
        const float n = (x - cx) / (w / 2.0f);
        across2[std::size_t(x)] = n * n;
    }
    // Per row of a tile, first where each pixel samples (a loop the compiler turns into vector instructions), then
    // the copy.
    std::vector<int> from(kTile);
    const float maxX = float(w - 1);
    const float maxY = float(h - 1);
    const int stride = source.stride();
    forEachTileRow(w, h, progress, [&](int y, int x0, int x1) {
        const float dy = y - cy;
        const float ny = dy / (h / 2.0f);
        const float ny2 = ny * ny;
        int* at = from.data();
        const float* ax = across.data() + x0;
        const float* ax2 = across2.data() + x0;
        const int n = x1 - x0;
        for (int i = 0; i < n; ++i) {
            const float r2 = ax2[i] + ny2;
            // The sample lies at the same angle at radius r * r: the middle is magnified.
            const float r = std::sqrt(std::min(r2, 1.0f));
            const float sx = std::clamp(detail::roundHalfEven(cx + ax[i] * r), 0.0f, maxX);
            const float sy = std::clamp(detail::roundHalfEven(cy + dy * r), 0.0f, maxY);
            const int index = static_cast<int>(sy) * stride + static_cast<int>(sx);
            at[i] = r2 >= 1.0f ? -1 : index;
        }
        QRgb* line = row(out, y) + x0;
        for (int i = 0; i < n; ++i)
            line[i] = at[i] < 0 ? fill : source.atIndex(at[i]);
    });
    return out;
}

Result SineWave(const QImage& picture, int amplitudeX, int amplitudeY, float frequencyX, float frequencyY, QRgb fill,
                const Progress& progress)
{
    if (picture.isNull())
        return std::nullopt;
    const QImage in = detail::asRgb32(picture);
    const int w = in.width();
    const int h = in.height();
    const double twoPi = 2.0 * std::numbers::pi;
    std::vector<int> shiftAcross(std::size_t(h), 0);
    std::vector<int> shiftDown(std::size_t(w), 0);
    for (int y = 0; y < h; ++y)
        shiftAcross[std::size_t(y)] = nearest(amplitudeX * std::sin(twoPi * double(frequencyX) * y / h));
    for (int x = 0; x < w; ++x)
        shiftDown[std::size_t(x)] = nearest(amplitudeY * std::sin(twoPi * double(frequencyY) * x / w));
    QImage out(w, h, QImage::Format_RGB32);
    const detail::Pixels source(in);
    detail::RowProgress rows(progress, h);
    for (int y = 0; y < h; ++y) {
        QRgb* line = row(out, y);
        const int across = shiftAcross[std::size_t(y)];
        for (int x = 0; x < w; ++x) {
            const int sx = x + across;
            const int sy = y + shiftDown[std::size_t(x)];
            line[x] = source.contains(sx, sy) ? source.at(sx, sy) : fill;
        }
        rows.done(y + 1);
    }
    rows.finish();
    return out;
}

} // namespace effects
