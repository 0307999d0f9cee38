#pragma once
// Shows a top-level window application-modal and returns once it has closed (it is deleted on close).
class QWidget;

namespace widgets {

void showModal(QWidget* window);

} // namespace widgets
