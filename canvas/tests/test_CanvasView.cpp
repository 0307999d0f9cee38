/*
 * Sends Qt drag and drop events to the canvas's view and checks that they reach the host as OLE
 * signals, with the position kept and the host's answer respected.
 */
#include "canvas/CanvasTavx.h"
#include "canvas/tests/CanvasTestSupport.h"

#include <QDropEvent>
#include <QMimeData>

using namespace canvastest;
using tavx::CanvasTavx;

class CanvasViewTest : public QObject {
    Q_OBJECT
    ScratchTemp temp_;

    // The view is found by its object name, which has to stay picInner.
    static QWidget* view(CanvasTavx& c) { return c.findChild<QWidget*>("picInner"); }

private slots:
    void dropsArePassedToTheHost()
    {
        auto c = newCanvas(400, 400, true);
        int drops = 0;
        QPointF where;
        connect(c.get(), &CanvasTavx::OLEDragDrop, this,
                [&](const QMimeData* data, int&, short&, short&, float& x, float& y) {
                    ++drops;
                    where = QPointF(x, y);
                    QVERIFY(data->hasUrls());
                });
        // The events only point to this data, so it must outlive them.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile("/tmp/a.png")});
        // No OLEDragOver handler is connected yet, so this shows the default: the drag is taken.
        QDragEnterEvent welcome(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view(*c), &welcome);
        QVERIFY(welcome.isAccepted());
        QDropEvent drop(QPointF(12, 34), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view(*c), &drop);
        QCOMPARE(drops, 1);
        QCOMPARE(where, QPointF(12, 34));

        // The host's Effect decides whether the view takes the drag.
        short lastState = -1;
        connect(c.get(), &CanvasTavx::OLEDragOver, this,
                [&](const QMimeData*, int& effect, short&, short&, float&, float&, short& state) {
                    lastState = state;
                    // effect is a reference, so the 0 written here gets back to the view, which
                    // then refuses the drag.
                    effect = 0;
                });
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view(*c), &enter);
        QCOMPARE(lastState, short(0));
        QVERIFY(!enter.isAccepted());
    }
};

QTEST_MAIN(CanvasViewTest)
#include "test_CanvasView.moc"
