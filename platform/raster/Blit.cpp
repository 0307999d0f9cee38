#include "platform/raster/Blit.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace raster {

namespace {

constexpr Pixel kOpaque = 0xFF000000u;
constexpr Pixel kColourBits = 0x00FFFFFFu;

// [first, last) along one source axis; parts outside the source read as white.
struct Span {
    int first;
    int last;
};

// The source span of every visible destination index, in the default stretch mode: shrinking takes every source
// index that maps onto the destination index (to be ANDed), enlarging or equal takes the one it falls on.
std::vector<Span> mapAxis(int visibleFirst, int visibleLast, int dStart, int dn, int sStart, int sn)
{
    std::vector<Span> spans;
    spans.reserve(static_cast<size_t>(visibleLast - visibleFirst));
    const bool shrink = sn > dn;
    for (int i = visibleFirst; i < visibleLast; ++i) {
        const std::int64_t d = static_cast<std::int64_t>(i) - dStart;
        const std::int64_t s0 = sStart + d * sn / dn;
        const std::int64_t s1 = shrink ? sStart + (d + 1) * sn / dn : s0 + 1;
        spans.push_back({static_cast<int>(s0), static_cast<int>(s1)});
    }
    return spans;
}

template <Rop R>
inline Pixel combine(Pixel d, Pixel s, Pixel brush)
{
    if constexpr (R == Rop::SrcCopy)
        return s | kOpaque;
    else if constexpr (R == Rop::SrcAnd)
        return (d & s) | kOpaque;
    else if constexpr (R == Rop::MergePaint)
        return d | ~s | kOpaque;
    else
        return (s & brush) | kOpaque;
}

// A row never overlaps its source (a surface drawn onto itself is read from a copy), which lets the compiler work on
// many pixels at once.
template <Rop R>
void combineRow(Pixel* __restrict dst, const Pixel* __restrict src, int n, Pixel brush)
{
    for (int i = 0; i < n; ++i)
        dst[i] = combine<R>(dst[i], src[i], brush);
}

void combineRow(Rop rop, Pixel* dst, const Pixel* src, int n, Pixel brush)
{
    switch (rop) {
    case Rop::SrcCopy:
        combineRow<Rop::SrcCopy>(dst, src, n, brush);
        break;
    case Rop::SrcAnd:
        combineRow<Rop::SrcAnd>(dst, src, n, brush);
        break;
    case Rop::MergePaint:
        combineRow<Rop::MergePaint>(dst, src, n, brush);
        break;
    case Rop::MergeCopy:
        combineRow<Rop::MergeCopy>(dst, src, n, brush);
        break;
    }
}

// The AND of the source block each destination index of one row covers, into line. The block's source rows are
// ANDed whole first, then each column range of that one row: shrinking a big picture costs little more than
// reading it once. Source pixels outside the source are white, which changes nothing in an AND.
void andSourceBlock(const Surface& from, Span r, const std::vector<Span>& cols, std::vector<Pixel>& line,
                    std::vector<Pixel>& rowAnd)
{
    const int firstRow = from.isNull() ? 0 : std::max(r.first, 0);
    const int lastRow = from.isNull() ? 0 : std::min(r.last, from.height());
    const int firstCol = std::max(cols.front().first, 0);
    const int lastCol = from.isNull() ? 0 : std::min(cols.back().last, from.width());
    if (firstRow >= lastRow || firstCol >= lastCol) {
        std::fill(line.begin(), line.end(), kColourBits);
        return;
    }
    const int width = lastCol - firstCol;
    rowAnd.resize(static_cast<size_t>(width));
    Pixel* acc = rowAnd.data();
    std::copy_n(from.scanLine(firstRow) + firstCol, width, acc);
    for (int y = firstRow + 1; y < lastRow; ++y) {
        const Pixel* s = from.scanLine(y) + firstCol;
        for (int x = 0; x < width; ++x)
            acc[x] &= s[x];
    }
    for (size_t i = 0; i < line.size(); ++i) {
        const int x0 = std::max(cols[i].first, firstCol) - firstCol;
        const int x1 = std::min(cols[i].last, lastCol) - firstCol;
        Pixel a = kColourBits;
        for (int x = x0; x < x1; ++x)
            a &= acc[x];
        line[i] = a;
    }
}

} // namespace

void stretchBlt(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw, int sh,
                Rop rop)
{
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || dst.isNull())
        return;
    // The visible part of the destination, in 64 bits so that far-off rectangles cannot overflow.
    const int x0 = static_cast<int>(std::max<std::int64_t>(0, dx));
    const int y0 = static_cast<int>(std::max<std::int64_t>(0, dy));
    const int x1 = static_cast<int>(std::min<std::int64_t>(dst.width(), static_cast<std::int64_t>(dx) + dw));
    const int y1 = static_cast<int>(std::min<std::int64_t>(dst.height(), static_cast<std::int64_t>(dy) + dh));
    if (x0 >= x1 || y0 >= y1)
        return;

    // Reading and writing one surface: read from a copy taken first.
    const Surface copy = (&src == &dst) ? Surface::fromImage(src.image().copy()) : Surface();
    const Surface& from = (&src == &dst) ? copy : src;

    const std::vector<Span> cols = mapAxis(x0, x1, dx, dw, sx, sw);
    const std::vector<Span> rows = mapAxis(y0, y1, dy, dh, sy, sh);
    const Pixel brush = oleToPixel(dst.fillColour());
    const int n = x1 - x0;

    // Fast path: every source column one pixel inside the source (equal or enlarged width).
    const bool singleColumns =
        sw <= dw && !from.isNull() && cols.front().first >= 0 && cols.back().first < from.width();

    std::vector<Pixel> line(static_cast<size_t>(n));
    std::vector<Pixel> rowAnd;
    // The source rows that line holds: enlarging repeats them on the next destination rows.
    bool haveBuilt = false;
    Span built{0, 0};
    for (int j = 0; j < y1 - y0; ++j) {
        const Span r = rows[static_cast<size_t>(j)];
        const Pixel* direct = nullptr;
        if (haveBuilt && r.first == built.first && r.last == built.last) {
            // line holds these rows already
        } else if (singleColumns && r.last - r.first == 1 && r.first >= 0 && r.first < from.height()) {
            const Pixel* s = from.scanLine(r.first);
            if (sw == dw) {
                direct = s + cols.front().first;
            } else {
                for (int i = 0; i < n; ++i)
                    line[static_cast<size_t>(i)] = s[cols[static_cast<size_t>(i)].first];
            }
        } else {
            andSourceBlock(from, r, cols, line, rowAnd);
        }
        if (!direct) {
            haveBuilt = true;
            built = r;
        }
        combineRow(rop, dst.scanLine(y0 + j) + x0, direct ? direct : line.data(), n, brush);
    }
}

void stretchPicture(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src)
{
    if (dw <= 0 || dh <= 0 || src.isNull() || dst.isNull())
        return;
    if (dw >= src.width() && dh >= src.height()) {
        stretchBlt(dst, dx, dy, dw, dh, src, 0, 0, src.width(), src.height(), Rop::SrcCopy);
        return;
    }
    const Surface shrunk = Surface::fromImage(
        src.image().scaled(dw, dh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    bitBlt(dst, dx, dy, dw, dh, shrunk, 0, 0, Rop::SrcCopy);
}

void bitBlt(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, Rop rop)
{
    stretchBlt(dst, dx, dy, w, h, src, sx, sy, w, h, rop);
}

} // namespace raster
