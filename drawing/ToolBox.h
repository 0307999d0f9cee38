#pragma once
// The tool box buttons that the main editor and the background drawing page share: the tool of each button, its
// picture, its colours and how a marked button looks.
#include "canvas/CanvasTypes.h"
#include "platform/raster/Surface.h"

#include <QPixmap>

class QToolButton;
class QWidget;

namespace movalo::drawing {

// Buttons 0 to 12 select these tools; the buttons after them run commands of their own.
inline constexpr tavx::DrawingTool_Constants kToolBoxTools[13] = {
    tavx::Tavx_Pencil_Tool,      tavx::Tavx_Thick_Pen,  tavx::Tavx_Magic_Eraser,          tavx::Tavx_Text_Tool,
    tavx::Tavx_Hollow_Oval_Tool, tavx::Tavx_Oval_Tool,  tavx::Tavx_Hollow_Rectangle_Tool, tavx::Tavx_Rectangle_Tool,
    tavx::Tavx_Spray_Tool,       tavx::Tavx_Fill_Tool,  tavx::Tavx_Line_Tool,             tavx::Tavx_Selection_Tool,
    tavx::Tavx_Eye_Dropper_Tool};

// Button size and grid step (twips), rows of four.
inline constexpr int kToolSideTwips = 600;
inline constexpr int kToolStepTwips = 720;
inline constexpr int kToolPictureSide = 40;
// Back colours at design: red, the eraser light grey.
inline constexpr raster::OleColour kToolDesignBack = 0xFF;
inline constexpr raster::OleColour kToolEraserBack = 0xC0C0C0;

// The picture of the "import a picture as the background" button.
inline constexpr int kImportBackgroundSign = 15;

// Whether a button takes the palette's colour: not the eraser, select, eye dropper or the command buttons.
bool followsPalette(int element);
// A black sign of the button's tool on a transparent square; kImportBackgroundSign for the import button.
QPixmap toolBoxPicture(int element);
// Shows a tool box button's "backColour" and "borderStyle" (1: marked by a single line).
void styleToolButton(QToolButton* b);
// The tool box button "cmdToolBox<index>" at its place in the grid, showing toolBoxPicture(picture), in its design
// colour and not marked.
QToolButton* toolBoxButton(QWidget* parent, int index, int picture);

} // namespace movalo::drawing
