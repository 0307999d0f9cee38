#pragma once
// The main editor's arithmetic, without a window: the resize rules, the progress percentage and the pull string.
#include <QString>

#include <optional>
#include <vector>

namespace movalo::editor {

// Design sizes the rules read, in twips.
inline constexpr int kToolbarHeight = 855;
inline constexpr int kSidePanelWidth = 3495;
// The pull string snaps home within this distance of the top; it goes down at most this share of the screen.
inline constexpr int kPullSnapTwips = 480;
inline constexpr double kPullReach = 0.75;

// What the resize rules need besides the window size (twips): the sizes of the centred capture parts.
struct ResizeInput {
    int W = 0;
    int H = 0;
    int captureInfoWidth = 0;
    int capturePanelWidth = 0;
    int capturePanelHeight = 0;
    int toolbarHeight = kToolbarHeight;
    int sidePanelWidth = kSidePanelWidth;
};

// Every value of the resize rules (twips); a width or height that would be negative is left out, so the control
// keeps its old one. Lefts may be negative. The centred capture parts are placed in the container's new size, or
// in oldCaptureWidth/Height when that size is left out.
struct ResizeResult {
    int exitLeft = 0;
    int lancherLeft = 0;
    int optionsLeft = 0;
    std::optional<int> canvasWidth;
    std::optional<int> canvasHeight;
    std::optional<int> captureWidth;
    std::optional<int> captureHeight;
    double captureInfoLeft = 0;
    double capturePanelLeft = 0;
    double capturePanelTop = 0;
    std::optional<int> stripWidth;
    int lastFrameLeft = 0;
    int nextFrameLeft = 0;
    std::optional<int> lineWidth;
    int sidePanelLeft = 0;
    std::optional<int> sidePanelHeight;
    std::optional<int> toolbarWidth;
};

ResizeResult resizeRules(const ResizeInput& in, int oldCaptureWidth, int oldCaptureHeight);

// The bar's percentage of current of total, as the whole part of the quotient rounded to single precision first;
// nothing when it cannot be computed (a total of 0, values that are not finite).
std::optional<int> progressPercent(float current, float total);
// The bar's text for a caption and a percentage: "caption: p", or p alone for an empty caption.
QString progressText(const QString& caption, int percent);

// The window top (twips) for a pull of the string: home within the snap distance, at most the reach.
int pullStringTop(double proposedTop, double screenHeight);

// The part of a path after its last separator; "" when it ends with one.
QString StripPath(const QString& path);

// One button of the toolbar row, for the packing rule (twips).
struct ToolbarSlot {
    bool visible = true;
    bool play = false;
    int left = 0;
    int width = 0;
};
// Packs the visible buttons from the first button's left; the Play button moves to the toolbar's middle when
// everything before it fits to its left, and the buttons after it close up in its former place.
void arrangeToolButtons(std::vector<ToolbarSlot>& row, int toolbarWidth);

// The four thickness dots in the panel (twips): left, top and side.
struct ThicknessDot {
    int left;
    int top;
    int side;
};
using ThicknessDots = ThicknessDot[4];
inline constexpr ThicknessDots kThicknessDots = {{600, 300, 135}, {960, 240, 255}, {1440, 180, 375}, {2040, 120, 495}};
// The background drawing page's panel: the same dots, 120 twips further left.
inline constexpr ThicknessDots kPageThicknessDots = {{480, 300, 135}, {840, 240, 255}, {1320, 180, 375}, {1920, 120, 495}};
// The dot strictly inside whose square a press (twips) lies, tested from the smallest; -1 for none.
int thicknessDotAt(int x, int y, const ThicknessDots& dots = kThicknessDots);

// What a key release of the editor window does.
enum class KeyCommand { None, Options, Cut, RemoveFrames, Unload, TweenTest, NewAnimation, Help };
// key is a Qt key; modifiers only Shift/Ctrl/Alt count; selectionTool tells whether the canvas selects.
KeyCommand keyReleaseCommand(int key, bool shift, bool ctrl, bool alt, bool selectionTool);

} // namespace movalo::editor
