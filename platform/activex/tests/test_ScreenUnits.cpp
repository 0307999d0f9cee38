/*
 * Checks twip and pixel conversion at the screen's own resolution and under an override.
 */
#include "platform/activex/ScreenUnits.h"

#include "WithApplication.h"

#include <QScreen>
#include <gtest/gtest.h>

using namespace activex;

class ScreenUnits : public activextest::WithApplication {};

TEST_F(ScreenUnits, ScreenTwipsFollowTheLogicalDpiUnlessOverridden)
{
    clearTwipsPerPixelOverride();
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    // An inch has 1440 twips, so 96 dpi gives 15.
    EXPECT_DOUBLE_EQ(twipsPerPixelX(), 1440.0 / dpi);
    // Unequal ratios expose swapped axes: 960 / 15 is 64, but 960 / 12 is 80.
    setTwipsPerPixelOverride(12, 15);
    EXPECT_EQ(screenTwipsToPixelsX(1530), 128);  // 127.5 -> 128 (even)
    EXPECT_EQ(screenTwipsToPixelsX(1518), 126);  // 126.5 -> 126 (even)
    EXPECT_EQ(screenTwipsToPixelsY(960), 64);
    EXPECT_DOUBLE_EQ(screenPixelsToTwipsX(10), 120);
    clearTwipsPerPixelOverride();
}

