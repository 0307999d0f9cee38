// Webcam capture: the live picture in place of the canvas, each photo written as the selected frame.
#include "editor/frmMain.h"

#include "editor/frmMainUi.h"

#include "canvas/CanvasTavx.h"
#include "core/AppState.h"
#include "core/Artwork.h"
#include "core/DialogChrome.h"
#include "core/LanguageTexts.h"
#include "core/Options.h"
#include "document/FrameStore.h"
#include "platform/activex/MessageService.h"
#include "platform/activex/Units.h"
#include "platform/capture/CameraNames.h"
#include "platform/capture/CaptureDevice.h"
#include "platform/capture/LiveView.h"
#include "platform/raster/BmpFile.h"
#include "platform/raster/FileNames.h"
#include "platform/raster/Picture.h"
#include "platform/raster/Surface.h"
#include "platform/widgets/ButtonRing.h"
#include "platform/widgets/FilmStrip.h"
#include "platform/widgets/PictureButton.h"

#include <QCheckBox>
#include <QDateTime>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QToolButton>

#include <functional>

using movalo::editor::guarded;
using movalo::editor::place;

namespace {
// Covers the canvas with the live webcam picture and turns each photo into the selected frame's
// files, then selects the next frame. A click starts a short one-shot timer, its timeout asks the
// device for a still, and the photo comes back later by signal to capturePhoto. A second timer
// meanwhile plays the stored frames in a small preview. CaptureMode and cmdExitCapMode_Click are a
// pair around State.InCaptureMode, which also decides whether clicks and late photos count. The
// panel is built inside the container made by buildCanvas, which must come first.
constexpr int kPhotoDelayMs = 300;
// Four preview steps a second.
constexpr int kPreviewStepMs = 250;
constexpr int kJpegQuality = 90;
// One fixed name, so each photo replaces the file of the one before.
const QString kGrabFile = QStringLiteral("~tmpcap.jpg");
const QString kTitleStyle = QStringLiteral("QFrame#pnlTitle { background: #24497a; } QLabel { color: white; }");
const QString kPanelStyle = QStringLiteral("QWidget#pnlCanpture { background: #ece9d8; border: 1px solid #24497a; }");

// Reports a button going down and up on a widget; the preview freezes while it is held.
class PressWatcher : public QObject {
public:
    PressWatcher(QObject* parent, std::function<void()> down, std::function<void()> up)
        : QObject(parent), down_(std::move(down)), up_(std::move(up))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            down_();
        else if (e->type() == QEvent::MouseButtonRelease)
            up_();
        // The event is only observed, not consumed: the base class returns false and the widget
        // still gets it.
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> down_;
    std::function<void()> up_;
};

// What the date stamp writes over the picture.
QString dateStamp()
{
    // The short form of the default locale, so the order of day and month follows it.
    return QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
}

QString grabPath(const QString& folder)
{
    return raster::joinFolder(folder, kGrabFile);
}
} // namespace

void frmMain::buildCapturePanel()
{
    // The container, the panel and the information label already exist here; this method fills
    // them.
    frmMainUi& u = *ui_;
    // The container lies over the side panel and the canvas: nothing of them shows through.
    u.picCaptureContainer->setAutoFillBackground(true);
    u.pnlCanpture->setStyleSheet(kPanelStyle);
    // Has the background from the style sheet painted on this plain widget.
    u.pnlCanpture->setAttribute(Qt::WA_StyledBackground);
    u.lblCaptureInfo->setAlignment(Qt::AlignCenter);
    // An English text to start with; LoadLanguages replaces it.
    u.lblCaptureInfo->setText(QStringLiteral("Click Take Picture to take a picture with your webcam."));

    u.pnlTitle = new QFrame(u.pnlCanpture);
    place(u.pnlTitle, "pnlTitle");
    u.pnlTitle->setStyleSheet(kTitleStyle);
    u.lblCaptureTitle = new QLabel(QStringLiteral(" WebCam"), u.pnlTitle);
    // Leaves a square at the right end, as wide as the title is high: a title of 400 by 25 gives a
    // label 375 wide.
    u.lblCaptureTitle->setGeometry(0, 0, u.pnlTitle->width() - u.pnlTitle->height(), u.pnlTitle->height());
    u.cmdExitCapMode = new QToolButton(u.pnlTitle);
    place(u.cmdExitCapMode, "cmdExitCapMode");
    u.cmdExitCapMode->setIcon(movalo::ArtworkPicture(QStringLiteral("Launcher/close.png")));
    // Two pixels of margin on each side: a button of 20 by 20 gets an icon of 16 by 16.
    u.cmdExitCapMode->setIconSize(u.cmdExitCapMode->size() - QSize(4, 4));
    u.cmdExitCapMode->setAutoRaise(true);
    u.cmdExitCapMode->setFocusPolicy(Qt::NoFocus);

    u.VideoCam = new movalo::capture::LiveView(u.pnlCanpture);
    place(u.VideoCam, "VideoCam");
    u.VideoCam->setCursor(Qt::PointingHandCursor);
    u.VideoDevice = new movalo::capture::CaptureDevice(this);
    u.VideoDevice->setObjectName(QStringLiteral("VideoDevice"));
    // The device delivers its pictures straight into the view's sink, so the view has to be made
    // first.
    u.VideoDevice->setVideoSink(u.VideoCam->videoSink());

    u.picTBContainer2 = new QFrame(u.pnlCanpture);
    place(u.picTBContainer2, "picTBContainer2");
    u.picTBContainer2->setFrameShape(QFrame::StyledPanel);
    u.lblPreview = new QLabel(QStringLiteral("Preview"), u.picTBContainer2);
    place(u.lblPreview, "lblPreview");
    u.lblPreview->setAlignment(Qt::AlignCenter);
    u.picCapPreview = new QLabel(u.picTBContainer2);
    place(u.picCapPreview, "picCapPreview");
    // Stretches each frame to the label, so the preview needs no scaling of its own.
    u.picCapPreview->setScaledContents(true);
    u.picCapPreview->setStyleSheet(QStringLiteral("background: white; border: 1px solid gray;"));
    u.chkDate = new QCheckBox(QStringLiteral("Date Stamp"), u.picTBContainer2);
    place(u.chkDate, "chkDate");
    u.chkDate->setFocusPolicy(Qt::NoFocus);

    // The design is in twips, so each value is converted to pixels below.
    const QRect done = movalo::editor::designRect("cmdDone");
    u.cmdDone = movalo::DialogRingButton(
        u.pnlCanpture, "cmdDone",
        QRect(activex::twipsToPixels(done.x()), activex::twipsToPixels(done.y()),
              activex::twipsToPixels(done.width()), activex::twipsToPixels(done.height())),
        1);
    // The caption has the button's whole width under the ring.
    u.cmdDone->setArrangement(widgets::PictureButton::Arrangement::PictureAbove);
    u.cmdDone->setText(QStringLiteral("Take Picture"));
    u.cmdDone->setFocusPolicy(Qt::NoFocus);
    // The ring turns only while the mode is on.
    u.cmdDoneRing = u.cmdDone->findChild<widgets::ButtonRing*>();
    // findChild gives null when the button has no ring, hence the check here and in
    // StartButtonRings.
    if (u.cmdDoneRing)
        u.cmdDoneRing->ring().stop();

    u.tmrCaptureNow = new QTimer(this);
    u.tmrCaptureNow->setObjectName(QStringLiteral("tmrCaptureNow"));
    // One start gives one photo.
    u.tmrCaptureNow->setSingleShot(true);
    u.tmrCaptureNow->setInterval(kPhotoDelayMs);
    u.tmrCapturePlayer = new QTimer(this);
    u.tmrCapturePlayer->setObjectName(QStringLiteral("tmrCapturePlayer"));
    // This one repeats until it is stopped; it does not run before CaptureMode starts it.
    u.tmrCapturePlayer->setInterval(kPreviewStepMs);

    // Comes last, because it connects the widgets and timers made above.
    connectCapture();
}

void frmMain::connectCapture()
{
    frmMainUi& u = *ui_;
    connect(u.cmdDone, &QAbstractButton::clicked, this, guarded([this] { cmdDone_Click(); }));
    // A click on the live picture takes a photo just like the button.
    connect(u.VideoCam, &movalo::capture::LiveView::clicked, this, guarded([this] { cmdDone_Click(); }));
    connect(u.cmdExitCapMode, &QToolButton::clicked, this, guarded([this] { cmdExitCapMode_Click(); }));
    connect(u.chkDate, &QCheckBox::clicked, this, guarded([this] { chkDate_Click(); }));
    connect(u.tmrCaptureNow, &QTimer::timeout, this, guarded([this] { tmrCaptureNow_Timer(); }));
    connect(u.tmrCapturePlayer, &QTimer::timeout, this, guarded([this] { tmrCapturePlayer_Timer(); }));
    connect(u.VideoDevice, &movalo::capture::CaptureDevice::stillTaken, this,
            guarded([this](const QImage& photo) { capturePhoto(photo); }));
    connect(u.VideoDevice, &movalo::capture::CaptureDevice::deviceLost, this,
            guarded([this] { VideoCam_DeviceLost(); }));
    // The panel stands in for the simple editor's webcam dialog, and answers the same keys.
    movalo::DialogKeys(u.picCaptureContainer, u.cmdDone, u.cmdExitCapMode);
    QTimer* player = u.tmrCapturePlayer;
    // The watcher belongs to the label and is deleted with it. Holding the button stops the timer
    // but leaves the frame counter alone, so on release the preview goes on from where it was.
    u.picCapPreview->installEventFilter(new PressWatcher(
        u.picCapPreview, [player] { player->stop(); }, [player] { player->start(); }));
}

void frmMain::CaptureMode()
{
    // A second call while the mode is on must not store the frame or connect the camera again.
    if (movalo::State.InCaptureMode)
        return;
    // The drawing on the selected frame goes to its files first: leaving the mode reloads them.
    if (!storeFrame(ui_->FilmStrip1->SelectedImage()))
        return;
    movalo::State.InCaptureMode = true;
    ui_->tmrCapturePlayer->start();
    StartButtonRings();
    // Returns nothing: a failure shows only in State.NoCamera and a message. The mode goes on and
    // the panel opens even without a camera.
    ConnectCamera();
    // The canvas is only hidden: its background and transparency stay the document's, and show again on leaving.
    ui_->picCaptureContainer->show();
    ui_->picCaptureContainer->raise();
    raiseLayers();
    ui_->picCanvas->hide();
    // Keeps the toolbar's commands from changing the document while photos are being written to
    // its frames.
    ui_->Toolbar1->setEnabled(false);
    if (ui_->mnuFSFX)
        ui_->mnuFSFX->setEnabled(false);
}

int frmMain::FindCameraDriver(const QString& name) const
{
    return movalo::capture::ChosenCamera(movalo::capture::deviceNames(), name);
}

void frmMain::ConnectCamera()
{
    // Cleared first and set again only on failure, so an earlier failure does not outlast a
    // successful connection.
    movalo::State.NoCamera = false;
    // The old device is let go and its last picture wiped before another is looked for.
    ui_->VideoDevice->disconnectDevice();
    ui_->VideoCam->clear();
    const int found = FindCameraDriver(movalo::Options.WebcamDriver);
    // A negative index means no camera was found; the order of the tests keeps it from reaching
    // connectDevice.
    if (found < 0 || ui_->VideoDevice->connectDevice(found) == movalo::capture::kNoUsableDevice) {
        movalo::State.NoCamera = true;
        TBarBEnabled(QStringLiteral("keyCam"), false);
        if (ui_->mnuFCapture)
            ui_->mnuFCapture->setEnabled(false);
        activex::messageBox(movalo::Message(QStringLiteral("NoCamera"),
                                            QStringLiteral("No webcam could be used. Please check that it is plugged "
                                                           "in and chosen in the settings.")),
                            activex::vbOKOnly | activex::vbExclamation, QStringLiteral("Movalo"));
    }
}

void frmMain::StartButtonRings()
{
    if (ui_->cmdDoneRing)
        ui_->cmdDoneRing->ring().start();
}

void frmMain::cmdDone_Click()
{
    // Starting a running timer restarts its wait, so two clicks within 300 ms give one photo.
    if (movalo::State.InCaptureMode)
        ui_->tmrCaptureNow->start();
}

void frmMain::tmrCaptureNow_Timer()
{
    ui_->tmrCaptureNow->stop();
    // The stamp is renewed just before the still, so that it shows the time of the photo. With the
    // box cleared, chkDate_Click has already emptied the text.
    if (ui_->chkDate->isChecked())
        ui_->VideoDevice->setOverlayText(dateStamp());
    // The photo arrives as stillTaken; a device without one gives up after its timeout, silently.
    ui_->VideoDevice->takeStill();
}

void frmMain::capturePhoto(const QImage& photo)
{
    // The photo arrives some time after the request, when the mode may already have been left; it
    // must not overwrite a frame then.
    if (!movalo::State.InCaptureMode || photo.isNull())
        return;
    tavx::CanvasTavx& c = *ui_->picCanvas;
    widgets::FilmStrip& strip = *ui_->FilmStrip1;
    const int n = strip.SelectedImage();
    if (n < 0)
        return;
    // The photo at the camera's own size. The frame files do not depend on it, so its result is
    // not checked.
    photo.save(grabPath(c.TempPath()), "JPG", kJpegQuality);

    // Both files of a frame are at the picture's size, whatever the camera's.
    const int w = c.PictureWidth();
    const int h = c.PictureHeight().toInt();
    if (w <= 0 || h <= 0)
        return;
    // The photo is stretched to fill the picture, not cropped: 640 by 480 becomes 400 by 400 in a
    // square picture, with its shape distorted.
    const raster::Surface fore = raster::Surface::fromImage(
        photo.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32));
    // The mask has one colour throughout, as a photo has no cut-out shape.
    const raster::Surface mask(w, h, raster::kBlack);
    const movalo::FrameStoreResult written = frameStore().writeFrame(n, fore, mask);
    if (!written.ok) {
        activex::messageBox(movalo::Message(QStringLiteral("FrameNotSaved"),
                                            QStringLiteral("The frame could not be saved.")) +
                                QStringLiteral("\n") + written.error,
                            activex::vbOKOnly | activex::vbExclamation, QStringLiteral("Movalo"));
        // The selection has not moved yet, so the next photo tries the same frame again.
        return;
    }
    // The canvas must read the new files first, because the thumbnail is taken from it.
    loadFrame(n);
    strip.setPicture(n, c.ThumbPicture().image());
    setDirtyDoc(true);

    // The next photo goes to the next frame, after the last to the first; the canvas follows the selection.
    const int next = n < strip.ImageCount() - 1 ? n + 1 : 0;
    // With four frames, 2 leads to 3 and 3 leads to 0. In a document with one frame, each photo
    // replaces the last.
    strip.setSelectedImage(next);
    loadFrame(next);
    // The undo steps on the canvas come from before the change of frame and must not be applied to
    // the new one.
    c.UndoClear();
}

void frmMain::tmrCapturePlayer_Timer()
{
    // Renewed at each step, so the time over the live picture keeps moving.
    if (ui_->chkDate->isChecked())
        ui_->VideoDevice->setOverlayText(dateStamp());
    const movalo::FrameStore store = frameStore();
    // The first frame without a foreground file ends the round. This step shows nothing new and
    // the next starts at 0, so four stored frames take five steps, or 1250 ms.
    if (!store.hasForeground(capturePreviewFrame_)) {
        capturePreviewFrame_ = 0;
        return;
    }
    const raster::Picture p = raster::loadPicture(store.foregroundPath(capturePreviewFrame_));
    // An unreadable file leaves the previous picture standing, and the counter still moves on.
    if (!p.isNull())
        ui_->picCapPreview->setPixmap(QPixmap::fromImage(p.toSurface().image()));
    ++capturePreviewFrame_;
}

void frmMain::chkDate_Click()
{
    // Takes effect at once, without waiting for the next preview step; the empty text removes the
    // stamp.
    ui_->VideoDevice->setOverlayText(ui_->chkDate->isChecked() ? dateStamp() : QString());
}

void frmMain::cmdExitCapMode_Click()
{
    StopAllTimers();
    // Drops a photo that is still waiting out its delay.
    ui_->tmrCaptureNow->stop();
    // Brings back the frame from its files, photo or drawing, before the canvas is shown again.
    loadFrame(ui_->FilmStrip1->SelectedImage());
    ui_->VideoDevice->disconnectDevice();
    ui_->tmrCapturePlayer->stop();
    // From here on, capturePhoto ignores a still that arrives late.
    movalo::State.InCaptureMode = false;
    ui_->picCaptureContainer->hide();
    ui_->picCanvas->show();
    ui_->Toolbar1->setEnabled(true);
    if (ui_->mnuFSFX)
        ui_->mnuFSFX->setEnabled(true);
}

void frmMain::VideoCam_DeviceLost()
{
    // Removes the frozen last picture. The mode itself stays on until the user closes the panel,
    // and frames already photographed are kept.
    ui_->VideoCam->clear();
    activex::messageBox(movalo::Message(QStringLiteral("CameraLost"),
                                        QStringLiteral("The webcam stopped working. Please check its cable.")),
                        activex::vbOKOnly | activex::vbExclamation, QStringLiteral("Movalo"));
}
