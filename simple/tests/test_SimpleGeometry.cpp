/*
 * Checks the arithmetic behind the simple window by calling each rule with plain numbers and
 * comparing the results, so no window is opened. The layout tests fill a LayoutInput and read a
 * LayoutResult; the other tests cover button packing, the pens, the speed and the keys. The tests
 * share no state and may run in any order. The expected numbers are written out rather than
 * computed by the rules themselves, so a changed constant shows up here.
 */
#include "simple/SimpleGeometry.h"

#include <gtest/gtest.h>

using namespace movalo::simple;

TEST(SimpleGeometry, LayoutAt1024x768)
{
    LayoutInput in;
    // At 15 units to the pixel, 15360 by 11520 is 1024 by 768. The rules chain: the container is W
    // - 250 = 15110 wide, and the canvas takes its width from that, 15110 - 1500 = 13610.
    in.W = 15360;
    in.H = 11520;
    const LayoutResult r = layoutRules(in);
    EXPECT_EQ(r.exitLeft, 14570);
    EXPECT_EQ(r.containerWidth, 15110);
    EXPECT_EQ(r.containerHeight, 10420);
    EXPECT_DOUBLE_EQ(r.playLeft, 7680 - 420);
    EXPECT_EQ(r.lineWidth, 15060);
    EXPECT_EQ(r.stripWidth, 12890);
    EXPECT_EQ(r.lastFrameLeft, 14510);
    EXPECT_EQ(r.nextFrameLeft, 14010);
    EXPECT_EQ(r.canvasWidth, 13610);
    EXPECT_EQ(r.canvasHeight, 8070);
    EXPECT_EQ(r.coverWidth, 15110);
    EXPECT_EQ(r.coverHeight, 10420);
    EXPECT_EQ(r.playPictureWidth, 13610);
    EXPECT_DOUBLE_EQ(r.playPictureLeft, 15110 / 2.0 - 13610 / 2.0);
    EXPECT_DOUBLE_EQ(r.playPictureTop, 10420 / 2.0 - 8070 / 2.0);
    EXPECT_EQ(r.stringLeft, 14570);
    EXPECT_EQ(r.handleLeft, 14370);
    EXPECT_EQ(r.hidyLeft, 120);
    EXPECT_EQ(r.hidyTop, 120);
    // The cover reaches from its own left, 120, to the right edge of the last button, 14510 + 495,
    // so it hides the whole strip row.
    EXPECT_EQ(r.hidyWidth, 14510 + 495 - 120);
    EXPECT_EQ(r.hidyHeight, 1650);
}

// Each size that would be negative is left out alone; the rules after it read the size kept.
TEST(SimpleGeometry, NegativeSizesAreSkippedOneByOne)
{
    LayoutInput in;
    in.W = 2000;
    in.H = 1000;
    in.container = QSize(5000, 4000);
    in.canvas = QSize(3000, 2000);
    in.cover = QSize(4000, 3000);
    const LayoutResult r = layoutRules(in);
    EXPECT_EQ(r.containerWidth, 1750);
    // 1000 - 1100 is -100, so no height is given and the container keeps its 4000.
    EXPECT_FALSE(r.containerHeight);
    EXPECT_FALSE(r.stripWidth);          // 1750 - 2220
    EXPECT_EQ(r.canvasWidth, 250);       // 1750 - 1500
    EXPECT_EQ(r.canvasHeight, 4000 - 2350); // from the kept container height
    EXPECT_FALSE(r.coverHeight);
    EXPECT_EQ(r.playPictureHeight, 1650);
    // The picture is centred in the cover height that was kept: 1500 - 825 = 675.
    EXPECT_DOUBLE_EQ(r.playPictureTop, 3000 / 2.0 - 1650 / 2.0);
    EXPECT_EQ(r.lastFrameLeft, 1150);
    EXPECT_EQ(r.exitLeft, 1210);
}

TEST(SimpleGeometry, PackingClosesGapsFromTheFirstButton)
{
    struct Case {
        std::vector<bool> visible;
        std::vector<int> lefts;
    };
    const Case cases[] = {
        {{true, true, true, true, true}, {40, 1600, 3160, 4720, 5560}},
        {{true, true, true, false, true}, {40, 1600, 3160, 4720, 4720}}, // print hidden: camera beside save
        {{true, false, false, true, true}, {40, 1600, 3160, 1600, 2440}}, // no open and save
        {{false, true, true, true, true}, {40, 40, 1600, 3160, 4000}},
    };
    // A hidden button keeps its old left and takes no room; each visible one starts where the
    // visible one before it ends. With the second and third hidden, the fourth lands on 40 + 1560
    // = 1600 and the fifth on 1600 + 840 = 2440.
    for (const Case& c : cases) {
        std::vector<ButtonSlot> row = {{true, 40, 1560}, {true, 1600, 1560}, {true, 3160, 1560}, {true, 4720, 840},
                                       {true, 5560, 840}};
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i].visible = c.visible[i];
        packToolButtons(row);
        for (std::size_t i = 0; i < row.size(); ++i)
            EXPECT_EQ(row[i].left, c.lefts[i]) << i;
    }
}

TEST(SimpleGeometry, PenTableAndBox)
{
    EXPECT_EQ(findPen(5)->colour, 0xFF008000u);
    EXPECT_EQ(findPen(8)->colour, 0xFFFFC0FFu);
    EXPECT_EQ(findPen(14)->width, 7);
    EXPECT_EQ(findPen(kRubber)->colour, 0xFFFFFFFFu);
    EXPECT_EQ(findPen(0), nullptr);
    EXPECT_EQ(penKind(12), PenKind::Thick);
    EXPECT_EQ(penKind(13), PenKind::Thin);
    EXPECT_EQ(penKind(-1), PenKind::Rubber);
    EXPECT_EQ(penKind(18), PenKind::Unknown);

    // Heights are indexed by pen number, so slot 0 is unused and the array needs 18 places for
    // pens 1 to 17.
    std::array<int, 18> h{};
    for (int i = 1; i <= 12; ++i)
        h[i] = 480;
    for (int i = 13; i <= 17; ++i)
        h[i] = 240;
    // Thick pens stack from 480 inside the box, so the twelfth is at 480 + 11 * 480 = 5760 and the
    // box ends at 6240. Thin pens stack below the box and count from its top, 2145.
    const PenBox big = arrangePenBox(480, 2145, h);
    EXPECT_EQ(big.tops[2], 960);
    EXPECT_EQ(big.tops[12], 5760);
    EXPECT_EQ(big.boxHeight, 6240);
    EXPECT_EQ(big.tops[13], 2145 + 6240);
    EXPECT_EQ(big.tops[17], 2145 + 6240 + 4 * 240);
    for (int i = 1; i <= 12; ++i)
        h[i] = 360;
    for (int i = 13; i <= 17; ++i)
        h[i] = 180;
    const PenBox small = arrangePenBox(480, 2145, h);
    EXPECT_EQ(small.boxHeight, 480 + 11 * 360 + 360);
    EXPECT_EQ(small.tops[14], 2145 + small.boxHeight + 180);

    EXPECT_EQ(pictureSize(QSize(800, 600)), 1);
    EXPECT_EQ(pictureSize(QSize(1024, 768)), 0);
    EXPECT_EQ(pictureSize(QSize(800, 601)), 0);
}

TEST(SimpleGeometry, SpeedTable)
{
    struct Case {
        std::int64_t value;
        std::optional<int> interval;
        int label;
    };
    // The intervals follow 990 - 10 * value: 99 gives 0, which is raised to 1, and 100 gives -10,
    // which leaves no interval. The label is a tenth of the value with halves going to the even
    // number (25 gives 2, 35 gives 4), and at least 1.
    const Case cases[] = {{1, 980, 1},  {5, 940, 1},     {14, 850, 1},  {15, 840, 2},  {25, 740, 2},
                          {35, 640, 4}, {45, 540, 4},    {50, 490, 5},  {95, 40, 10},  {99, 1, 10},
                          {100, {}, 10}, {150, {}, 15},  {0, 990, 1},   {-5, 1040, 1}};
    for (const Case& c : cases) {
        const Speed s = speedFor(1, 100, c.value);
        EXPECT_EQ(s.intervalMs, c.interval) << c.value;
        EXPECT_EQ(s.label, c.label) << c.value;
        EXPECT_EQ(s.frameSpeed, c.value);
    }
    // A speed read from a document may be any 32-bit number: nothing overflows.
    const Speed big = speedFor(1, 100, INT32_MAX);
    EXPECT_FALSE(big.intervalMs);
    EXPECT_EQ(big.frameSpeed, INT32_MAX);
    EXPECT_EQ(big.label, 214748365);
    const Speed low = speedFor(1, 100, INT32_MIN);
    EXPECT_FALSE(low.intervalMs); // larger than a timer holds
    EXPECT_EQ(low.label, 1);
}

TEST(SimpleGeometry, KeyTable)
{
    EXPECT_EQ(keyReleaseCommand(Qt::Key_Delete, false, false, false), KeyCommand::DeleteFrame);
    EXPECT_EQ(keyReleaseCommand(Qt::Key_Delete, true, false, false), KeyCommand::DeleteFrame);
    EXPECT_EQ(keyReleaseCommand(Qt::Key_Delete, false, true, true), KeyCommand::None);
    EXPECT_EQ(keyReleaseCommand(Qt::Key_Delete, true, true, true), KeyCommand::DeleteFrame);
    // O needs the first two flags set and the third clear; changing the first or the third gives
    // no command.
    EXPECT_EQ(keyReleaseCommand(Qt::Key_O, true, true, false), KeyCommand::Options);
    EXPECT_EQ(keyReleaseCommand(Qt::Key_O, true, true, true), KeyCommand::None);
    EXPECT_EQ(keyReleaseCommand(Qt::Key_O, false, true, false), KeyCommand::None);
    EXPECT_EQ(keyReleaseCommand(Qt::Key_P, true, true, false), KeyCommand::Print);
    EXPECT_EQ(keyReleaseCommand(Qt::Key_D, true, true, false), KeyCommand::OptionsDump);
    EXPECT_EQ(keyReleaseCommand(Qt::Key_Escape, false, false, false), KeyCommand::None);
}
