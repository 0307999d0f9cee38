/*
 * Probes single pixels of the 480 x 480 checker tile, mostly beside the edges of its squares and
 * in its corners.
 */
#include "platform/raster/Checker.h"

#include <gtest/gtest.h>

using namespace raster;

TEST(Checker, TileAlternatesWhiteAndGreySquaresFromAWhiteTopLeft)
{
    const Surface tile = checkerTile();
    ASSERT_EQ(tile.width(), 480);
    ASSERT_EQ(tile.height(), 480);
    const auto white = static_cast<std::int32_t>(kWhite);
    const auto grey = static_cast<std::int32_t>(rgb(247, 247, 247));
    struct Probe {
        int x, y;
        std::int32_t expected;
    };
    // Squares are 24 pixels wide, and one is white when x / 24 + y / 24 is even: (455, 479) gives
    // 18 + 19 = 37, grey.
    const Probe probes[] = {{0, 0, white},    {23, 23, white},  {24, 0, grey},   {0, 24, grey},
                            {47, 23, grey},   {24, 24, white},  {48, 0, white},  {479, 479, white},
                            {455, 479, grey}, {479, 455, grey}, {456, 479, white}};
    for (const Probe& p : probes)
        EXPECT_EQ(tile.pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
}
