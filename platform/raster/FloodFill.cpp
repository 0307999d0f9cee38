#include "platform/raster/FloodFill.h"

#include <vector>

namespace raster {

namespace {

constexpr Pixel kColourBits = 0x00FFFFFFu;

// A run [left, right] of row parentY that is filled; the row parentY + dy beside it is to be explored.
struct Segment {
    int parentY;
    int left;
    int right;
    int dy;
};

constexpr int kBlock = 8;

// Fills the run of the target colour that starts at x (up to limit) and returns its end. Whole blocks of pixels are
// compared and written at once so that the compiler can vectorise the common case of a long run.
inline int fillRight(Pixel* line, int x, int limit, Pixel target, Pixel fill)
{
    while (x + kBlock <= limit) {
        Pixel differs = 0;
        for (int k = 0; k < kBlock; ++k)
            differs |= (line[x + k] ^ target) & kColourBits;
        if (differs)
            break;
        for (int k = 0; k < kBlock; ++k)
            line[x + k] = fill;
        x += kBlock;
    }
    while (x < limit && (line[x] & kColourBits) == target)
        line[x++] = fill;
    return x;
}

// Likewise leftwards from x (down to 0); returns the index before the run's first pixel.
inline int fillLeft(Pixel* line, int x, Pixel target, Pixel fill)
{
    while (x - kBlock + 1 >= 0) {
        Pixel differs = 0;
        for (int k = 0; k < kBlock; ++k)
            differs |= (line[x - k] ^ target) & kColourBits;
        if (differs)
            break;
        for (int k = 0; k < kBlock; ++k)
            line[x - k] = fill;
        x -= kBlock;
    }
    while (x >= 0 && (line[x] & kColourBits) == target)
        line[x--] = fill;
    return x;
}

} // namespace

long long floodFill(Surface& s, int x, int y, OleColour colour)
{
    if (!s.contains(x, y))
        return 0;
    const Pixel fill = oleToPixel(colour);
    const Pixel target = s.scanLine(y)[x] & kColourBits;
    if (target == (fill & kColourBits))
        return 0;

    const int width = s.width();
    const int height = s.height();
    long long filled = 0;
    std::vector<Segment> stack;
    auto push = [&](int parentY, int left, int right, int dy) {
        const int row = parentY + dy;
        if (row >= 0 && row < height)
            stack.push_back({parentY, left, right, dy});
    };
    // Seeds: the start pixel seen from above and from below.
    push(y, x, x, 1);
    push(y + 1, x, x, -1);

    // Scanline seed fill: every span of the target colour is filled once and only its new neighbours are explored.
    while (!stack.empty()) {
        const Segment seg = stack.back();
        stack.pop_back();
        const int row = seg.parentY + seg.dy;
        Pixel* line = s.scanLine(row);
        int cx = fillLeft(line, seg.left, target, fill);
        // When the parent's left end is not of the target colour here, only look for runs further right.
        bool inRun = cx < seg.left;
        int left = cx + 1;
        if (inRun) {
            if (left < seg.left)
                push(row, left, seg.left - 1, -seg.dy); // leaks back past the parent's left end
            cx = seg.left + 1;
        }
        do {
            if (inRun) {
                cx = fillRight(line, cx, width, target, fill);
                filled += cx - left;
                push(row, left, cx - 1, seg.dy);
                if (cx > seg.right + 1)
                    push(row, seg.right + 1, cx - 1, -seg.dy); // leaks back past the parent's right end
            }
            ++cx;
            while (cx <= seg.right && (line[cx] & kColourBits) != target)
                ++cx;
            left = cx;
            inRun = true;
        } while (cx <= seg.right);
    }
    return filled;
}

} // namespace raster
