#include "platform/widgets/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace {
void send(QWidget* at, QEvent::Type type, int key, bool autoRepeat = false,
          Qt::KeyboardModifiers modifiers = Qt::ControlModifier | Qt::ShiftModifier)
{
    QKeyEvent e(type, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(at, &e);
}

// Where the window system sends a window's keys: to the focus widget, else the window.
QWidget* target(QWidget* window)
{
    QWidget* at = QApplication::focusWidget();
    return at && at->window() == window ? at : window;
}

// Pressed and let go in a window.
void type(QWidget* window, int key, bool autoRepeat = false)
{
    QWidget* at = target(window);
    send(at, QEvent::KeyPress, key, autoRepeat);
    send(at, QEvent::KeyRelease, key, autoRepeat);
}

// A window with a focused control that lets key releases travel on; it counts the releases that reach it.
struct Window : QWidget {
    QWidget* control = new QWidget(this);
    int releases = 0;
    Window()
    {
        control->setFocusPolicy(Qt::StrongFocus);
        show();
        activateWindow();
        if (QTest::qWaitForWindowActive(this))
            control->setFocus();
    }
    void keyReleaseEvent(QKeyEvent*) override { ++releases; }
};
} // namespace

class TestKeyPreview : public QObject {
    Q_OBJECT
private slots:
    // A release travels from the focus widget up to the window: its command runs once, where it first arrives,
    // also when the command takes the focus away, and it goes no further. A key without a command travels on.
    void aReleaseRunsItsCommandOnce()
    {
        Window w;
        QCOMPARE(QApplication::focusWidget(), w.control);
        int runs = 0;
        new widgets::KeyPreview(&w, [&](int key, Qt::KeyboardModifiers) -> std::function<void()> {
            if (key != Qt::Key_O)
                return {};
            // As a dialog that closes leaves the window without a focus widget.
            return [&] {
                ++runs;
                w.control->clearFocus();
            };
        });
        type(&w, Qt::Key_O);
        QCOMPARE(runs, 1);
        QCOMPARE(w.releases, 0);
        type(&w, Qt::Key_A);
        QCOMPARE(w.releases, 1);
    }

    // Keys typed while a command runs do nothing, also when let go after it ended; so do auto-repeats, releases
    // whose press the window did not see, and keys of other windows.
    void keysThatRunNothing()
    {
        Window w;
        int runs = 0;
        auto* preview = new widgets::KeyPreview(&w, [&](int key, Qt::KeyboardModifiers) -> std::function<void()> {
            if (key != Qt::Key_O)
                return {};
            return [&] {
                ++runs;
                type(&w, Qt::Key_O);
                send(target(&w), QEvent::KeyPress, Qt::Key_O);
            };
        });
        type(&w, Qt::Key_O);
        QCOMPARE(runs, 1);
        send(target(&w), QEvent::KeyRelease, Qt::Key_O);
        QCOMPARE(runs, 1);
        type(&w, Qt::Key_O, true);
        QCOMPARE(runs, 1);
        QWidget other;
        other.show();
        type(&other, Qt::Key_O);
        QCOMPARE(runs, 1);
        // A command the window's buttons run holds the keys back too.
        preview->runCommand([&] { type(&w, Qt::Key_O); });
        QCOMPARE(runs, 1);
        type(&w, Qt::Key_O);
        QCOMPARE(runs, 2);
    }

    // A key already held when a command starts (a button clicked with the mouse, its dialog shown and closed)
    // runs nothing when it is let go after the command.
    void aKeyHeldWhenACommandStartsIsForgotten()
    {
        Window w;
        int runs = 0;
        auto* preview = new widgets::KeyPreview(&w, [&](int key, Qt::KeyboardModifiers) -> std::function<void()> {
            if (key != Qt::Key_O)
                return {};
            return [&] { ++runs; };
        });
        send(target(&w), QEvent::KeyPress, Qt::Key_O);
        preview->runCommand([] {});
        send(target(&w), QEvent::KeyRelease, Qt::Key_O);
        QCOMPARE(runs, 0);
        type(&w, Qt::Key_O);
        QCOMPARE(runs, 1);
    }

    // The table is asked with the modifiers held when the key went down, whichever is let go first.
    void modifiersAreTakenAtThePress()
    {
        Window w;
        QList<Qt::KeyboardModifiers> asked;
        new widgets::KeyPreview(&w, [&](int, Qt::KeyboardModifiers m) -> std::function<void()> {
            asked << m;
            return {};
        });
        const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::ShiftModifier;
        struct Case {
            Qt::KeyboardModifiers down, up;
        };
        for (const Case c : {Case{both, Qt::NoModifier}, Case{both, Qt::ShiftModifier}, Case{Qt::NoModifier, both}}) {
            send(target(&w), QEvent::KeyPress, Qt::Key_O, false, c.down);
            send(target(&w), QEvent::KeyRelease, Qt::Key_O, false, c.up);
        }
        QCOMPARE(asked, (QList<Qt::KeyboardModifiers>{both, both, Qt::NoModifier}));
    }
};

QTEST_MAIN(TestKeyPreview)
#include "test_KeyPreview.moc"
