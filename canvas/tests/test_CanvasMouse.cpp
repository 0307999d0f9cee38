#include "canvas/CanvasTavx.h"
#include "canvas/tests/CanvasTestSupport.h"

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
};

QTEST_MAIN(CanvasMouseTest)
#include "test_CanvasMouse.moc"
