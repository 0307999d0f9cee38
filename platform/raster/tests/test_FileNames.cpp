/*
 * Checks how a folder and a file name are joined and how numbers are padded with zeros for use in
 * names.
 */
#include "platform/raster/FileNames.h"

#include <gtest/gtest.h>

#include <limits>

using namespace raster;

TEST(FileNames, JoinAddsTheSeparatorOnlyWhenMissing)
{
    EXPECT_EQ(joinFolder(QStringLiteral("/tmp/a"), QStringLiteral("x.bmp")), QStringLiteral("/tmp/a/x.bmp"));
    EXPECT_EQ(joinFolder(QStringLiteral("/tmp/a/"), QStringLiteral("x.bmp")), QStringLiteral("/tmp/a/x.bmp"));
}

TEST(FileNames, NumbersHaveAtLeastTheDigitsAskedWithTheSignBeforeTheZeros)
{
    struct Case {
        long long value;
        int digits;
        const char* expected;
    };
    // The sign is not counted as a digit, so -3 with 4 digits takes five characters. The lowest
    // long long cannot be negated in its own type, which makes it the edge case for handling the
    // sign.
    const Case cases[] = {{0, 4, "0000"},     {7, 4, "0007"},     {12345, 4, "12345"}, {-3, 4, "-0003"},
                          {42, 3, "042"},     {1000, 3, "1000"},  {-32768, 4, "-32768"},
                          {std::numeric_limits<long long>::min(), 4, "-9223372036854775808"}};
    for (const Case& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.digits), QString::fromLatin1(c.expected)) << c.value;
}
