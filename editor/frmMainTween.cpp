// In-betweening: the wizard and the developer dialog on the editor's frames and in-between control.
#include "editor/frmMain.h"

#include "editor/frmMainUi.h"

#include "canvas/CanvasTavx.h"
#include "canvas/InBlitween.h"
#include "core/LanguageTexts.h"
#include "platform/activex/MessageService.h"
#include "platform/widgets/FilmStrip.h"
#include "tools/frmInblitweezard.h"
#include "tools/frmTweenJobbie.h"

void frmMain::ShowInbetweenWizard()
{
    tavx::CanvasTavx& c = *ui_->picCanvas;
    frmInblitweezard::Host host;
    host.frameCount = ui_->FilmStrip1->ImageCount();
    host.folder = c.TempPath();
    host.pictureWidth = c.PictureWidth();
    host.pictureHeight = c.PictureHeight().toInt();
    host.background = c.BackgroundPicture();
    host.thumbSize = QSize(widgets::FilmStrip::kThumbWidth, widgets::FilmStrip::kThumbHeight);
    host.transition = [this](short s, short e, const tavx::SelectionRect& a, const tavx::SelectionRect& b, int w,
                             int h, const QString& folder, QString* error) {
        const bool ok = ui_->InBlitween1->FrameTransition(s, e, a, b, w, h, folder);
        if (!ok && error)
            *error = ui_->InBlitween1->lastError();
        return ok;
    };
    host.startProgress = [this](const QString& caption) { StartProgress(caption); };
    host.afterFailure = [this] { inbetweenStopped(); };
    host.report = [](QWidget*, const QString& text) {
        activex::messageBox(text, activex::vbOKOnly | activex::vbExclamation, QStringLiteral("Movalo"));
    };
    // A success ends in the control's ProgressComplete, which redraws the strip and reloads the canvas.
    frmInblitweezard::ShowFor(this, std::move(host));
}

void frmMain::inbetweenStopped()
{
    // No ProgressComplete comes after a run that stopped: what it would do happens here.
    inbetweenFirstStage_ = -1;
    EndProgress();
    for (int i = 0; i < ui_->FilmStrip1->ImageCount(); ++i)
        RefreshThumbnail(i);
    loadFrame(ui_->FilmStrip1->SelectedImage());
    // Frames the run wrote before it stopped stay written.
    setDirtyDoc(true);
}

void frmMain::ShowTweenJobbie()
{
    tavx::CanvasTavx& c = *ui_->picCanvas;
    const int count = ui_->FilmStrip1->ImageCount();
    frmTweenJobbie dialog(
        count,
        [this](short s, short e, const tavx::SelectionRect& a, const tavx::SelectionRect& b) {
            // The run ends in a reload of the canvas: what it shows is stored first, so no drawing is lost.
            if (!storeFrame(ui_->FilmStrip1->SelectedImage()))
                return;
            tavx::CanvasTavx& canvas = *ui_->picCanvas;
            // The document's own picture size: any other would stretch every frame of the run.
            if (ui_->InBlitween1->FrameTransition(s, e, a, b, canvas.PictureWidth(), canvas.PictureHeight().toInt(),
                                                  canvas.TempPath()))
                return;
            inbetweenStopped();
            activex::messageBox(frmInblitweezard::FailureText() + QStringLiteral("\n\n") + ui_->InBlitween1->lastError(),
                                activex::vbOKOnly | activex::vbExclamation, QStringLiteral("Movalo"));
        },
        this);
    dialog.fillBoxes(c.GetSelectionRect(), 0, count - 1);
    dialog.exec();
}
