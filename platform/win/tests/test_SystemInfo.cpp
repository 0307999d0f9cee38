/*
 * Checks the table from platform and version numbers to a system name, and the form of the
 * program's version text.
 */
#include "platform/win/SystemInfo.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

TEST(SystemInfo, OsNameTable) {
    struct Case {
        int platform, major, minor;
        const char* name;
    };
    // Names are compared letter for letter. NT 5.1 and 5.2 share one name, a version without an
    // entry such as 9x 4.3 or NT 6.0 gives "", and the other platform gives "Failed".
    const Case cases[] = {
        {win::kPlatformWin9x, 4, 0, "Windows 95"},        {win::kPlatformWin9x, 4, 10, "Windows 98"},
        {win::kPlatformWin9x, 4, 90, "Windows Mellinnium"}, {win::kPlatformWin9x, 4, 3, ""},
        {win::kPlatformNt, 3, 51, "Windows NT 3.51"},     {win::kPlatformNt, 4, 0, "Windows NT 4.0"},
        {win::kPlatformNt, 5, 0, "Windows 2000"},         {win::kPlatformNt, 5, 1, "Windows XP"},
        {win::kPlatformNt, 5, 2, "Windows XP"},           {win::kPlatformNt, 6, 0, ""},
        {win::kPlatformOther, 5, 0, "Failed"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(win::osName(c.platform, c.major, c.minor), c.name) << c.platform << " " << c.major << "." << c.minor;
    EXPECT_EQ(win::currentOsName(), "Failed");
}

TEST(SystemInfo, VersionTextHasThreeNumbersWithoutLeadingZeros) {
    EXPECT_EQ((win::ProgramVersion{1, 0, 12}.text()), "1.0.12");
    // Each part is 0 or starts with 1 to 9, so 1.0.12 matches and 1.02.3 does not.
    EXPECT_TRUE(QRegularExpression("^(0|[1-9]\\d*)\\.(0|[1-9]\\d*)\\.(0|[1-9]\\d*)$")
                    .match(win::programVersion().text())
                    .hasMatch());
}

}  // namespace
