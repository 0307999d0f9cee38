// The webcam panel: where a camera picture lands, the selection after a capture, connecting, the capture step with
// the generated camera, its retry and its error, and leaving with a capture pending.
#include "simple/SimpleCapturePanel.h"

#include "core/AppState.h"
#include "platform/capture/CameraNames.h"
#include "simple/tests/SimpleDialogFixture.h"

#include <QSignalSpy>
#include <QtTest>

using movalo::simple::CaptureFit;
using movalo::simple::SimpleCapturePanel;

namespace {
// Checks the webcam panel from its size and index arithmetic up to whole captures, which run
// through the event loop and report back by signals or recorded messages. CameraChoice decides
// through an environment variable whether the generated camera can be connected, so a test
// constructs it before the panel connects and keeps it alive as long as the panel. The capture
// tests connect first, then start a capture and watch the pending flag.
struct CameraChoice {
    explicit CameraChoice(bool fake)
    {
        if (fake)
            qputenv(movalo::capture::kGeneratedCameraVariable, "1");
        else
            qunsetenv(movalo::capture::kGeneratedCameraVariable);
        // The driver name is set in both cases, so the variable alone makes the difference between
        // a camera and none.
        movalo::Options.WebcamDriver = movalo::capture::generatedCameraName();
    }
    // The variable belongs to the whole process; left set, it would give later tests a camera.
    ~CameraChoice() { qunsetenv(movalo::capture::kGeneratedCameraVariable); }
};
} // namespace

class TestSimpleCapturePanel : public QObject {
    Q_OBJECT
    std::unique_ptr<SimpleDialogFixture> fx_;

private slots:
    void init() { fx_ = std::make_unique<SimpleDialogFixture>(); }
    void cleanup() { fx_.reset(); }

    void fitsTheCameraPictureIntoTheCanvas()
    {
        // The width limits: 480 / 640 is 0.75, so the height becomes 360 and the spare 120 rows
        // are split, 60 above and 60 below.
        QCOMPARE(CaptureFit({640, 480}, {480, 480}), QRect(0, 60, 480, 360));
        // The height limits: 240 / 480 is 0.5, so the width becomes 320 and 160 columns stay free
        // on each side.
        QCOMPARE(CaptureFit({640, 480}, {640, 240}), QRect(160, 0, 320, 240));
        QCOMPARE(CaptureFit({0, 480}, {640, 240}), QRect());
        QCOMPARE(CaptureFit({640, 480}, {0, 0}), QRect());
        const QImage fitted = movalo::simple::FitOnCanvas(SimpleDialogFixture::filled(640, 480, qRgb(0, 0, 255)), {640, 240});
        QCOMPARE(fitted.size(), QSize(640, 240));
        // The picture starts at x = 160, so x = 100 shows the white margin.
        QCOMPARE(fitted.pixel(100, 100), qRgb(255, 255, 255));
        QCOMPARE(fitted.pixel(320, 100), qRgb(0, 0, 255));
    }

    // The live view takes the room the panel has (4:3), never less than 480 x 360, and stays in the middle.
    void theViewGrowsWithThePanel()
    {
        QCOMPARE(movalo::simple::CaptureViewSize({1803, 850}), QSize(981, 736));
        QCOMPARE(movalo::simple::CaptureViewSize({3000, 450}), QSize(480, 360));
        // The width limits here: 584 is 600 less 16, and 584 x 3 / 4 is 438.
        QCOMPARE(movalo::simple::CaptureViewSize({600, 2000}), QSize(584, 438));
        SimpleCapturePanel panel;
        panel.resize(1803, 850);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        auto* view = panel.findChild<QWidget*>("VideoCam");
        auto* box = panel.findChild<QWidget*>("pnlWebCam");
        QCOMPARE(view->size(), QSize(981, 736));
        QVERIFY(panel.rect().contains(box->geometry()));
        QVERIFY(std::abs(box->geometry().center().x() - panel.rect().center().x()) <= 1);
        auto* take = panel.findChild<QWidget*>("cmdYes");
        // The button's geometry is relative to the box, so the box's position is added to compare
        // both in the panel's coordinates.
        QVERIFY(box->geometry().contains(take->geometry().translated(box->pos())));
        // Take Picture in the large bold type of the editor's button, not the panel's small type.
        QVERIFY(take->font().bold());
        QCOMPARE(take->font().pointSizeF(), 12.0);
        panel.resize(400, 300); // too small: the design's view
        QCOMPARE(view->size(), QSize(480, 360));
    }

    void fiveCapturesOverFourFramesWrapAround()
    {
        QList<int> touched;
        int selected = 0;
        for (int i = 0; i < 5; ++i) {
            // The index is noted before it moves on, so the list holds the frame each capture goes
            // to.
            touched << selected;
            selected = movalo::simple::NextCaptureIndex(selected, 4);
        }
        QCOMPARE(touched, (QList<int>{0, 1, 2, 3, 0}));
    }

    void withoutACameraNoCameraIsSet()
    {
        CameraChoice choice(false);
        SimpleCapturePanel panel;
        QVERIFY(!panel.ConnectCamera());
        QVERIFY(movalo::State.NoCamera);
    }

    void capturesTheGeneratedCamerasPictureAtTheCanvasSize()
    {
        CameraChoice choice(true);
        SimpleCapturePanel panel;
        panel.resize(700, 560);
        panel.setCanvasSize({320, 240});
        panel.show();
        QVERIFY(panel.ConnectCamera());
        QVERIFY(!movalo::State.NoCamera);
        QSignalSpy captured(&panel, &SimpleCapturePanel::pictureCaptured);
        QSignalSpy clicks(&panel, &SimpleCapturePanel::clickSound);
        QTest::mouseClick(panel.findChild<QWidget*>("cmdYes"), Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
        // wait() counts only signals emitted after it starts, so the picture must arrive through
        // the event loop and not inside the click.
        QVERIFY(captured.wait(3000));
        QCOMPARE(captured.first().first().value<QImage>().size(), QSize(320, 240));
        QVERIFY(!panel.capturePending());
        SimpleDialogFixture::saveShot(panel, QStringLiteral("picCam.png"));
    }

    void aPictureOfNoSizeIsTriedAgainAndLeavingStopsIt()
    {
        CameraChoice choice(true);
        SimpleCapturePanel panel; // no canvas size: nothing fits
        QVERIFY(panel.ConnectCamera());
        QSignalSpy captured(&panel, &SimpleCapturePanel::pictureCaptured);
        panel.StartCapture();
        // Two delays and a margin leave time for a first try and another; still pending afterwards
        // means the panel neither gave up nor delivered an empty picture.
        QTest::qWait(2 * SimpleCapturePanel::kCaptureDelayMs + 100);
        QVERIFY(panel.capturePending());
        QCOMPARE(captured.size(), 0);
        panel.Disconnect();
        QVERIFY(!panel.capturePending());
        QVERIFY(fx_->messages->messages().empty());
    }

    void aLostCameraSaysSoAndStops()
    {
        CameraChoice choice(true);
        SimpleCapturePanel panel;
        panel.setCanvasSize({320, 240});
        QVERIFY(panel.ConnectCamera());
        // The camera goes away after a successful connect, so the failure is met in the capture
        // step and not while connecting.
        panel.device().disconnectDevice();
        panel.StartCapture();
        QTRY_VERIFY(!panel.capturePending());
        QCOMPARE(fx_->messages->messages().size(), std::size_t(1));
        QVERIFY(fx_->messages->messages()[0].text.startsWith(QStringLiteral("Unable to capture Image.")));
        QCOMPARE(fx_->messages->messages()[0].title, QStringLiteral("Error"));
    }
};

QTEST_MAIN(TestSimpleCapturePanel)
#include "test_SimpleCapturePanel.moc"
