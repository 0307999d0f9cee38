#pragma once
// The main editor's arithmetic, without a window: the resize rules, the progress percentage, the toolbar packing
// and the key table.
#include <QString>

#include <optional>
#include <vector>

namespace movalo::editor {

// Design sizes the rules read, in twips.
inline constexpr int kToolbarHeight = 855;
inline constexpr int kSidePanelWidth = 3495;

// What the resize rules need besides the window size (twips): the sizes of the centred capture parts.
struct ResizeInput {
    int W = 0;
    int H = 0;
    int captureInfoWidth = 0;
    int capturePanelWidth = 0;
    int capturePanelHeight = 0;
    int toolbarHeight = kToolbarHeight;
    int sidePanelWidth = kSidePanelWidth;
    // What the whiteboard pull cord takes at the right edge while it hangs there: the frame row ends left of it.
    int cordRoom = 0;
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

// What a key release of the editor window does.
enum class KeyCommand { None, Options, Cut, RemoveFrames, Unload, TweenTest, NewAnimation, Help };
// key is a Qt key; modifiers only Shift/Ctrl/Alt count; selectionTool tells whether the canvas selects.
KeyCommand keyReleaseCommand(int key, bool shift, bool ctrl, bool alt, bool selectionTool);

} // namespace movalo::editor
