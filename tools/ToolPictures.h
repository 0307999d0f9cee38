#pragma once
// The button pictures of the effects and scanning windows, drawn here, and their flat picture buttons.
#include <QImage>
#include <QPixmap>

class QToolButton;
class QWidget;

namespace movalo {

enum class ToolPicture { Apply, Cancel, Undo, Redo, Exit, ZoomIn, ZoomOut, Crop, Fit, Mirror, Flip };

QPixmap DrawToolPicture(ToolPicture which, int size);
// A flat button named name showing the picture at pictureSize pixels.
QToolButton* ToolPictureButton(QWidget* parent, const QString& name, ToolPicture which, int pictureSize);
// The window's exit button: the exit picture, a square of sizeTwips at (0, topTwips) until the layout places it.
QToolButton* ExitButton(QWidget* window, int topTwips, int sizeTwips);
// A small cheerful scene that the effect strip shows each effect on.
QImage EffectSampleScene(int width, int height);

} // namespace movalo
