#include "canvas/CanvasTavx.h"
#include "canvas/tests/CanvasTestSupport.h"
#include "platform/activex/tests/TimedMouse.h"

#include <QApplication>
#include <QMouseEvent>

using namespace canvastest;
using tavx::CanvasTavx;

class CanvasMouseTest : public QObject {
    Q_OBJECT
    ScratchTemp temp_;

private slots:
    void everyReleaseEndsWithAnUpdateThenALevel()
    {
        auto c = newCanvas(400, 400, true);
        QWidget* view = c->findChild<QWidget*>("picInner");
        QList<int> levelsSeenByHost;
        connect(c.get(), &CanvasTavx::PictureUpdated, this,
                [&] { levelsSeenByHost << c->UndoList().ListCount(); });
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(10, 10));
        // The host's handler ran before the level was written.
        QCOMPARE(levelsSeenByHost, QList<int>{1});
        QCOMPARE(c->UndoList().ListCount(), 2);

        // Without RightMenu the right button acts like the left.
        QTest::mouseClick(view, Qt::RightButton, {}, QPoint(10, 10));
        QCOMPARE(c->UndoList().ListCount(), 3);
    }

    void rightClickAsksForTheMenu()
    {
        auto c = newCanvas(400, 400, true);
        c->setRightMenu(true);
        QWidget* view = c->findChild<QWidget*>("picInner");
        QList<QPoint> menus;
        int updates = 0;
        connect(c.get(), &CanvasTavx::MenuRequest, this, [&](int x, int y) { menus << QPoint(x, y); });
        connect(c.get(), &CanvasTavx::PictureUpdated, this, [&] { ++updates; });
        QTest::mouseClick(view, Qt::RightButton, {}, QPoint(37, 21));
        QCOMPARE(menus, QList<QPoint>{QPoint(37, 21)});
        QCOMPARE(updates, 0);
        QCOMPARE(c->UndoList().ListCount(), 1);
    }

    // A double click whose first half closed a dialog draws nothing with its second half: neither a press that
    // follows the dialog's click at once nor a release whose press the dialog had. A later click draws.
    void theRestOfAClickThatClosedADialogDrawsNothing()
    {
        auto c = newCanvas(400, 400, true);
        QWidget* view = c->findChild<QWidget*>("picInner");
        int updates = 0;
        connect(c.get(), &CanvasTavx::PictureUpdated, this, [&] { ++updates; });
        QWidget dialog;
        dialog.setGeometry(QRect(view->mapToGlobal(QPoint(0, 0)), QSize(100, 100)));
        const QPoint at(50, 50);
        const QPointF global = view->mapToGlobal(QPointF(at));
        const auto send = [&](QWidget* w, QEvent::Type type, quint64 time) { timedmouse::send(w, global, type, time); };
        const int levels = c->UndoList().ListCount();
        // OK's click closes the dialog; the second click lands on the canvas.
        dialog.show();
        send(&dialog, QEvent::MouseButtonPress, 1000);
        send(&dialog, QEvent::MouseButtonRelease, 1050);
        dialog.hide();
        send(view, QEvent::MouseButtonPress, 1200);
        send(view, QEvent::MouseButtonDblClick, 1200);
        send(view, QEvent::MouseMove, 1220);
        send(view, QEvent::MouseButtonRelease, 1250);
        // The second press closes the dialog; its release lands on the canvas.
        dialog.show();
        send(&dialog, QEvent::MouseButtonPress, 5000);
        send(&dialog, QEvent::MouseButtonRelease, 5050);
        send(&dialog, QEvent::MouseButtonPress, 5200);
        dialog.hide();
        send(view, QEvent::MouseButtonRelease, 5250);
        QCOMPARE(updates, 0);
        QCOMPARE(c->UndoList().ListCount(), levels);

        send(view, QEvent::MouseButtonPress, 9000);
        send(view, QEvent::MouseButtonRelease, 9050);
        QCOMPARE(updates, 1);
        QCOMPARE(c->UndoList().ListCount(), levels + 1);
    }
};

QTEST_MAIN(CanvasMouseTest)
#include "test_CanvasMouse.moc"
