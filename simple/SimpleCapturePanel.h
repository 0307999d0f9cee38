#pragma once
// The simple editor's webcam panel (picCam): the live camera picture, the capture button and the button that leaves
// capture mode. A capture waits 300 ms, then hands the camera picture fitted into a canvas-size picture to the
// window, which stores it in the selected frame. Leaving capture mode stops a capture that is still pending. While it
// shows, Enter takes a picture and Escape leaves.
#include "platform/capture/CaptureDevice.h"

#include <QImage>
#include <QRect>
#include <QTimer>
#include <QWidget>

namespace movalo::capture {
class LiveView;
}
namespace widgets {
class PictureButton;
}
class QLabel;

namespace movalo::simple {

// Where a camera picture of size frame lands on a canvas: the shared fit (raster::fitCentred), filling the canvas's
// width or height however small the camera's picture. An empty rectangle when either size is empty.
QRect CaptureFit(QSize frame, QSize canvas);
// A picture (the camera's, an opened animation's frame) on a white canvas-size picture at CaptureFit's place,
// smoothed where it shrinks; null when nothing fits.
QImage FitOnCanvas(const QImage& picture, QSize canvas);
// The camera view's size in a capture panel of the given size: as much of it as the panel has room for.
QSize CaptureViewSize(QSize room);
// The frame selected after a capture into selected: the next one, or the first after the last.
int NextCaptureIndex(int selected, int count);

class SimpleCapturePanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCaptureDelayMs = 300;

    explicit SimpleCapturePanel(QWidget* parent = nullptr);
    ~SimpleCapturePanel() override;

    void setCanvasSize(QSize canvas) { canvas_ = canvas; }
    void setCaptureCaption(const QString& text);
    // Connects to the camera the webcam setting means (ChosenCamera: the first one while none is chosen).
    // False, with NoCamera set, when no camera can be used.
    bool ConnectCamera();
    // Leaving capture mode: the pending capture is dropped and the camera let go.
    void Disconnect();
    bool isConnected() const { return device_.isConnected(); }
    // A click on the live picture or on cmdYes: the click sound, then the capture step after its delay.
    void StartCapture();
    bool capturePending() const { return tmrCaptureNow_.isActive(); }
    movalo::capture::CaptureDevice& device() { return device_; }

signals:
    void clickSound();
    // The canvas-size picture of a capture.
    void pictureCaptured(const QImage& picture);
    void leaveRequested();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void layOut(QSize view);

private:
    void captureStep();

    movalo::capture::CaptureDevice device_;
    QWidget* pnlWebCam_ = nullptr;
    QLabel* pnlTitle_ = nullptr;
    movalo::capture::LiveView* VideoCam_ = nullptr;
    widgets::PictureButton* cmdYes_ = nullptr;
    widgets::PictureButton* cmdExitCapMode_ = nullptr;
    QTimer tmrCaptureNow_;
    QSize canvas_;
};

} // namespace movalo::simple
