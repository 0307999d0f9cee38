#pragma once
// The key preview of an editor window: its key table sees each key of the window or its controls once, where the
// release first arrives, with the modifiers held when it went down; keys of other windows and modal dialogs,
// auto-repeats and keys pressed while one of the window's commands runs do nothing.
#include <QObject>
#include <QHash>

#include <functional>

class QWidget;

namespace widgets {

class KeyPreview : public QObject {
public:
    // The window's key table: the command a release runs, or an empty function when the key runs none.
    using Table = std::function<std::function<void()>(int key, Qt::KeyboardModifiers modifiers)>;

    // Watches the application's key events for window, whose child it becomes.
    KeyPreview(QWidget* window, Table table);
    ~KeyPreview() override;

    // Runs a command of the window (its buttons use this too): until it returns, with its dialog open, no key
    // runs a command.
    void runCommand(const std::function<void()>& command);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // A key event reaches the focus widget first (the window when no widget of it has the focus), then travels
    // up to the window.
    bool firstReceiver(QObject* watched) const;

    QWidget* window_;
    Table table_;
    bool running_ = false;
    // Keys pressed in the window while no command ran, not yet released, with the modifiers held as each went
    // down: a quick typist lets go of Ctrl or Shift before the letter.
    QHash<int, Qt::KeyboardModifiers> pressed_;
};

} // namespace widgets
