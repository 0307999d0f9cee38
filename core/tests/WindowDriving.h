#pragma once
// Driving a window as the window system does: keys typed where they arrive, and the modal dialogs it shows counted.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// A key pressed and let go at the focus widget, else at the window.
inline void typeKey(QWidget& window, int key, Qt::KeyboardModifiers modifiers = {}, bool autoRepeat = false)
{
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &window)
        target = &window;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(target, &release);
}

// Counts the modal windows shown while it lives and closes each as a user cancels it. The first one, before it is
// closed, gets whileOpen.
class ModalCounter {
public:
    int shown = 0;
    std::function<void()> whileOpen;

    ModalCounter()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start(5);
    }

private:
    void look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == seen_)
            return;
        seen_ = modal;
        const QPointer<QWidget> window(modal);
        if (++shown == 1 && whileOpen) {
            // From the event loop, not from this timer, so a dialog opened inside it is seen and closed too.
            QTimer::singleShot(0, [this, window] {
                whileOpen();
                close(window);
            });
            return;
        }
        close(window);
    }
    // As a user closes it: its Cancel or No button, else Escape's way.
    static void close(const QPointer<QWidget>& window)
    {
        if (!window)
            return;
        for (const char* name : {"cmdCancel", "cmdNo"})
            if (auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name))) {
                button->click();
                return;
            }
        if (auto* dialog = qobject_cast<QDialog*>(window.data()))
            dialog->reject();
        else
            window->close();
    }

    QTimer timer_;
    QPointer<QWidget> seen_;
};

// Types key at window, and again while what it opened is still open: its modal dialog, or the question named
// question (the fixture's asked and whileAsked). How often that dialog or question was shown; -1 when nothing was
// open to type the key again into.
template <class Fixture>
int timesShownWhenTypedTwice(Fixture& fx, QWidget& window, int key, Qt::KeyboardModifiers modifiers,
                             const QString& question)
{
    ModalCounter dialogs;
    bool typedAgain = false;
    auto typeAgain = [&] {
        if (!typedAgain) {
            typedAgain = true;
            typeKey(window, key, modifiers);
        }
    };
    if (question.isEmpty())
        dialogs.whileOpen = typeAgain;
    else
        fx.whileAsked = [&](const QString& name) {
            if (name == question)
                typeAgain();
        };
    typeKey(window, key, modifiers);
    QTest::qWait(50);
    fx.whileAsked = nullptr;
    if (!typedAgain)
        return -1;
    return question.isEmpty() ? dialogs.shown : int(fx.asked.count(question));
}
