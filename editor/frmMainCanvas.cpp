// Canvas: the drawing canvas, the in-between control and the capture area, and what the canvas reports.
#include "editor/frmMain.h"

#include "editor/frmMainUi.h"

#include "canvas/CanvasTavx.h"
#include "canvas/InBlitween.h"
#include "platform/widgets/FilmStrip.h"

#include <QLabel>

using movalo::editor::place;

namespace {
constexpr int kUndoLevels = 21;
} // namespace

void frmMain::buildCanvas()
{
    ui_->picCanvas = new tavx::CanvasTavx(this);
    place(ui_->picCanvas, "picCanvas");
    ui_->picCanvas->initialise();
    ui_->picCanvas->setRightMenu(true);
    ui_->picCanvas->setUndoLevels(kUndoLevels);

    ui_->InBlitween1 = new tavx::InBlitween(this);
    ui_->InBlitween1->setObjectName(QStringLiteral("InBlitween1"));
    ui_->InBlitween1->hide();

    // The webcam's layout: its panel and label are centred by the resize rules; the webcam mode fills them.
    ui_->picCaptureContainer = new QWidget(this);
    place(ui_->picCaptureContainer, "picCaptureContainer");
    ui_->pnlCanpture = new QWidget(ui_->picCaptureContainer);
    place(ui_->pnlCanpture, "pnlCanpture");
    ui_->lblCaptureInfo = new QLabel(ui_->picCaptureContainer);
    place(ui_->lblCaptureInfo, "lblCaptureInfo");
    ui_->picCaptureContainer->hide();
}

void frmMain::connectCanvas()
{
    connect(ui_->picCanvas, &tavx::CanvasTavx::PictureUpdated, this,
            movalo::editor::guarded([this] { picCanvas_PictureUpdated(); }));
}

void frmMain::picCanvas_PictureUpdated()
{
    // The selected thumbnail follows the canvas, and any change of the canvas is a change of the document.
    const int selected = ui_->FilmStrip1->SelectedImage();
    if (selected >= 0)
        ui_->FilmStrip1->setPicture(selected, ui_->picCanvas->ThumbPicture().image());
    setDirtyDoc(true);
}
