/*
 * Draws text on a Surface and scans the pixels for its colour and place, then checks the font
 * metrics against each other instead of against fixed sizes, which vary with the installed fonts.
 */
#include "platform/raster/Text.h"

#include "SurfaceArt.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace raster;

namespace {

class Text : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Qt keeps references to argc and argv for as long as the application lives, so they are
        // static. A process can have only one application object, hence the check before making
        // it.
        static int argc = 1;
        static char name[] = "raster_tests";
        static char* argv[] = {name, nullptr};
        if (!QGuiApplication::instance())
            new QGuiApplication(argc, argv);
    }
};

QFont bigFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(24);
    f.setBold(true);
    return f;
}

} // namespace

TEST_F(Text, IsDrawnInThePenColourOnlyBelowAndRightOfThePenPosition)
{
    Surface s(200, 60, 0x00FF00);
    s.setFont(bigFont());
    // One step away from black in a single channel: text drawn in plain black would fail the check
    // below.
    s.setPenColour(0x010000);
    s.setPenPosition({20, 10});
    drawText(s, QStringLiteral("Abc Wg"));
    int inked = 0;
    int top = s.height();
    int left = s.width();
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const std::int32_t p = s.pixel(x, y);
            ASSERT_TRUE(p == 0x00FF00 || p == 0x010000) << "anti-aliased pixel " << std::hex << p;
            if (p == 0x010000) {
                ++inked;
                top = std::min(top, y);
                left = std::min(left, x);
            }
        }
    EXPECT_GT(inked, 50);
    EXPECT_GE(top, 10);
    EXPECT_LT(top, 10 + textHeight(bigFont(), QStringLiteral("A")));
    EXPECT_GE(left, 20);
    EXPECT_TRUE(rastertest::allOpaque(s));
    EXPECT_EQ(s.penPosition(), (Point{20, 10}));
}

TEST_F(Text, MetricsGrowWithTheTextAndEmptyTextDrawsNothing)
{
    EXPECT_GT(textHeight(bigFont(), QStringLiteral("A")), 20);
    // Two lines must measure exactly twice one line, with no extra gap between them.
    EXPECT_EQ(textHeight(bigFont(), QStringLiteral("A\nB")), 2 * textHeight(bigFont(), QStringLiteral("A")));
    EXPECT_LT(textWidth(bigFont(), QStringLiteral("A")), textWidth(bigFont(), QStringLiteral("AAAA")));
    EXPECT_TRUE(aliasedFont(bigFont()).styleStrategy() & QFont::NoAntialias);

    Surface s(10, 10);
    s.setPenColour(kBlack);
    drawText(s, QString());
    // All 10 * 10 pixels keep the white they started with.
    EXPECT_EQ(rastertest::countColour(s, kWhite), 100);
}
