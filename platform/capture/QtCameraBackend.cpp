/*
 * Runs a capture session whose sink and still capture last as long as the object, while start
 * makes the QCamera and stop drops it. A still is known by its capture id in pendingStill_, and
 * answers with another id are dropped. A camera error or a vanished device is only reported
 * through lost; stopping is left to the receiver.
 */
#include "platform/capture/QtCameraBackend.h"

#include <QCamera>
#include <QMediaDevices>

namespace movalo::capture {

QtCameraBackend::QtCameraBackend(const QCameraDevice& device)
    : device_(device)
{
    session_.setImageCapture(&capture_);
    session_.setVideoSink(&sink_);
    connect(&sink_, &QVideoSink::videoFrameChanged, this, &CameraBackend::frameArrived);
    connect(&capture_, &QImageCapture::imageCaptured, this, [this](int id, const QImage& image) {
        if (id < 0 || id != pendingStill_)
            return;
        pendingStill_ = -1;
        emit stillTaken(image);
    });
    connect(&capture_, &QImageCapture::errorOccurred, this, [this](int id, QImageCapture::Error, const QString&) {
        if (id < 0 || id != pendingStill_)
            return;
        pendingStill_ = -1;
        emit stillFailed();
    });
    connect(&devices_, &QMediaDevices::videoInputsChanged, this, &QtCameraBackend::checkStillPresent);
}

QtCameraBackend::~QtCameraBackend()
{
    stop();
}

bool QtCameraBackend::start()
{
    stop();
    if (device_.isNull())
        return false;
    camera_ = std::make_unique<QCamera>(device_);
    // The error is set at once, while its signal may never come: ask rather than wait.
    if (!camera_->isAvailable() || camera_->error() != QCamera::NoError) {
        camera_.reset();
        return false;
    }
    session_.setCamera(camera_.get());
    camera_->start();
    if (camera_->error() != QCamera::NoError) {
        stop();
        return false;
    }
    // Connected only after a good start, so a failed start is told by the return value and not by
    // lost as well.
    connect(camera_.get(), &QCamera::errorOccurred, this, [this](QCamera::Error error) {
        if (error != QCamera::NoError)
            emit lost();
    });
    return true;
}

void QtCameraBackend::stop()
{
    pendingStill_ = -1;
    if (!camera_)
        return;
    // Disconnected first, so an error raised while stopping does not count as a loss.
    camera_->disconnect(this);
    camera_->stop();
    session_.setCamera(nullptr);
    camera_.reset();
}

void QtCameraBackend::requestStill()
{
    // Without a ready camera a capture is answered by neither signal.
    if (!camera_ || !capture_.isReadyForCapture()) {
        emit stillFailed();
        return;
    }
    const int id = capture_.capture();
    if (id < 0) {
        emit stillFailed();
        return;
    }
    pendingStill_ = id;
}

void QtCameraBackend::checkStillPresent()
{
    if (!camera_)
        return;
    // The signal tells of any change in the list, so the ids are compared: another camera coming
    // or going leaves this one running.
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
        if (device.id() == device_.id())
            return;
    }
    emit lost();
}

}  // namespace movalo::capture
