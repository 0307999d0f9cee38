/*
 * Runs each widget event through guardEvent, and takes the ambient font from the parent widget,
 * else from the control itself.
 */
#include "platform/activex/Control.h"

#include "platform/activex/EventGuard.h"

namespace activex {

Control::Control(QWidget* parent) : GuardedWidget(parent) {}

bool GuardedWidget::event(QEvent* event)
{
    return guardEvent([&] { return QWidget::event(event); });
}

QFont Control::ambientFont() const
{
    return parentWidget() ? parentWidget()->font() : font();
}

} // namespace activex
