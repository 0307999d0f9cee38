/*
 * Checks the editor's layout, progress and key rules as plain functions: each test passes in
 * numbers or flags and compares the answer with values stated beside it, and no window is opened.
 * Lengths are in twips, 15 to the pixel at the size used here. The resize and progress tests also
 * pin down when a rule gives no value, which std::optional keeps apart from zero. The toolbar
 * function rewrites the row it is given, so that test builds a new row for each case.
 */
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
    // The two zeros are the capture container's old size, which is not needed here because both
    // its new sizes are positive. Positions follow the window's width by fixed amounts, such as
    // exitLeft = 15360 - 790.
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
    // 9165 is the new captureHeight, so the panel is centred in the new size. Halves are kept:
    // 4582.5 - 2700 = 1882.5.
    EXPECT_DOUBLE_EQ(r.capturePanelTop, 9165 / 2.0 - 2700);
    EXPECT_EQ(r.stripWidth, 13160);
    EXPECT_EQ(r.lastFrameLeft, 14760);
    EXPECT_EQ(r.nextFrameLeft, 14260);
    EXPECT_EQ(r.lineWidth, 15610);
    EXPECT_EQ(r.sidePanelHeight, 11520 - 855);
}

// The pull cord's room moves the frame row's right end left; nothing else.
TEST(EditorGeometry, TheCordsRoomEndsTheFrameRowEarlier)
{
    ResizeInput in;
    in.W = 15360;
    in.H = 11520;
    const ResizeResult plain = resizeRules(in, 0, 0);
    in.cordRoom = 300;
    const ResizeResult r = resizeRules(in, 0, 0);
    EXPECT_EQ(r.lastFrameLeft, plain.lastFrameLeft - 300);
    EXPECT_EQ(r.nextFrameLeft, plain.nextFrameLeft - 300);
    // stripWidth is optional and cannot be subtracted from directly, so the plain value is
    // unwrapped first.
    EXPECT_EQ(r.stripWidth, *plain.stripWidth - 300);
    EXPECT_EQ(r.exitLeft, plain.exitLeft);
    EXPECT_EQ(r.canvasWidth, plain.canvasWidth);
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
    // The canvas would get 3600 - 3695 = -95 by 2000 - 2855 = -855 and the capture container a
    // height of 2000 - 2355 = -355, so these three have no value.
    const ResizeResult r = resizeRules(in, 800, 600);
    EXPECT_FALSE(r.canvasWidth);
    EXPECT_FALSE(r.canvasHeight);
    EXPECT_FALSE(r.captureHeight);
    EXPECT_DOUBLE_EQ(r.capturePanelTop, 600 / 2.0 - 500);
    EXPECT_EQ(r.stripWidth, 1400);
    EXPECT_EQ(r.exitLeft, 2810);
    EXPECT_EQ(r.sidePanelHeight, 1145);
    in.W = 3695;
    // Zero is still a size: 3695 - 3695 = 0 gives a value, and only a negative result is skipped.
    EXPECT_EQ(resizeRules(in, 0, 0).canvasWidth, 0);
}

TEST(EditorGeometry, ProgressPercent)
{
    const struct {
        float current, total;
        // Empty when the total is zero, whatever the current count.
        std::optional<int> percent;
    } cases[] = {
        {9, 9, 100}, {7, 7, 100}, {9, 15, 60}, {7, 28, 25}, {1, 3, 33}, {0, 99, 0}, {5, 0, std::nullopt},
        {0, 0, std::nullopt}, {99, 99, 100}, {3, 6, 50},
    };
    for (const auto& c : cases)
        EXPECT_EQ(progressPercent(c.current, c.total), c.percent) << c.current << "/" << c.total;
    // A finished count must read exactly 100. Float arithmetic with a rounded 100 / total could
    // land just below it and be cut to 99, so many totals are tried.
    for (int n = 1; n < 2000; ++n)
        EXPECT_EQ(progressPercent(static_cast<float>(n), static_cast<float>(n)), 100) << n;
}

TEST(EditorGeometry, ProgressText)
{
    EXPECT_EQ(progressText("Displaying", 37), "Displaying: 37");
    EXPECT_EQ(progressText("Loading & converting", 5), "Loading & converting: 5");
    EXPECT_EQ(progressText("", 12), "12");
}

namespace {
// The toolbar's eleven buttons at their design places; Play is index 7.
std::vector<ToolbarSlot> designRow(std::initializer_list<int> hidden)
{
    // Play ends at 8080 + 840 = 8920, 20 before the next button's 8940, so packing moves index 8
    // even when all are shown.
    const int lefts[11] = {40, 1600, 3160, 4720, 5560, 6400, 7240, 8080, 8940, 10480, 11320};
    const int widths[11] = {1560, 1560, 1560, 840, 840, 840, 840, 840, 1560, 840, 840};
    std::vector<ToolbarSlot> row;
    for (int i = 0; i < 11; ++i)
        row.push_back({true, i == 7, lefts[i], widths[i]});
    for (int i : hidden)
        row[static_cast<std::size_t>(i)].visible = false;
    return row;
}
std::vector<int> lefts(const std::vector<ToolbarSlot>& row)
{
    std::vector<int> out;
    for (const ToolbarSlot& s : row)
        out.push_back(s.left);
    return out;
}
} // namespace

// Buttons pack from the first button's left, hidden ones keep their place; Play moves to the middle (halves to
// even) only when what precedes it fits, and the buttons after it close up where it was.
TEST(EditorGeometry, ArrangeToolButtons)
{
    struct Case {
        const char* name;
        std::initializer_list<int> hidden;
        int width;
        std::vector<int> expected;
    };
    // Play's centred left is half the toolbar less half its own width, 13275 / 2 - 420 = 6217.5.
    // In the second case the packed row ends at 5800 and Play moves. In the third the buttons
    // before Play also end at 3400, but the whole row reaches 7480, and Play stays packed. At
    // 30000 the row ends at 12160, short of 14580.
    const Case cases[] = {
        {"all shown, packed: Play does not fit before the middle", {}, 13275,
         {40, 1600, 3160, 4720, 5560, 6400, 7240, 8080, 8920, 10480, 11320}},
        {"file keys, webcam and sound hidden: Play at 6217.5 -> 6218, the tween closes up", {0, 1, 2, 9, 10}, 13275,
         {40, 1600, 3160, 40, 880, 1720, 2560, 6218, 3400, 10480, 11320}},
        {"file keys hidden: packed from element 0's left, too long to centre", {0, 1, 2}, 13275,
         {40, 1600, 3160, 40, 880, 1720, 2560, 3400, 4240, 5800, 6640}},
        {"Play hidden: only packing", {7}, 13275, {40, 1600, 3160, 4720, 5560, 6400, 7240, 8080, 8080, 9640, 10480}},
        {"a wide toolbar centres Play", {}, 30000,
         {40, 1600, 3160, 4720, 5560, 6400, 7240, 14580, 8080, 9640, 10480}},
    };
    for (const Case& c : cases) {
        auto row = designRow(c.hidden);
        arrangeToolButtons(row, c.width);
        EXPECT_EQ(lefts(row), c.expected) << c.name;
    }
}

// One row of the key table at most; only Shift, Ctrl and Alt count.
TEST(EditorGeometry, KeyReleaseTable)
{
    struct Case {
        int key;
        bool shift, ctrl, alt, selecting;
        KeyCommand command;
    };
    // An extra modifier loses the command for O and F4. Delete is looser: it works bare, with
    // Shift and Ctrl, and with all three, but not with Ctrl and Alt.
    const Case cases[] = {
        {Qt::Key_O, true, true, false, false, KeyCommand::Options},
        {Qt::Key_O, false, true, false, false, KeyCommand::None},
        {Qt::Key_O, true, true, true, false, KeyCommand::None},
        {Qt::Key_Delete, false, false, false, false, KeyCommand::RemoveFrames},
        {Qt::Key_Delete, false, false, false, true, KeyCommand::Cut},
        {Qt::Key_Delete, true, true, false, false, KeyCommand::RemoveFrames},
        {Qt::Key_Delete, false, true, true, false, KeyCommand::None},
        {Qt::Key_Delete, true, true, true, false, KeyCommand::RemoveFrames},
        {Qt::Key_F4, false, false, true, false, KeyCommand::Unload},
        {Qt::Key_F4, true, false, true, false, KeyCommand::None},
        {Qt::Key_F4, false, false, false, false, KeyCommand::None},
        {Qt::Key_T, true, true, false, false, KeyCommand::TweenTest},
        {Qt::Key_N, true, true, false, false, KeyCommand::NewAnimation},
        {Qt::Key_N, false, true, false, false, KeyCommand::None},
        {Qt::Key_F1, true, true, true, true, KeyCommand::Help},
        {Qt::Key_A, false, false, false, false, KeyCommand::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyReleaseCommand(c.key, c.shift, c.ctrl, c.alt, c.selecting), c.command) << c.key;
}
