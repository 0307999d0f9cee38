#include "help/frmWWW.h"

#include "core/Launcher.h"

namespace {
constexpr QSize kDesignSize{800, 600};
}

frmWWW::frmWWW(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmWWW"));
    setWindowTitle(QStringLiteral("Movalo Homepage"));
    resize(kDesignSize);
}

void frmWWW::ExitApp()
{
    close();
}

void frmWWW::closeEvent(QCloseEvent* e)
{
    movalo::launcher::SetWindowStateNormal();
    QWidget::closeEvent(e);
}
