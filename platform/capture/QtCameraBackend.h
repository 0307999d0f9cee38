/*
 * Each start makes a new QCamera for the stored device, while the session and its outputs are
 * kept.
 */
#pragma once
// A system camera through Qt Multimedia.
#include "platform/capture/CameraBackend.h"

#include <QCameraDevice>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoSink>

#include <memory>

class QCamera;

namespace movalo::capture {

class QtCameraBackend final : public CameraBackend {
    Q_OBJECT

public:
    explicit QtCameraBackend(const QCameraDevice& device);
    // Defined in the source file, since destroying camera_ needs the complete QCamera type.
    ~QtCameraBackend() override;

    bool start() override;
    void stop() override;
    void requestStill() override;

private:
    void checkStillPresent();

    QCameraDevice device_;
    QMediaDevices devices_;   // tells when the camera is unplugged
    std::unique_ptr<QCamera> camera_;
    QMediaCaptureSession session_;
    QImageCapture capture_;
    QVideoSink sink_;
    // Capture id of the still being waited for; -1 when there is none.
    int pendingStill_ = -1;
};

}  // namespace movalo::capture
