// The launcher's commands: its buttons, menus, keys, the small programs and the help windows.
#include "launcher/frmWelcome.h"

#include "core/AppState.h"
#include "core/LanguageTexts.h"
#include "document/frmFexAvi.h"
#include "document/frmFexGif.h"
#include "editor/frmMain.h"
#include "help/frmAbout.h"
#include "help/frmMessage.h"
#include "help/frmVideos.h"
#include "help/frmWWW.h"
#include "launcher/SmallPrograms.h"
#include "platform/raster/OleColour.h"
#include "platform/widgets/AniGifView.h"
#include "platform/widgets/ModalShow.h"
#include "platform/widgets/PictureButton.h"
#include "platform/win/Folders.h"
#include "simple/frmSimpleModeII.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

namespace {
// An OLE colour holds blue in the high byte and red in the low one. These two values read the same
// both ways; another colour must be given in that order.
constexpr raster::OleColour kHoverColour = 0xFFC0FF; // light pink
constexpr raster::OleColour kRestColour = 0xFFFFFF;
const QString kVideosFolder = QStringLiteral("/Help/Videos/");
} // namespace

// Each call of a factory makes a new window without a parent, so the command that calls it also
// settles how the window is shown and when it is deleted. The commands read factories_ at the
// moment of the click, so setWindowFactories still works after construction.
frmWelcome::WindowFactories frmWelcome::defaultFactories()
{
    WindowFactories f;
    f.simpleEditor = [] { return new frmSimpleModeII; };
    f.mainEditor = [] { return new frmMain; };
    f.fexGif = [] { return new frmFexGif; };
    f.fexAvi = [] { return new frmFexAvi; };
    f.www = [] { return new frmWWW; };
    f.about = [] { return new frmAbout; };
    f.message = [] { return new frmMessage; };
    f.videos = [] { return new frmVideos; };
    return f;
}

void frmWelcome::connectCommands()
{
    for (widgets::PictureButton* b : {cmdSimple_, cmdAdvanced_, cmdFextract_, cmdHelp_}) {
        b->setBackColour(kRestColour);
        // The button is also the context object, so the connection ends with it and the captured
        // pointer cannot outlive it.
        connect(b, &widgets::PictureButton::mouseEntered, b, [b] { b->setBackColour(kHoverColour); });
        connect(b, &widgets::PictureButton::mouseLeft, b, [b] { b->setBackColour(kRestColour); });
    }
    connect(cmdSimple_, &QAbstractButton::clicked, this, &frmWelcome::cmdSimple_Click);
    connect(cmdAdvanced_, &QAbstractButton::clicked, this, &frmWelcome::cmdAdvanced_Click);
    connect(cmdFextract_, &QAbstractButton::clicked, this, &frmWelcome::cmdFextract_Click);
    connect(cmdHelp_, &QAbstractButton::clicked, this, &frmWelcome::cmdHelp_Click);
    connect(cmdMin_, &QAbstractButton::clicked, this, &frmWelcome::cmdMin_Click);
    connect(cmdExit_, &QAbstractButton::clicked, this, &QWidget::close);

    connect(mnuFAnimations_, &QAction::triggered, this, [this] { showFrameExtractor(factories_.fexGif); });
    connect(mnuFVideos_, &QAction::triggered, this, [this] { showFrameExtractor(factories_.fexAvi); });
    connect(mnuVideos_, &QAction::triggered, this, &frmWelcome::LoadVideos);
    connect(mnuUGuide_, &QAction::triggered, this, &frmWelcome::LoadHelpFile);
    connect(mnuUMvlaExp_, &QAction::triggered, this, [this] { startSmallProgram(movalo::kWizardProgramName); });
    connect(mnuULoopet_, &QAction::triggered, this, [this] { startSmallProgram(movalo::kViewerProgramName); });
    connect(mnuHURL_, &QAction::triggered, this, &frmWelcome::mnuHURL_Click);
    connect(mnuHAbout_, &QAction::triggered, this, &frmWelcome::mnuHAbout_Click);
}

void frmWelcome::cmdSimple_Click()
{
    picLogo_->pause();
    minimise();
    widgets::showModal(factories_.simpleEditor());
    // The rest colour is set by hand, because a window that minimises under the pointer may get no
    // leave event and would come back with the button still pink. The other big buttons do the
    // same.
    cmdSimple_->setBackColour(kRestColour);
}

void frmWelcome::cmdAdvanced_Click()
{
    picLogo_->pause();
    minimise();
    // Modeless and not a Qt child: minimising or closing the launcher leaves the editor alone. There is one
    // main editor: a second click shows the open one, whose working files a second editor would overwrite.
    if (!mainEditor_) {
        // The pointer is a QPointer: once the closed editor has been deleted it reads as null, and
        // the next click makes a new one. If the factory returns null, nothing is shown.
        mainEditor_ = factories_.mainEditor();
        if (mainEditor_)
            mainEditor_->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (mainEditor_) {
        mainEditor_->show();
        mainEditor_->raise();
        mainEditor_->activateWindow();
    }
    cmdAdvanced_->setBackColour(kRestColour);
}

void frmWelcome::cmdFextract_Click()
{
    picLogo_->pause();
    // The button lies inside picBox2, so its lower left corner is first mapped to the launcher and
    // then to the screen. The button stands at (306, 6) in a panel at (122, 42) and is 178 high,
    // which puts the menu at (428, 226) in the window. popup() returns at once, so the colour is
    // reset while the menu is still open.
    mnuFFex_->popup(mapToGlobal(cmdFextract_->mapTo(this, QPoint(0, cmdFextract_->height()))));
    cmdFextract_->setBackColour(kRestColour);
}

void frmWelcome::cmdHelp_Click()
{
    picLogo_->pause();
    mnuHHelp_->popup(mapToGlobal(cmdHelp_->mapTo(this, QPoint(0, cmdHelp_->height()))));
    cmdHelp_->setBackColour(kRestColour);
}

void frmWelcome::cmdMin_Click()
{
    picLogo_->pause();
    minimise();
}

// Takes the factory and not a finished window, so that the launcher is minimised before the
// extractor is even made.
void frmWelcome::showFrameExtractor(const std::function<QWidget*()>& factory)
{
    minimise();
    widgets::showModal(factory());
}

void frmWelcome::startSmallProgram(const QString& name)
{
    minimise();
    // The launcher stays usable while it waits, so the user may close it meanwhile.
    const QPointer<frmWelcome> self(this);
    // Zero seconds means no deadline: the wait lasts until the program ends or fails. The function
    // is static and uses no member, so it can finish even if the launcher is deleted during the
    // wait.
    ShellandWait(movalo::SmallProgramPath(name), 0);
    if (self)
        restore();
}

void frmWelcome::mnuHURL_Click()
{
    // Without a status object the launcher counts as offline. The answer is also stored in the
    // shared State, where it stays after this click.
    movalo::State.IsOnline = internet_ && internet_->IsOnline();
    if (movalo::State.IsOnline) {
        minimise();
        widgets::showModal(factories_.www());
        restore();
        return;
    }
    QMessageBox box(QMessageBox::Warning, kBuiltInTitle,
                    movalo::Message(QStringLiteral("InternetConnection"),
                                    QStringLiteral("This requires an internet connection.")),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("msgInternetConnection"));
    box.exec();
}

void frmWelcome::mnuHAbout_Click()
{
    widgets::showModal(factories_.about());
}

// Any file directly in the folder counts, hidden and system files included, but subfolders do not.
// A missing folder gives an empty list and so false. Both LoadVideos and LoadHelpFile do nothing
// in that case.
bool frmWelcome::helpVideosPresent() const
{
    const QDir folder(win::programFolder() + kVideosFolder);
    return !folder.entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

// Finds or makes the single help window but does not show it, so that the caller can choose its
// content first. The flag is set again even when the window is already open. The result is null if
// the factory gives none.
frmVideos* frmWelcome::openVideos()
{
    movalo::State.VideosFromEditor = false;
    minimise();
    if (!videos_) {
        videos_ = factories_.videos();
        if (videos_)
            videos_->setAttribute(Qt::WA_DeleteOnClose);
    }
    return videos_;
}

void frmWelcome::LoadVideos()
{
    if (!helpVideosPresent())
        return;
    if (frmVideos* v = openVideos())
        v->show();
}

void frmWelcome::LoadHelpFile()
{
    if (!helpVideosPresent())
        return;
    if (frmVideos* v = openVideos()) {
        // The guide is chosen before show(), so a new window appears with it already requested.
        v->LaunchUserGuide();
        v->ShowWebView();
        v->show();
    }
}

// Modifiers must match exactly: Ctrl+F1 goes on to the base class. Since this acts on release, Alt
// must still be down when F4 comes up for the window to close here.
void frmWelcome::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier)
        LoadVideos();
    else if (e->key() == Qt::Key_F4 && e->modifiers() == Qt::AltModifier)
        close();
    else
        QWidget::keyReleaseEvent(e);
}

bool frmWelcome::ShellandWait(const QString& command, int seconds, const QStringList& arguments)
{
    // The process object outlives a timed-out wait, so the program keeps running; it goes when it ends.
    auto* process = new QProcess;
    // The program writes straight to this process's own output, so no pipe can fill up and block
    // it, and nothing here has to read. With the null device as input, a read ends at once.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QEventLoop loop;
    QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // Tied to the process and not to the local loop, so it still works after this function has
    // returned.
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);

    process->start(command, arguments);
    // A program that ends very quickly may already have finished here. Its quit() would have come
    // before exec() and been lost, and the loop would then wait forever, hence the check of the
    // state. A program that failed to start never emits finished, so the object is deleted by
    // hand.
    if (!process->waitForStarted(-1) || process->state() == QProcess::NotRunning) {
        delete process;
        return false;
    }
    // The clock starts only once the program runs. With 5 seconds and a program that takes 8, the
    // loop ends at 5 and the process object is deleted at 8.
    if (seconds > 0)
        deadline.start(std::chrono::seconds(seconds));
    loop.exec();
    return false;
}
