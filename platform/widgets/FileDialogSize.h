#pragma once
// File dialogs open large enough that their detailed list shows every column (name, size, type, date) in full.
#include <QSize>
#include <QString>

class QFileDialog;
class QRect;
class QWidget;

namespace widgets {

// The room a file dialog's own parts take at the least for every column to show, in pixels.
inline constexpr QSize kFileDialogSize{860, 560};

// The size of a window holding a file dialog (and a panel of besideWidth beside it) on a screen whose free area
// is available: the room every column needs, within nine tenths of that area.
QSize fileDialogSize(const QRect& available, int besideWidth = 0);

// The detailed list, its size, type and date columns as wide as what they show and the name taking the rest. The
// dialog is made the toolkit's own (not the desktop's), whose list can be sized.
void showEveryColumn(QFileDialog& dialog);

// showEveryColumn, and window (the file dialog itself, or the window that holds it beside a panel of besideWidth)
// resized to fileDialogSize on its screen and centred there.
void openShowingEveryColumn(QFileDialog& dialog, QWidget& window, int besideWidth = 0);

// Shows dialog modally, opened as openShowingEveryColumn lays it out: the chosen path, or "" when the user cancelled
// it (its button, Escape or the window manager).
QString askShowingEveryColumn(QFileDialog& dialog);

} // namespace widgets
