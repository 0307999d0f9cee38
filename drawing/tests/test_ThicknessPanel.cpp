// Which thickness dot a press in the panel hits.
#include "drawing/ThicknessPanel.h"

#include <gtest/gtest.h>

using movalo::drawing::thicknessDotAt;

// A press hits a dot only strictly inside its square; the smallest is tested first.
TEST(ThicknessPanel, ThicknessDotAt)
{
    struct Case {
        int x, y, dot;
    };
    const Case cases[] = {
        {667, 367, 0}, {601, 301, 0}, {600, 367, -1}, {735, 367, -1}, {667, 435, -1}, // dot 1 and its border
        {800, 367, -1},                                                              // between dots 1 and 2
        {1087, 367, 1}, {1627, 367, 2}, {2287, 367, 3}, {2534, 367, 3}, {2535, 367, -1}, {2287, 120, -1},
        {0, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(thicknessDotAt(c.x, c.y), c.dot) << c.x << "," << c.y;
}
