#pragma once
// The webcam of the editors: connects to a device by index, sends its live frames to a video sink, writes a
// text over them and takes stills. A still that a device never delivers is given up after a timeout.
#include "platform/capture/CameraBackend.h"
#include "platform/capture/CameraNames.h"

#include <QPointer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <memory>

namespace movalo::capture {

class CaptureDevice : public QObject {
    Q_OBJECT

public:
    static constexpr int kStillTimeoutMs = 3000;

    explicit CaptureDevice(QObject* parent = nullptr);
    ~CaptureDevice() override;

    // Where the live frames go (for example a view's sink); null sends them nowhere.
    void setVideoSink(QVideoSink* sink);

    // Connects to the device at index of deviceNames(): 0, or kNoUsableDevice when there is none to use.
    int connectDevice(int index);
    // Connects to the given camera (tests give scripted ones); 0 or kNoUsableDevice.
    int connectCamera(std::unique_ptr<CameraBackend> camera);
    void disconnectDevice();
    bool isConnected() const { return camera_ != nullptr; }

    // The picture shown now, with its overlay; null before the first frame.
    QImage currentFrame() const;

    // A line of white text at the top left of every frame and still; "" shows none.
    void setOverlayText(const QString& text);
    QString overlayText() const { return overlay_; }

    // Takes a photo: stillTaken with the device's still, or, when the device has none ready or gives none in
    // time, the live picture; stillFailed when there is neither.
    void takeStill();
    void setStillTimeout(int milliseconds);

signals:
    void stillTaken(const QImage& image);
    void stillFailed();
    // The connected device went away or broke; the device is disconnected.
    void deviceLost();

private:
    void showFrame(const QVideoFrame& frame);
    void acceptStill(const QImage& image);
    void useLivePicture();
    void loseDevice();
    QImage withOverlay(QImage image) const;

    std::unique_ptr<CameraBackend> camera_;
    QPointer<QVideoSink> sink_;
    QVideoFrame lastFrame_;
    QString overlay_;
    QTimer stillTimer_;
    bool stillPending_ = false;
};

}  // namespace movalo::capture
