#include "platform/activex/StrayClicks.h"

#include "VirtualDisplay.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>
#include <cstdlib>
#include <memory>

namespace {
// A surface with the filter, then the application goes first and the surface after it.
[[noreturn]] void surfaceAfterTheApplication()
{
    static int argc = 1;
    static char name[] = "activex_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
    auto* surface = new QWidget;
    new activex::StrayClicks(surface);
    delete QApplication::instance();
    delete surface;
    std::exit(0);
}

// A drawing surface that counts the presses it acts on (a double click's second half acts as a press).
class Surface : public QWidget {
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// Ends the process; the server goes first, as it holds the streams the test's parent process reads to their end.
[[noreturn]] void finish(virtualdisplay::Server& server, int code)
{
    std::fflush(stderr);
    server.stop();
    std::_Exit(code);
}

// Real clicks on a screen of the given size over a surface that fills it; exits with the number of cases that
// went wrong, each named on stderr.
[[noreturn]] void clicksThroughTheWindowSystem(const QByteArray& screenSize)
{
    // A hang in the window system ends the child, and so the test, rather than the whole run.
    ::alarm(120);
    virtualdisplay::Server server(screenSize);
    if (!server.started()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        std::_Exit(100);
    }
    server.useForQt();
    static int argc = 1;
    static char name[] = "activex_tests";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    const int doubleClickTime = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    auto* surface = new Surface(&window);
    surface->setGeometry(window.rect());
    new activex::StrayClicks(surface);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window did not show\n");
        finish(server, 101);
    }
    struct Case {
        const char* what;
        bool onDialog; // the first click lands on a dialog's button that closes it
        int clicks;
        int gapMs;
        int presses; // the presses the surface acts on
    };
    const Case cases[] = {
        {"the second half of a double click that closed a dialog, after the dialog is gone", true, 2, 150, 0},
        {"a double click whose halves both reach the closing dialog", true, 2, 10, 0},
        {"a click on a dialog's button", true, 1, 0, 0},
        {"a click of its own on the surface", false, 1, 0, 1},
        {"a double click on the surface", false, 2, 150, 2},
    };
    int failures = 0;
    for (const Case& c : cases) {
        surface->presses = 0;
        QPoint at = window.geometry().center();
        std::unique_ptr<QDialog> dialog;
        if (c.onDialog) {
            dialog = std::make_unique<QDialog>(&window, Qt::Dialog | Qt::FramelessWindowHint);
            dialog->setModal(true);
            dialog->resize(300, 150);
            auto* cancel = new QPushButton(QStringLiteral("Cancel"), dialog.get());
            cancel->setGeometry(100, 50, 100, 50);
            QObject::connect(cancel, &QPushButton::clicked, dialog.get(), &QDialog::reject);
            dialog->move(at - dialog->rect().center());
            dialog->open();
            if (!QTest::qWaitForWindowExposed(dialog.get()))
                finish(server, 102);
            at = cancel->mapToGlobal(cancel->rect().center());
        }
        if (!virtualdisplay::click(at.x(), at.y(), c.clicks, c.gapMs)) {
            std::fprintf(stderr, "xdotool did not click\n");
            finish(server, 103);
        }
        if (dialog && dialog->isVisible()) {
            std::fprintf(stderr, "%s: the dialog stayed open\n", c.what);
            ++failures;
        }
        if (surface->presses != c.presses) {
            std::fprintf(stderr, "%s on %s: %d presses, expected %d\n", c.what, screenSize.constData(),
                         surface->presses, c.presses);
            ++failures;
        }
        // The next case's first click is no double click with this one.
        virtualdisplay::settle(doubleClickTime + 100);
    }
    finish(server, failures);
}
} // namespace

// A surface that outlives the application (a static one, destroyed at exit) goes without touching it.
TEST(StrayClicksDeathTest, ASurfaceMayOutliveTheApplication)
{
    EXPECT_EXIT(surfaceAfterTheApplication(), ::testing::ExitedWithCode(0), "");
}

// Clicks delivered by a real window system (Xvfb, xdotool), on a small and a large screen: whatever is left of a
// click that closed a dialog never acts on the surface; the surface's own clicks and double clicks do.
TEST(StrayClicksDeathTest, TheRestOfAClickThatClosedADialogNeverReachesTheSurface)
{
    // Through a window system of its own: run by hand (MOVALO_WINDOW_SYSTEM_TESTS=1) until its run under ctest
    // stops hanging now and then.
    if (qEnvironmentVariableIntValue("MOVALO_WINDOW_SYSTEM_TESTS") != 1)
        GTEST_SKIP() << "set MOVALO_WINDOW_SYSTEM_TESTS=1 to click through Xvfb";
    // The child runs in a fresh process: a fork of this one, whose Qt threads may hold locks, can hang.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* size : {"800x600", "1920x1080"}) {
        SCOPED_TRACE(size);
        EXPECT_EXIT(clicksThroughTheWindowSystem(size), ::testing::ExitedWithCode(0), "");
    }
}
