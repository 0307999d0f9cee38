#include "platform/activex/Control.h"

namespace activex {

Control::Control(QWidget* parent) : QWidget(parent) {}

QFont Control::ambientFont() const
{
    return parentWidget() ? parentWidget()->font() : font();
}

} // namespace activex
