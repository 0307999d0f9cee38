/*
 * Checks with tables of cases how names map to indexes, and then how the environment variable
 * changes the real device list. The table tests need no camera. The last test asks the system, so
 * its checks hold whatever cameras the machine has.
 */
#include "platform/capture/CameraNames.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace movalo::capture;

TEST(FindCameraDriver, TakesTheLastExactMatch)
{
    // Case and a trailing space make a name differ, and an empty driver is matched like any other
    // name.
    const struct {
        QStringList names;
        QString driver;
        int index;
    } cases[] = {
        {{"A", "B", "A"}, "A", 2},
        {{"A", "B", "A"}, "B", 1},
        {{"A", "B", "A"}, "C", -1},
        {{}, "A", -1},
        {{"Cam"}, "cam", -1},
        {{"Cam"}, "Cam ", -1},
        {{"", "Cam"}, "", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindCameraDriver(c.names, c.driver), c.index) << c.names.join('|').toStdString() << " / "
                                                                << c.driver.toStdString();
}

TEST(ChosenCamera, NothingChosenIsTheFirstCameraAndAnAbsentNameIsNone)
{
    // Here an empty driver means index 0, not a search for an empty name, while C in A, B gives -1
    // and does not fall back to the first.
    const struct {
        QStringList names;
        QString driver;
        int index;
    } cases[] = {
        {{"A", "B"}, "", 0},
        {{}, "", -1},
        {{"A", "B"}, "B", 1},
        {{"A", "B"}, "C", -1},
        {{}, "C", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChosenCamera(c.names, c.driver), c.index) << c.names.join('|').toStdString() << " / "
                                                            << c.driver.toStdString();
}

TEST(DeviceNames, TheGeneratedCameraComesLastAndOnlyWhenAskedFor)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name};
    QCoreApplication app(argc, argv);

    for (const char* value : {"", "0"}) {
        qputenv(kGeneratedCameraVariable, value);
        EXPECT_FALSE(deviceNames().contains(generatedCameraName())) << value;
    }
    qputenv(kGeneratedCameraVariable, "1");
    const QStringList names = deviceNames();
    // Ends the test on an empty list, because back() needs an element.
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.back(), generatedCameraName());
    EXPECT_EQ(FindCameraDriver(names, generatedCameraName()), names.size() - 1);
    qunsetenv(kGeneratedCameraVariable);
}
