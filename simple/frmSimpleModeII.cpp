#include "simple/frmSimpleModeII.h"

#include "core/CommonFolders.h"
#include "core/Launcher.h"
#include "core/Options.h"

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
