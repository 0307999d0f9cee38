// Progress: the busy cover over the editor and the progress bar of long work.
#include "editor/frmMain.h"

#include "editor/EditorGeometry.h"
#include "editor/frmMainUi.h"

#include "canvas/CanvasTavx.h"
#include "controls/BarColor.h"
#include "core/Artwork.h"
#include "platform/widgets/FilmStrip.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

using movalo::editor::place;

namespace {
// OLE colours hold red in the lowest byte and blue in the highest: 0xFFC0FF is red 255, green 192,
// blue 255.
constexpr raster::OleColour kBarBack = 0xFFC0FF;
constexpr raster::OleColour kBarFill = 0x800080;
constexpr raster::OleColour kBarText = 0x000000;
constexpr double kBarMax = 100;
} // namespace

// Ties the cover to a block, so an early return or an exception also takes it down. Scopes do not
// nest: busyCover_ is a flag, not a count, and the end of an inner scope would free the editor
// while the outer one still works.
frmMain::ProgressScope::ProgressScope(frmMain& editor, const QString& caption) : editor_(editor)
{
    editor_.StartProgress(caption);
}

frmMain::ProgressScope::~ProgressScope()
{
    editor_.EndProgress();
}

void frmMain::buildProgress()
{
    ui_->pnlCover = new QFrame(this);
    place(ui_->pnlCover, "pnlCover");
    ui_->pnlCover->setStyleSheet(QStringLiteral("QFrame#pnlCover { background: white; }"));
    ui_->pnlCover->setFocusPolicy(Qt::StrongFocus);
    ui_->imgGhost = new QLabel(ui_->pnlCover);
    place(ui_->imgGhost, "imgGhost");
    ui_->imgGhost->setPixmap(movalo::ArtworkPicture(QStringLiteral("Editor/ghost.png")));
    // The label takes the picture's size in place of the table's; only the position from the table
    // remains.
    ui_->imgGhost->adjustSize();
    ui_->pnlCover->hide();

    ui_->barProgress = new tavpim::BarColor(this);
    ui_->barProgress->initialise();
    place(ui_->barProgress, "barProgress");
    tavpim::BarColor& bar = *ui_->barProgress;
    bar.setBackColor(kBarBack);
    bar.setFillColor(kBarFill);
    bar.setForeColor(kBarText);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(12);
    f.setBold(true);
    bar.setFont(f);
    bar.setMin(0);
    bar.setMax(kBarMax);
    bar.hide();
}

// busyCover_ is what the toolbar, the keys and busyBlocks ask before they act; the cover itself
// hides only the part from the canvas down.
void frmMain::setBusyCover(bool on)
{
    busyCover_ = on;
    // The frame row stays in view but takes no clicks while the frames are being worked on.
    for (QWidget* w : {static_cast<QWidget*>(ui_->FilmStrip1), static_cast<QWidget*>(ui_->cmdfirstFrame),
                       static_cast<QWidget*>(ui_->cmdPreviousFrame), static_cast<QWidget*>(ui_->cmdNextFrame),
                       static_cast<QWidget*>(ui_->cmdLastFrame)})
        w->setEnabled(!on);
    if (on) {
        const int top = ui_->picCanvas->y();
        ui_->pnlCover->setGeometry(0, top, width(), height() - top);
        ui_->imgGhost->hide();
        ui_->pnlCover->show();
        ui_->pnlCover->raise();
        ui_->pnlCover->setFocus();
    } else {
        // Shown inside a cover that is about to hide, this only prepares the ghost for the next
        // time the cover appears.
        ui_->imgGhost->show();
        ui_->pnlCover->hide();
    }
}

void frmMain::StartProgress(const QString& caption)
{
    setBusyCover(true);
    tavpim::BarColor& bar = *ui_->barProgress;
    // The bar draws its text as it is: an ampersand needs no doubling.
    bar.setCaption(movalo::editor::progressText(caption, 0));
    bar.move(width() / 2 - bar.width() / 2, height() / 2 - bar.height() / 2);
    bar.setValue(0);
    bar.show();
    bar.raise();
    // Paints the cover and the bar before the long work holds up the event loop. Clicks and keys
    // are delivered here too, which is why the busy flag is set first.
    QCoreApplication::processEvents();
}

void frmMain::UpdateProgress(float current, float total, const QString& caption)
{
    // Without a usable percentage the bar keeps its last state.
    const std::optional<int> p = movalo::editor::progressPercent(current, total);
    if (!p)
        return;
    ui_->barProgress->setValue(*p);
    ui_->barProgress->setCaption(movalo::editor::progressText(caption, *p));
    QCoreApplication::processEvents();
}

void frmMain::EndProgress()
{
    // The bar goes before the cover, so it is never left standing over a free editor.
    ui_->barProgress->lower();
    ui_->barProgress->hide();
    setBusyCover(false);
}
