#include "simple/SimpleDocumentCommands.h"

#include "core/AppState.h"
#include "core/CommonFolders.h"
#include "core/FileNames.h"
#include "core/LanguageTexts.h"
#include "core/Options.h"
#include "document/InputLimits.h"
#include "document/OpenPreviewDialog.h"
#include "help/ConfirmDialogs.h"
#include "platform/activex/MessageService.h"
#include "platform/widgets/FileDialogSize.h"
#include "simple/SimpleFolder.h"
#include "simple/SimpleGifExport.h"
#include "simple/frmSimpleOpen.h"
#include "simple/frmSimpleSave.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace movalo::simple {

namespace {
const QString kFileDlg = QStringLiteral("FileDlg");
const QString kGifEnding = QStringLiteral(".gif");

// The system-style dialogs of simple mode: documents and GIFs to open (with their preview), GIFs to save.
document::FileDialogResult systemSaveDialog(QWidget* owner)
{
    QFileDialog dialog(owner);
    dialog.setDirectory(movalo::GetSaveFolder());
    dialog.setWindowTitle(movalo::LangText(kFileDlg, QStringLiteral("SaveTitle"), QStringLiteral("Save Animation")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QStringLiteral("Animated Gifs (*.gif)")});
    dialog.setDefaultSuffix(QStringLiteral("gif"));
    // The save asks itself, in the same words on every road.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // An animation with a name of its own is offered under it, in its folder.
    const QFileInfo own(movalo::State.OpenAnimation);
    if (!movalo::State.OpenAnimation.isEmpty() && own.dir().exists())
        dialog.setDirectory(own.absolutePath());
    dialog.selectFile((movalo::State.OpenAnimation.isEmpty() ? QStringLiteral("Untitled") : own.completeBaseName())
                      + kGifEnding);
    const QString path = widgets::askShowingEveryColumn(dialog);
    return path.isEmpty() ? document::FileDialogResult::cancelled() : document::FileDialogResult::confirmed(path);
}

document::FileDialogResult systemOpenDialog(QWidget* owner)
{
    document::OpenPreviewDialog::Setup setup;
    setup.title = movalo::LangText(kFileDlg, QStringLiteral("OpenTitle"), QStringLiteral("Open Animation"));
    setup.folder = movalo::GetSaveFolder();
    // It starts on the kinds together, so that the child's own GIFs show beside the documents.
    setup.nameFilters = {
        movalo::LangText(kFileDlg, QStringLiteral("OpenAll"), QStringLiteral("All Animations"))
            + QStringLiteral(" (*.mvla *.MVLA *.gif *.GIF)"),
        movalo::LangText(kFileDlg, QStringLiteral("OpenMvla"), QStringLiteral("Movalo Files")) + QStringLiteral(" (*.mvla *.MVLA)"),
        movalo::LangText(kFileDlg, QStringLiteral("OpenGif"), QStringLiteral("Animated GIF Files"))
            + QStringLiteral(" (*.gif *.GIF)")};
    setup.thumbnailFolder = WorkingFolder();
    setup.preview = document::OpenPreviewDialog::Preview::Animations;
    return document::OpenPreviewDialog::Run(setup, owner);
}

// The file's name, then why: a limit it goes past, or the damage found.
void openFailed(const QString& path, const QString& why)
{
    activex::messageBox(words::failureText(document::openErrorText(), path, why),
                        activex::vbOKOnly | activex::vbCritical, QStringLiteral("Error"));
}
} // namespace

SimpleDialogs defaultSimpleDialogs()
{
    SimpleDialogs d;
    // The simple editor offers no switch from its own dialogs.
    d.openFile = [](QWidget* owner, bool systemStyle) {
        return systemStyle ? systemOpenDialog(owner) : frmSimpleOpen::Ask(owner, false);
    };
    d.saveFile = [](QWidget* owner, bool systemStyle) {
        return systemStyle ? systemSaveDialog(owner) : frmSimpleSave::Ask(owner, false, {kGifEnding});
    };
    d.savedNotice = [](QWidget* owner) {
        frmDone notice(owner);
        notice.exec();
    };
    return d;
}

SimpleDialogs& simpleDialogs()
{
    static SimpleDialogs dialogs = defaultSimpleDialogs();
    return dialogs;
}

std::optional<SimpleAnimation> OpenSimpleAnimation(QWidget* owner, const SimpleDialogs& dialogs,
                                                   const std::function<bool()>& goAhead, QSize canvas)
{
    const bool systemStyle = movalo::Options.WindowsStyleDialogs;
    const document::FileDialogResult chosen =
        dialogs.openFile ? dialogs.openFile(owner, systemStyle) : document::FileDialogResult::cancelled();
    if (!chosen.isConfirmed() || !QFileInfo(chosen.path).isFile())
        return std::nullopt;
    QApplication::processEvents();
    const QString work = WorkingFolder();
    SimpleOpenResult opened = OpenSimpleFile(chosen.path, work, canvas);
    if (opened.kind == SimpleOpenResult::Kind::NotAnimation)
        return std::nullopt;
    if (opened.kind == SimpleOpenResult::Kind::Failed) {
        openFailed(chosen.path, opened.error);
        return std::nullopt;
    }
    if (goAhead && !goAhead())
        return std::nullopt;
    movalo::State.OpenAnimation = chosen.path;
    if (!work.isEmpty())
        movalo::DeleteTempFiles(work);
    // Opened, though not whole: a notice, not an error.
    if (!opened.notice.isEmpty())
        activex::messageBox(QFileInfo(chosen.path).fileName() + u'\n' + opened.notice,
                            activex::vbOKOnly | activex::vbInformation, QString());
    return std::move(opened.animation);
}

SimpleSaveResult SaveSimpleAnimation(QWidget* owner, const SimpleDialogs& dialogs, const std::vector<QImage>& frames,
                                     QSize canvas)
{
    const bool systemStyle = movalo::Options.WindowsStyleDialogs;
    const document::FileDialogResult chosen =
        dialogs.saveFile ? dialogs.saveFile(owner, systemStyle) : document::FileDialogResult::cancelled();
    if (!chosen.isConfirmed())
        return SimpleSaveResult::Cancelled;
    const QString target = SimpleGifPath(chosen.path);
    if (target.isEmpty()) {
        document::sayTypeAName(movalo::LangText(kFileDlg, QStringLiteral("SaveTitle"), QStringLiteral("Save Animation")));
        return SimpleSaveResult::Cancelled;
    }
    // The large-button dialog asked about the GIF itself; the system-style one asks nothing.
    if (!chosen.replaceAsked && !document::confirmReplacing({target}))
        return SimpleSaveResult::Cancelled;
    // A file that was not there to be asked about is never replaced by this save.
    const win::Placing placing = QFileInfo::exists(target) ? win::Placing::Replace : win::Placing::NewOnly;
    QApplication::processEvents();
    if (!ExportSimpleGif(target, frames, canvas, movalo::State.CurrentFrameSpeed, movalo::Options.LoopCount,
                         WorkingFolder(), placing))
        return SimpleSaveResult::Failed;
    movalo::State.OpenAnimation = target;
    movalo::State.OwnCopies.clear();
    // Both dialogs end with the same notice.
    if (dialogs.savedNotice)
        dialogs.savedNotice(owner);
    return SimpleSaveResult::Saved;
}

} // namespace movalo::simple
