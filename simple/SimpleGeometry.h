#pragma once
// The simple editor's arithmetic and tables, without a window: the resize rules, the tool-button packing, the
// felt-tip table and pen box, the playback speed and the key table.
#include <QColor>
#include <QSize>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace movalo::simple {

// What the resize rules read besides the window's outer size (all twips).
struct LayoutInput {
    int W = 0;
    int H = 0;
    int playWidth = 840;
    int lastFrameWidth = 495;
    int firstFrameLeft = 120;
    int firstFrameTop = 120;
    int firstFrameHeight = 1650;
    // The sizes in place now, kept where a rule is skipped.
    QSize container;
    QSize canvas;
    QSize cover;
};

// Every value of the resize rules (twips). A width or height that would be negative is left out, and the
// control keeps its old one; lefts and tops may be negative.
struct LayoutResult {
    int exitLeft = 0;
    std::optional<int> containerWidth;
    std::optional<int> containerHeight;
    double playLeft = 0;
    std::optional<int> lineWidth;
    std::optional<int> stripWidth;
    int lastFrameLeft = 0;
    int nextFrameLeft = 0;
    std::optional<int> canvasWidth;
    std::optional<int> canvasHeight;
    std::optional<int> coverWidth;
    std::optional<int> coverHeight;
    int playPictureWidth = 0;
    int playPictureHeight = 0;
    double playPictureLeft = 0;
    double playPictureTop = 0;
    int stringLeft = 0;
    int handleLeft = 0;
    // The cover over the film-strip row.
    int hidyLeft = 0;
    int hidyTop = 0;
    std::optional<int> hidyWidth;
    std::optional<int> hidyHeight;
};
LayoutResult layoutRules(const LayoutInput& in);

// One tool button for the packing rule (twips).
struct ButtonSlot {
    bool visible = true;
    int left = 0;
    double width = 0;
};
// The visible buttons side by side from button 0's left; hidden ones keep their place.
void packToolButtons(std::vector<ButtonSlot>& row);

// The felt tips 1..17 and the rubber (-1).
struct Pen {
    int index;
    QRgb colour;
    int width;
};
inline constexpr int kRubber = -1;
inline constexpr int kThickWidth = 20;
inline constexpr int kThinWidth = 7;
inline constexpr std::array<Pen, 18> kPens = {{
    {1, 0xFFFF0000, kThickWidth},  {2, 0xFFFFFF00, kThickWidth},  {3, 0xFFFF8000, kThickWidth},
    {4, 0xFF00FF00, kThickWidth},  {5, 0xFF008000, kThickWidth},  {6, 0xFF00FFFF, kThickWidth},
    {7, 0xFF0000FF, kThickWidth},  {8, 0xFFFFC0FF, kThickWidth},  {9, 0xFF804000, kThickWidth},
    {10, 0xFFC0C0C0, kThickWidth}, {11, 0xFF800080, kThickWidth}, {12, 0xFF000000, kThickWidth},
    {13, 0xFFFF0000, kThinWidth},  {14, 0xFF0000FF, kThinWidth},  {15, 0xFF000000, kThinWidth},
    {16, 0xFF00FF00, kThinWidth},  {17, 0xFFFFFF00, kThinWidth},  {kRubber, 0xFFFFFFFF, kThickWidth},
}};
enum class PenKind { Thick, Thin, Rubber, Unknown };
PenKind penKind(int index);
// The table's row for a pen, nullptr for an unknown index.
const Pen* findPen(int index);

// The pen column (twips): felt tip 1's top is fixed inside the box; heights are indexed 1..17.
struct PenBox {
    std::array<int, 18> tops{};
    int boxHeight = 0;
};
PenBox arrangePenBox(int tip1Top, int boxTop, const std::array<int, 18>& heights);
// The picture size: 1 on a screen of exactly 800 x 600 pixels, 0 on any other.
int pictureSize(QSize screenPixels);

// The playback speed for a slider value: the timer interval (nothing when the timer would refuse it, and the
// old interval stays), the speed that becomes the document's, and the label's number.
struct Speed {
    std::optional<int> intervalMs;
    std::int32_t frameSpeed = 0;
    int label = 1;
};
Speed speedFor(std::int64_t min, std::int64_t max, std::int64_t value);

// What a key release of the window does.
enum class KeyCommand { None, DeleteFrame, Options, Print, OptionsDump };
// key is a Qt key; only Shift, Ctrl and Alt count.
KeyCommand keyReleaseCommand(int key, bool shift, bool ctrl, bool alt);

} // namespace movalo::simple
