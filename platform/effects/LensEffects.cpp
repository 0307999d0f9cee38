// Effects that bend the picture: each output pixel takes the input pixel nearest to where a lens maps it from.
#include "platform/effects/EffectSupport.h"
#include "platform/raster/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace effects {

using detail::row;
using raster::nearest;
using raster::nearestInRange;

namespace {

// Radial tables are indexed by the distance from the centre in quarter pixels: finer than the sampling, and small
// enough to stay in the processor's nearest cache.
constexpr float kRadiusSteps = 4.0f;

// Pixels within radius of (cx, cy) take the input at centre + matrix * offset, the matrix chosen by the distance;
// the others stay as they are. Samples that fall outside the picture keep the pixel, or take the fill colour when
// one is given.
struct RadialMap {
    int radius = 0;
    // Per distance step, the matrix [a -b; b a] applied to the offset: a scale (b = 0) or a rotation and scale.
    std::vector<float> a, b;
    explicit RadialMap(int r) : radius(std::max(r, 0))
    {
        const std::size_t n = std::size_t(radius) * std::size_t(kRadiusSteps) + 1;
        a.assign(n, 1.0f);
        b.assign(n, 0.0f);
    }
    std::size_t steps() const { return a.size(); }
    static float distanceOf(std::size_t step) { return float(step) / kRadiusSteps; }
};

// Where each pixel of one row's span samples, as an index into the picture's pixels: -1 for a sample outside the
// picture, -2 for a pixel outside the disc. Built for the processor's vector units where it has them.
MOVALO_VECTOR_CLONES
void radialRow(const RadialMap& map, int cx, int cy, int dy, int left, int right, int w, int h, int stride, int* at)
{
    const float fdy = float(dy);
    const float fdy2 = fdy * fdy;
    const auto r2limit = float(map.radius) * float(map.radius);
    const int lastStep = static_cast<int>(map.steps()) - 1;
    const float* a = map.a.data();
    const float* b = map.b.data();
    for (int x = left; x <= right; ++x) {
        const float fdx = float(x - cx);
        const float r2 = fdx * fdx + fdy2;
        const int step = static_cast<int>(std::sqrt(r2) * kRadiusSteps);
        const int i = step < lastStep ? step : lastStep;
        const float ai = a[i];
        const float bi = b[i];
        const int sx = cx + static_cast<int>(raster::nearestVectorisable(fdx * ai + fdy * -bi));
        const int sy = cy + static_cast<int>(raster::nearestVectorisable(fdx * bi + fdy * ai));
        const bool inside = sx >= 0 && sy >= 0 && sx < w && sy < h;
        at[x - left] = r2 >= r2limit ? -2 : inside ? sy * stride + sx : -1;
    }
}

// Asks memory for every step-th sample of a row before the row is copied; negative indices sample nothing.
void prefetchSamples(const QRgb* pixels, const int* at, int n, int step)
{
    for (int i = 0; i < n; i += step)
        if (at[i] >= 0)
            __builtin_prefetch(pixels + at[i]);
}

// How many rows ahead of the copying a block works out where its rows sample.
constexpr int kRowsAhead = 2;

Result applyRadial(const QImage& picture, int cx, int cy, const RadialMap& map, const std::optional<QRgb>& fill,
                   const Progress& progress)
{
    const QImage in = detail::asRgb32(picture);
    const int w = in.width();
    const int h = in.height();
    QImage out(w, h, QImage::Format_RGB32);
    if (out.isNull())
        return std::nullopt; // no memory for a picture that large
    const detail::Pixels source(in);
    uchar* const outBits = out.bits();
    const qsizetype outStride = out.bytesPerLine();
    const long long r2max = static_cast<long long>(map.radius) * map.radius;
    const bool hasFill = fill.has_value();
    const QRgb fillColour = fill.value_or(0);
    // The samples of a row lie along a curve through the picture, one or two pixels to a cache line: where a
    // row samples is worked out a few rows ahead and asked of memory then, so the samples are near when copied.
    constexpr int kAhead = kRowsAhead;
    struct Row {
        int left = 0;
        int right = -1;
        std::vector<int> at = std::vector<int>(static_cast<std::size_t>(detail::kBlockColumns) + 2);
    };
    std::array<Row, kAhead + 1> rows;
    const auto plan = [&](Row& r, int y, int x0, int x1) {
        const long long dy = static_cast<long long>(y) - cy;
        r.left = x1;
        r.right = x1 - 1;
        if (dy * dy < r2max) {
            // The disc's span on this row, within the block.
            const int half = static_cast<int>(std::sqrt(double(r2max - dy * dy)));
            r.left = static_cast<int>(std::clamp<long long>(cx - half - 1, x0, x1));
            r.right =
                static_cast<int>(std::clamp<long long>(static_cast<long long>(cx) + half + 1, r.left - 1, x1 - 1));
        }
        if (r.left > r.right)
            return;
        radialRow(map, cx, cy, static_cast<int>(dy), r.left, r.right, w, h, source.stride(), r.at.data());
        prefetchSamples(source.rowAt(0), r.at.data(), r.right - r.left + 1, 1);
    };
    // Each output pixel is written once: copied where the disc does not reach, sampled where it does.
    detail::forEachBand(h, detail::kBlockRows, progress, [&](int top, int bottom) {
        for (int x0 = 0; x0 < w; x0 += detail::kBlockColumns) {
            const int x1 = x0 + detail::kBlockColumns < w ? x0 + detail::kBlockColumns : w;
            for (int y = top; y < bottom && y < top + kAhead; ++y)
                plan(rows[std::size_t(y % (kAhead + 1))], y, x0, x1);
            for (int y = top; y < bottom; ++y) {
                if (y + kAhead < bottom)
                    plan(rows[std::size_t((y + kAhead) % (kAhead + 1))], y + kAhead, x0, x1);
                const Row& r = rows[std::size_t(y % (kAhead + 1))];
                auto* line = reinterpret_cast<QRgb*>(outBits + std::ptrdiff_t(y) * outStride);
                const QRgb* kept = source.rowAt(y);
                const int left = r.left;
                const int right = r.right;
                std::memcpy(line + x0, kept + x0, std::size_t(left - x0) * sizeof(QRgb));
                std::memcpy(line + right + 1, kept + right + 1, std::size_t(x1 - 1 - right) * sizeof(QRgb));
                if (left > right)
                    continue;
                // Without branches: a pixel that keeps its colour reads itself.
                const int* where = r.at.data() - left;
                const int self = y * source.stride();
                for (int x = left; x <= right; ++x) {
                    const int index = where[x];
                    const QRgb sample = source.atIndex(index >= 0 ? index : self + x);
                    line[x] = index == -1 && hasFill ? fillColour : sample;
                }
            }
        }
    });
    return out;
}

// Samples at radius R * (r / R)^exponent: below 1 pulls the content inwards, above 1 pushes it out.
RadialMap powerMap(int radius, double exponent)
{
    RadialMap map(radius);
    for (std::size_t i = 1; i < map.steps(); ++i) {
        const auto scale = static_cast<float>(std::pow(RadialMap::distanceOf(i) / radius, exponent - 1.0));
        map.a[i] = scale;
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
        map.a[i] = static_cast<float>(std::cos(theta));
        map.b[i] = static_cast<float>(std::sin(theta));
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

// Where each pixel of one row of the lens samples, as an index into the picture's pixels, or -1 outside the lens.
MOVALO_VECTOR_CLONES
void fishEyeRow(const float* across, const float* across2, int n, int w, int h, int y, int stride, int* at)
{
    const float cx = (w - 1) / 2.0f;
    const float cy = (h - 1) / 2.0f;
    const float dy = y - cy;
    const float ny = dy / (h / 2.0f);
    const float ny2 = ny * ny;
    const float maxX = float(w - 1);
    const float maxY = float(h - 1);
    for (int x = 0; x < n; ++x) {
        const float r2 = across2[x] + ny2;
        // The sample lies at the same angle at radius r * r: the middle is magnified.
        // Plain value choices (no std::min or std::clamp, which pick by reference) keep the loop free of branches.
        const float r = std::sqrt(r2 < 1.0f ? r2 : 1.0f);
        const float fx = raster::nearestVectorisable(cx + across[x] * r);
        const float fy = raster::nearestVectorisable(cy + dy * r);
        const float sx = fx < 0.0f ? 0.0f : fx > maxX ? maxX : fx;
        const float sy = fy < 0.0f ? 0.0f : fy > maxY ? maxY : fy;
        const int index = static_cast<int>(sy) * stride + static_cast<int>(sx);
        at[x] = r2 >= 1.0f ? -1 : index;
    }
}

// Copies the samples of one row; a negative index takes the fill colour.
MOVALO_VECTOR_CLONES
void gatherRow(const QRgb* source, const int* at, int n, QRgb fill, QRgb* line)
{
    for (int x = 0; x < n; ++x) {
        const int index = at[x];
        line[x] = index < 0 ? fill : source[index < 0 ? 0 : index];
    }
}

namespace {

// Walks the picture in blocks like forEachBlockRow, calling plan(y, x0, x1, at) to fill in where the columns
// [x0, x1) of row y sample a few rows before they are copied, and asking memory for those samples meanwhile.
template <typename Plan>
void gatherAhead(const QRgb* pixels, QImage& out, QRgb fill, const Progress& progress, Plan plan)
{
    const int w = out.width();
    const int h = out.height();
    std::array<std::vector<int>, kRowsAhead + 1> rows;
    for (std::vector<int>& r : rows)
        r.resize(static_cast<std::size_t>(detail::kBlockColumns));
    const auto ahead = [&](int y, int x0, int x1) {
        int* at = rows[std::size_t(y % (kRowsAhead + 1))].data();
        plan(y, x0, x1, at);
        prefetchSamples(pixels, at, x1 - x0, 8);
    };
    detail::forEachBand(h, detail::kBlockRows, progress, [&](int top, int bottom) {
        for (int x0 = 0; x0 < w; x0 += detail::kBlockColumns) {
            const int x1 = x0 + detail::kBlockColumns < w ? x0 + detail::kBlockColumns : w;
            for (int y = top; y < bottom && y < top + kRowsAhead; ++y)
                ahead(y, x0, x1);
            for (int y = top; y < bottom; ++y) {
                if (y + kRowsAhead < bottom)
                    ahead(y + kRowsAhead, x0, x1);
                gatherRow(pixels, rows[std::size_t(y % (kRowsAhead + 1))].data(), x1 - x0, fill, row(out, y) + x0);
            }
        }
    });
}

} // namespace

Result FishEye(const QImage& picture, QRgb fill, const Progress& progress)
{
    if (picture.isNull())
        return std::nullopt;
    const QImage in = detail::asRgb32(picture);
    const int w = in.width();
    const int h = in.height();
    QImage out(w, h, QImage::Format_RGB32);
    if (out.isNull())
        return std::nullopt; // no memory for a picture that large
    const detail::Pixels source(in);
    // Offsets from the centre and their squares on the lens's scale, per column.
    const float cx = (w - 1) / 2.0f;
    std::vector<float> across(static_cast<std::size_t>(w));
    std::vector<float> across2(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x) {
        across[std::size_t(x)] = x - cx;
        const float n = (x - cx) / (w / 2.0f);
        across2[std::size_t(x)] = n * n;
    }
    const auto* pixels = reinterpret_cast<const QRgb*>(in.constBits());
    gatherAhead(pixels, out, fill, progress, [&](int y, int x0, int x1, int* at) {
        fishEyeRow(across.data() + x0, across2.data() + x0, x1 - x0, w, h, y, source.stride(), at);
    });
    return out;
}

// Where each pixel of row y samples, as an index into the picture's pixels, or -1 outside it.
MOVALO_VECTOR_CLONES
void waveRow(const int* shiftDown, int across, int y, int x0, int x1, int w, int h, int stride, int* at)
{
    for (int x = x0; x < x1; ++x) {
        const int sx = x + across;
        const int sy = y + shiftDown[x];
        const bool inside = sx >= 0 && sy >= 0 && sx < w && sy < h;
        at[x - x0] = inside ? sy * stride + sx : -1;
    }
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
    if (out.isNull())
        return std::nullopt; // no memory for a picture that large
    const detail::Pixels source(in);
    const auto* pixels = reinterpret_cast<const QRgb*>(in.constBits());
    gatherAhead(pixels, out, fill, progress, [&](int y, int x0, int x1, int* at) {
        waveRow(shiftDown.data(), shiftAcross[std::size_t(y)], y, x0, x1, w, h, source.stride(), at);
    });
    return out;
}

} // namespace effects
