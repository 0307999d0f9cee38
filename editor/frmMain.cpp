// Life cycle: building the concerns, load, the settings, resize, the start-up file and the close questions.
#include "editor/frmMain.h"

#include "editor/EditorServices.h"
#include "editor/frmMainUi.h"
#include "platform/media/SoundPlayer.h"

#include "canvas/CanvasTavx.h"
#include "controls/cTavxPicker.h"
#include "core/AppState.h"
#include "core/CommonFolders.h"
#include "core/IWBstuff.h"
#include "core/Launcher.h"
#include "core/Options.h"
#include "core/StartDecision.h"
#include "core/frmOptions.h"
#include "help/ConfirmDialogs.h"
#include "platform/capture/CaptureDevice.h"
#include "platform/printing/Printers.h"
#include "platform/widgets/ButtonRing.h"
#include "platform/widgets/FilmStrip.h"
#include "platform/activex/Units.h"
#include "platform/win/Folders.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSessionManager>

#include <exception>

namespace {
const QString kTitle = QStringLiteral("Movalo");
// The design client size in twips.
constexpr int kDesignWidth = 13275;
constexpr int kDesignHeight = 11745;
constexpr int kNewPictureSide = 480;
constexpr int kNewDocumentFrames = 4;
const QString kVideosFolder = QStringLiteral("/Help/Videos/");

bool windows98ForTesting = false;

// One load step: whatever fails in it, the next step still runs.
template <class Step>
void isolated(Step step)
{
    try {
        step();
    } catch (const std::exception& e) {
        qWarning("Editor load step failed: %s", e.what());
    } catch (...) {
        qWarning("Editor load step failed");
    }
}

bool askWith(QDialog& d)
{
    d.exec();
    return !movalo::State.DialogCancelled;
}
} // namespace

frmMain::Dialogs frmMain::defaultDialogs()
{
    Dialogs d;
    d.exitQuestion = &askQuestion<frmExit>;
    d.saveQuestion = &askSaveChanges;
    d.removeFrameQuestion = [](QWidget* owner, const QImage& frame) {
        frmRemoveFrame dialog(owner);
        dialog.setFramePicture(frame);
        return askWith(dialog);
    };
    addDocumentDialogs(d);
    addPictureDialogs(d);
    d.chooseSound = [](QWidget* owner, bool hasSound) { return frmInsertSound::Choose(owner, hasSound); };
    return d;
}

frmMain::frmMain(QWidget* parent, Dialogs dialogs)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), ui_(std::make_unique<frmMainUi>()),
      dialogs_(std::move(dialogs))
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kTitle);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(12);
    f.setBold(true);
    setFont(f);
    resize(activex::twipsToPixels(kDesignWidth), activex::twipsToPixels(kDesignHeight));

    buildLayout();
    buildToolbar();
    buildToolBox();
    buildFilmStrip();
    buildCanvas();
    buildCapturePanel();
    buildProgress();
    buildPrinting();

    connectLayout();
    connectToolbar();
    connectToolBox();
    connectFilmStrip();
    connectCanvas();
    raiseLayers();

    connect(qApp, &QGuiApplication::commitDataRequest, this, &frmMain::sessionEnding);
    movalo::editor::setLoadedEditor(this);
    movalo::State.OpenAnimation.clear(); // a new window holds a new animation until it opens or saves one
}

frmMain::~frmMain()
{
    if (loaded_)
        unload();
    if (movalo::editor::LoadedEditor() == this)
        movalo::editor::setLoadedEditor(nullptr);
}

tavx::CanvasTavx* frmMain::canvas() const { return ui_->picCanvas; }
widgets::FilmStrip* frmMain::filmStrip() const { return ui_->FilmStrip1; }

bool frmMain::IsWindows98() { return windows98ForTesting; }
void frmMain::setWindows98ForTesting(bool on) { windows98ForTesting = on; }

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
    isolated([] { movalo::State.EditorLoaded = true; });
    isolated([] {
        QApplication::restoreOverrideCursor();
        movalo::launcher::KillTime();
    });
    isolated([this] { StopAllTimers(); });
    isolated([this] { setMeUp(); });
    isolated([this] { ApplyOptions(); });
    isolated([this] { ui_->picCanvas->setTransparent(false); });
    isolated([this] {
        ui_->FilmStrip1->setSelectedImage(0);
        ui_->FilmStrip1->setImageCount(kNewDocumentFrames);
    });
    isolated([this] { setDirtyDoc(false); });
    isolated([this] { openStartupFile(); });
    isolated([this] {
        const QDir videos(win::programFolder() + kVideosFolder);
        ui_->cmdLancher->setVisible(!videos.entryList(QDir::Files).isEmpty());
    });
}

void frmMain::setMeUp()
{
    LoadLanguages();
    SetupIWB();
    tavx::CanvasTavx& c = *ui_->picCanvas;
    c.setTempPath(movalo::GetTempFolder());
    c.UndoClear();
    c.setColour(ui_->cTavxPick->SelectedColour());
    c.setSelectedTool(tavx::Tavx_Thick_Pen);
    c.NewPicture(kNewPictureSide, kNewPictureSide);
}

void frmMain::ApplyOptions()
{
    movalo::launcher::DecryptLanguage(QString());
    movalo::State.NoCamera = FindCameraDriver(movalo::Options.WebcamDriver) < 0;
    LoadLanguages();
    movalo::launcher::LoadLanguage();
    if (movalo::State.DialogCancelled) {
        movalo::State.DialogCancelled = false;
        return;
    }
    applyToolbarOptions();
    movalo::State.IWBStringOn = movalo::Options.IWBEnabled;
    movalo::ApplyIWBString(this);
    ReSizeMe(); // the frame row makes room for the cord, or takes it back
    movalo::printing::selectPrinter(movalo::Options.SelectedPrinter);
    ui_->picCanvas->setTempPath(movalo::GetTempFolder());
}

void frmMain::StopAllTimers()
{
    if (ui_->cmdDoneRing)
        ui_->cmdDoneRing->ring().stop();
}

void frmMain::ShowOptionsDialog()
{
    const std::int32_t speed = movalo::State.CurrentFrameSpeed;
    frmOptions dialog(this);
    dialog.exec();
    ApplyOptions();
    // The speed chosen there is the document's too.
    if (movalo::State.CurrentFrameSpeed != speed)
        setDirtyDoc(true);
}

void frmMain::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Settings and layout can resize the window again: the nested resize is left to this one, and a size
    // already laid out is not laid out again, so the nesting ends.
    if (inResize_ || size() == laidOutFor_)
        return;
    inResize_ = true;
    movalo::editor::guarded([this] {
        if (loaded_)
            ApplyOptions();
        ReSizeMe();
    })();
    laidOutFor_ = size();
    inResize_ = false;
}

void frmMain::openStartupFile()
{
    const QString path = strStartupFile;
    strStartupFile.clear();
    if (path.isEmpty())
        return;
    // Started with a file and no launcher: frames left by an earlier run must not join the document.
    if (!movalo::launcher::Window())
        movalo::KillTempFiles();
    if (!QFileInfo(path).isFile())
        return;
    switch (movalo::KindOfStartupFile(path)) {
    case movalo::StartupFileKind::Document:
        OpenDocument(path);
        break;
    case movalo::StartupFileKind::Gif:
        loadGIF_Transparent(path);
        break;
    case movalo::StartupFileKind::Avi:
        LoadAviWithImageControl(path);
        break;
    case movalo::StartupFileKind::None:
        break;
    }
}

void frmMain::ExitApp()
{
    close();
}

bool frmMain::askToClose()
{
    if (!dialogs_.exitQuestion || !dialogs_.exitQuestion(this))
        return false;
    // Only a written document lets the working files go.
    if (unsavedChanges_ && !askToSaveChanges())
        return false;
    movalo::KillTempFiles();
    return true;
}

bool frmMain::askToSaveChanges()
{
    switch (dialogs_.saveQuestion ? dialogs_.saveQuestion(this) : SaveAnswer::Discard) {
    case SaveAnswer::Cancel:
        return false;
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Save:
        break;
    }
    return SaveAnimation() == SaveResult::Saved;
}

void frmMain::sessionEnding()
{
    // The desktop session ends: nothing is asked and the working files stay; the settings are still saved.
    sessionEnding_ = true;
    movalo::SaveOptions();
}

void frmMain::closeEvent(QCloseEvent* e)
{
    if (!sessionEnding_) {
        bool close = false;
        try {
            close = askToClose();
        } catch (...) {
            close = false;
        }
        if (!close) {
            e->ignore();
            return;
        }
    }
    e->accept();
    if (loaded_) {
        unload();
        loaded_ = false;
    }
}

void frmMain::unload()
{
    movalo::State.EditorLoaded = false;
    // A window closed in capture mode leaves the next one free to enter it.
    ui_->VideoDevice->disconnectDevice();
    movalo::State.InCaptureMode = false;
    movalo::SaveOptions();
}
