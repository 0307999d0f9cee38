#include "platform/widgets/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace widgets {

KeyPreview::KeyPreview(QWidget* window, Table table) : QObject(window), window_(window), table_(std::move(table))
{
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() { qApp->removeEventFilter(this); }

void KeyPreview::runCommand(const std::function<void()>& command)
{
    if (running_ || !command)
        return;
    QPointer<KeyPreview> alive(this);
    running_ = true;
    pressed_.clear();
    struct Ended {
        QPointer<KeyPreview>& preview;
        ~Ended()
        {
            if (preview)
                preview->running_ = false;
        }
    } ended{alive};
    command();
}

bool KeyPreview::firstReceiver(QObject* watched) const
{
    if (!watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (w->window() != window_)
        return false;
    QWidget* first = QApplication::focusWidget();
    if (!first || first->window() != window_)
        first = window_;
    return w == first;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* e)
{
    const bool press = e->type() == QEvent::KeyPress;
    if ((!press && e->type() != QEvent::KeyRelease) || !firstReceiver(watched))
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (press) {
        // A key pressed while a command's dialog is open stays without effect when it is let go after the dialog.
        if (!running_)
            pressed_.insert(k->key(), k->modifiers());
        return false;
    }
    const auto held = pressed_.constFind(k->key());
    if (k->isAutoRepeat() || held == pressed_.cend() || running_)
        return false;
    const Qt::KeyboardModifiers modifiers = held.value();
    pressed_.erase(held);
    const std::function<void()> command = table_(k->key(), modifiers);
    if (!command)
        return false;
    // Decided here, once: the release is taken, so it does not travel on up to the window, where the table would
    // be asked again with the focus moved by the command's dialog.
    runCommand(command);
    e->accept();
    return true;
}

} // namespace widgets
