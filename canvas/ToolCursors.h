#pragma once
// The view's mouse pointers for the drawing tools: 32 x 32 pictures drawn in code, with their hot spots.
#include "canvas/CanvasTypes.h"

#include <QCursor>
#include <QPoint>

#include <optional>

namespace tavx {

// The pointer of a tool; none for a value that is not a tool.
std::optional<QCursor> toolCursor(DrawingTool_Constants tool);
// The hot spot the pointer of a tool has (for tests and hosts that draw it themselves).
QPoint toolHotSpot(DrawingTool_Constants tool);

} // namespace tavx
