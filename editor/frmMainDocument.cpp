// Document: the changed flag, New, Open and Save, the background, and the openers of the start-up file.
#include "editor/frmMain.h"

#include "editor/frmMainUi.h"

#include "canvas/CanvasTavx.h"
#include "canvas/DocumentLimits.h"
#include "canvas/FrameComposition.h"
#include "core/AppState.h"
#include "core/CommonFolders.h"
#include "core/FileNames.h"
#include "core/LanguageTexts.h"
#include "core/Options.h"
#include "core/StartDecision.h"
#include "document/DocumentFile.h"
#include "document/InputLimits.h"
#include "document/OpenPreviewDialog.h"
#include "document/frmNew.h"
#include "editor/EditorContent.h"
#include "help/ConfirmDialogs.h"
#include "simple/frmSimpleOpen.h"
#include "simple/frmSimpleSave.h"
#include "platform/activex/MessageService.h"
#include "platform/raster/Blit.h"
#include "platform/raster/BmpFile.h"
#include "platform/raster/Picture.h"
#include "platform/widgets/FileDialogSize.h"
#include "platform/widgets/FilmStrip.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace {
const QString kFileDlg = QStringLiteral("FileDlg");
constexpr int kNewDocumentFrames = 4;
const QString kCopyNotSavedText =
    QStringLiteral("Your animation is saved, but this copy of it could not be written: %1");

QString fileText(const QString& key, const QString& english) { return movalo::LangText(kFileDlg, key, english); }

void showError(const QString& message, const QString& detail, const QString& path = QString())
{
    QString text = message;
    if (!path.isEmpty())
        text += QStringLiteral("\n") + QFileInfo(path).fileName();
    if (!detail.isEmpty())
        text += QStringLiteral("\n") + detail;
    activex::messageBox(text, activex::vbOKOnly | activex::vbCritical, QStringLiteral("Error"));
}

// The save folder; the home folder while the save folder does not exist (the file dialogs would otherwise open
// wherever a dialog was last, such as the program's clip art).
QString startFolder()
{
    const QString save = movalo::GetSaveFolder();
    return QFileInfo(save).isDir() ? save : QDir::homePath();
}

// The system-style save dialog; its three file types are the save choices.
document::FileDialogResult windowsStyleSaveDialog(QWidget* owner)
{
    QFileDialog dialog(owner);
    dialog.setDirectory(startFolder());
    dialog.setWindowTitle(fileText(QStringLiteral("SaveTitle"), QStringLiteral("Save Animation")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString mvla = QStringLiteral(" (*.mvla)");
    dialog.setNameFilters({fileText(QStringLiteral("SaveGif"), QStringLiteral("Movalo File and GIF Copy")) + mvla,
                           fileText(QStringLiteral("SaveGifHtml"), QStringLiteral("Movalo File and GIF Copy in HTML"))
                               + mvla,
                           fileText(QStringLiteral("SaveOnly"), QStringLiteral("Movalo File Only")) + mvla});
    dialog.setDefaultSuffix(QStringLiteral("mvla"));
    // The save asks about every file it writes, all in one question, once the choice of copies is known.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // An animation with a name of its own is offered under it, in its folder.
    const QFileInfo own(movalo::State.OpenAnimation);
    if (!movalo::State.OpenAnimation.isEmpty() && own.dir().exists())
        dialog.setDirectory(own.absolutePath());
    dialog.selectFile((movalo::State.OpenAnimation.isEmpty() ? QStringLiteral("Untitled") : own.completeBaseName())
                      + document::kDocumentEnding);
    // Escape and the window manager's close reject the dialog: a cancel.
    const QString path = widgets::askShowingEveryColumn(dialog);
    if (path.isEmpty())
        return document::FileDialogResult::cancelled();
    document::FileDialogResult result = document::FileDialogResult::confirmed(path);
    result.saveChoice = static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
    return result;
}

// The system-style open dialog previews what the user selects: a document's thumbnail, a GIF, an AVI's first picture.
document::FileDialogResult previewOpenDialog(QWidget* owner)
{
    document::OpenPreviewDialog::Setup setup;
    setup.title = fileText(QStringLiteral("OpenTitle"), QStringLiteral("Open Animation"));
    setup.folder = startFolder();
    setup.nameFilters = {
        fileText(QStringLiteral("OpenMvla"), QStringLiteral("Movalo Files")) + QStringLiteral(" (*.mvla)"),
        fileText(QStringLiteral("OpenGif"), QStringLiteral("Animated GIF Files")) + QStringLiteral(" (*.gif)"),
        fileText(QStringLiteral("OpenAvi"), QStringLiteral("Video For Window Files")) + QStringLiteral(" (*.avi)")};
    setup.thumbnailFolder = movalo::GetTempFolder();
    return document::OpenPreviewDialog::Run(setup, owner);
}

document::FileDialogResult askForFile(const std::function<document::FileDialogResult(QWidget*, bool)>& dialog,
                                      QWidget* owner)
{
    return document::chooseFileInStyle(movalo::Options.WindowsStyleDialogs, [&](bool systemStyle) {
        return dialog ? dialog(owner, systemStyle) : document::FileDialogResult::cancelled();
    });
}

// The sound in use before a command that may yet be cancelled or fail.
struct SoundKept {
    QString path = movalo::State.SoundPath;
    bool has = movalo::State.HasSound;
    void restore() const
    {
        movalo::State.SoundPath = path;
        movalo::State.HasSound = has;
    }
};
} // namespace

void frmMain::addDocumentDialogs(Dialogs& d)
{
    d.openFile = [](QWidget* owner, bool systemStyle) {
        return systemStyle ? previewOpenDialog(owner) : frmSimpleOpen::Ask(owner, true);
    };
    d.saveFile = [](QWidget* owner, bool systemStyle) {
        // The simple dialog's save writes the GIF copy beside the document. It asks before replacing any file the
        // save writes: the document and its copies.
        QStringList endings{document::kDocumentEnding};
        for (const QString& copy : copyPaths(QStringLiteral("x") + document::kDocumentEnding, kLargeButtonSaveChoice))
            endings << u'.' + QFileInfo(copy).suffix();
        return systemStyle ? windowsStyleSaveDialog(owner) : frmSimpleSave::Ask(owner, true, endings);
    };
    d.newSize = [](QWidget* owner) { return frmNew::ChooseSize(owner); };
    d.makeBackground = [](frmMain& editor, QSize size) { return movalo::editor::ShowBackgroundMaker(editor, size); };
    d.savedNotice = [](QWidget* owner) {
        frmDone notice(owner);
        notice.exec();
    };
}

frmMain::SaveResult frmMain::SaveAnimation()
{
    widgets::FilmStrip& strip = *ui_->FilmStrip1;
    if (!storeFrame(strip.SelectedImage()))
        return SaveResult::Failed;
    const document::FileDialogResult chosen = askForFile(dialogs_.saveFile, this);
    if (!chosen.isConfirmed())
        return SaveResult::Cancelled;
    const QString target = movalo::WithEnding(chosen.path, document::kDocumentEnding);
    if (target.isEmpty()) {
        document::sayTypeAName(fileText(QStringLiteral("SaveTitle"), QStringLiteral("Save Animation")));
        return SaveResult::Cancelled;
    }
    // The large-button dialog asked already, and stays open on No; the system's dialog asks nothing itself.
    if (!chosen.replaceAsked && !document::confirmReplacing(savedFiles(target, chosen.saveChoice)))
        return SaveResult::Cancelled;
    const QString openedFrom = movalo::State.OpenAnimation;

    const tavx::CanvasTavx& c = *ui_->picCanvas;
    document::SaveRequest request;
    request.workingFolder = c.TempPath();
    request.frameCount = strip.ImageCount();
    request.pictureSize = QSize(c.PictureWidth(), c.PictureHeight().toInt());
    for (int i = 0; i < request.frameCount; ++i)
        request.stripPictures << strip.picture(i);
    request.background = c.Transparent() ? QImage() : background_;
    request.record.Transparent = c.Transparent();
    request.record.FrameSpeed = movalo::State.CurrentFrameSpeed;
    request.record.LoopCount = movalo::Options.LoopCount;
    request.soundPath = movalo::State.SoundPath;
    // What the save will write, before anything is: refused when the disk cannot take the document, asked about
    // when it is long work. Each GIF or video copy composes every frame at the picture's size once more.
    const document::SaveEstimate cost = document::estimateSave(request);
    if (const QString refusal = document::saveSpaceRefusal(cost.documentBytes, QFileInfo(target).absolutePath());
        !refusal.isEmpty()) {
        document::showSaveError(refusal);
        return SaveResult::Failed;
    }
    qint64 packed = cost.packedBytes;
    for (const QString& copy : copyPaths(target, chosen.saveChoice))
        if (!copy.endsWith(QStringLiteral(".html")))
            packed += qint64(request.frameCount) * tavx::frameFileBytes(request.pictureSize.width(),
                                                                        request.pictureSize.height());
    if ((packed > document::kLongSavePackedBytes || cost.documentBytes > document::kLongSaveDocumentBytes)
        && activex::messageBox(document::longSaveText(cost.documentBytes), activex::vbYesNo | activex::vbQuestion,
                               QStringLiteral("Movalo"))
               != activex::vbYes)
        return SaveResult::Cancelled;
    // A name that was not there to be asked about is never replaced by this save: a file that appears meanwhile stays.
    request.placing = QFileInfo::exists(target) ? win::Placing::Replace : win::Placing::NewOnly;
    const QString caption = fileText(QStringLiteral("Saving"), QStringLiteral("Saving"));
    document::SaveResult result;
    {
        ProgressScope progress(*this, caption);
        request.progress = [this, &caption](double done) {
            UpdateProgress(static_cast<float>(done), 1.0f, caption);
        };
        result = document::WriteDocumentZip(target, request);
    }
    // A message after a written archive is about the thumbnail only: the document itself is safe.
    if (!result.message.isEmpty())
        showError(result.message, result.detail, target);
    if (!result.saved)
        return SaveResult::Failed;
    QStringList copies;
    const QStringList notWritten = writeCopies(target, chosen.saveChoice, &copies);
    // Copies an earlier save of this same file wrote stay its own, also one that this save could not rewrite.
    if (movalo::State.OwnCopiesOf != target)
        movalo::State.OwnCopies.clear();
    movalo::State.OpenAnimation = target;
    movalo::State.OwnCopiesOf = target;
    for (const QString& copy : copies)
        if (!movalo::State.OwnCopies.contains(copy))
            movalo::State.OwnCopies << copy;
    setDirtyDoc(false);
    offerToRemoveStaleCopies(staleCopies(target, chosen.saveChoice, openedFrom));
    if (!notWritten.isEmpty()) {
        // The document is safe; "All saved!" would hide that a copy is missing or out of date.
        activex::messageBox(movalo::Message(QStringLiteral("CopyNotSaved"), kCopyNotSavedText)
                                .arg(notWritten.join(QStringLiteral(", "))),
                            activex::vbOKOnly | activex::vbExclamation, QStringLiteral("Error"));
    } else if (dialogs_.savedNotice) {
        dialogs_.savedNotice(this);
    }
    return SaveResult::Saved;
}

bool frmMain::NewAnimation()
{
    const std::optional<QSize> size = dialogs_.newSize ? dialogs_.newSize(this) : std::nullopt;
    // Asked once the size is chosen, and with the sound still in place, so that a save keeps it.
    if (!size || (unsavedChanges_ && !askToSaveChanges()))
        return false;
    const SoundKept kept;
    movalo::State.SoundPath.clear();
    // The background maker makes the new picture, sets the background and clears the old frames.
    if (!dialogs_.makeBackground || !dialogs_.makeBackground(*this, *size)) {
        kept.restore();
        return false;
    }
    widgets::FilmStrip& strip = *ui_->FilmStrip1;
    strip.setSelectedImage(0);
    strip.setFirstImageShown(0);
    strip.setImageCount(kNewDocumentFrames);
    RefreshFilmStrip();
    ui_->picCanvas->UndoClear();
    setDirtyDoc(false);
    movalo::State.HasSound = false;
    movalo::State.OpenAnimation.clear();
    return true;
}

bool frmMain::OpenAnimation()
{
    const document::FileDialogResult chosen = askForFile(dialogs_.openFile, this);
    if (!chosen.isConfirmed())
        return false;
    const movalo::StartupFileKind kind = movalo::KindOfStartupFile(chosen.path);
    // The save question comes before a file that can replace the document takes anything of it.
    const bool replaces = kind != movalo::StartupFileKind::None && QFileInfo(chosen.path).isFile();
    if (replaces && unsavedChanges_ && !askToSaveChanges())
        return false;
    const SoundKept kept;
    movalo::State.SoundPath.clear();
    bool opened = false;
    switch (kind) {
    case movalo::StartupFileKind::Document:
        opened = OpenDocument(chosen.path);
        break;
    case movalo::StartupFileKind::Gif:
        opened = importFrames(chosen.path, ImportRoad::OpenGif);
        break;
    case movalo::StartupFileKind::Avi:
        opened = importFrames(chosen.path, ImportRoad::OpenAvi);
        break;
    case movalo::StartupFileKind::None:
        showError(document::openErrorText(), QString(), chosen.path);
        break;
    }
    if (!opened) {
        kept.restore();
        return false;
    }
    if (kind != movalo::StartupFileKind::Document) {
        // An imported animation brings no sound; the old one went with the working files.
        movalo::State.HasSound = false;
        ui_->picCanvas->UndoClear();
    }
    return true;
}

bool frmMain::OpenDocument(const QString& path)
{
    tavx::CanvasTavx& c = *ui_->picCanvas;
    widgets::FilmStrip& strip = *ui_->FilmStrip1;
    document::DocInfo current;
    current.Transparent = c.Transparent();
    current.FrameCount = strip.ImageCount();
    current.FrameSpeed = movalo::State.CurrentFrameSpeed;
    current.LoopCount = movalo::Options.LoopCount;
    // The reader checks the file before it replaces anything in the working folder.
    document::OpenChecks checks;
    checks.undoLevels = c.UndoLevels();
    const document::OpenResult r = document::OpenDocumentZip(path, c.TempPath(), current, checks);
    if (!r.opened) {
        showError(r.message.isEmpty() ? document::openErrorText() : r.message, r.detail, path);
        return false;
    }
    movalo::State.OpenAnimation = path;
    movalo::State.SoundPath = r.soundPath;
    movalo::State.HasSound = !r.soundPath.isEmpty();
    movalo::State.CurrentFrameSpeed = r.record.FrameSpeed;
    c.setTransparent(r.record.Transparent);
    if (r.pictureSize.isValid())
        c.NewPicture(r.pictureSize.width(), r.pictureSize.height());
    strip.setSelectedImage(0);
    strip.setImageCount(r.frameCount);
    strip.setFirstImageShown(0);
    SetBackground(raster::Picture(r.background), false);
    if (r.background.isNull())
        c.setTransparent(r.record.Transparent);
    c.UndoClear();
    setDirtyDoc(true);
    // What was just read is on disk as it stands.
    unsavedChanges_ = false;
    return true;
}

void frmMain::SetBackground(const raster::Picture& given, bool newDoc)
{
    // A background larger than any picture may be (a page scanned finely) is kept at the largest size of its shape
    // that fits: the canvas stretches it over the picture all the same, and the saved document opens again.
    const raster::Picture picture = tavx::fittedPicture(given);
    raster::Surface& thumb = ui_->picThumb;
    thumb.clear();
    if (!picture.isNull()) {
        const QRect r = tavx::thumbnailFit(picture.width(), picture.height(), thumb.width(), thumb.height());
        raster::stretchPicture(thumb, r.x(), r.y(), r.width(), r.height(), picture.toSurface());
    }
    tavx::CanvasTavx& c = *ui_->picCanvas;
    c.setBackgroundPicture(picture);
    background_ = picture.image();
    if (newDoc)
        movalo::KillTempFiles();
    // The working folder holds the background as the document saves it.
    const QString file = QDir(c.TempPath()).filePath(document::kBackgroundName);
    if (picture.isNull())
        QFile::remove(file);
    else
        raster::saveBmp(picture.toSurface(), file);
    RefreshFilmStrip();
}
