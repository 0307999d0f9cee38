// The live view paints what a camera sends and reports clicks.
#include "platform/capture/CaptureDevice.h"
#include "platform/capture/GeneratedCamera.h"
#include "platform/capture/LiveView.h"

#include <QSignalSpy>
#include <QtTest>

using namespace movalo::capture;

// Sends a generated camera's frames through CaptureDevice into the view's video sink, then checks
// sampled pixels and click signals.
class LiveViewTest : public QObject {
    Q_OBJECT

private slots:
    void paintsTheCameraStretchedAndReportsClicks()
    {
        LiveView view;
        view.resize(473, 353);
        view.show();
        CaptureDevice device;
        device.setVideoSink(view.videoSink());
        device.setOverlayText(QStringLiteral("17/12/2026"));
        QCOMPARE(device.connectCamera(std::make_unique<GeneratedCamera>()), 0);
        // Frames arrive through the event loop, so this waits for the first one; grabbing earlier
        // could catch a view with no picture.
        QTRY_VERIFY(!view.picture().isNull());

        const QImage shown = view.grab().toImage();
        QCOMPARE(shown.size(), QSize(473, 353));
        QCOMPARE(shown.pixelColor(236, 20), QColor(110, 170, 230));   // sky
        // Row 340 lies 12 rows above the last, 352, so bars left by a kept aspect ratio would show
        // here.
        QCOMPARE(shown.pixelColor(236, 340), QColor(70, 150, 60));    // grass, stretched to the bottom

        QSignalSpy clicked(&view, &LiveView::clicked);
        QTest::mouseClick(&view, Qt::RightButton);
        QTest::mouseClick(&view, Qt::LeftButton);
        // Two clicks, one signal: one button must go unreported.
        QCOMPARE(clicked.count(), 1);
    }
};

QTEST_MAIN(LiveViewTest)
#include "test_LiveView.moc"
