/*
 * Turns a picture into palette indices in one of two ways. reduceTo256 first tries an exact pass,
 * which gives up when a 257th distinct colour turns up. It then counts the pixels in a coarse grid
 * of colour cells, lets MedianCut divide that grid into at most 256 boxes, averages the pixels of
 * a box into its palette entry and maps pixels through their cells. The histogram, the channel
 * sums and the cell-to-palette table share the numbering of cellOf, so all three must be built
 * with the same shifts.
 */
#include "platform/gif/ColourReduction.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace gif {

namespace {

// Histogram cells: 5 bits of red, 6 of green, 5 of blue.
constexpr int kRedCells = 32;
constexpr int kGreenCells = 64;
constexpr int kBlueCells = 32;
// A shift must match its cell count: 32 cells of 8 values and 64 cells of 4 values both span 0 to
// 255, so a shifted channel stays inside the grid.
constexpr int kRedShift = 3;
constexpr int kGreenShift = 2;
constexpr int kBlueShift = 3;
// Weights of the axes when a box's longest side is chosen (green counts most, as the eye sees it).
constexpr int kRedScale = 2;
constexpr int kGreenScale = 3;
constexpr int kBlueScale = 1;
constexpr int kMaxColours = 256;

// Blue varies fastest, so the blue cells of one red and green lie side by side; shrink walks them
// through one pointer. Cell (1, 2, 3) is (1 * 64 + 2) * 32 + 3 = 2115.
inline int cellOf(int r, int g, int b) { return (r * kGreenCells + g) * kBlueCells + b; }

// A block of cells; both lo and hi belong to it.
struct Box {
    int lo[3];
    int hi[3];
    // Squared weighted diagonal rather than a product of sides, so a box one cell thick still has
    // a size. Zero means a single cell or no pixels, and such a box is not split.
    long long volume = 0;
    long long cells = 0; // non-empty cells
};

// Splits at the middle of a box's extent, not at the median pixel; pixel counts matter only as
// zero or not. The histogram is held by reference and must outlive the object.
class MedianCut {
public:
    explicit MedianCut(const std::vector<std::uint32_t>& histogram) : hist_(histogram) {}

    std::vector<Box> cut()
    {
        std::vector<Box> boxes;
        boxes.push_back(Box{{0, 0, 0}, {kRedCells - 1, kGreenCells - 1, kBlueCells - 1}});
        shrink(boxes.back());
        while (static_cast<int>(boxes.size()) < kMaxColours) {
            // First split the boxes of most colours, then the largest ones.
            const bool byColours = static_cast<int>(boxes.size()) * 2 <= kMaxColours;
            int pick = -1;
            long long best = 0;
            for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
                const long long v = byColours ? boxes[i].cells : boxes[i].volume;
                // The volume test is needed in the first phase too: a lone cell counts as one
                // colour and could be picked, yielding an empty half.
                if (boxes[i].volume > 0 && v > best) {
                    best = v;
                    pick = i;
                }
            }
            if (pick < 0)
                break; // every box is a single cell
            Box& a = boxes[pick];
            const long long side[3] = {static_cast<long long>((a.hi[0] - a.lo[0]) << kRedShift) * kRedScale,
                                       static_cast<long long>((a.hi[1] - a.lo[1]) << kGreenShift) * kGreenScale,
                                       static_cast<long long>((a.hi[2] - a.lo[2]) << kBlueShift) * kBlueScale};
            int axis = 1;
            if (side[0] > side[axis])
                axis = 0;
            if (side[2] > side[axis])
                axis = 2;
            Box b = a;
            // Shrinking left pixels at both ends of the axis, so neither half is empty: cells 4 to
            // 9 split at 6 into 4..6 and 7..9.
            const int middle = (a.lo[axis] + a.hi[axis]) / 2;
            a.hi[axis] = middle;
            b.lo[axis] = middle + 1;
            shrink(a);
            shrink(b);
            // The push may move the vector's storage and leave the reference a dangling, so both
            // halves are finished first.
            boxes.push_back(b);
        }
        return boxes;
    }

private:
    // Tightens the box around its non-empty cells and measures it.
    void shrink(Box& box) const
    {
        int lo[3] = {kRedCells, kGreenCells, kBlueCells};
        int hi[3] = {-1, -1, -1};
        long long cells = 0;
        for (int r = box.lo[0]; r <= box.hi[0]; ++r)
            for (int g = box.lo[1]; g <= box.hi[1]; ++g) {
                const std::uint32_t* row = hist_.data() + cellOf(r, g, 0);
                for (int b = box.lo[2]; b <= box.hi[2]; ++b) {
                    if (row[b] == 0)
                        continue;
                    ++cells;
                    lo[0] = std::min(lo[0], r), hi[0] = std::max(hi[0], r);
                    lo[1] = std::min(lo[1], g), hi[1] = std::max(hi[1], g);
                    lo[2] = std::min(lo[2], b), hi[2] = std::max(hi[2], b);
                }
            }
        // lo and hi still hold their starting values here, so the box keeps its bounds;
        // reduceTo256 passes over a box of no cells.
        if (cells == 0) {
            box.volume = 0;
            box.cells = 0;
            return;
        }
        std::copy(lo, lo + 3, box.lo);
        std::copy(hi, hi + 3, box.hi);
        // Spans of 4 red, 8 green and 4 blue cells give 64, 96 and 32, so the volume is 4096 +
        // 9216 + 1024 = 14336.
        const long long d0 = static_cast<long long>((hi[0] - lo[0]) << kRedShift) * kRedScale;
        const long long d1 = static_cast<long long>((hi[1] - lo[1]) << kGreenShift) * kGreenScale;
        const long long d2 = static_cast<long long>((hi[2] - lo[2]) << kBlueShift) * kBlueScale;
        box.volume = d0 * d0 + d1 * d1 + d2 * d2;
        box.cells = cells;
    }

    const std::vector<std::uint32_t>& hist_;
};

} // namespace

namespace {

// A picture of at most 256 colours, each kept exactly (in the order first met); nothing when it has more.
std::optional<raster::IndexedPicture> exactColours(const QImage& image)
{
    raster::IndexedPicture out;
    std::unordered_map<QRgb, std::uint8_t> index;
    const int w = image.width();
    const int h = image.height();
    out.width = w;
    out.height = h;
    out.indices.resize(static_cast<std::size_t>(w) * h);
    std::uint8_t* dst = out.indices.data();
    QRgb last = 0;
    std::uint8_t lastIndex = 0;
    bool any = false;
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = row[x] | 0xFF000000u;
            // Drawings run in long stretches of one colour: the last one found saves most look-ups.
            if (!any || c != last) {
                auto it = index.find(c);
                if (it == index.end()) {
                    if (out.palette.size() == kMaxColours)
                        return std::nullopt;
                    it = index.emplace(c, static_cast<std::uint8_t>(out.palette.size())).first;
                    out.palette.push_back(c);
                }
                last = c;
                lastIndex = it->second;
                any = true;
            }
            *dst++ = lastIndex;
        }
    }
    return out;
}

} // namespace

raster::IndexedPicture reduceTo256(const QImage& source)
{
    raster::IndexedPicture out;
    if (source.isNull())
        return out;
    const QImage image = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    if (std::optional<raster::IndexedPicture> exact = exactColours(image))
        return std::move(*exact);
    const int w = image.width();
    const int h = image.height();

    // Each cell's pixel count and the sums of its pixels' own channels, so that an entry is the mean of the colours
    // it stands for.
    std::vector<std::uint32_t> hist(kRedCells * kGreenCells * kBlueCells, 0);
    std::vector<std::array<unsigned long long, 3>> sums(hist.size(), {0, 0, 0});
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = row[x];
            const int cell = cellOf(qRed(c) >> kRedShift, qGreen(c) >> kGreenShift, qBlue(c) >> kBlueShift);
            // A full counter stops the sums along with it, so the mean still divides by the pixels
            // that were added.
            if (hist[cell] == UINT32_MAX)
                continue;
            ++hist[cell];
            sums[cell][0] += static_cast<unsigned>(qRed(c));
            sums[cell][1] += static_cast<unsigned>(qGreen(c));
            sums[cell][2] += static_cast<unsigned>(qBlue(c));
        }
    }

    const std::vector<Box> boxes = MedianCut(hist).cut();

    // Each box's colour; boxes that come out the same share one palette entry.
    std::vector<std::uint16_t> cellIndex(hist.size(), 0);
    std::unordered_map<QRgb, int> known;
    for (const Box& box : boxes) {
        if (box.cells == 0)
            continue;
        unsigned long long total = 0, sum[3] = {0, 0, 0};
        for (int r = box.lo[0]; r <= box.hi[0]; ++r)
            for (int g = box.lo[1]; g <= box.hi[1]; ++g)
                for (int b = box.lo[2]; b <= box.hi[2]; ++b) {
                    const int cell = cellOf(r, g, b);
                    total += hist[cell];
                    for (int k = 0; k < 3; ++k)
                        sum[k] += sums[cell][k];
                }
        // Adding half the total rounds to the nearest value: 403 over 4 pixels gives 405 / 4 =
        // 101, not 100.
        const QRgb colour = qRgb(static_cast<int>((sum[0] + total / 2) / total),
                                 static_cast<int>((sum[1] + total / 2) / total),
                                 static_cast<int>((sum[2] + total / 2) / total));
        // emplace keeps an existing entry, so a box whose mean is already known takes the earlier
        // index.
        auto [it, added] = known.emplace(colour, static_cast<int>(out.palette.size()));
        if (added)
            out.palette.push_back(colour);
        for (int r = box.lo[0]; r <= box.hi[0]; ++r)
            for (int g = box.lo[1]; g <= box.hi[1]; ++g)
                for (int b = box.lo[2]; b <= box.hi[2]; ++b)
                    cellIndex[cellOf(r, g, b)] = static_cast<std::uint16_t>(it->second);
    }

    out.width = w;
    out.height = h;
    out.indices.resize(static_cast<std::size_t>(w) * h);
    std::uint8_t* dst = out.indices.data();
    // Splitting loses no non-empty cell and boxes do not overlap, so a pixel's cell has been given
    // exactly one entry; at most 256 boxes keep it within a byte.
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = row[x];
            *dst++ = static_cast<std::uint8_t>(
                cellIndex[cellOf(qRed(c) >> kRedShift, qGreen(c) >> kGreenShift, qBlue(c) >> kBlueShift)]);
        }
    }
    return out;
}

} // namespace gif
