/*
 * Turns the live camera picture into single canvas-size pictures. Frames run from device_ into the
 * sink of VideoCam_, while a press starts tmrCaptureNow_, whose ticks fit the device's current
 * frame on the canvas and emit it. The running timer is also the mark of a pending capture, so
 * StartCapture, captureStep and Disconnect all work through it. setCanvasSize has to come before a
 * capture, since nothing fits an empty canvas.
 */
#include "simple/SimpleCapturePanel.h"

#include "core/AppState.h"
#include "core/Artwork.h"
#include "core/DialogChrome.h"
#include "core/LanguageTexts.h"
#include "core/Options.h"
#include "platform/activex/MessageService.h"
#include "platform/capture/LiveView.h"
#include "platform/raster/OleColour.h"
#include "platform/raster/PictureFit.h"
#include "platform/raster/Rounding.h"
#include "platform/widgets/PictureButton.h"

#include <QLabel>
#include <QPainter>

namespace movalo::simple {

namespace {
constexpr QSize kViewSize{480, 360};
constexpr int kTitleHeight = 34;
constexpr int kButtonsHeight = 64;
constexpr int kMargin = 8;
constexpr int kRingCapture = 1;
} // namespace

// A 640 x 480 frame on a 400 x 400 canvas lands at 0, 50 with 400 x 300; a 160 x 120 frame is
// enlarged to the same place.
QRect CaptureFit(QSize frame, QSize canvas)
{
    return raster::fitCentred(frame.width(), frame.height(), canvas.width(), canvas.height(),
                              raster::kNoEnlargementLimit);
}

QImage FitOnCanvas(const QImage& picture, QSize canvas)
{
    // Leaves before an image of no size is made, which could not be painted on; captureStep reads
    // the null as "no picture yet".
    if (CaptureFit(picture.size(), canvas).isEmpty())
        return {};
    QImage fitted(canvas, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the bars beside the picture need this fill.
    fitted.fill(Qt::white);
    QPainter p(&fitted);
    raster::drawPictureInBox(p, fitted.rect(), picture, raster::kNoEnlargementLimit);
    return fitted;
}

// With 5 frames, 2 gives 3 and 4 wraps to 0; a count of 0 gives 0 too.
int NextCaptureIndex(int selected, int count)
{
    return selected < count - 1 ? selected + 1 : 0;
}

SimpleCapturePanel::SimpleCapturePanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picCam"));
    pnlWebCam_ = new QWidget(this);
    pnlWebCam_->setObjectName(QStringLiteral("pnlWebCam"));
    pnlWebCam_->setAutoFillBackground(true);
    QPalette pal = pnlWebCam_->palette();
    pal.setColor(QPalette::Window, movalo::kDialogBack);
    pnlWebCam_->setPalette(pal);
    pnlTitle_ = new QLabel(pnlWebCam_);
    pnlTitle_->setObjectName(QStringLiteral("pnlTitle"));
    pnlTitle_->setStyleSheet(QStringLiteral("background: #000080;"));
    cmdExitCapMode_ = new widgets::PictureButton(pnlTitle_);
    cmdExitCapMode_->setObjectName(QStringLiteral("cmdExitCapMode"));
    cmdExitCapMode_->setPicture(movalo::ArtworkPicture(QStringLiteral("Launcher/close.png")));
    cmdExitCapMode_->setBackColour(raster::rgb(0, 0, 128));

    VideoCam_ = new movalo::capture::LiveView(pnlWebCam_);
    VideoCam_->setObjectName(QStringLiteral("VideoCam"));
    device_.setVideoSink(VideoCam_->videoSink());

    cmdYes_ = movalo::DialogRingButton(pnlWebCam_, "cmdYes", QRect(0, 0, 200, 52), kRingCapture);
    // The caption in the type of the editor's Take Picture and the dialogs' buttons, not the panel's small one.
    QFont big(QStringLiteral("Arial"));
    big.setPointSizeF(12);
    big.setBold(true);
    cmdYes_->setFont(big);
    // Comes after the children are made, since layOut sets their geometry without testing for
    // null.
    layOut(kViewSize);

    tmrCaptureNow_.setObjectName(QStringLiteral("tmrCaptureNow"));
    // The timer repeats rather than firing once; that is what lets captureStep try again while the
    // camera has no picture.
    tmrCaptureNow_.setInterval(kCaptureDelayMs);
    connect(&tmrCaptureNow_, &QTimer::timeout, this, &SimpleCapturePanel::captureStep);
    connect(VideoCam_, &movalo::capture::LiveView::clicked, this, &SimpleCapturePanel::StartCapture);
    connect(cmdYes_, &QAbstractButton::clicked, this, &SimpleCapturePanel::StartCapture);
    connect(cmdExitCapMode_, &QAbstractButton::clicked, this, &SimpleCapturePanel::leaveRequested);
    movalo::DialogKeys(this, cmdYes_, cmdExitCapMode_);
}

SimpleCapturePanel::~SimpleCapturePanel()
{
    // The device is let go here while VideoCam_ still exists: as a child widget it is deleted
    // later, by QWidget's destructor.
    tmrCaptureNow_.stop();
    device_.disconnectDevice();
}

void SimpleCapturePanel::setCaptureCaption(const QString& text)
{
    cmdYes_->setText(text);
}

bool SimpleCapturePanel::ConnectCamera()
{
    movalo::State.NoCamera = false;
    device_.disconnectDevice();
    const int found = movalo::capture::ChosenCamera(movalo::capture::deviceNames(), movalo::Options.WebcamDriver);
    if (found < 0 || device_.connectDevice(found) == movalo::capture::kNoUsableDevice) {
        movalo::State.NoCamera = true;
        return false;
    }
    return true;
}

void SimpleCapturePanel::Disconnect()
{
    // Stopped before the device goes, or a pending tick would find no connection and show the
    // capture error.
    tmrCaptureNow_.stop();
    device_.disconnectDevice();
    VideoCam_->clear();
}

void SimpleCapturePanel::StartCapture()
{
    emit clickSound();
    // Starting a running QTimer begins its delay anew, so repeated clicks would keep putting the
    // capture off.
    if (!tmrCaptureNow_.isActive())
        tmrCaptureNow_.start();
}

void SimpleCapturePanel::captureStep()
{
    if (!device_.isConnected()) {
        // Stopped before the box, whose event loop would otherwise let the timer tick on and open
        // further boxes.
        tmrCaptureNow_.stop();
        activex::messageBox(movalo::Message(QStringLiteral("CaptureError"),
                                            QStringLiteral("Unable to capture Image. Please check your connection and "
                                                           "make sure you are connected to a Webcam.")),
                            activex::vbOKOnly | activex::vbCritical, QStringLiteral("Error"));
        return;
    }
    // No picture yet, or one of no size: the step runs again after its delay.
    const QImage picture = FitOnCanvas(device_.currentFrame(), canvas_);
    if (picture.isNull())
        return;
    // Stopped before the signal, so that a receiver finds no capture pending and may start the
    // next one.
    tmrCaptureNow_.stop();
    emit pictureCaptured(picture);
}

// A room of 1000 x 714 leaves 984 x 600, which gives a view of 800 x 600. A room of 500 x 400
// leaves only 286 of height, so the answer is 480 x 360 and the panel outgrows its room.
QSize CaptureViewSize(QSize room)
{
    // The room left for the view inside the panel, in the view's 4:3 shape; never smaller than the design's.
    const QRect fit = raster::fitCentred(kViewSize.width(), kViewSize.height(), room.width() - 2 * kMargin,
                                         room.height() - kTitleHeight - kButtonsHeight - 2 * kMargin,
                                         raster::kNoEnlargementLimit);
    return fit.width() > kViewSize.width() ? fit.size() : kViewSize;
}

// For the 480 x 360 view the panel is 496 x 474, and the capture button runs from 410 to 462 down.
void SimpleCapturePanel::layOut(QSize view)
{
    const int width = view.width() + 2 * kMargin;
    pnlWebCam_->resize(width, kTitleHeight + view.height() + kButtonsHeight + 2 * kMargin);
    pnlTitle_->setGeometry(0, 0, width, kTitleHeight);
    cmdExitCapMode_->setGeometry(width - 30, 4, 26, 26);
    VideoCam_->setGeometry(kMargin, kTitleHeight + kMargin, view.width(), view.height());
    cmdYes_->setGeometry((width - 200) / 2, kTitleHeight + view.height() + kMargin + 8, 200, 52);
}

void SimpleCapturePanel::resizeEvent(QResizeEvent*)
{
    // The inner panel takes its new size first, because the centring below reads it.
    layOut(CaptureViewSize(size()));
    pnlWebCam_->move(raster::nearest(width() / 2.0 - pnlWebCam_->width() / 2.0),
                     raster::nearest(height() / 2.0 - pnlWebCam_->height() / 2.0));
}

} // namespace movalo::simple
