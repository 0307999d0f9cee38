#include "help/frmVideos.h"

#include "core/AppState.h"
#include "core/Launcher.h"
#include "platform/win/Folders.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
const QString kUserGuidePage = QStringLiteral("/Help/Userguide/Loader.html");
constexpr QSize kDesignSize{849, 627};
} // namespace

frmVideos::frmVideos(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmVideos"));
    setWindowTitle(QStringLiteral("Movalo Videos"));
    resize(kDesignSize);
    HTML1_ = new QTextBrowser(this);
    HTML1_->setObjectName(QStringLiteral("HTML1"));
    HTML1_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(HTML1_);
}

void frmVideos::LaunchUserGuide()
{
    HTML1_->setSource(QUrl::fromLocalFile(win::programFolder() + kUserGuidePage));
}

void frmVideos::ShowWebView()
{
    HTML1_->show();
}

void frmVideos::closeEvent(QCloseEvent* e)
{
    if (!movalo::State.VideosFromEditor)
        movalo::launcher::SetWindowStateNormal();
    QWidget::closeEvent(e);
}
