// Commands whose windows are units of their own: open, save, print, the webcam panel, the options dialog and
// the printer of the settings.
#include "simple/frmSimpleModeII.h"

#include "simple/frmSimpleModeIIUi.h"

#include "core/AppState.h"
#include "core/LanguageTexts.h"
#include "core/Options.h"
#include "platform/activex/MessageService.h"
#include "platform/activex/Units.h"
#include "platform/printing/Printers.h"
#include "platform/widgets/PictureCanvas.h"
#include "simple/SimpleCapturePanel.h"
#include "simple/SimpleDocumentCommands.h"
#include "simple/SimplePrinting.h"
#include "simple/frmSimpleOptions.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Taken off the width of picContainer when the webcam panel is laid out, so the panel ends just
// short of the container's right edge.
constexpr int kCamRightGapTwips = 20;

// Collects the frames in strip order, so position i in the list is frame i. QImage shares its
// pixels until one copy is written to, so the list does not double the memory of full-size frames.
std::vector<QImage> stripPictures(const frmSimpleModeII& w)
{
    std::vector<QImage> frames;
    for (int i = 0; i < w.frameCount(); ++i)
        frames.push_back(w.framePicture(i));
    return frames;
}
} // namespace

// The lambda lets the open command ask the save question itself; a save made from there locks and
// unlocks the tool bar on its own before the lock below is taken. An empty result returns before
// the strip, the speed or the cover is touched.
void frmSimpleModeII::OpenAnimation()
{
    // Made on another screen the frames have another size: they come fitted on the canvas, their proportions kept,
    // and the file is refused when they would not all fit in memory at that size.
    const auto opened = movalo::simple::OpenSimpleAnimation(
        this, movalo::simple::simpleDialogs(), [this] { return !dirtyDoc_ || askToSaveChanges(); }, canvasPixelSize());
    if (!opened)
        return;
    // setFramePicture does not touch the flag, so it stays clear while the opened frames are
    // stored.
    dirtyDoc_ = false;
    setToolbarLocked(true);
    const int count = static_cast<int>(opened->frames.size());
    // The count comes first so that every index the loop writes to exists in the strip.
    setFrameCount(count);
    for (int i = 0; i < count; ++i)
        setFramePicture(i, opened->frames[static_cast<std::size_t>(i)]);
    // The slider stays where it is; a document without a whole record keeps the speed in use.
    if (opened->frameSpeed)
        movalo::State.CurrentFrameSpeed = *opened->frameSpeed;
    // The canvas is also painted explicitly afterwards, so it shows the new frame 0 even when
    // index 0 was selected before and the selection did not change.
    setSelectedFrame(0);
    showSelectedFrame();
    setStripCovered(false);
    ApplyAddingRule();
    setToolbarLocked(false);
}

frmSimpleModeII::SaveResult frmSimpleModeII::SaveAnimation()
{
    setToolbarLocked(true);
    const auto saved = movalo::simple::SaveSimpleAnimation(this, movalo::simple::simpleDialogs(), stripPictures(*this),
                                                           canvasPixelSize());
    // Unlocked before the result is looked at, so saved, cancelled and failed all leave the tool
    // bar usable.
    setToolbarLocked(false);
    switch (saved) {
    case movalo::simple::SimpleSaveResult::Saved:
        // Only a finished save clears the flag. After a cancelled or failed one the document still
        // counts as changed, and New, Open or closing asks again.
        dirtyDoc_ = false;
        return SaveResult::Saved;
    case movalo::simple::SimpleSaveResult::Cancelled:
        return SaveResult::Cancelled;
    case movalo::simple::SimpleSaveResult::Failed:
        break;
    }
    return SaveResult::Failed;
}

void frmSimpleModeII::PrintFrames()
{
    // The wait object is a child of this window and is found again on later calls, so one object
    // serves every print. It hides and shows the print button through the first callback and
    // learns through the second whether the play button is in place. isHidden reads the button's
    // own state, whatever the state of the window.
    auto* wait = findChild<movalo::simple::PrintButtonWait*>();
    if (!wait)
        wait = new movalo::simple::PrintButtonWait(
            [this](bool v) {
                TBarBVis(QStringLiteral("keyPrint"), v);
                ArrangeToolButtons(); // the buttons after it close the gap or make room
            },
                                                   [this] { return !ui_->cmdPlay->isHidden(); }, this);
    // Handed to the print command as its question. The wait starts only after a yes and only in
    // printer mode 2; a missing question function counts as no.
    const auto confirm = [this, wait] {
        const bool yes = dialogs_.printQuestion && dialogs_.printQuestion(this);
        if (yes && movalo::Options.PrinterMode == 2)
            wait->start();
        return yes;
    };
    movalo::simple::PrintSimpleAnimation(stripPictures(*this), canvasPixelSize(), confirm);
}

void frmSimpleModeII::ShowCapturePanel(bool show)
{
    using movalo::simple::SimpleCapturePanel;
    // The panel is built on the first call, whichever way it switches, and found again as a child
    // of picCam afterwards. Its connections are therefore made once, and one capture is not stored
    // twice.
    auto* panel = ui_->picCam->findChild<SimpleCapturePanel*>();
    if (!panel) {
        panel = new SimpleCapturePanel(ui_->picCam);
        auto* fill = new QVBoxLayout(ui_->picCam);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(panel);
        panel->setCaptureCaption(movalo::Caption(QStringLiteral("SimpleDlg"), QStringLiteral("BtnCapture")));
        connect(panel, &SimpleCapturePanel::clickSound, this, &frmSimpleModeII::ClickNow);
        connect(panel, &SimpleCapturePanel::pictureCaptured, this, [this](const QImage& picture) {
            const int selected = selectedFrame();
            // The picture goes into the selected frame before the selection moves on. In the other
            // order it would land in the next frame.
            setFramePicture(selected, picture);
            dirtyDoc_ = true;
            setSelectedFrame(movalo::simple::NextCaptureIndex(selected, frameCount()));
        });
        connect(panel, &SimpleCapturePanel::leaveRequested, this, [this] {
            // Putting the canvas back does not release the lock taken when the panel was shown, so
            // that is done here as a second step.
            ShowCapturePanel(false);
            setToolbarLocked(false);
        });
    }
    ui_->picCanvas->setVisible(!show);
    if (show) {
        QWidget* box = ui_->picContainer;
        const int top = ui_->picCam->y();
        ui_->picCam->setGeometry(0, top, box->width() - activex::twipsToPixels(kCamRightGapTwips), box->height() - top);
        setStripCovered(false);
    }
    ui_->picPenBox->setVisible(!show);
    ui_->picRubber->setVisible(!show);
    // The thin felt tips, 13 to 17, are switched one by one, next to the pen box and the rubber.
    for (int i = 13; i <= 17; ++i)
        ui_->picFeltTip[static_cast<std::size_t>(i)]->setVisible(!show);
    if (show) {
        setToolbarLocked(true);
        // The panel gets the size frames are drawn at before the camera is connected. A camera
        // that does not connect only disables its button; the panel is still shown below, and the
        // user leaves it through leaveRequested.
        panel->setCanvasSize(canvasPixelSize());
        if (!panel->ConnectCamera())
            TBarBEnabled(QStringLiteral("keyCam"), false);
    } else {
        panel->Disconnect();
    }
    ui_->picCam->setVisible(show);
}

bool frmSimpleModeII::ShowOptionsDialog()
{
    return frmSimpleOptions::Ask(this);
}

// ApplyOptions swallows whatever this throws, so a printer that cannot be selected does not hold
// up the other settings.
void frmSimpleModeII::SelectSettingsPrinter()
{
    movalo::printing::selectPrinter(movalo::Options.SelectedPrinter);
}
