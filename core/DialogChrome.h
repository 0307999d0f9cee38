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

// Enter presses the dialog's confirming button, as in the system's own dialogs (Escape reaches reject(), which
// cancels); true when the key was Enter and the button exists.
bool EnterPresses(const QKeyEvent& e, QAbstractButton* confirm);

// For a panel that stands in for a dialog: while owner shows, Enter presses confirm and Escape presses cancel
// wherever the window's focus is.
void DialogKeys(QWidget* owner, QAbstractButton* confirm, QAbstractButton* cancel);

} // namespace movalo
