#pragma once
// Left-button events stamped with the time the window system gives them, as the halves of a double click arrive.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace timedmouse {

// Sends a left-button event of the given type to w, at the screen point global.
inline void send(QWidget* w, QPointF global, QEvent::Type type, quint64 time)
{
    QMouseEvent e(type, w->mapFromGlobal(global), global, Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    e.setTimestamp(time);
    QApplication::sendEvent(w, &e);
}

} // namespace timedmouse
