#include "simple/frmSimpleModeII.h"

#include "core/CommonFolders.h"
#include "core/Launcher.h"
#include "core/Options.h"

#include <QKeyEvent>

namespace {
constexpr QSize kDesignSize{800, 600};
}

frmSimpleModeII::frmSimpleModeII(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmSimpleModeII"));
    setWindowTitle(QStringLiteral("Movalo Simple Mode"));
    resize(kDesignSize);
}

frmSimpleModeII::~frmSimpleModeII()
{
    if (loaded_)
        movalo::SaveOptions();
}

void frmSimpleModeII::showEvent(QShowEvent* e)
{
    if (!loaded_) {
        loaded_ = true;
        movalo::KillTempFiles();
        movalo::launcher::KillTime();
    }
    QWidget::showEvent(e);
}

void frmSimpleModeII::closeEvent(QCloseEvent* e)
{
    // What the confirmed exit does: clear the working files and bring the launcher back.
    movalo::KillTempFiles();
    movalo::launcher::SetWindowStateNormal();
    QWidget::closeEvent(e);
}

void frmSimpleModeII::keyReleaseEvent(QKeyEvent* e)
{
    // Ctrl+Shift+D: the settings dump, shown on development machines only.
    if (e->key() == Qt::Key_D && e->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))
        movalo::ShowOptionsDump(movalo::Options);
    else
        QWidget::keyReleaseEvent(e);
}
