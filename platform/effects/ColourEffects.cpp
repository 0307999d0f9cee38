// Effects that change colours in place or paint over areas: grey, fading borders, mosaic cells, blobs.
#include "platform/effects/EffectSupport.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace effects {

using detail::row;

Result Grayscale(const QImage& picture, int mode, const Progress& progress)
{
    if (picture.isNull() || mode != 0)
        return std::nullopt;
    const QImage in = detail::asRgb32(picture);
    const int w = in.width();
    const int h = in.height();
    QImage out(w, h, QImage::Format_RGB32);
    if (out.isNull())
        return std::nullopt; // no memory for a picture that large
    detail::RowProgress rows(progress, h);
    for (int y = 0; y < h; ++y) {
        const QRgb* from = row(in, y);
        QRgb* line = row(out, y);
        for (int x = 0; x < w; ++x) {
            const QRgb c = from[x];
            const int grey = (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c) + 500) / 1000;
            line[x] = qRgb(grey, grey, grey);
        }
        rows.done(y + 1);
    }
    rows.finish();
    return out;
}

Result FadeBorder(const QImage& picture, int size, QRgb fill, const Progress& progress)
{
    if (picture.isNull())
        return std::nullopt;
    QImage out = detail::asRgb32(picture).copy();
    if (out.isNull())
        return std::nullopt; // no memory for a picture that large
    const int w = out.width();
    const int h = out.height();
    // No pixel lies deeper than this, so a larger size fades no more of the picture.
    const int deepest = (std::min(w, h) + 1) / 2;
    const int s = std::min(size, deepest + 1);
    detail::RowProgress rows(progress, h);
    if (s > 0) {
        // blend[d][c] = (c * d + fill * (s - d) + s / 2) / s for each channel value c at depth d.
        std::vector<std::uint8_t> blend(std::size_t(s) * 256 * 3);
        const int fills[3] = {qRed(fill), qGreen(fill), qBlue(fill)};
        for (int d = 0; d < s; ++d)
            for (int ch = 0; ch < 3; ++ch)
                for (int c = 0; c < 256; ++c)
                    blend[(std::size_t(d) * 3 + ch) * 256 + c] =
                        static_cast<std::uint8_t>((c * d + fills[ch] * (s - d) + s / 2) / s);
        for (int y = 0; y < h; ++y) {
            QRgb* line = row(out, y);
            const int dy = std::min(y, h - 1 - y);
            for (int x = 0; x < w; ++x) {
                const int d = std::min({x, w - 1 - x, dy});
                if (d >= s) {
                    // The rest of the row up to the mirrored border is deeper still.
                    x = w - 1 - s;
                    continue;
                }
                const std::uint8_t* b = &blend[std::size_t(d) * 3 * 256];
                const QRgb c = line[x];
                line[x] = qRgb(b[qRed(c)], b[256 + qGreen(c)], b[512 + qBlue(c)]);
            }
            rows.done(y + 1);
        }
    }
    rows.finish();
    return out;
}

Result Mosaic(const QImage& picture, int cellWidth, int cellHeight, const Progress& progress)
{
    if (picture.isNull() || cellWidth < 1 || cellHeight < 1)
        return std::nullopt;
    const QImage in = detail::asRgb32(picture);
    const int w = in.width();
    const int h = in.height();
    QImage out(w, h, QImage::Format_RGB32);
    if (out.isNull())
        return std::nullopt; // no memory for a picture that large
    const int cellsAcross = (w + cellWidth - 1) / cellWidth;
    std::vector<long long> sums(std::size_t(cellsAcross) * 3);
    detail::RowProgress rows(progress, h);
    for (int top = 0; top < h; top += cellHeight) {
        const int bottom = std::min(h, top + cellHeight);
        std::fill(sums.begin(), sums.end(), 0);
        for (int y = top; y < bottom; ++y) {
            const QRgb* line = row(in, y);
            for (int cell = 0; cell < cellsAcross; ++cell) {
                long long* sum = &sums[std::size_t(cell) * 3];
                const int right = std::min(w, (cell + 1) * cellWidth);
                for (int x = cell * cellWidth; x < right; ++x) {
                    sum[0] += qRed(line[x]);
                    sum[1] += qGreen(line[x]);
                    sum[2] += qBlue(line[x]);
                }
            }
        }
        for (int y = top; y < bottom; ++y) {
            QRgb* line = row(out, y);
            for (int cell = 0; cell < cellsAcross; ++cell) {
                const int left = cell * cellWidth;
                const int right = std::min(w, left + cellWidth);
                const long long n = static_cast<long long>(right - left) * (bottom - top);
                const long long* sum = &sums[std::size_t(cell) * 3];
                const QRgb mean = qRgb(int((sum[0] + n / 2) / n), int((sum[1] + n / 2) / n), int((sum[2] + n / 2) / n));
                std::fill(line + left, line + right, mean);
            }
        }
        rows.done(bottom);
    }
    rows.finish();
    return out;
}

Result Blobs(const QImage& picture, int blobWidth, int blobHeight, const Progress& progress)
{
    if (picture.isNull() || blobWidth < 1 || blobHeight < 1)
        return std::nullopt;
    const QImage in = detail::asRgb32(picture);
    QImage out = in.copy();
    if (out.isNull())
        return std::nullopt; // no memory for a picture that large
    const int w = in.width();
    const int h = in.height();
    // The half width of the ellipse on each of its rows, without anti-aliasing.
    std::vector<int> halfWidth(std::size_t(2 * blobHeight + 1));
    for (int dy = -blobHeight; dy <= blobHeight; ++dy) {
        const double t = double(dy) / blobHeight;
        halfWidth[std::size_t(dy + blobHeight)] = static_cast<int>(std::floor(blobWidth * std::sqrt(1.0 - t * t)));
    }
    std::mt19937 random = detail::seededRandom();
    const detail::Pixels source(in);
    // Rows by pointer: asking the picture for a row each time costs more than filling the short spans.
    uchar* const outBits = out.bits();
    const qsizetype outStride = out.bytesPerLine();
    detail::RowProgress rows(progress, h);
    for (int gy = 0; gy < h; gy += blobHeight) {
        for (int gx = 0; gx < w; gx += blobWidth) {
            const int cx = std::min(w - 1, gx + detail::randomBelow(random, blobWidth));
            const int cy = std::min(h - 1, gy + detail::randomBelow(random, blobHeight));
            const QRgb colour = source.at(cx, cy);
            const int top = std::max(0, cy - blobHeight);
            const int bottom = std::min(h - 1, cy + blobHeight);
            for (int y = top; y <= bottom; ++y) {
                const int half = halfWidth[std::size_t(y - cy + blobHeight)];
                const int left = std::max(0, cx - half);
                const int right = std::min(w - 1, cx + half);
                auto* line = reinterpret_cast<QRgb*>(outBits + std::ptrdiff_t(y) * outStride);
                for (int x = left; x <= right; ++x)
                    line[x] = colour;
            }
        }
        rows.done(std::min(h, gy + blobHeight));
    }
    rows.finish();
    return out;
}

} // namespace effects
