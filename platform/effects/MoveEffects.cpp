// Effects that move whole pixels without changing them: mirror halves, flip, shuffled tiles, melting columns.
#include "platform/effects/EffectSupport.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

namespace effects {

using detail::row;

// Works in place on its own copy: each case reads one half and writes the other, so no row or
// column is read after it has been overwritten.
Result Reflect(const QImage& picture, int side, const Progress& progress)
{
    if (picture.isNull() || side < ReflectTop || side > ReflectLeft)
        return std::nullopt;
    QImage out = detail::asRgb32(picture).copy();
    if (out.isNull())
        return std::nullopt; // no memory for a picture that large
    const int w = out.width();
    const int h = out.height();
    detail::RowProgress rows(progress, h);
    for (int y = 0; y < h; ++y) {
        QRgb* line = row(out, y);
        switch (side) {
        case ReflectTop:
            // With h = 5 rows 0 and 1 take rows 4 and 3, and the middle row 2 stays.
            if (y < h / 2)
                std::memcpy(line, row(out, h - 1 - y), std::size_t(w) * sizeof(QRgb));
            break;
        case ReflectBottom:
            // Rounding up skips the middle row: with h = 5 writing starts at row 3, which takes
            // row 1.
            if (y >= (h + 1) / 2)
                std::memcpy(line, row(out, h - 1 - y), std::size_t(w) * sizeof(QRgb));
            break;
        case ReflectLeft:
            // With w = 7 columns 0 to 2 take columns 6 to 4.
            for (int x = 0; x < w / 2; ++x)
                line[x] = line[w - 1 - x];
            break;
        case ReflectRight:
            for (int x = (w + 1) / 2; x < w; ++x)
                line[x] = line[w - 1 - x];
            break;
        }
        rows.done(y + 1);
    }
    rows.finish();
    return out;
}

Result Flip(const QImage& picture, const Progress& progress)
{
    if (picture.isNull())
        return std::nullopt;
    const QImage in = detail::asRgb32(picture);
    const int w = in.width();
    const int h = in.height();
    QImage out(w, h, QImage::Format_RGB32);
    if (out.isNull())
        return std::nullopt; // no memory for a picture that large
    detail::RowProgress rows(progress, h);
    for (int y = 0; y < h; ++y) {
        // Reads from a second image, since in place the lower half would find the upper rows
        // already replaced.
        std::memcpy(row(out, y), row(in, h - 1 - y), std::size_t(w) * sizeof(QRgb));
        rows.done(y + 1);
    }
    rows.finish();
    return out;
}

Result Scramble(const QImage& picture, int tileWidth, int tileHeight, const Progress& progress)
{
    if (picture.isNull() || tileWidth < 1 || tileHeight < 1)
        return std::nullopt;
    const QImage in = detail::asRgb32(picture);
    // Starting from a copy leaves the strips beyond the whole tiles as they were. The tiles are
    // read from in, so one already overwritten here can still serve as a source.
    QImage out = in.copy();
    if (out.isNull())
        return std::nullopt; // no memory for a picture that large
    const int across = in.width() / tileWidth;
    const int down = in.height() / tileHeight;
    // Entry k holds the number of the tile that lands in place k, counted row by row. A tile
    // larger than the picture leaves the list empty and the copy unchanged.
    std::vector<int> order(std::size_t(across) * std::size_t(down));
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 random = detail::seededRandom();
    // A Fisher-Yates shuffle: place i swaps with one of the places 0 to i, itself included, so a
    // tile may stay put and none is lost or doubled. The cast comes before the subtraction because
    // an unsigned size of 0 would wrap around.
    for (int i = static_cast<int>(order.size()) - 1; i > 0; --i)
        std::swap(order[std::size_t(i)], order[std::size_t(detail::randomBelow(random, i + 1))]);
    detail::RowProgress rows(progress, down);
    for (int ty = 0; ty < down; ++ty) {
        for (int tx = 0; tx < across; ++tx) {
            // With 4 tiles across, number 6 is column 2 of tile row 1; tiles of 5 x 4 then start
            // at (10, 4).
            const int from = order[std::size_t(ty) * std::size_t(across) + std::size_t(tx)];
            const int fromX = (from % across) * tileWidth;
            const int fromY = (from / across) * tileHeight;
            for (int dy = 0; dy < tileHeight; ++dy)
                std::memcpy(row(out, ty * tileHeight + dy) + tx * tileWidth, row(in, fromY + dy) + fromX,
                            std::size_t(tileWidth) * sizeof(QRgb));
        }
        rows.done(ty + 1);
    }
    rows.finish();
    return out;
}

Result Melt(const QImage& picture, const Progress& progress)
{
    if (picture.isNull())
        return std::nullopt;
    const QImage in = detail::asRgb32(picture);
    const int w = in.width();
    const int h = in.height();
    // A random walk of one pixel a column at most, within a quarter of the height, so the edge looks molten.
    const int most = h / 4;
    std::mt19937 random = detail::seededRandom();
    std::vector<int> drop(static_cast<std::size_t>(w));
    int level = detail::randomBelow(random, most + 1);
    for (int x = 0; x < w; ++x) {
        // The step is -1, 0 or 1. Below a height of 4 the limit is 0, so no column moves.
        level = std::clamp(level + detail::randomBelow(random, 3) - 1, 0, most);
        drop[std::size_t(x)] = level;
    }
    QImage out(w, h, QImage::Format_RGB32);
    if (out.isNull())
        return std::nullopt; // no memory for a picture that large
    const detail::Pixels source(in);
    uchar* const outBits = out.bits();
    const qsizetype outStride = out.bytesPerLine();
    // A column with drop 3 shows the top pixel in rows 0 to 3 and input row 1 in row 4; its lowest
    // 3 input pixels are lost.
    detail::forEachBlockRow(w, h, progress, [&](int y, int x0, int x1) {
        auto* line = reinterpret_cast<QRgb*>(outBits + std::ptrdiff_t(y) * outStride);
        for (int x = x0; x < x1; ++x)
            line[x] = source.at(x, std::max(0, y - drop[std::size_t(x)]));
    });
    return out;
}

} // namespace effects
