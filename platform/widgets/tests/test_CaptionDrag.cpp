/*
 * Presses, drags and releases a mouse button on a frameless window and compares the window's
 * position before and after. Each data row picks the widget under the pointer, the mouse button
 * and whether the window should follow. A fresh window is built for every row, so no move carries
 * over to the next.
 */
#include "platform/widgets/CaptionDrag.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

// Offscreen there is no window manager, so these exercise the manual move.
class TestCaptionDrag : public QObject {
    Q_OBJECT
private:
    struct Window {
        QWidget w;
        QLabel* handle = new QLabel("drag me", &w);
        QPushButton* button = new QPushButton("click", &w);
        Window()
        {
            w.setWindowFlag(Qt::FramelessWindowHint);
            w.resize(300, 200);
            handle->setGeometry(10, 10, 80, 20);
            button->setGeometry(10, 100, 80, 30);
            w.move(100, 100);
            // Only the label is listed as a handle; the push button stays an unmarked child for
            // the last data row.
            widgets::CaptionDrag::install(&w, {handle});
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
        }
    };

    static void drag(QWidget* on, Qt::MouseButton button, QPoint from, QPoint by)
    {
        QTest::mousePress(on, button, {}, from);
        QTest::mouseMove(on, from + by);
        QTest::mouseRelease(on, button, {}, from + by);
    }

private slots:
    void dragMovesTheWindow_data()
    {
        QTest::addColumn<int>("target"); // 0 background, 1 marked label, 2 unmarked button
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("moves");
        QTest::newRow("left on background") << 0 << int(Qt::LeftButton) << true;
        QTest::newRow("left on marked label") << 1 << int(Qt::LeftButton) << true;
        QTest::newRow("right on background") << 0 << int(Qt::RightButton) << false;
        QTest::newRow("middle on background") << 0 << int(Qt::MiddleButton) << false;
        QTest::newRow("left on unmarked button") << 2 << int(Qt::LeftButton) << false;
    }
    void dragMovesTheWindow()
    {
        QFETCH(int, target);
        QFETCH(int, button);
        QFETCH(bool, moves);
        Window win;
        // The cast is needed because QLabel* and QPushButton* share no common type in a
        // conditional expression.
        QWidget* on = target == 0 ? &win.w : target == 1 ? static_cast<QWidget*>(win.handle) : win.button;
        const QPoint before = win.w.pos();
        // The point (20, 5) lies inside either child, and on the window it is above the label,
        // which starts at y = 10, so the background row really hits bare background.
        drag(on, Qt::MouseButton(button), QPoint(20, 5), QPoint(30, 20));
        QCOMPARE(win.w.pos(), moves ? before + QPoint(30, 20) : before);
    }
};

QTEST_MAIN(TestCaptionDrag)
#include "test_CaptionDrag.moc"
