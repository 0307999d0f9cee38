/*
 * Checks that rnd stays from 0 up to but not including 1, repeats its sequence after a reset, and
 * draws from an installed source.
 */
#include "platform/activex/Random.h"

#include <gtest/gtest.h>

#include <vector>

using namespace activex;

TEST(Random, IsUniformRepeatableAndReplaceable)
{
    setRandomSource(nullptr);
    std::vector<double> first;
    for (int i = 0; i < 1000; ++i) {
        first.push_back(rnd());
        ASSERT_GE(first.back(), 0.0);
        ASSERT_LT(first.back(), 1.0);
    }
    setRandomSource(nullptr); // a fresh default generator starts the same sequence again
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(rnd(), first[static_cast<size_t>(i)]);
    double sum = 0;
    for (double v : first)
        sum += v;
    // The mean of 1000 uniform values strays by about 0.009, so 0.05 is a wide margin.
    EXPECT_NEAR(sum / 1000, 0.5, 0.05);

    class Fixed : public RandomSource {
    public:
        double next() override { return 0.25; }
    };
    setRandomSource(std::make_shared<Fixed>());
    EXPECT_EQ(rnd(), 0.25);
    setRandomSource(nullptr);
}
