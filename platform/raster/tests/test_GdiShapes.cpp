/*
 * Draws GDI-style lines, round rectangles, circles and bevelled edges on small white or red
 * surfaces and checks the result, either as rows of art characters or by sampling single pixels.
 * Each test makes its own surfaces, so the order of calls matters only within a test, where the
 * pen position and the fill and pen settings carry over from one call to the next. Pixels read
 * back in OLE order, so 0x0000FF is red and black compares equal to 0.
 */
#include "platform/raster/GdiShapes.h"

#include "SurfaceArt.h"

#include <gtest/gtest.h>

using namespace raster;
using rastertest::Art;
using rastertest::toArt;

namespace {

// Only the pen colour is set here. Pen width and fill stay as the Surface starts with them, and
// the hollow shapes below rely on that to keep a white inside.
Surface blank(int w, int h)
{
    Surface s(w, h);
    s.setPenColour(kBlack);
    return s;
}

} // namespace

TEST(GdiShapes, LinesLeaveOutTheirEndPixel)
{
    Surface s = blank(6, 3);
    gdiLine(s, {0, 0}, {5, 0});
    // Moves the pen so that gdiLineTo runs upwards, painting rows 2 and 1 of column 5. Both lines
    // end at (5, 0), so that pixel stays white only if each leaves out its end.
    s.setPenPosition({5, 2});
    gdiLineTo(s, {5, 0});
    gdiLine(s, {2, 2}, {2, 2}); // zero length: nothing
    EXPECT_EQ(toArt(s), (Art{"#####.", ".....#", ".....#"}));
    // The zero-length line paints nothing but still moves the pen to its end.
    EXPECT_EQ(s.penPosition(), (Point{2, 2}));
}

TEST(GdiShapes, RoundRectanglesHaveRoundCornersStraightEdgesAndAFill)
{
    Surface s = blank(12, 10);
    s.setFillStyle(FillStyle::Solid);
    s.setFillColour(0x0000FF);
    roundRect(s, {1, 1, 11, 9}, 6, 6);
    // Mid-edge pixels on the rectangle's edge; the right and bottom edges are one inside right and bottom.
    EXPECT_EQ(s.pixel(6, 1), 0);
    EXPECT_EQ(s.pixel(6, 8), 0);
    EXPECT_EQ(s.pixel(1, 5), 0);
    EXPECT_EQ(s.pixel(10, 5), 0);
    EXPECT_EQ(s.pixel(11, 5), static_cast<int>(kWhite));
    EXPECT_EQ(s.pixel(6, 9), static_cast<int>(kWhite));
    // Corners are cut off; the inside is filled.
    EXPECT_EQ(s.pixel(1, 1), static_cast<int>(kWhite));
    EXPECT_EQ(s.pixel(10, 8), static_cast<int>(kWhite));
    EXPECT_EQ(s.pixel(6, 5), 0x0000FF);
    // Without corner sizes it is a plain rectangle.
    Surface plain = blank(4, 4);
    // The rectangle is half open: right 4 and bottom 3 paint columns 0 to 3 and rows 0 to 2, so
    // row 3 stays white.
    roundRect(plain, {0, 0, 4, 3}, 0, 0);
    EXPECT_EQ(toArt(plain), (Art{"####", "#..#", "####", "...."}));
}

TEST(GdiShapes, CirclesAreCentredWithThePenAcrossTheRadius)
{
    Surface s = blank(15, 15);
    s.setFillStyle(FillStyle::Solid);
    s.setFillColour(0x0000FF);
    circle(s, {7, 7}, 5);
    // The four outermost points lie at the centre plus or minus the radius: 7 - 5 = 2 and 7 + 5 =
    // 12.
    const int onRing[][2] = {{2, 7}, {12, 7}, {7, 2}, {7, 12}};
    for (const auto& p : onRing)
        EXPECT_EQ(s.pixel(p[0], p[1]), 0) << p[0] << "," << p[1];
    EXPECT_EQ(s.pixel(1, 7), static_cast<int>(kWhite));
    EXPECT_EQ(s.pixel(7, 7), 0x0000FF);

    Surface wide = blank(15, 15);
    // A pen of 3 straddles the radius: the ring's left side is centred on column 2 and covers 1 to
    // 3, leaving 0 and 4 white.
    wide.setPenWidth(3);
    circle(wide, {7, 7}, 5);
    for (int x : {1, 2, 3})
        EXPECT_EQ(wide.pixel(x, 7), 0) << x;
    EXPECT_EQ(wide.pixel(0, 7), static_cast<int>(kWhite));
    EXPECT_EQ(wide.pixel(4, 7), static_cast<int>(kWhite)); // transparent inside
}

TEST(GdiShapes, EdgesUseTheirPairOfColoursOnTheOuterAndInnerRings)
{
    const EdgeColours colours; // shadow, highlight, dark shadow and light all distinct
    struct Case {
        unsigned edge;
        OleColour outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
    };
    // The surface starts out in this red, so a ring expected to have this colour is one that
    // drawEdge left alone.
    const OleColour none = 0x0000FF;
    const Case cases[] = {
        {EDGE_RAISED, colours.light, colours.darkShadow, colours.highlight, colours.shadow},
        {EDGE_SUNKEN, colours.shadow, colours.highlight, colours.darkShadow, colours.light},
        {BDR_SUNKENOUTER, colours.shadow, colours.highlight, none, none},
        {BDR_RAISEDINNER, none, none, colours.highlight, colours.shadow},
    };
    for (const Case& c : cases) {
        Surface s(10, 8, none);
        // The rectangle covers the whole surface, which puts the outer ring on columns 0 and 9 and
        // rows 0 and 7, and the inner ring one pixel further in.
        drawEdge(s, {0, 0, 10, 8}, c.edge, BF_RECT, colours);
        // Mid-edge samples: top, left, bottom, right of the outer ring, then of the inner ring.
        EXPECT_EQ(static_cast<OleColour>(s.pixel(5, 0)), c.outerTopLeft) << c.edge;
        EXPECT_EQ(static_cast<OleColour>(s.pixel(0, 4)), c.outerTopLeft) << c.edge;
        EXPECT_EQ(static_cast<OleColour>(s.pixel(5, 7)), c.outerBottomRight) << c.edge;
        EXPECT_EQ(static_cast<OleColour>(s.pixel(9, 4)), c.outerBottomRight) << c.edge;
        EXPECT_EQ(static_cast<OleColour>(s.pixel(5, 1)), c.innerTopLeft) << c.edge;
        EXPECT_EQ(static_cast<OleColour>(s.pixel(1, 4)), c.innerTopLeft) << c.edge;
        EXPECT_EQ(static_cast<OleColour>(s.pixel(5, 6)), c.innerBottomRight) << c.edge;
        EXPECT_EQ(static_cast<OleColour>(s.pixel(8, 4)), c.innerBottomRight) << c.edge;
        // BF_RECT asks for borders only, so the middle keeps the starting colour.
        EXPECT_EQ(static_cast<OleColour>(s.pixel(5, 4)), none) << c.edge;
    }
}
