// Toolbar: the row along the top with the options, help-videos and Exit buttons and the frame commands.
#include "editor/frmMain.h"

#include "editor/frmMainUi.h"

#include "canvas/CanvasTavx.h"
#include "core/Artwork.h"
#include "core/Options.h"
#include "platform/widgets/FilmStrip.h"

#include <QPushButton>

using movalo::editor::place;

void frmMain::buildToolbar()
{
    ui_->Toolbar1 = new QWidget(this);
    place(ui_->Toolbar1, "Toolbar1");
    ui_->Toolbar1->lower();
    auto button = [this](const char* name) {
        auto* b = new QPushButton(ui_->Toolbar1);
        place(b, name);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    ui_->keyAdd = button("keyAdd");
    ui_->keyDelete = button("keyDelete");
    ui_->cmdTOS = button("cmdTOS");
    ui_->cmdTOS->hide();
    ui_->cmdLancher = button("cmdLancher");
    ui_->cmdLancher->setText(QStringLiteral("?"));
    ui_->cmdLancher->hide();
    ui_->cmdExit = button("cmdExit");
    ui_->cmdExit->setIcon(movalo::ArtworkPicture(QStringLiteral("Launcher/close.png")));
    ui_->cmdExit->setIconSize(ui_->cmdExit->size() - QSize(12, 12));
}

void frmMain::connectToolbar()
{
    using movalo::editor::guarded;
    connect(ui_->cmdTOS, &QPushButton::clicked, this, guarded([this] { ShowOptionsDialog(); }));
    connect(ui_->cmdExit, &QPushButton::clicked, this, guarded([this] { cmdExit_Click(); }));
    connect(ui_->keyAdd, &QPushButton::clicked, this, guarded([this] {
        // Adding a frame stores the one on the canvas first.
        if (!busyCover_ && storeFrame(ui_->FilmStrip1->SelectedImage()))
            AddFrames();
    }));
    connect(ui_->keyDelete, &QPushButton::clicked, this, guarded([this] {
        if (!busyCover_)
            RemoveFrames();
    }));
}

void frmMain::applyToolbarOptions()
{
    const movalo::AppOptions& o = movalo::Options;
    ui_->keyAdd->setVisible(o.ShowAddFrame);
    ui_->keyDelete->setVisible(o.ShowRemoveFrame);
    ui_->cmdTOS->setVisible(o.ShowOptions);
    ui_->cmdExit->setVisible(o.ShowExit);
}

void frmMain::cmdExit_Click()
{
    if (!busyCover_)
        ExitApp();
}
