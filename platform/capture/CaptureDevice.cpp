/*
 * Passes a camera's frames through the overlay to the sink and remembers the last one, which also
 * serves as the fallback photo. A photo request sets stillPending_ and starts the timer. The
 * camera's still, its failure, the timeout or a disconnect ends the request; whichever comes first
 * clears the flag, and the others then do nothing.
 */
#include "platform/capture/CaptureDevice.h"

#include "platform/capture/GeneratedCamera.h"
#include "platform/capture/QtCameraBackend.h"
#include "platform/media/MediaBackend.h"

#include <QCameraDevice>
#include <QMediaDevices>
#include <QPainter>

namespace movalo::capture {

namespace {

constexpr int kOverlayPointSize = 12;

}  // namespace

CaptureDevice::CaptureDevice(QObject* parent)
    : QObject(parent)
{
    stillTimer_.setSingleShot(true);
    stillTimer_.setInterval(kStillTimeoutMs);
    connect(&stillTimer_, &QTimer::timeout, this, &CaptureDevice::useLivePicture);
}

CaptureDevice::~CaptureDevice()
{
    // Whoever waits for a still may be half gone by now: tell nobody.
    blockSignals(true);
    disconnectDevice();
}

void CaptureDevice::setVideoSink(QVideoSink* sink)
{
    sink_ = sink;
}

int CaptureDevice::connectDevice(int index)
{
    disconnectDevice();
    media::useSupportedBackend();
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    if (index >= 0 && index < cameras.size())
        return connectCamera(std::make_unique<QtCameraBackend>(cameras[index]));
    // The generated camera sits just past the system's: with two cameras, 0 and 1 are theirs and 2
    // is the generated one.
    if (index == cameras.size() && generatedCameraWanted())
        return connectCamera(std::make_unique<GeneratedCamera>());
    return kNoUsableDevice;
}

int CaptureDevice::connectCamera(std::unique_ptr<CameraBackend> camera)
{
    disconnectDevice();
    // Connected before start, because a camera may send its first frame from within start, as
    // GeneratedCamera does.
    connect(camera.get(), &CameraBackend::frameArrived, this, &CaptureDevice::showFrame);
    connect(camera.get(), &CameraBackend::stillTaken, this, &CaptureDevice::acceptStill);
    connect(camera.get(), &CameraBackend::stillFailed, this, &CaptureDevice::useLivePicture);
    // Queued, because loseDevice destroys the camera, which must not happen while the camera is
    // still emitting lost.
    connect(camera.get(), &CameraBackend::lost, this, &CaptureDevice::loseDevice, Qt::QueuedConnection);
    camera_ = std::move(camera);
    if (!camera_->start()) {
        camera_.reset();
        return kNoUsableDevice;
    }
    return 0;
}

void CaptureDevice::disconnectDevice()
{
    stillTimer_.stop();
    if (stillPending_) {
        // Cleared before the signal, so a receiver that disconnects again causes no second
        // stillFailed.
        stillPending_ = false;
        emit stillFailed();
    }
    if (!camera_)
        return;
    // Cut off first, so nothing the camera emits while stopping comes back here.
    camera_->disconnect(this);
    camera_->stop();
    camera_.reset();
}

QImage CaptureDevice::currentFrame() const
{
    return lastFrame_.isValid() ? lastFrame_.toImage() : QImage();
}

void CaptureDevice::setOverlayText(const QString& text)
{
    overlay_ = text;
}

void CaptureDevice::takeStill()
{
    if (stillPending_)
        return;
    if (!camera_) {
        emit stillFailed();
        return;
    }
    // Set before the request, because a camera may answer within requestStill, and acceptStill
    // drops a still nobody is waiting for.
    stillPending_ = true;
    stillTimer_.start();
    camera_->requestStill();
}

void CaptureDevice::setStillTimeout(int milliseconds)
{
    stillTimer_.setInterval(milliseconds);
}

void CaptureDevice::showFrame(const QVideoFrame& frame)
{
    // The text becomes part of the remembered frame; without a text the frame passes on
    // unconverted.
    lastFrame_ = overlay_.isEmpty() ? frame : videoFrameOf(withOverlay(frame.toImage()));
    if (sink_)
        sink_->setVideoFrame(lastFrame_);
}

void CaptureDevice::acceptStill(const QImage& image)
{
    if (!stillPending_)
        return;
    if (image.isNull()) {
        useLivePicture();
        return;
    }
    stillPending_ = false;
    stillTimer_.stop();
    emit stillTaken(withOverlay(image));
}

void CaptureDevice::useLivePicture()
{
    if (!stillPending_)
        return;
    stillPending_ = false;
    stillTimer_.stop();
    // The live picture already bears the overlay it was shown with, so none is drawn here.
    const QImage live = currentFrame();
    if (live.isNull())
        emit stillFailed();
    else
        emit stillTaken(live);
}

void CaptureDevice::loseDevice()
{
    if (!camera_)
        return;
    disconnectDevice();
    emit deviceLost();
}

QImage CaptureDevice::withOverlay(QImage image) const
{
    if (overlay_.isEmpty() || image.isNull())
        return image;
    // QPainter cannot paint on some formats, such as indexed ones, so all but these two are
    // converted.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    QPainter p(&image);
    QFont font(QStringLiteral("Arial"), kOverlayPointSize);
    // Photos become frame pictures, which hold no blended edge pixels.
    font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop, overlay_);
    return image;
}

}  // namespace movalo::capture
