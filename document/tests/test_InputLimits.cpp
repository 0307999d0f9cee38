#include "document/InputLimits.h"

#include <gtest/gtest.h>

namespace {

constexpr qint64 kMiB = 1024 * 1024;

// The disk must keep 4 MB free beyond what an open or import needs; a disk that cannot be asked is left to the
// writes.
TEST(InputLimits, TheSpaceCheckKeepsFourMegabytesFree) {
    struct Case {
        qint64 needed;
        qint64 free;
        bool refused;
    } const cases[] = {
        {100 * kMiB, 104 * kMiB, false},
        {100 * kMiB + 1, 104 * kMiB, true},
        {100 * kMiB, 100 * kMiB, true},
        {1, 4 * kMiB, true},
        {0, 4 * kMiB, false},
        {500 * kMiB, -1, false},
    };
    for (const Case& c : cases) {
        const QString refusal = document::spaceRefusal(c.needed, "/anywhere", [&](const QString&) { return c.free; });
        EXPECT_EQ(!refusal.isEmpty(), c.refused) << c.needed << " needed, " << c.free << " free";
    }
}

} // namespace
