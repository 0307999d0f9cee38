// Preview and printing: the preview window, the print layout dialog, the pages, and the Print button's rest.
#include "editor/frmMain.h"

#include "editor/frmMainUi.h"

#include "canvas/CanvasTavx.h"
#include "core/AppState.h"
#include "core/LanguageTexts.h"
#include "core/Options.h"
#include "document/FrameLayers.h"
#include "document/PrintLayouts.h"
#include "document/frmPreview.h"
#include "document/frmPrint.h"
#include "platform/activex/MessageService.h"
#include "platform/printing/Printers.h"
#include "platform/widgets/FilmStrip.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <optional>

namespace {
// One tick of the Print button's rest counts as a minute of the setting.
constexpr int kPrintRestTickMs = 61440;
constexpr int kHideForAWhile = 2;
constexpr int kHideAlways = 3;
const QString kDocumentName = QStringLiteral("Movalo");
} // namespace

void frmMain::buildPrinting()
{
    ui_->tmrPrintEnact = new QTimer(this);
    ui_->tmrPrintEnact->setObjectName(QStringLiteral("tmrPrintEnact"));
    ui_->tmrPrintEnact->setInterval(kPrintRestTickMs);
    connect(ui_->tmrPrintEnact, &QTimer::timeout, this, movalo::editor::guarded([this] { tmrPrintEnact_Timer(); }));
}

void frmMain::PreviewAnimation()
{
    PreviewDocument document;
    document.picture = QSize(ui_->picCanvas->PictureWidth(), ui_->picCanvas->PictureHeight().toInt());
    if (!background_.isNull())
        document.background = raster::Surface::fromImage(background_);
    document.frameCount = ui_->FilmStrip1->ImageCount();
    document.folder = ui_->picCanvas->TempPath();
    const std::int32_t speed = movalo::State.CurrentFrameSpeed;
    frmPreview preview(this, std::move(document));
    preview.exec();
    // The speed set while playing is the one a save keeps.
    if (movalo::State.CurrentFrameSpeed != speed)
        setDirtyDoc(true);
}

void frmMain::PrintAnimation()
{
    widgets::FilmStrip& strip = *ui_->FilmStrip1;
    // White from the frame row down, whatever the cover last lay over (a busy cover starts at the canvas).
    QFrame& cover = *ui_->pnlCover;
    int top = ui_->cmdfirstFrame->y();
    for (const QWidget* w : {static_cast<const QWidget*>(ui_->FilmStrip1), static_cast<const QWidget*>(ui_->cmdLastFrame),
                             static_cast<const QWidget*>(ui_->cmdPreviousFrame), static_cast<const QWidget*>(ui_->cmdNextFrame)})
        top = std::min(top, w->y());
    cover.setGeometry(0, top, width(), height() - top);
    // Plain white: the faint frame row an unchanged document shows on the cover is no part of printing.
    const bool ghostShown = !ui_->imgGhost->isHidden();
    ui_->imgGhost->hide();
    cover.show();
    cover.raise();
    {
        QList<QImage> pictures;
        for (int i = 0; i < strip.ImageCount(); ++i)
            pictures << strip.picture(i);
        frmPrint dialog(this);
        dialog.DrawPagePreviews(pictures, QSize(ui_->picCanvas->PictureWidth(), ui_->picCanvas->PictureHeight().toInt()));
        dialog.exec();
    }
    cover.hide();
    ui_->imgGhost->setVisible(ghostShown);
    if (movalo::State.DialogCancelled)
        return;
    if (movalo::Options.PrinterMode == kHideForAWhile) {
        TBarBVis(QStringLiteral("keyPrint"), false);
        ArrangeToolButtons();
        if (!ui_->tmrPrintEnact->isActive())
            ui_->tmrPrintEnact->start();
    }
    printPages(movalo::State.ChosenPrintLayout);
}

void frmMain::printPages(int layout)
{
    if (layout < document::kRealSize || layout > document::kAllFrames)
        return;
    // The job runs to its end under the busy pointer; a failure is told once the pointer is back.
    const std::optional<QString> failure = [&]() -> std::optional<QString> {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        struct PointerBack {
            ~PointerBack() { QApplication::restoreOverrideCursor(); }
        } pointerBack;
        movalo::printing::PrintJob job = movalo::printing::openCurrentPrinter(kDocumentName);
        // Without a printer the command runs through silently.
        if (job.status == movalo::printing::PrintJob::Status::NoPrinter)
            return std::nullopt;
        if (!job.sink)
            return job.error;
        const tavx::CanvasTavx& c = *ui_->picCanvas;
        const QSize picture(c.PictureWidth(), c.PictureHeight().toInt());
        const auto placed =
            document::placeFrames(layout, picture, job.sink->pageSize(), ui_->FilmStrip1->ImageCount());
        if (placed.empty()) {
            job.sink->abort();
            return std::nullopt;
        }
        // The background as the document keeps it; a document without one prints on white.
        const raster::Surface background =
            background_.isNull() ? raster::Surface() : raster::Surface::fromImage(background_);
        const QString folder = c.TempPath();
        const bool printed = document::printFrames(*job.sink, placed, [&](int i) {
            return document::composeFramePicture(folder, i, picture, background);
        });
        if (printed)
            return std::nullopt;
        return job.sink->errorString();
    }();
    if (failure)
        activex::messageBox(
            movalo::Message(QStringLiteral("PrintFailed"), QStringLiteral("The animation could not be printed.")) +
                QStringLiteral("\n") + *failure,
            activex::vbOKOnly | activex::vbCritical, QStringLiteral("Movalo"));
}

void frmMain::tmrPrintEnact_Timer()
{
    ++printRestTicks_;
    if (printRestTicks_ < movalo::Options.PrinterTimeOut)
        return;
    printRestTicks_ = 0;
    ui_->tmrPrintEnact->stop();
    // A teacher who chose to hide the button meanwhile keeps it hidden.
    if (movalo::Options.PrinterMode != kHideAlways) {
        TBarBVis(QStringLiteral("keyPrint"), true);
        ArrangeToolButtons();
    }
}
