/*
 * Draws dots, lines, boxes and ellipses with various pen widths and compares them with hand-drawn
 * art or, for thick lines and ellipses, with a geometric definition evaluated for every pixel.
 * Those definitions are written out inside the tests and share no code with the drawing functions,
 * so the two can disagree. The tests also follow the pen position, which each shape moves to its
 * last point and from which lineTo starts.
 */
#include "platform/raster/Shapes.h"

#include "SurfaceArt.h"

#include <gtest/gtest.h>

#include <random>

using namespace raster;
using rastertest::Art;
using rastertest::countColour;
using rastertest::toArt;

namespace {

// The fill is left at the Surface's starting style, so shapes come out hollow unless a test sets a
// solid fill.
Surface blank(int w, int h, int penWidth)
{
    Surface s(w, h);
    s.setPenColour(kBlack);
    s.setPenWidth(penWidth);
    return s;
}

} // namespace

TEST(Shapes, DotsAreRoundDiscsOfThePenWidth)
{
    struct Case {
        int width;
        Art expected;
    };
    // An odd width is centred on the pixel itself, an even one on its top-left corner. At (2, 2),
    // width 3 therefore covers 1 to 3, but width 2 covers 1 to 2 and width 4 covers 0 to 3.
    const Case cases[] = {
        {0, {".....", ".....", "..#..", ".....", "....."}}, // below 1 draws as 1
        {1, {".....", ".....", "..#..", ".....", "....."}},
        {2, {".....", ".##..", ".##..", ".....", "....."}},
        {3, {".....", ".###.", ".###.", ".###.", "....."}},
        {4, {".##..", "####.", "####.", ".##..", "....."}},
        {5, {".###.", "#####", "#####", "#####", ".###."}},
    };
    for (const Case& c : cases) {
        Surface s = blank(5, 5, c.width);
        dot(s, {2, 2});
        EXPECT_EQ(toArt(s), c.expected) << "width " << c.width;
        EXPECT_EQ(s.penPosition(), (Point{2, 2}));
    }
}

TEST(Shapes, ThinLinesDrawBothEndsAndTheSamePixelsEitherWay)
{
    Surface s = blank(6, 3, 1);
    line(s, {0, 0}, {5, 2});
    EXPECT_EQ(toArt(s), (Art{"##....", "..##..", "....##"}));
    EXPECT_EQ(s.penPosition(), (Point{5, 2}));

    // Shallow, rising, horizontal, steep and diagonal lines, since the choice between two equally
    // near pixels could depend on the slope and the direction of drawing.
    const Point pairs[][2] = {{{0, 0}, {5, 2}}, {{1, 4}, {6, 0}}, {{0, 3}, {7, 3}}, {{2, 0}, {3, 7}}, {{0, 0}, {7, 7}}};
    for (const auto& pq : pairs) {
        Surface forward = blank(8, 8, 1);
        Surface backward = blank(8, 8, 1);
        line(forward, pq[0], pq[1]);
        line(backward, pq[1], pq[0]);
        EXPECT_EQ(toArt(forward), toArt(backward));
        EXPECT_EQ(forward.pixel(pq[0].x, pq[0].y), 0);
        EXPECT_EQ(forward.pixel(pq[1].x, pq[1].y), 0);
    }
}

TEST(Shapes, ThickLinesHaveRoundEndsAndFollowOnFromThePenPosition)
{
    Surface s = blank(20, 11, 5);
    s.setPenPosition({5, 5});
    lineTo(s, {14, 5});
    EXPECT_EQ(s.penPosition(), (Point{14, 5}));
    // Round ends: two pixels beyond each end on the axis, not at the diagonal corners.
    EXPECT_EQ(s.pixel(3, 5), 0);
    EXPECT_EQ(s.pixel(16, 5), 0);
    EXPECT_EQ(s.pixel(2, 5), static_cast<int>(kWhite));
    EXPECT_EQ(s.pixel(17, 5), static_cast<int>(kWhite));
    // This corner is 2 across and 2 down from the end point: 4 + 4 = 8 is more than 2.5 squared,
    // 6.25, so the round end misses it.
    EXPECT_EQ(s.pixel(3, 3), static_cast<int>(kWhite));
    EXPECT_EQ(s.pixel(16, 7), static_cast<int>(kWhite));
    // The body is the pen width tall.
    EXPECT_EQ(s.pixel(10, 3), 0);
    EXPECT_EQ(s.pixel(10, 7), 0);
    EXPECT_EQ(s.pixel(10, 2), static_cast<int>(kWhite));
    EXPECT_EQ(s.pixel(10, 8), static_cast<int>(kWhite));
    // A zero-length thick line is the dot.
    Surface a = blank(9, 9, 4);
    Surface b = blank(9, 9, 4);
    line(a, {4, 4}, {4, 4});
    dot(b, {4, 4});
    EXPECT_EQ(toArt(a), toArt(b));
}

TEST(Shapes, ThickLinesMatchTheirDefinitionPixelForPixel)
{
    // A pixel is painted when its centre lies within half the pen width of the segment between the pen centres
    // (pixel centres for odd widths, top-left pixel corners for even ones). Half-pixel units keep it exact.
    auto inside = [](int x, int y, Point p, Point q, int w) {
        // Everything is doubled so that half pixels become whole numbers. With p.x = 4, an odd
        // width puts the pen centre at 9, the middle of the pixel, and an even width at 8, its
        // left edge.
        const long long ax = 2LL * p.x + w % 2, ay = 2LL * p.y + w % 2, bx = 2LL * q.x + w % 2, by = 2LL * q.y + w % 2;
        const long long px = 2LL * x + 1, py = 2LL * y + 1;
        const long long vx = bx - ax, vy = by - ay, ux = px - ax, uy = py - ay;
        // Half the pen width is w in doubled units, so the squared radius is w * w. The dot
        // product tells where along the segment the pixel's nearest point lies.
        const long long len2 = vx * vx + vy * vy, dot = ux * vx + uy * vy, r2 = 1LL * w * w;
        // Before the start, or when both ends coincide, the distance to the start point decides.
        // This makes the round cap and keeps a zero-length line from being judged by its missing
        // direction.
        if (len2 == 0 || dot <= 0)
            return ux * ux + uy * uy <= r2;
        if (dot >= len2)
            return (px - bx) * (px - bx) + (py - by) * (py - by) <= r2;
        // The cross product is the distance from the line times the segment's length. Comparing
        // squares on both sides avoids a division and a root, so no rounding can tip a border
        // pixel.
        const long long cross = ux * vy - uy * vx;
        return cross * cross <= r2 * len2;
    };
    // The fixed seed gives the same lines on every run, so a round reported as failing can be
    // repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        // Coordinates run from -5 to 44 on a surface of 40, so some lines start or end outside and
        // are clipped.
        const Point p{static_cast<int>(random() % 50) - 5, static_cast<int>(random() % 50) - 5};
        Point q{static_cast<int>(random() % 50) - 5, static_cast<int>(random() % 50) - 5};
        // Rounds divisible by both 5 and 7, such as 0 and 35, get both changes and become
        // zero-length lines.
        if (round % 5 == 0)
            q.y = p.y; // horizontal
        if (round % 7 == 0)
            q.x = p.x; // vertical
        // Widths from 2 to 13. Width 1 is left out because thin lines are drawn by another rule,
        // tested above.
        const int w = 2 + static_cast<int>(random() % 12);
        Surface s = blank(40, 40, w);
        line(s, p, q);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                ASSERT_EQ(s.pixel(x, y) == 0, inside(x, y, p, q, w))
                    << "round " << round << " at " << x << "," << y << " width " << w;
    }
}

TEST(Shapes, BoxesTakeCornersInAnyOrderAndFillByStyle)
{
    const Art solid = {"......", ".####.", ".#rr#.", ".#rr#.", ".####.", "......"};
    const Art hollow = {"......", ".####.", ".#..#.", ".#..#.", ".####.", "......"};
    const Point orders[][2] = {{{1, 1}, {4, 4}}, {{4, 4}, {1, 1}}, {{4, 1}, {1, 4}}, {{1, 4}, {4, 1}}};
    for (const auto& pq : orders) {
        Surface s = blank(6, 6, 1);
        s.setFillColour(0x0000FF);
        s.setFillStyle(FillStyle::Solid);
        box(s, pq[0], pq[1]);
        EXPECT_EQ(toArt(s), solid);
        // The pen ends at the second corner as given, not at the bottom right one.
        EXPECT_EQ(s.penPosition(), pq[1]);
        Surface t = blank(6, 6, 1);
        t.setFillStyle(FillStyle::Transparent);
        box(t, pq[0], pq[1]);
        EXPECT_EQ(toArt(t), hollow);
    }
    // A wide pen is centred on the outline, with square corners.
    Surface wide = blank(10, 10, 3);
    // Outlines at 2 and 7 become bands from 1 to 3 and from 6 to 8, which leaves a 2 x 2 hole at 4
    // and 5.
    box(wide, {2, 2}, {7, 7});
    EXPECT_EQ(toArt(wide), (Art{"..........", ".########.", ".########.", ".########.", ".###..###.",
                                ".###..###.", ".########.", ".########.", ".########.", ".........."}));
}

TEST(Shapes, FilledBoxesAndFillRectsDifferInTheirRightAndBottomEdges)
{
    Surface s = blank(5, 4, 1);
    // Both corners are included and may come in reverse: columns 1 to 3 and rows 0 to 2, painted
    // in the pen colour.
    filledBox(s, {3, 2}, {1, 0});
    EXPECT_EQ(toArt(s), (Art{".###.", ".###.", ".###.", "....."}));
    EXPECT_EQ(s.penPosition(), (Point{1, 0}));

    Surface r(5, 4);
    // Right and bottom are left out here, so 4 and 3 are needed to cover the same pixels as the
    // box above.
    fillRect(r, {1, 0, 4, 3}, 0x0000FF);
    EXPECT_EQ(toArt(r), (Art{".rrr.", ".rrr.", ".rrr.", "....."}));
    // Left equals right, so the rectangle has no width even though its rows run from 3 to 9.
    fillRect(r, {4, 3, 4, 9}, kBlack); // empty: nothing
    fillRect(r, {-5, -5, 1, 1}, kBlack); // clipped
    EXPECT_EQ(toArt(r), (Art{"#rrr.", ".rrr.", ".rrr.", "....."}));
}

TEST(Shapes, EllipsesAreInscribedAndSymmetric)
{
    Surface s = blank(9, 7, 1);
    s.setFillColour(0x0000FF);
    s.setFillStyle(FillStyle::Solid);
    s.setPenPosition({0, 0});
    ellipse(s, {8, 6}, {0, 0});
    EXPECT_EQ(toArt(s), (Art{"..#####..", ".#rrrrr#.", "#rrrrrrr#", "#rrrrrrr#", "#rrrrrrr#", ".#rrrrr#.",
                             "..#####.."}));
    EXPECT_EQ(s.penPosition(), (Point{0, 0}));

    Surface hollow = blank(21, 21, 1);
    // The ellipse fills columns 0 to 20, so column i mirrors column 20 - i and column 10 is its
    // own mirror.
    ellipse(hollow, {0, 0}, {20, 20});
    for (int i = 0; i < 21; ++i)
        for (int j = 0; j < 21; ++j)
            EXPECT_EQ(hollow.pixel(i, j), hollow.pixel(20 - i, j));
    EXPECT_EQ(hollow.pixel(10, 10), static_cast<int>(kWhite)); // transparent inside
    EXPECT_EQ(hollow.pixel(0, 10), 0);
    EXPECT_EQ(hollow.pixel(10, 0), 0);
    EXPECT_EQ(hollow.pixel(0, 0), static_cast<int>(kWhite));
    // A ring of width 1 has no holes: every painted pixel touches another one (8 neighbours).
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x) {
            if (hollow.pixel(x, y) != 0)
                continue;
            int neighbours = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    neighbours += (dx || dy) && hollow.pixel(x + dx, y + dy) == 0 ? 1 : 0;
            // Two neighbours are required because a closed ring goes on to both sides of each
            // pixel; a single one would mark a loose end beside a gap.
            EXPECT_GE(neighbours, 2) << x << "," << y;
        }
}

TEST(Shapes, EllipsesMatchTheirDefinitionPixelForPixel)
{
    // Inside an ellipse inscribed in the box [x0, x1] x [y0, y1]: the pixel's centre is inside.
    auto inside = [](int x, int y, int x0, int y0, int x1, int y1) {
        // The inner box turns inside out when the pen is as wide as the shape. Nothing is then
        // inside, and the whole shape counts as ring.
        if (x1 < x0 || y1 < y0)
            return false;
        // The half axes reach from pixel edge to pixel edge, hence the + 1: columns 2 to 30 give
        // 29 / 2 = 14.5 around a centre at 16.5. The pixel is tested at its own centre, x + 0.5.
        const double a = (x1 - x0 + 1) / 2.0, b = (y1 - y0 + 1) / 2.0;
        const double dx = x + 0.5 - (x0 + x1 + 1) / 2.0, dy = y + 0.5 - (y0 + y1 + 1) / 2.0;
        return dx * dx / (a * a) + dy * dy / (b * b) <= 1.0;
    };
    struct Case {
        Point p, q;
        int width;
    };
    // The mix includes a two-column ellipse and a single pixel, which have no inside, and boxes
    // that reach past the surface on the left or at the bottom.
    const Case cases[] = {{{2, 3}, {30, 17}, 1}, {{5, 5}, {6, 25}, 1},  {{-9, 4}, {12, 30}, 3}, {{3, 3}, {27, 27}, 4},
                          {{1, 1}, {1, 1}, 1},   {{0, 10}, {31, 11}, 2}, {{4, 2}, {28, 30}, 9}, {{-40, 2}, {5, 20}, 1}, {{-41, 2}, {5, 21}, 2}};
    for (const Case& c : cases) {
        Surface s = blank(32, 32, c.width);
        s.setFillColour(0x0000FF);
        s.setFillStyle(FillStyle::Solid);
        ellipse(s, c.p, c.q);
        // How far the pen reaches to either side of the outline: 1 and 1 for width 3, but 2 and 1
        // for width 4, as an even pen sits on the top-left corner.
        const int lo = -(c.width / 2), hi = (c.width - 1) / 2;
        const int x0 = std::min(c.p.x, c.q.x) + lo, x1 = std::max(c.p.x, c.q.x) + hi;
        const int y0 = std::min(c.p.y, c.q.y) + lo, y1 = std::max(c.p.y, c.q.y) + hi;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                // The inside is a separate ellipse inscribed in the outer box shrunk by the full
                // pen width on each side. For width 4 from 3 to 27, the outer box is 1 to 28 and
                // the inner one 5 to 24.
                const bool in = inside(x, y, x0 + c.width, y0 + c.width, x1 - c.width, y1 - c.width);
                const bool ring = !in && inside(x, y, x0, y0, x1, y1);
                const int expected = ring ? 0 : (in ? 0x0000FF : static_cast<int>(kWhite));
                ASSERT_EQ(s.pixel(x, y), expected) << "case " << &c - cases << " at " << x << "," << y;
            }
    }
}

TEST(Shapes, ShapesFarOutsideTheSurfaceAreClippedWithoutHarm)
{
    Surface s = blank(4, 4, 7);
    // The ends are 4000000000 apart in each direction, which does not fit an int, and the square
    // of that does not fit a signed 64-bit number either. The diagonal still crosses the surface.
    line(s, {-2000000000, -2000000000}, {2000000000, 2000000000});
    ellipse(s, {-2000000000, 1}, {2000000000, 2});
    // The whole outline lies outside the surface, and the fill is not solid, so this must not
    // cover what the line painted.
    box(s, {-5, -5}, {100, 100});
    // Checks only that the calls return and that something black is on the surface; the exact
    // pixels are not compared.
    EXPECT_GT(countColour(s, kBlack), 0);
}
