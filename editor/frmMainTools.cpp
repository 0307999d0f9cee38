// Tool box: the fifteen tool buttons, the palette's colour and the pen thickness panel.
#include "editor/frmMain.h"

#include "editor/frmMainUi.h"

#include "canvas/CanvasTavx.h"
#include "controls/cTavxPicker.h"
#include "core/LanguageTexts.h"
#include "core/Options.h"
#include "drawing/ThicknessPanel.h"
#include "drawing/ToolBox.h"
#include "platform/activex/MessageService.h"
#include "platform/activex/SystemColours.h"
#include "platform/activex/Units.h"
#include "platform/widgets/FilmStrip.h"

#include <QToolButton>

using movalo::drawing::styleToolButton;

namespace {
using movalo::drawing::kToolDesignBack;
// Buttons 0 to 12 select a drawing tool; these last two start an action instead and have no tool
// selected for them in cmdToolBox_Click.
constexpr int kStampElement = 13;
constexpr int kScanElement = 14;
} // namespace

// Must run before the other tool box methods, which use the button pointers without a null check.
void frmMain::buildToolBox()
{
    for (int e = 0; e < 15; ++e)
        ui_->cmdToolBox[static_cast<std::size_t>(e)] = movalo::drawing::toolBoxButton(ui_->picToolbax, e, e);
    // Sets only the button's look; the canvas's tool is not touched here.
    markToolBox(1);
    ui_->pnlThickness->setDotColour(kToolDesignBack);
}

void frmMain::connectToolBox()
{
    using movalo::editor::guarded;
    // e is captured by value, so each button keeps its own index after the loop ends.
    for (int e = 0; e < 15; ++e)
        connect(ui_->cmdToolBox[static_cast<std::size_t>(e)], &QToolButton::clicked, this,
                guarded([this, e] { cmdToolBox_Click(e); }));
    connect(ui_->cTavxPick, &tavpim::cTavxPicker::ColourPicked, this, guarded([this] { cTavxPick_ColourPicked(); }));
    ui_->pnlThickness->pressed = [this](QPoint px) { guarded([this, px] { pnlThickness_MouseDown(px); })(); };
}

// Exactly one button ends up marked for an index from 0 to 14; any other index clears all the
// marks.
void frmMain::markToolBox(int marked)
{
    for (int e = 0; e < 15; ++e) {
        QToolButton* b = ui_->cmdToolBox[static_cast<std::size_t>(e)];
        // styleToolButton receives nothing but the button, so the property has to be set before
        // the call.
        b->setProperty("borderStyle", e == marked ? 1 : 0);
        styleToolButton(b);
    }
}

void frmMain::cmdToolBox_Click(int e)
{
    tavx::CanvasTavx& c = *ui_->picCanvas;
    if (e >= 0 && e <= 12) {
        c.setSelectedTool(movalo::drawing::kToolBoxTools[e]);
    } else if (e == kStampElement) {
        // The import goes ahead only once the selected frame has been stored; if storing fails,
        // the click still marks the button.
        if (storeFrame(ui_->FilmStrip1->SelectedImage()))
            ImportForeground();
    } else if (e == kScanElement) {
        ScanBackground();
    }
    if (e >= 0 && e <= 14)
        markToolBox(e);
    c.setColour(ui_->cTavxPick->SelectedColour());
}

void frmMain::cTavxPick_ColourPicked()
{
    const raster::OleColour colour = ui_->cTavxPick->SelectedColour();
    ui_->picCanvas->setColour(colour);
    for (int e = 0; e < 15; ++e) {
        // Buttons that don't follow the palette keep their back colour.
        if (!movalo::drawing::followsPalette(e))
            continue;
        QToolButton* b = ui_->cmdToolBox[static_cast<std::size_t>(e)];
        b->setProperty("backColour", static_cast<uint>(colour));
        styleToolButton(b);
    }
    ui_->pnlThickness->setDotColour(colour);
}

void frmMain::pnlThickness_MouseDown(QPoint px)
{
    // The dots are laid out in twips and the mouse reports pixels: at 96 dpi, 10 px becomes 150.
    const int x = raster::nearest(activex::pixelsToTwips(px.x()));
    const int y = raster::nearest(activex::pixelsToTwips(px.y()));
    const int hit = movalo::drawing::thicknessDotAt(x, y);
    // A click beside the dots takes the ring away but leaves pen width and tool as they were.
    if (hit < 0) {
        ui_->pnlThickness->setRing(QRect());
        return;
    }
    const movalo::drawing::ThicknessDot& d = movalo::drawing::kThicknessDots[hit];
    tavx::CanvasTavx& c = *ui_->picCanvas;
    // The dot's side is the pen width: 60 twips would give 4 px at 96 dpi.
    c.setThickPenWidth(activex::twipsToPixels(d.side));
    const auto tool = c.SelectedTool();
    for (int e = 0; e < 15; ++e) {
        QToolButton* b = ui_->cmdToolBox[static_cast<std::size_t>(e)];
        // The width serves both pen and eraser, so whichever is active stays selected. With any
        // other tool this loop clears every mark, and the click on button 1 below sets a new one.
        const bool marked = (e == 1 && tool == tavx::Tavx_Thick_Pen) || (e == 2 && tool == tavx::Tavx_Magic_Eraser);
        b->setProperty("borderStyle", marked ? 1 : 0);
        styleToolButton(b);
    }
    ui_->pnlThickness->setRing(QRect(d.left, d.top, d.side, d.side));
    if (tool != tavx::Tavx_Thick_Pen && tool != tavx::Tavx_Magic_Eraser)
        cmdToolBox_Click(1);
}

void frmMain::applyToolBoxOptions()
{
    // Hiding leaves the button in the array, so the loops over all fifteen still hold.
    ui_->cmdToolBox[kScanElement]->setVisible(movalo::Options.ShowScanner);
}
