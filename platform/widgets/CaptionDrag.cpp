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

bool CaptionDrag::handOverToSystem()
{
    // Asked only once the pointer moves with the button down: a quick click or tap, whose release may reach
    // the server before the window manager grabs the pointer, would leave the window stuck to the pointer.
    QWindow* w = window_->windowHandle();
    return w && w->startSystemMove();
}

bool CaptionDrag::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton)
            return false;
        grabbed_ = widget;
        byHand_ = false;
        offset_ = e->globalPosition().toPoint() - window_->pos();
        return true;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (!grabbed_ || grabbed_ != widget || !(e->buttons() & Qt::LeftButton))
            return false;
        if (!byHand_ && handOverToSystem()) {
            grabbed_ = nullptr;
            return true;
        }
        // Without a window manager (offscreen, some X servers) we move the window by hand.
        byHand_ = true;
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
