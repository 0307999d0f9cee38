#pragma once
// Places a top-level window in the middle of its screen.
#include <QScreen>
#include <QWidget>

namespace widgets {

inline void centreOnScreen(QWidget* window)
{
    if (QScreen* s = window->screen())
        window->move(s->availableGeometry().center() - QPoint(window->width() / 2, window->height() / 2));
}

} // namespace widgets
