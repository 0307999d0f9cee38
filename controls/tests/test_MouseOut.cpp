/*
 * Checks a detector that grabs the mouse to notice when the pointer leaves another control.
 * LookFor() starts the watch; moves then reach the detector, which reports them in twips relative
 * to the watched control. Once the pointer is outside, it raises MouseOut and gives the grab back.
 * The fixture sends such moves by hand, so the real pointer plays no part.
 */
#include "controls/MouseOut.h"
#include "KitTestSupport.h"

#include <QtTest>

using namespace kittest;
using tavpim::MouseOut;

namespace {
// Both widgets are children of host. The detector lies apart from the watched control, so its own
// coordinates differ from the reported ones.
struct Fixture {
    QWidget host;
    QWidget* watched;
    MouseOut* detector;
    EventLog log;
    QList<QPointF> moves;
    Fixture()
    {
        host.resize(300, 200);
        watched = new QWidget(&host);
        watched->setGeometry(50, 40, 100, 60);
        detector = new MouseOut(&host);
        detector->move(200, 150);
        host.show();
        log.watch(detector, &MouseOut::MouseDown, "MouseDown");
        log.watch(detector, &MouseOut::MouseUp, "MouseUp");
        log.watch(detector, &MouseOut::MouseOutEvent, "MouseOut");
        QObject::connect(detector, &MouseOut::MouseMove,
                         [this](int, int, float x, float y) { moves << QPointF(x, y); });
    }
    // A move the detector receives while the pointer is at p in the watched control's pixels.
    void pointerAt(QPointF p)
    {
        // The position goes from the watched control to the screen and from there to the detector,
        // as a real move under a grab would arrive. sendEvent() delivers it before returning, so
        // results can be checked at once.
        const QPointF global = watched->mapToGlobal(p);
        QMouseEvent e(QEvent::MouseMove, detector->mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(detector, &e);
    }
};
} // namespace

class TestMouseOut : public QObject {
    Q_OBJECT
private slots:
    void rightEdgeIsStillOverAndOnePixelBeyondLeaves()
    {
        Fixture f;
        f.detector->LookFor(f.watched);
        QCOMPARE(QWidget::mouseGrabber(), f.detector);
        f.pointerAt({100, 60});
        // (100, 60) equals the size of the control and still counts as over it; 15 twips per pixel
        // give (1500, 900).
        QCOMPARE(f.moves, QList<QPointF>{QPointF(1500, 900)});
        f.pointerAt({101, 30});
        // The watch has ended with the move before, so this one must not raise a second MouseOut.
        f.pointerAt({102, 30});
        QCOMPARE(f.log.names, QStringList{"MouseOut"});
        QVERIFY(!f.detector->isWatching());
        QVERIFY(!QWidget::mouseGrabber());
    }

    void leavingOnAnySide_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::newRow("left") << QPointF(-1, 10);
        QTest::newRow("above") << QPointF(10, -1);
        // One pixel past the height of 60; y = 60 would still be over the control.
        QTest::newRow("below") << QPointF(10, 61);
    }
    void leavingOnAnySide()
    {
        QFETCH(QPointF, at);
        Fixture f;
        f.detector->LookFor(f.watched);
        f.pointerAt(at);
        QCOMPARE(f.log.names, QStringList{"MouseOut"});
    }

    void forceMouseOutRaisesEvenWhenIdle()
    {
        Fixture f;
        f.detector->ForceMouseOut();
        // The event is raised without any LookFor() before it.
        QCOMPARE(f.log.names, QStringList{"MouseOut"});
    }

    void clicksKeepTheWatchGoing()
    {
        Fixture f;
        f.detector->LookFor(f.watched);
        press(*f.detector, {1, 1});
        release(*f.detector, {1, 1});
        // Qt drops its own implicit grab when the buttons are up, so the detector's grab must
        // still be in place after a click.
        QCOMPARE(QWidget::mouseGrabber(), f.detector);
        f.pointerAt({10, 10});
        QCOMPARE(f.log.names, (QStringList{"MouseDown", "MouseUp"}));
        QCOMPARE(f.moves.size(), 1);
    }

    void secondLookForSwitchesTheWatchedControl()
    {
        Fixture f;
        auto* other = new QWidget(&f.host);
        other->setGeometry(0, 0, 20, 20);
        f.detector->LookFor(f.watched);
        f.detector->LookFor(other);
        QCOMPARE(f.detector->watched(), other);
        f.pointerAt({60, 10}); // inside the first control, outside the second
        QCOMPARE(f.log.names, QStringList{"MouseOut"});
    }

    void destroyedWatchedControlEndsTheWatchOnce()
    {
        Fixture f;
        f.detector->LookFor(f.watched);
        // Taken before the deletion, as the widget is needed to convert the position.
        const QPointF global = f.watched->mapToGlobal(QPointF(5, 5));
        delete f.watched;
        QMouseEvent e(QEvent::MouseMove, f.detector->mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(f.detector, &e);
        // Sent twice to show that the first move after the deletion ends the watch and the second
        // finds nothing left to report.
        QCoreApplication::sendEvent(f.detector, &e);
        QCOMPARE(f.log.names, QStringList{"MouseOut"});
        QVERIFY(!QWidget::mouseGrabber());
    }

    void sizeSnapsToThePictureBox()
    {
        Fixture f;
        f.detector->resize(300, 300);
        QCoreApplication::processEvents();
        // The detector has a fixed size and returns to it whatever size is asked for.
        QCOMPARE(f.detector->size(), QSize(64, 32));
    }
};

QTEST_MAIN(TestMouseOut)
#include "test_MouseOut.moc"
