#include "editor/frmMain.h"

#include "core/AppState.h"
#include "core/CommonFolders.h"
#include "core/IWBstuff.h"
#include "core/Launcher.h"
#include "core/Options.h"
#include "core/StartDecision.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QCameraDevice>
#include <QMediaDevices>

#include <algorithm>

namespace {
const QString kTitle = QStringLiteral("Movalo");
constexpr QSize kDesignSize{885, 783};
} // namespace

frmMain::frmMain(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kTitle);
    resize(kDesignSize);
}

frmMain::~frmMain()
{
    if (loaded_)
        unload();
}

void frmMain::showEvent(QShowEvent* e)
{
    if (!loaded_) {
        loaded_ = true;
        load();
    }
    QWidget::showEvent(e);
}

void frmMain::load()
{
    movalo::State.EditorLoaded = true;
    movalo::launcher::KillTime();
    ApplyOptions();
    openStartupFile();
}

void frmMain::ApplyOptions()
{
    movalo::launcher::DecryptLanguage(QString());
    const auto cameras = QMediaDevices::videoInputs();
    movalo::State.NoCamera = std::none_of(cameras.begin(), cameras.end(), [](const auto& c) {
        return c.description() == movalo::Options.WebcamDriver;
    });
    LoadLanguages();
    movalo::launcher::LoadLanguage();
    if (!movalo::State.DialogCancelled) {
        movalo::State.IWBStringOn = movalo::Options.IWBEnabled;
        movalo::ApplyIWBString(this);
    }
    movalo::State.DialogCancelled = false;
}

void frmMain::LoadLanguages()
{
    setWindowTitle(kTitle);
}

void frmMain::openStartupFile()
{
    if (!strStartupFile.isEmpty() && QFileInfo(strStartupFile).isFile()) {
        switch (movalo::KindOfStartupFile(strStartupFile)) {
        case movalo::StartupFileKind::Document:
            OpenDocument(strStartupFile);
            break;
        case movalo::StartupFileKind::Gif:
            loadGIF_Transparent(strStartupFile);
            break;
        case movalo::StartupFileKind::Avi:
            ImportAvi(strStartupFile);
            break;
        case movalo::StartupFileKind::None:
            break;
        }
    }
    strStartupFile.clear();
}

// The document and import readers arrive with the document subsystem; until then the window only
// names the file it was given.
void frmMain::OpenDocument(const QString& path)
{
    setWindowFilePath(path);
}

void frmMain::loadGIF_Transparent(const QString& path)
{
    setWindowFilePath(path);
}

void frmMain::ImportAvi(const QString& path)
{
    setWindowFilePath(path);
}

void frmMain::closeEvent(QCloseEvent* e)
{
    // What the confirmed exit does: clear the working files and bring the launcher back.
    movalo::KillTempFiles();
    movalo::launcher::SetWindowStateNormal();
    QWidget::closeEvent(e);
}

void frmMain::unload()
{
    movalo::State.EditorLoaded = false;
    movalo::SaveOptions();
}
