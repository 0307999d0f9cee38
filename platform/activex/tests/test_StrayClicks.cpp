#include "platform/activex/StrayClicks.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// A surface with the filter, then the application goes first and the surface after it.
[[noreturn]] void surfaceAfterTheApplication()
{
    static int argc = 1;
    static char name[] = "activex_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
    auto* surface = new QWidget;
    new activex::StrayClicks(surface);
    delete QApplication::instance();
    delete surface;
    std::exit(0);
}
} // namespace

// A surface that outlives the application (a static one, destroyed at exit) goes without touching it.
TEST(StrayClicksDeathTest, ASurfaceMayOutliveTheApplication)
{
    EXPECT_EXIT(surfaceAfterTheApplication(), ::testing::ExitedWithCode(0), "");
}
