/*
 * Checks reading, writing, clearing and resizing of a Surface, with colours as OLE integers whose
 * low byte is red, so 0x0000FF shows as "r" in the art.
 */
#include "platform/raster/Surface.h"

#include "SurfaceArt.h"

#include <gtest/gtest.h>

using namespace raster;
using rastertest::Art;
using rastertest::toArt;

TEST(Surface, ReadsOleColoursInsideAndMinusOneOutside)
{
    Surface s(3, 2);
    s.setPixel(2, 1, 0x0000FF);
    s.setPixel(3, 1, kBlack); // outside: nothing
    s.setPixel(-1, 0, kBlack);
    EXPECT_EQ(s.pixel(2, 1), 0x0000FF);
    EXPECT_EQ(s.pixel(0, 0), static_cast<int>(kWhite));
    // At 3 by 2 the last valid pixel is (2, 1), so each point here lies one step past a different
    // edge.
    const Point outside[] = {{-1, 0}, {0, -1}, {3, 0}, {0, 2}};
    for (const Point p : outside)
        EXPECT_EQ(s.pixel(p.x, p.y), kInvalidColour);
    EXPECT_TRUE(rastertest::allOpaque(s));
}

TEST(Surface, ClearsToItsBackgroundAndRefusesSizesBelowOne)
{
    Surface s(2, 2);
    s.setBackgroundColour(0x0000FF);
    s.clear();
    EXPECT_EQ(toArt(s), (Art{"rr", "rr"}));
    EXPECT_TRUE(s.resize(3, 1));
    s.clear();
    EXPECT_EQ(toArt(s), (Art{"rrr"}));
    EXPECT_FALSE(s.resize(0, 5));
    EXPECT_FALSE(s.resize(5, -1));
    // A refused resize leaves the earlier size standing.
    EXPECT_EQ(s.width(), 3);
    EXPECT_TRUE(Surface(0, 4).isNull());
    EXPECT_EQ(Surface().pixel(0, 0), kInvalidColour);
}
