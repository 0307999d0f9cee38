// What the document-changed flag switches: the cover over the frame row and the commands that need a change.
#include "editor/frmMain.h"

#include "editor/frmMainUi.h"

#include "core/OptionsDevices.h"
#include "platform/activex/Units.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace {
// The cover reaches this far past the frame row's buttons, in twips.
constexpr double kCoverMargin = 40;

bool printerInstalled()
{
    const auto& printers = movalo::optionsDevices().printers;
    if (!printers)
        return false;
    const std::optional<QStringList> names = printers();
    return names && !names->isEmpty();
}
} // namespace

void frmMain::setDirtyDoc(bool changed)
{
    dirtyDoc_ = changed;
    unsavedChanges_ = changed;
    if (!ui_ || !ui_->Toolbar1)
        return;
    placeDocumentCover();
    ui_->mnuFSFX->setEnabled(changed);
    for (const char* key : {"keySave", "keyAdd", "keyDelete", "keyUndo", "keyPlay", "keyTween", "keySound"})
        TBarBEnabled(QString::fromLatin1(key), changed);
    TBarBEnabled(QStringLiteral("keyPrint"), changed && printerInstalled());
}

void frmMain::placeDocumentCover()
{
    // The busy cover owns the panel while it is up; the frame row's cover comes back with the next change.
    if (busyCover_ || !ui_ || !ui_->pnlCover)
        return;
    QFrame& cover = *ui_->pnlCover;
    if (dirtyDoc_) {
        cover.hide();
        return;
    }
    // An unchanged document: the frame row lies under the cover until something is drawn.
    using activex::pixelsToTwips;
    const QWidget& first = *ui_->cmdfirstFrame;
    const double left = pixelsToTwips(first.x());
    movalo::editor::setTwipsGeometry(&cover, left, pixelsToTwips(first.y()), pixelsToTwips(width()) - left + kCoverMargin,
                                     pixelsToTwips(first.height()) + kCoverMargin);
    ui_->imgGhost->show();
    cover.show();
    cover.raise();
}
