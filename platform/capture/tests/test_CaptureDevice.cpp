// The capture device with the generated camera and scripted faults; the system camera only where there is none.
#include "platform/capture/CaptureDevice.h"
#include "platform/capture/GeneratedCamera.h"
#include "platform/capture/QtCameraBackend.h"

#include <QMediaDevices>
#include <QSignalSpy>
#include <QtTest>

using namespace movalo::capture;

namespace {

// Pixels of pure white in the top-left corner, where the overlay goes; the generated sky has none.
int whiteInCorner(const QImage& image)
{
    int count = 0;
    // Looks at 120 by 24 pixels; masking off the alpha byte leaves just the colour to compare.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 120; ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
    return count;
}

// A device that starts but shows nothing and answers no still, as a camera without a picture does.
class SilentCamera final : public CameraBackend {
public:
    bool start() override { return true; }
    void stop() override {}
    void requestStill() override {}
};

}  // namespace

// Each slot sets up its own CaptureDevice, so no connection or waiting still carries over. The
// generated camera answers within the call, so many results are checked at once; the QTRY checks
// run the event loop where a timer or a queued signal has to come first.
class CaptureDeviceTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each slot, also after a failed check, so the variable does not reach the next
    // one.
    void cleanup() { qunsetenv(kGeneratedCameraVariable); }

    void generatedCameraSendsMovingFramesToTheSink()
    {
        qputenv(kGeneratedCameraVariable, "1");
        // The index is looked up, because system cameras, if there are any, come before the
        // generated one.
        const int index = FindCameraDriver(deviceNames(), generatedCameraName());
        QVideoSink sink;
        QSignalSpy frames(&sink, &QVideoSink::videoFrameChanged);
        CaptureDevice device;
        device.setVideoSink(&sink);
        QCOMPARE(device.connectDevice(index), 0);
        QVERIFY(device.isConnected());
        // One frame arrives during connectDevice and the others by the timer, so three take about
        // 200 ms.
        QTRY_VERIFY(frames.count() >= 3);
        const QImage first = frames.first().first().value<QVideoFrame>().toImage();
        const QImage later = frames.last().first().value<QVideoFrame>().toImage();
        QCOMPARE(first.size(), GeneratedCamera::kFrameSize);
        // 0x6EAAE6 is red 110, green 170, blue 230. The point lies well above the ball, whose top
        // is at y = 360 - 80 = 280.
        QCOMPARE(first.pixel(5, 5) & 0xFFFFFF, 0x6EAAE6u);   // the sky, colours unchanged by the sink
        QVERIFY(first != later);
        QCOMPARE(device.currentFrame().size(), GeneratedCamera::kFrameSize);

        device.disconnectDevice();
        QVERIFY(!device.isConnected());
        const int seen = frames.count();
        // In three intervals a timer still running would have sent further frames.
        QTest::qWait(3 * GeneratedCamera::kFrameIntervalMs);
        QCOMPARE(frames.count(), seen);
    }

    void noUsableDeviceIsError1000()
    {
        CaptureDevice device;
        // With no cameras the indexes tried are -1, 0 and 1; with two they are -1, 2 and 3.
        const int cameras = QMediaDevices::videoInputs().size();
        // Past the list, before it, and the generated camera's place when it is not asked for.
        for (int index : {-1, cameras, cameras + 1})
            QCOMPARE(device.connectDevice(index), kNoUsableDevice);
        // A device that is listed but does not start can only be scripted, so it goes in through
        // connectCamera.
        auto failing = std::make_unique<GeneratedCamera>();
        failing->setStartFails(true);
        QCOMPARE(device.connectCamera(std::move(failing)), kNoUsableDevice);
        QVERIFY(!device.isConnected());
        QSignalSpy failed(&device, &CaptureDevice::stillFailed);
        // Without a camera takeStill fails within the call, so there is nothing to wait for.
        device.takeStill();
        QCOMPARE(failed.count(), 1);
    }

    void aSystemCameraThatIsNotThereDoesNotStart()
    {
        if (!QMediaDevices::videoInputs().isEmpty())
            QSKIP("this machine has a camera");
        // A default QCameraDevice is null, so start returns false before it makes a QCamera.
        QtCameraBackend camera{QCameraDevice()};
        QVERIFY(!camera.start());
        CaptureDevice device;
        // With no cameras, index 0 is the generated camera's place, and it is refused because the
        // variable is not set.
        QCOMPARE(device.connectDevice(0), kNoUsableDevice);
    }

    void stillCarriesTheOverlayOnlyWhileItIsOn()
    {
        auto owned = std::make_unique<GeneratedCamera>();
        CaptureDevice device;
        QVideoSink sink;
        device.setVideoSink(&sink);
        QCOMPARE(device.connectCamera(std::move(owned)), 0);
        QSignalSpy taken(&device, &CaptureDevice::stillTaken);

        // The still comes back within takeStill. Taking it out of the spy below lets the next
        // count start from zero again.
        device.takeStill();
        QCOMPARE(taken.count(), 1);
        const QImage plain = taken.takeFirst().first().value<QImage>();
        QCOMPARE(plain.size(), GeneratedCamera::kFrameSize);
        QCOMPARE(whiteInCorner(plain), 0);

        device.setOverlayText(QStringLiteral("17/12/2026 14:30"));
        device.takeStill();
        QCOMPARE(taken.count(), 1);
        QVERIFY(whiteInCorner(taken.takeFirst().first().value<QImage>()) > 0);
        // The text is drawn only on frames that arrive after it was set, so this waits for the
        // timer's next frame.
        QTRY_VERIFY(whiteInCorner(sink.videoFrame().toImage()) > 0);   // the live picture shows it too

        device.setOverlayText(QString());
        // The still is drawn from the camera's own plain picture, so it is free of the text at
        // once, even if the sink still shows an older frame that has it.
        device.takeStill();
        QCOMPARE(whiteInCorner(taken.takeFirst().first().value<QImage>()), 0);
    }

    void aStillThatNeverComesFallsBackToTheLivePicture()
    {
        auto owned = std::make_unique<GeneratedCamera>();
        GeneratedCamera* camera = owned.get();
        camera->setStillsAnswered(false);
        CaptureDevice device;
        // Shorter than the 100 ms between frames, which is enough because the first frame already
        // came during connectCamera and serves as the live picture.
        device.setStillTimeout(50);
        QCOMPARE(device.connectCamera(std::move(owned)), 0);
        QSignalSpy taken(&device, &CaptureDevice::stillTaken);
        QSignalSpy failed(&device, &CaptureDevice::stillFailed);
        device.takeStill();
        // It returns early while stillPending_ is set and does not start the timer anew.
        device.takeStill();   // a second press while waiting takes no second photo
        QTRY_COMPARE(taken.count(), 1);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(taken.first().first().value<QImage>().size(), GeneratedCamera::kFrameSize);
    }

    void aStillWithNothingToShowFails()
    {
        CaptureDevice device;
        device.setStillTimeout(50);
        // The camera starts, so the request waits for its whole 50 ms; then no frame has come,
        // currentFrame is null and the still fails.
        QCOMPARE(device.connectCamera(std::make_unique<SilentCamera>()), 0);
        QSignalSpy failed(&device, &CaptureDevice::stillFailed);
        QSignalSpy taken(&device, &CaptureDevice::stillTaken);
        device.takeStill();
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(taken.count(), 0);
    }

    void disconnectingAnswersAWaitingStill()
    {
        auto owned = std::make_unique<GeneratedCamera>();
        owned->setStillsAnswered(false);
        CaptureDevice device;
        QCOMPARE(device.connectCamera(std::move(owned)), 0);
        QSignalSpy failed(&device, &CaptureDevice::stillFailed);
        // The timeout stays at 3000 ms here, so the failure counted right after disconnectDevice
        // comes from that call and not from the timer.
        device.takeStill();
        device.disconnectDevice();
        QCOMPARE(failed.count(), 1);
    }

    void aLostDeviceDisconnects()
    {
        auto owned = std::make_unique<GeneratedCamera>();
        // Kept because the device takes over the camera. It must not be used after the loss, since
        // the device then destroys the camera.
        GeneratedCamera* camera = owned.get();
        CaptureDevice device;
        QCOMPARE(device.connectCamera(std::move(owned)), 0);
        QSignalSpy lost(&device, &CaptureDevice::deviceLost);
        camera->loseDevice();
        // The loss is queued, so deviceLost comes only once the event loop runs.
        QTRY_COMPARE(lost.count(), 1);
        QVERIFY(!device.isConnected());
        QSignalSpy failed(&device, &CaptureDevice::stillFailed);
        device.takeStill();
        QCOMPARE(failed.count(), 1);
    }
};

// Supplies main with the application object that the timers and queued signals need.
QTEST_MAIN(CaptureDeviceTest)
#include "test_CaptureDevice.moc"
