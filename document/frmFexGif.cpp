#include "document/frmFexGif.h"

#include "core/Launcher.h"

namespace {
constexpr QSize kDesignSize{800, 600};
}

frmFexGif::frmFexGif(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmFexGif"));
    setWindowTitle(QStringLiteral("Movalo Frame Extractor - Animations"));
    resize(kDesignSize);
}

void frmFexGif::ExitApp()
{
    close();
}

void frmFexGif::closeEvent(QCloseEvent* e)
{
    movalo::launcher::SetWindowStateNormal();
    QWidget::closeEvent(e);
}
