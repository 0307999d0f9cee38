#include "document/frmFexAvi.h"

#include "core/Launcher.h"

namespace {
constexpr QSize kDesignSize{800, 600};
}

frmFexAvi::frmFexAvi(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmFexAvi"));
    setWindowTitle(QStringLiteral("Movalo Frame Extractor - Videos"));
    resize(kDesignSize);
}

void frmFexAvi::ExitApp()
{
    close();
}

void frmFexAvi::closeEvent(QCloseEvent* e)
{
    movalo::launcher::SetWindowStateNormal();
    QWidget::closeEvent(e);
}
