#pragma once
// Tests of widgets and screens need one QApplication for the whole test program.
#include <QApplication>
#include <gtest/gtest.h>

namespace activextest {

class WithApplication : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "activex_tests";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
};

} // namespace activextest
