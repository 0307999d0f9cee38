#include "core/SystemChecks.h"

#include "movalo_config.h"

#include <gtest/gtest.h>

using namespace movalo;

namespace {

TEST(SystemChecks, OsNameHereIsFailed) { EXPECT_EQ(GetOSName(), "Failed"); }

// The build names no development machine, so no user account can switch the diagnostics on, not even one
// called "none" in a domain "none".
TEST(SystemChecks, NoDevelopmentMachineUnlessTheBuildNamesOne) {
    if (QByteArray(MOVALO_DEVELOPER_DOMAIN) != "none")
        GTEST_SKIP() << "this build names a development machine";
    const QByteArray domain = qgetenv("USERDOMAIN"), user = qgetenv("USERNAME");
    qputenv("USERDOMAIN", "NONE");
    qputenv("USERNAME", "none");
    EXPECT_FALSE(IsDeveloperMachine());
    qputenv("USERDOMAIN", domain);
    qputenv("USERNAME", user);
}

}  // namespace
