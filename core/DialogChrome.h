#pragma once
// The look the program's borderless dialogs share: their back colour, navy title band and frame, and the
// animated Yes/No picture buttons.
#include <QColor>
#include <QRect>

class QAbstractButton;
class QKeyEvent;
class QWidget;
namespace widgets {
class PictureButton;
}

namespace movalo {

inline const QColor kDialogBack(236, 233, 216);
constexpr int kDialogTitleBandTwips = 495;

// Fills the dialog with its back colour, then the title band and the frame around it.
void PaintDialogChrome(QWidget& dialog);

// A picture button whose picture runs through dialog ring 1 (affirmative), 2 (negative) or 3 (cancel: go back and
// change nothing, beside a No) while it exists.
widgets::PictureButton* DialogRingButton(QWidget* parent, const char* name, QRect place, int ring);

// Enter presses the button that has the focus in confirm's window, else confirm, as in the system's own dialogs
// (Escape reaches reject(), which cancels); true when the key was Enter and confirm exists.
bool EnterPresses(const QKeyEvent& e, QAbstractButton* confirm);

// Keys as the desktop has them, for a dialog or a panel that stands in for one: while owner shows, Escape presses
// cancel and Enter the window's focused button, else confirm, wherever the window's focus is; an owner that is a
// window takes the keyboard as soon as it shows. Either button may be null.
void DialogKeys(QWidget* owner, QAbstractButton* confirm, QAbstractButton* cancel);

// The window takes the keyboard as soon as it shows, without a click: it becomes the active window, the focus on
// its focused widget, else on confirm (may be null), else on the window itself.
void KeysWhenShown(QWidget* window, QAbstractButton* confirm);

} // namespace movalo
