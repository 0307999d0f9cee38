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
        int cx = seg.left;
        while (cx >= 0 && (line[cx] & kColourBits) == target) {
            line[cx] = fill;
            --cx;
        }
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
                while (cx < width && (line[cx] & kColourBits) == target) {
                    line[cx] = fill;
                    ++cx;
                }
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
