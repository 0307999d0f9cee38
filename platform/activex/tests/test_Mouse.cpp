/*
 * Checks the numeric codes for Qt's mouse buttons and modifier keys.
 */
#include "platform/activex/Mouse.h"

#include <gtest/gtest.h>

using namespace activex;

TEST(Mouse, ButtonsAndShiftKeysHaveThePlatformCodes)
{
    EXPECT_EQ(mouseButtonCode(Qt::LeftButton), 1);
    EXPECT_EQ(mouseButtonCode(Qt::RightButton), 2);
    EXPECT_EQ(mouseButtonCode(Qt::MiddleButton), 4);
    // A button without a code gives 0 rather than an error.
    EXPECT_EQ(mouseButtonCode(Qt::BackButton), 0);
    // Codes combine as bits: left 1 and right 2 make 3.
    EXPECT_EQ(mouseButtonsCode(Qt::LeftButton | Qt::RightButton), 3);
    EXPECT_EQ(mouseButtonsCode(Qt::NoButton), 0);
    EXPECT_EQ(shiftCode(Qt::ShiftModifier), 1);
    EXPECT_EQ(shiftCode(Qt::ControlModifier), 2);
    // Shift 1, Control 2 and Alt 4 make 7.
    EXPECT_EQ(shiftCode(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
    EXPECT_EQ(shiftCode(Qt::KeypadModifier), 0);
}
