/*
 * Checks the conversion between OLE colours and 32-bit pixels, the replacement of exact black and
 * white by near neighbours, and the rounding of doubles to int, all through tables or single
 * values with no shared state.
 */
#include "platform/raster/OleColour.h"
#include "platform/raster/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace raster;

TEST(OleColour, ConvertsBetweenOleOrderAndPixelsAndAvoidsOnlyExactBlackAndWhite)
{
    // OLE order keeps red in the lowest byte, while a pixel keeps blue there and has full alpha on
    // top.
    EXPECT_EQ(oleToPixel(rgb(1, 2, 3)), 0xFF010203u);
    EXPECT_EQ(pixelToOle(0xFF010203u), 0x030201u);
    EXPECT_TRUE(isSystemColour(0x8000000Fu));
    EXPECT_EQ(systemColourIndex(0x8000000Fu), 0x0F);
    EXPECT_FALSE(isSystemColour(0x00FFFFFFu));

    struct Case {
        OleColour in, out;
    };
    const Case cases[] = {{0x000000, 0x010000}, {0xFFFFFF, 0xFFFEFE}, {0xFFFFFE, 0xFFFFFE}, {0x0000FF, 0x0000FF},
                          {0x010000, 0x010000}};
    for (const Case& c : cases)
        EXPECT_EQ(avoidReservedColour(c.in), c.out) << std::hex << c.in;
    EXPECT_EQ(oleRed(kStandInForBlack), 0);
    EXPECT_EQ(oleBlue(kStandInForBlack), 1);
}

TEST(Rounding, HalvesGoToTheEvenNeighbourAndOddValuesAreTamed)
{
    struct Case {
        double in;
        int out;
    };
    // Values beyond the range of int stop at its limits, and NaN becomes 0.
    const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                          {2.4999, 2}, {2.5001, 3}, {1e300, std::numeric_limits<int>::max()},
                          {-1e300, std::numeric_limits<int>::min()}, {std::nan(""), 0},
                          {std::numeric_limits<double>::infinity(), std::numeric_limits<int>::max()}};
    for (const Case& c : cases)
        EXPECT_EQ(nearest(c.in), c.out) << c.in;
    // Both operands are rounded before the division: 7.5 goes to 8 and 2.5 to 2. Dividing first
    // would give 3.
    EXPECT_EQ(intDivRounded(7.5, 2.5), 4); // 8 / 2
    EXPECT_EQ(intDivRounded(5, 0.4), 0);   // divisor rounds to 0
}
