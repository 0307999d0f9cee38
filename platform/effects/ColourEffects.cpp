// Effects that change colours in place or paint over areas: grey, fading borders, mosaic cells, blobs.
#include "platform/effects/EffectSupport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace effects {

using detail::row;

namespace {
// One row in grey; plain arithmetic, so the processor's vector units take several pixels at once.
MOVALO_VECTOR_CLONES
void greyRow(const QRgb* from, QRgb* line, int w)
{
    for (int x = 0; x < w; ++x) {
        const QRgb c = from[x];
        const unsigned grey = (299u * qRed(c) + 587u * qGreen(c) + 114u * qBlue(c) + 500u) / 1000u;
        line[x] = 0xFF000000u | (grey << 16) | (grey << 8) | grey;
    }
}
} // namespace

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
        greyRow(row(in, y), row(out, y), w);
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
    const int s = size;
    // No pixel lies deeper than this: the table of blends stops there however large the size.
    const int depths = std::min(s, (std::min(w, h) + 1) / 2 + 1);
    detail::RowProgress rows(progress, h);
    if (s > 0) {
        // blend[d][c] = (c * d + fill * (s - d) + s / 2) / s for each channel value c at depth d.
        std::vector<std::uint8_t> blend(std::size_t(depths) * 256 * 3);
        const long long fills[3] = {qRed(fill), qGreen(fill), qBlue(fill)};
        for (int d = 0; d < depths; ++d)
            for (int ch = 0; ch < 3; ++ch)
                for (int c = 0; c < 256; ++c)
                    blend[(std::size_t(d) * 3 + ch) * 256 + c] = static_cast<std::uint8_t>(
                        (c * static_cast<long long>(d) + fills[ch] * (s - d) + s / 2) / s);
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
    const int w = in.width();
    const int h = in.height();
    QImage out(w, h, QImage::Format_RGB32);
    if (out.isNull())
        return std::nullopt; // no memory for a picture that large
    // The half width of the ellipse on each of its rows, without anti-aliasing.
    std::vector<int> halfWidth(std::size_t(2 * blobHeight + 1));
    for (int dy = -blobHeight; dy <= blobHeight; ++dy) {
        const double t = double(dy) / blobHeight;
        halfWidth[std::size_t(dy + blobHeight)] = static_cast<int>(std::floor(blobWidth * std::sqrt(1.0 - t * t)));
    }
    const detail::Pixels source(in);
    // Where the blobs lie, grid row by grid row, and the colours under their centres, read after each grid row's
    // centres so the processor fetches them together. Later blobs cover earlier ones.
    const int across = (w + blobWidth - 1) / blobWidth;
    const int down = (h + blobHeight - 1) / blobHeight;
    const std::size_t count = std::size_t(across) * std::size_t(down);
    std::vector<int> centreX(count);
    std::vector<int> centreY(count);
    std::vector<QRgb> colour(count);
    std::mt19937 random = detail::seededRandom();
    for (int g = 0; g < down; ++g) {
        const std::size_t first = std::size_t(g) * std::size_t(across);
        for (int i = 0; i < across; ++i) {
            centreX[first + std::size_t(i)] = std::min(w - 1, i * blobWidth + detail::randomBelow(random, blobWidth));
            centreY[first + std::size_t(i)] = std::min(h - 1, g * blobHeight + detail::randomBelow(random, blobHeight));
        }
        for (std::size_t i = first; i < first + std::size_t(across); ++i)
            colour[i] = source.at(centreX[i], centreY[i]);
    }
    // Each band of rows starts as the input and takes the blobs that reach it, in their order and cut to its rows:
    // the same picture as painting blob by blob, and the bands need nothing of each other.
    const detail::OutputRows lines(out);
    detail::forEachBand(h, detail::kBlockRows, progress, [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            std::memcpy(lines[y], source.rowAt(y), std::size_t(w) * sizeof(QRgb));
        // A blob reaches blobHeight rows above and below its centre; centres lie in their own grid row.
        const int firstRow = std::max(0, (top - 2 * blobHeight + 1) / blobHeight);
        const int lastRow = std::min(down - 1, (bottom - 1 + blobHeight) / blobHeight);
        const std::size_t end = std::size_t(lastRow + 1) * std::size_t(across);
        for (std::size_t i = std::size_t(firstRow) * std::size_t(across); i < end; ++i) {
            const int cx = centreX[i];
            const int cy = centreY[i];
            const int from = std::max(top, cy - blobHeight);
            const int to = std::min(bottom - 1, cy + blobHeight);
            for (int y = from; y <= to; ++y) {
                const int half = halfWidth[std::size_t(y - cy + blobHeight)];
                const int left = std::max(0, cx - half);
                const int right = std::min(w - 1, cx + half);
                QRgb* line = lines[y];
                for (int x = left; x <= right; ++x)
                    line[x] = colour[i];
            }
        }
    });
    return out;
}

} // namespace effects
