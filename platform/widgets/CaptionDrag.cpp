/*
 * Turns left presses on the window and its handles into window moves, as an event filter on each
 * of them. A press goes to beginDrag, which first asks the platform to do the moving. Only when
 * that is refused does grabbed_ record the pressed widget, and the moves and release that reach it
 * then drive the window through offset_.
 */
#include "platform/widgets/CaptionDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace widgets {

CaptionDrag::CaptionDrag(QWidget* window) : QObject(window), window_(window) {}

CaptionDrag* CaptionDrag::install(QWidget* window, std::initializer_list<QWidget*> handles)
{
    auto* drag = new CaptionDrag(window);
    drag->addHandle(window);
    for (QWidget* h : handles)
        drag->addHandle(h);
    return drag;
}

void CaptionDrag::addHandle(QWidget* handle)
{
    if (handle)
        handle->installEventFilter(this);
}

bool CaptionDrag::beginDrag(const QPoint& globalPos)
{
    // The window manager moves the window when it can; without one (offscreen, some X servers) we move it by hand.
    if (QWindow* w = window_->windowHandle(); w && w->startSystemMove())
        return false;
    // A window at (100, 50) pressed at (130, 60) gives the offset (30, 10); moving the pointer to
    // (200, 100) then puts the window at (170, 90).
    offset_ = globalPos - window_->pos();
    return true;
}

bool CaptionDrag::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton)
            return false;
        if (beginDrag(e->globalPosition().toPoint()))
            grabbed_ = widget;
        // Consumed whichever way the drag runs, so the pressed widget does not handle the left
        // press itself.
        return true;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (grabbed_ != widget || !(e->buttons() & Qt::LeftButton))
            return false;
        window_->move(e->globalPosition().toPoint() - offset_);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton && grabbed_ == widget) {
            grabbed_ = nullptr;
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace widgets
