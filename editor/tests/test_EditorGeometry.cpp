#include "editor/EditorGeometry.h"

#include <gtest/gtest.h>

using namespace movalo::editor;

TEST(EditorGeometry, ResizeRulesAtFullScreen)
{
    ResizeInput in;
    in.W = 15360; // 1024 x 768 pixels
    in.H = 11520;
    in.captureInfoWidth = 6000;
    in.capturePanelWidth = 7200;
    in.capturePanelHeight = 5400;
    const ResizeResult r = resizeRules(in, 0, 0);
    EXPECT_EQ(r.exitLeft, 14570);
    EXPECT_EQ(r.lancherLeft, 13790);
    EXPECT_EQ(r.optionsLeft, 12060);
    EXPECT_EQ(r.canvasWidth, 15360 - 3495 - 200);
    EXPECT_EQ(r.canvasHeight, 11520 - 855 - 2000);
    EXPECT_EQ(r.captureWidth, 15860);
    EXPECT_EQ(r.captureHeight, 11520 - 855 - 1500);
    EXPECT_DOUBLE_EQ(r.captureInfoLeft, 15860 / 2.0 - 3000);
    EXPECT_DOUBLE_EQ(r.capturePanelLeft, 15860 / 2.0 - 3600);
    EXPECT_DOUBLE_EQ(r.capturePanelTop, 9165 / 2.0 - 2700);
    EXPECT_EQ(r.stripWidth, 13160);
    EXPECT_EQ(r.lastFrameLeft, 14760);
    EXPECT_EQ(r.nextFrameLeft, 14260);
    EXPECT_EQ(r.lineWidth, 15610);
    EXPECT_EQ(r.sidePanelHeight, 11520 - 855);
}

// Below 3695 twips the canvas keeps its width; every other rule still applies, and a capture container that
// keeps its old size centres its parts in that size.
TEST(EditorGeometry, NegativeSizesAreSkippedOneByOne)
{
    ResizeInput in;
    in.W = 3600;
    in.H = 2000;
    in.capturePanelWidth = 1000;
    in.capturePanelHeight = 1000;
    const ResizeResult r = resizeRules(in, 800, 600);
    EXPECT_FALSE(r.canvasWidth);
    EXPECT_FALSE(r.canvasHeight);
    EXPECT_FALSE(r.captureHeight);
    EXPECT_DOUBLE_EQ(r.capturePanelTop, 600 / 2.0 - 500);
    EXPECT_EQ(r.stripWidth, 1400);
    EXPECT_EQ(r.exitLeft, 2810);
    EXPECT_EQ(r.sidePanelHeight, 1145);
    in.W = 3695;
    EXPECT_EQ(resizeRules(in, 0, 0).canvasWidth, 0);
}

TEST(EditorGeometry, ProgressPercent)
{
    const struct {
        float current, total;
        std::optional<int> percent;
    } cases[] = {
        {9, 9, 100}, {7, 7, 100}, {9, 15, 60}, {7, 28, 25}, {1, 3, 33}, {0, 99, 0}, {5, 0, std::nullopt},
        {0, 0, std::nullopt}, {99, 99, 100}, {3, 6, 50},
    };
    for (const auto& c : cases)
        EXPECT_EQ(progressPercent(c.current, c.total), c.percent) << c.current << "/" << c.total;
    for (int n = 1; n < 2000; ++n)
        EXPECT_EQ(progressPercent(static_cast<float>(n), static_cast<float>(n)), 100) << n;
}

TEST(EditorGeometry, ProgressText)
{
    EXPECT_EQ(progressText("Displaying", 37), "Displaying: 37");
    EXPECT_EQ(progressText("Loading & converting", 5), "Loading & converting: 5");
    EXPECT_EQ(progressText("", 12), "12");
}

TEST(EditorGeometry, PullStringSnapsHomeAndStopsAtThreeQuarters)
{
    const double screen = 11520;
    EXPECT_EQ(pullStringTop(479, screen), 0);
    EXPECT_EQ(pullStringTop(-300, screen), 0);
    EXPECT_EQ(pullStringTop(480, screen), 480);
    EXPECT_EQ(pullStringTop(5000, screen), 5000);
    EXPECT_EQ(pullStringTop(100000, screen), 8640);
}

TEST(EditorGeometry, StripPath)
{
    EXPECT_EQ(StripPath("/home/a/b.mvla"), "b.mvla");
    EXPECT_EQ(StripPath("b.mvla"), "b.mvla");
    EXPECT_EQ(StripPath("/home/a/"), "");
    EXPECT_EQ(StripPath(""), "");
}
