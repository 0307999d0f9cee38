#include "platform/activex/StrayClicks.h"

#include <QApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

namespace activex {

StrayClicks::StrayClicks(QWidget* surface) : QObject(surface), surface_(surface)
{
    qApp->installEventFilter(this);
}

StrayClicks::~StrayClicks()
{
    // A surface may outlive the application (a static one, destroyed at exit).
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool StrayClicks::eventFilter(QObject* watched, QEvent* e)
{
    const QEvent::Type type = e->type();
    if ((type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove &&
         type != QEvent::MouseButtonDblClick) ||
        !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    const auto* m = static_cast<QMouseEvent*>(e);
    if (w != surface_) {
        if (type == QEvent::MouseButtonPress) {
            lastPressElsewhere_ = w->window() != surface_->window();
            surfacePressed_ = false;
            lastPressTime_ = m->timestamp();
            lastPressAt_ = m->globalPosition();
        }
        return false;
    }
    switch (type) {
    case QEvent::MouseButtonDblClick:
        // Through the window system the second press of a double click reaches the widget only as this event
        // (which the widget takes for a press); sent straight to the widget, it follows the press it doubles.
        if (swallowing_ || surfacePressed_)
            return swallowing_;
        [[fallthrough]];
    case QEvent::MouseButtonPress: {
        // Another button pressed while the stray one is held goes with it; a press with no other button held starts
        // anew (the window system may keep a stray press's release from the surface).
        if (swallowing_ && (m->buttons() & ~m->button()))
            return true;
        const QStyleHints* hints = QGuiApplication::styleHints();
        // Events made by the program itself carry no time: they are never taken for a double click.
        const bool timed = m->timestamp() != 0 && lastPressTime_ != 0 && m->timestamp() >= lastPressTime_;
        swallowing_ = lastPressElsewhere_ && timed &&
                      m->timestamp() - lastPressTime_ < quint64(hints->mouseDoubleClickInterval()) &&
                      QLineF(m->globalPosition(), lastPressAt_).length() <= hints->mouseDoubleClickDistance();
        lastPressElsewhere_ = false;
        lastPressTime_ = m->timestamp();
        lastPressAt_ = m->globalPosition();
        surfacePressed_ = type == QEvent::MouseButtonPress;
        return swallowing_;
    }
    case QEvent::MouseButtonRelease:
        surfacePressed_ = false;
        if (swallowing_) {
            swallowing_ = m->buttons() != Qt::NoButton;
            return true;
        }
        // The press went to a window that is gone now, or to another one.
        return lastPressElsewhere_;
    default:
        return swallowing_;
    }
}

} // namespace activex
