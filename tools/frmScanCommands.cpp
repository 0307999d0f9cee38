// The scanning window's commands: listing and scanning, the picture tools, Done, Cancel and the tips.
#include "tools/frmScan.h"

#include "core/AppState.h"
#include "core/LanguageTexts.h"
#include "help/HelpCatalogue.h"
#include "help/frmVideos.h"
#include "platform/raster/FileNames.h"
#include "platform/raster/Picture.h"
#include "platform/scan/ScanOptionsDialog.h"
#include "platform/widgets/PictureButton.h"
#include "platform/widgets/PictureView.h"
#include "platform/win/Folders.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QRadioButton>
#include <QToolButton>

namespace {

constexpr int kZoomStep = 25;
constexpr int kFitOn = 1;
constexpr int kFitOff = 0;

// The wait pointer for as long as it lives, whatever way the work ends.
struct WaitPointer {
    WaitPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitPointer() { QApplication::restoreOverrideCursor(); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
};

QString noScannerText()
{
    return movalo::Message(QStringLiteral("NoScannerFound"), QStringLiteral("No scanner was found."));
}

bool showGeneratedDialog(scan::Device& device, QWidget* window)
{
    const auto text = [](const char* key, const char* english) {
        return movalo::LangText(QStringLiteral("ScanDlg"), QString::fromLatin1(key), QString::fromLatin1(english));
    };
    scan::ScanOptionsDialog dialog(device,
                                   {text("SettingsTitle", "Scanner settings"), text("SettingsMore", "More settings"),
                                    text("SettingsOK", "OK"), text("SettingsCancel", "Cancel")},
                                   window);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

// Keeps the step controls disabled while it lives: every way out of a scan enables them again.
class frmScan::ControlsDisabled {
public:
    explicit ControlsDisabled(frmScan& window) : window_(window) { window_.setStepControlsEnabled(false); }
    ~ControlsDisabled() { window_.setStepControlsEnabled(true); }
    ControlsDisabled(const ControlsDisabled&) = delete;
    ControlsDisabled& operator=(const ControlsDisabled&) = delete;

private:
    frmScan& window_;
};

std::optional<ScannedPicture> frmScan::ShowFor(QWidget* owner, const QString& workingFolder,
                                               const SetBackground& setBackground)
{
    frmScan window(workingFolder, owner);
    window.setSetBackground(setBackground);
    window.exec();
    return window.scanned();
}

void frmScan::setStepControlsEnabled(bool enabled)
{
    QWidget* const controls[] = {cmdScanNow_, cmdCancel_, cmdDone_, MainToolbar1_, optAutomatic_, optManual_,
                                 cboSelect_};
    for (QWidget* control : controls)
        control->setEnabled(enabled);
}

void frmScan::LoadHelpFile() { frmVideos::openHelpPage(this, help::kScanPage); }

void frmScan::LoadScanners()
{
    std::optional<QList<scan::Source>> found;
    {
        // Looking for scanners may take seconds where the network is searched too.
        const WaitPointer wait;
        if (!session_)
            session_ = std::make_unique<scan::Session>();
        found = session_->sources();
    }
    if (!found) {
        // SANE itself failed: the one listing error the user hears about.
        if (report_)
            report_(this, movalo::Message(QStringLiteral("NoScanner"), QStringLiteral("No Scanner found on this machine.")));
        return;
    }
    sources_ = *found;
    if (sources_.isEmpty()) {
        // The empty list says why it is empty; Scan Now says it again.
        cboSelect_->setPlaceholderText(noScannerText());
        return;
    }
    cboSelect_->clear();
    for (const scan::Source& source : sources_)
        cboSelect_->addItem(source.display());
    cboSelect_->setCurrentIndex(0);
}

void frmScan::ScanNow()
{
    try {
        const int index = cboSelect_->currentIndex();
        if (sources_.isEmpty()) {
            report_(this, noScannerText());
            return;
        }
        if (index < 0 || index >= sources_.size())
            return;
        // The device is open for this one page only.
        std::unique_ptr<scan::Device> device = session_->open(sources_[index].name);
        if (!device)
            return;
        ControlsDisabled disabled(*this);
        if (movalo::State.ScanManually) {
            const SourceDialog& dialog = sourceDialog_ ? sourceDialog_ : SourceDialog(showGeneratedDialog);
            if (!dialog(*device, this))
                return;
        }
        scan::ScanResult result;
        {
            const WaitPointer wait;
            result = device->acquire(
                [](long long) { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
        }
        if (result.status == scan::ScanStatus::Done && !result.picture.isNull())
            picTwain_->setPicture(result.picture);
    } catch (const std::exception&) {
        // Like any failed scan: the picture stays, the controls are enabled again.
    }
}

void frmScan::ToolbarClick(int position)
{
    picExitTip_->hide();
    switch (position) {
    case 1:
    case 2:
        // Zooming lets go of the fit, which would hide the change.
        tools_[7]->setChecked(false);
        picTwain_->setFitMode(kFitOff);
        picTwain_->setZoom(picTwain_->zoom() + (position == 1 ? kZoomStep : -kZoomStep));
        break;
    case 4:
        picTwain_->undo();
        break;
    case 5:
        picTwain_->redo();
        break;
    case 7:
        CropPicture();
        break;
    case 8:
        picTwain_->setFitMode(tools_[7]->isChecked() ? kFitOn : kFitOff);
        break;
    case 10:
        if (picTwain_->hasPicture()) {
            picTwain_->recordUndoPoint();
            picTwain_->mirror();
        }
        break;
    case 11:
        if (picTwain_->hasPicture()) {
            picTwain_->recordUndoPoint();
            picTwain_->flip();
        }
        break;
    default:
        break;
    }
}

void frmScan::CropPicture()
{
    hideBubbles();
    // A band of no width or height is no selection.
    if (picTwain_->selection().isEmpty()) {
        picSelect_->show();
        picSelect_->raise();
        return;
    }
    picTwain_->recordUndoPoint();
    picTwain_->crop();
    picTwain_->setViewPosition(0, 0);
}

void frmScan::hideBubbles()
{
    picSelect_->hide();
    picExitTip_->hide();
}

void frmScan::Done()
{
    hideBubbles();
    try {
        if (!picTwain_->hasPicture())
            return;
        const QString path = raster::joinFolder(workingFolder_, kScanFileName);
        if (!picTwain_->saveBmp(path))
            return;
        const raster::Picture saved = raster::loadPicture(path);
        if (saved.isNull())
            return;
        if (setBackground_ && !setBackground_(saved.image(), path))
            return;
        scanned_ = ScannedPicture{path, saved.image()};
        accept();
    } catch (const std::exception&) {
        // The window stays open and the background as it was.
    }
}

void frmScan::Cancel()
{
    picExitTip_->hide();
    QDialog::reject();
}

void frmScan::ExitClick()
{
    picExitTip_->show();
    picExitTip_->raise();
}

void frmScan::reject() { ExitClick(); }

void frmScan::closeEvent(QCloseEvent* event)
{
    event->ignore();
    ExitClick();
}
