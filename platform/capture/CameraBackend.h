#pragma once
// One camera as the capture device drives it: frames while started, stills on request.
#include <QImage>
#include <QObject>
#include <QVideoFrame>

namespace movalo::capture {

class CameraBackend : public QObject {
    Q_OBJECT

public:
    // Starts the live frames; false when the device cannot be used.
    virtual bool start() = 0;
    virtual void stop() = 0;
    // Asks for one still. It ends in stillTaken or stillFailed, or, with some devices, in nothing at all.
    virtual void requestStill() = 0;

signals:
    void frameArrived(const QVideoFrame& frame);
    void stillTaken(const QImage& image);
    void stillFailed();
    // The device went away or broke while started.
    void lost();
};

}  // namespace movalo::capture
