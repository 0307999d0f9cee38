#pragma once
// A camera that films a drawing of its own: a ball moving across a sky, and the frame number. It stands in for
// a webcam in tests and on machines without one.
#include "platform/capture/CameraBackend.h"

#include <QSize>
#include <QTimer>

namespace movalo::capture {

class GeneratedCamera final : public CameraBackend {
    Q_OBJECT

public:
    static constexpr QSize kFrameSize{640, 480};
    static constexpr int kFrameIntervalMs = 100;

    GeneratedCamera();

    bool start() override;
    void stop() override;
    void requestStill() override;

    // Delivers the next frame now, as the timer would.
    void step();
    // The picture of frame n.
    static QImage picture(int n);
    int framesDelivered() const { return next_; }

    // Scripted behaviour of a troubled device.
    void setStartFails(bool fails) { startFails_ = fails; }
    void setStillsAnswered(bool answered) { stillsAnswered_ = answered; }
    void loseDevice();

private:
    QTimer timer_;
    int next_ = 0;
    bool started_ = false;
    bool startFails_ = false;
    bool stillsAnswered_ = true;
};

// A video frame holding the picture, for a video sink.
QVideoFrame videoFrameOf(const QImage& picture);

}  // namespace movalo::capture
