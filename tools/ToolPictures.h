#pragma once
// The button pictures of the effects and scanning windows, drawn here.
#include <QImage>
#include <QPixmap>

namespace movalo {

enum class ToolPicture { Apply, Cancel, Undo, Redo, Exit, ZoomIn, ZoomOut, Crop, Fit, Mirror, Flip };

QPixmap DrawToolPicture(ToolPicture which, int size);
// A small cheerful scene that the effect strip shows each effect on.
QImage EffectSampleScene(int width, int height);

} // namespace movalo
