/*
 * Compares floodFill with hand-drawn results and with referenceFill, a slow but simple fill that
 * serves as the definition. Both work in place, so a test copies the surface first, fills one copy
 * with each and compares the two as text. The return value of floodFill is checked too: it is the
 * number of pixels painted, and 0 when there is nothing to do.
 */
#include "platform/raster/FloodFill.h"

#include "SurfaceArt.h"

#include <gtest/gtest.h>

#include <queue>
#include <random>

using namespace raster;
using rastertest::Art;
using rastertest::fromArt;
using rastertest::toArt;

namespace {

// The plain definition: breadth first over 4-neighbours of exactly the start colour.
void referenceFill(Surface& s, int x, int y, OleColour colour)
{
    const std::int32_t target = s.pixel(x, y);
    // A negative value means the start lies outside the surface. The same colour must stop here as
    // well: painted pixels would still match the target and be queued again without end.
    if (target < 0 || static_cast<OleColour>(target) == colour)
        return;
    std::queue<Point> todo;
    todo.push({x, y});
    // Pixels are painted when queued, not when taken out, so none enters the queue twice.
    // Neighbours outside the surface read as negative and so never equal the target.
    s.setPixel(x, y, colour);
    while (!todo.empty()) {
        const Point p = todo.front();
        todo.pop();
        const Point next[] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
        for (const Point n : next)
            if (s.pixel(n.x, n.y) == target) {
                s.setPixel(n.x, n.y, colour);
                todo.push(n);
            }
    }
}

} // namespace

TEST(FloodFill, FillsTheFourConnectedAreaOfExactlyTheClickedColour)
{
    Surface s = fromArt({
        "#######.",
        "#.....#.",
        "#.###.#.",
        "#.#.#.#.",
        "#.###..#",
        "#......#",
        "########",
    });
    // Counted by row, the ring has 5 + 2 + 2 + 3 + 6 = 18 pixels.
    EXPECT_EQ(floodFill(s, 1, 1, 0x0000FF), 18);
    EXPECT_EQ(toArt(s), (Art{
                            "#######.", // the outside corner touches only diagonally: untouched
                            "#rrrrr#.",
                            "#r###r#.",
                            "#r#.#r#.", // the enclosed pixel stays
                            "#r###rr#",
                            "#rrrrrr#",
                            "########",
                        }));

    // A colour one step away from white is a wall.
    Surface near = fromArt({"...", ".?.", "..."}, {{'.', kWhite}, {'?', 0xFFFFFE}});
    // Eight of the nine pixels are filled; the centre differs from white by one in a single
    // channel and must stay.
    EXPECT_EQ(floodFill(near, 0, 0, kBlack), 8);
    EXPECT_EQ(near.pixel(1, 1), 0xFFFFFE);
}

TEST(FloodFill, OutsideOrSameColourDoesNothing)
{
    Surface s = fromArt({"..", ".."});
    EXPECT_EQ(floodFill(s, -1, 0, kBlack), 0);
    EXPECT_EQ(floodFill(s, 0, 2, kBlack), 0);
    EXPECT_EQ(floodFill(s, 1, 1, kWhite), 0);
    EXPECT_EQ(toArt(s), (Art{"..", ".."}));
}

TEST(FloodFill, LeaksRoundCornersInEveryDirection)
{
    // A spiral and comb-like walls make the fill turn back past both ends of the spans it came from.
    Surface s = fromArt({
        "...........",
        ".#########.",
        ".#.......#.",
        ".#.#####.#.",
        ".#.#...#.#.",
        ".#.#.#.#.#.",
        ".#.#.#...#.",
        ".#.#.#####.",
        ".#.#.......",
        ".#.#######.",
        "...........",
    });
    Surface expected = s;
    referenceFill(expected, 4, 4, 0x00FF00);
    // The drawing holds no green, so the green pixels in the expected picture are exactly the
    // filled ones and their count is the result wanted.
    EXPECT_EQ(floodFill(s, 4, 4, 0x00FF00), rastertest::countColour(expected, 0x00FF00));
    EXPECT_EQ(toArt(s), toArt(expected));
}

TEST(FloodFill, AgreesWithTheDefinitionOnRandomPictures)
{
    // The fixed seed gives the same pictures on each run, so a failing round can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        const int w = 1 + static_cast<int>(random() % 40);
        const int h = 1 + static_cast<int>(random() % 30);
        Surface s(w, h);
        // Odd rounds draw from white and black alone, which makes larger connected areas; even
        // rounds add red. Green is not in the palette, so the fill always has at least its start
        // pixel to paint.
        const OleColour palette[] = {kWhite, kBlack, 0x0000FF};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                s.setPixel(x, y, palette[random() % (round % 2 ? 2 : 3)]);
        const int x = static_cast<int>(random() % static_cast<unsigned>(w));
        const int y = static_cast<int>(random() % static_cast<unsigned>(h));
        Surface expected = s;
        referenceFill(expected, x, y, 0x00FF00);
        floodFill(s, x, y, 0x00FF00);
        ASSERT_EQ(toArt(s), toArt(expected)) << "round " << round;
    }
}
