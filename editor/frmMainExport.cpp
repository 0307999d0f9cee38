// Imports and exports: animated GIFs and videos opened as frames, and the copies written beside a saved document.
#include "editor/frmMain.h"

#include "editor/frmMainUi.h"

#include "canvas/CanvasTavx.h"
#include "canvas/FilePaths.h"
#include "core/AppState.h"
#include "core/CommonFolders.h"
#include "core/FileNames.h"
#include "core/HtmlPage.h"
#include "core/LanguageTexts.h"
#include "core/Options.h"
#include "document/AnimationExport.h"
#include "document/AnimationImport.h"
#include "document/InputLimits.h"
#include "platform/activex/MessageService.h"
#include "platform/raster/Picture.h"
#include "platform/widgets/FilmStrip.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kFileDlg = QStringLiteral("FileDlg");
const QString kGifCaption = QStringLiteral("Loading & Converting");
const QString kAviCaption = QStringLiteral("Loading & converting");

// These are compared with the saveChoice a save passes in. The simple choice and the GIF choice
// both add a GIF alone, and only the third adds a page to it. Another value adds neither.
constexpr int kChoiceSimple = frmMain::kLargeButtonSaveChoice;
constexpr int kChoiceGif = 1;
constexpr int kChoiceGifAndPage = 2;

// Shows the message of any import result, including one that succeeded with something to say. A
// notice appears in its own words; anything else goes through failureText, which gets the path and
// the detail as well.
void showImportFailure(const document::ImportResult& r, const QString& path)
{
    if (r.notice) {
        activex::messageBox(r.message, activex::vbOKOnly | activex::vbInformation, QString());
        return;
    }
    activex::messageBox(words::failureText(r.message, path, r.detail), activex::vbOKOnly | activex::vbCritical,
                        QStringLiteral("Error"));
}

} // namespace

// Returns true only when the frames were taken over. The road decides what happens around the
// import: the two Open roads clear out the former document's working files, and the start-up road
// leaves the canvas size and the changed flag alone.
bool frmMain::importFrames(const QString& path, ImportRoad road)
{
    // A blank path, a missing file or a folder ends here without a message, before anything of the
    // open document is touched.
    if (path.trimmed().isEmpty() || !QFileInfo(path).isFile())
        return false;
    const QString folder = ui_->picCanvas->TempPath();
    const bool isGif = road == ImportRoad::Gif || road == ImportRoad::OpenGif;
    const QString caption = isGif ? kGifCaption : kAviCaption;
    const bool fromOpen = road == ImportRoad::OpenGif || road == ImportRoad::OpenAvi;

    document::ImportSteps steps;
    // Set when the importer calls beforeWriting. An import refused before that has opened no
    // progress display, so there is none to end.
    bool started = false;
    steps.beforeWriting = [&] {
        StartProgress(caption);
        started = true;
    };
    steps.progress = [&](int done, int total) {
        UpdateProgress(static_cast<float>(done), static_cast<float>(total), caption);
    };
    steps.undoLevels = ui_->picCanvas->UndoLevels();
    document::ImportResult r;
    if (isGif)
        r = document::ImportGif(path, folder, steps);
    else
        r = document::ImportAvi(path, folder, road == ImportRoad::OpenAvi, steps);
    // The display is ended before any message box below can open over it.
    if (started)
        EndProgress();
    // When the failed import already altered working files, the strip and the canvas are read
    // again from disk first, so the message appears over what is really there.
    if (!r.imported) {
        // A refused or failed import leaves the open document as it was, or says that it could not.
        if (r.documentChanged)
            RefreshFilmStrip();
        showImportFailure(r, path);
        return false;
    }
    // Only a complete import lets the rest of the open document go: its other working files, then the background
    // thumbnail.
    if (fromOpen) {
        // The names to keep: a foreground and a mask for each imported frame. An import of 2
        // frames lists four names, for the indexes 0 and 1.
        QStringList frames;
        for (int i = 0; i < r.frameCount; ++i)
            frames << tavx::frameForegroundName(i) << tavx::frameMaskName(i);
        movalo::DeleteTempFiles(folder, frames);
    }
    // RefreshThumbnail starts each picture from this surface, so it has to be emptied before the
    // strip is redrawn below.
    if (isGif)
        ui_->picThumb.clear();

    tavx::CanvasTavx& c = *ui_->picCanvas;
    widgets::FilmStrip& strip = *ui_->FilmStrip1;
    if (road == ImportRoad::StartupAvi) {
        // The start-up video keeps the canvas's size and the strip's place.
        strip.setImageCount(r.frameCount);
    } else {
        // Index 0 is selected before the count changes, so the selection does not point past the
        // end when the new animation is shorter than the old one.
        strip.setSelectedImage(0);
        strip.setImageCount(r.frameCount);
        if (r.pictureSize.isValid()) {
            c.NewPicture(r.pictureSize.width(), r.pictureSize.height());
            // A new picture comes with the checkerboard; a document that is not transparent shows what a save
            // lays under its frames: its background picture, or white.
            if (!c.Transparent()) {
                if (background_.isNull())
                    c.setTransparent(false);
                else
                    c.setBackgroundPicture(raster::Picture(background_));
            }
        }
        strip.setFirstImageShown(0);
    }
    // Runs after the count, the canvas size and the background are settled, because it draws one
    // thumbnail per strip image over that background and then loads the selected frame.
    RefreshFilmStrip();
    // An import can succeed and still carry a message. It is shown once the new frames are
    // visible, and the result stays true.
    if (!r.message.isEmpty())
        showImportFailure(r, path);
    if (road != ImportRoad::StartupAvi)
        setDirtyDoc(true);
    // A save under the opened GIF's name replaces it unasked; a video is no file the editor saves.
    if (isGif)
        movalo::State.OpenAnimation = path;
    else if (road == ImportRoad::OpenAvi)
        movalo::State.OpenAnimation.clear();
    return r.imported;
}

// The result says whether the import was attempted, not whether it worked: false means the file is
// missing or the question about unsaved changes was not passed. importFrames reports its own
// failures.
bool frmMain::loadGIF_Transparent(const QString& path)
{
    // The file is checked first, so nobody is asked to save for the sake of a file that is not
    // there.
    if (!QFileInfo(path).isFile() || (unsavedChanges_ && !askToSaveChanges()))
        return false;
    importFrames(path, ImportRoad::Gif);
    return true;
}

// Asks nothing about unsaved changes, unlike the GIF road above, although a successful import
// deletes the open document's other working files. Any such question has to come before this call.
void frmMain::LoadAviWithReader(const QString& path)
{
    importFrames(path, ImportRoad::OpenAvi);
}

// Takes the start-up road, which leaves the changed flag and State.OpenAnimation as they were.
void frmMain::LoadAviWithImageControl(const QString& path)
{
    importFrames(path, ImportRoad::StartupAvi);
}

// Describes the document for the exporters by working folder, count, size and background. No frame
// pixels are in it, so a drawing that is still only on the canvas must be stored before a copy is
// written from this.
document::FrameSource frmMain::frameSource() const
{
    const tavx::CanvasTavx& c = *ui_->picCanvas;
    document::FrameSource s;
    s.workingFolder = c.TempPath();
    s.frameCount = ui_->FilmStrip1->ImageCount();
    s.pictureSize = QSize(c.PictureWidth(), c.PictureHeight().toInt());
    s.transparent = c.Transparent();
    s.background = background_;
    return s;
}

// The order matters to writeCopies, which needs the GIF done before the page. The video depends on
// the sound path alone, not on the choice. With a sound set and choice 2, a document with the base
// name "cat" gives cat.avi, cat.gif, cat.html.
QStringList frmMain::copyPaths(const QString& documentPath, int saveChoice)
{
    const QString base = movalo::StripExtension(documentPath);
    if (base.isEmpty())
        return {};
    QStringList paths;
    if (!movalo::State.SoundPath.isEmpty())
        paths << base + QStringLiteral(".avi");
    if (saveChoice == kChoiceSimple || saveChoice == kChoiceGif || saveChoice == kChoiceGifAndPage)
        paths << base + QStringLiteral(".gif");
    if (saveChoice == kChoiceGifAndPage)
        paths << base + QStringLiteral(".html");
    return paths;
}

// The document itself comes first, then its copies. A page is replaced by the list HtmlPageFiles
// gives for its GIF's name, the same name WriteHtmlPage receives when the page is written.
QStringList frmMain::savedFiles(const QString& documentPath, int saveChoice)
{
    QStringList paths{documentPath};
    for (const QString& copy : copyPaths(documentPath, saveChoice))
        paths << (copy.endsWith(QStringLiteral(".html"))
                      ? movalo::HtmlPageFiles(movalo::StripExtension(copy) + QStringLiteral(".gif"))
                      : QStringList{copy});
    return paths;
}

// Finds copies on disk that this save does not renew. Without a sound and with choice 1 only
// cat.gif is written: an existing cat.avi is stale, while cat.html is passed over because its GIF
// is new.
QStringList frmMain::staleCopies(const QString& documentPath, int saveChoice, const QString& openedFrom)
{
    const QString base = movalo::StripExtension(documentPath);
    if (base.isEmpty())
        return {};
    const QStringList written = copyPaths(documentPath, saveChoice);
    const QString gif = base + QStringLiteral(".gif");
    QStringList stale;
    for (const char* ending : {".avi", ".gif", ".html"}) {
        const QString path = base + QLatin1String(ending);
        // A page whose GIF was written shows the new pictures.
        if (written.contains(path) || (path.endsWith(QStringLiteral(".html")) && written.contains(gif)))
            continue;
        // The file the document was opened from is not offered for removal. Comparing QFileInfo
        // objects compares locations, so a different spelling of the same path still matches.
        if (QFileInfo(path).isFile() && QFileInfo(path) != QFileInfo(openedFrom))
            stale << path;
    }
    return stale;
}

void frmMain::offerToRemoveStaleCopies(const QStringList& stale)
{
    if (stale.isEmpty())
        return;
    QStringList names;
    for (const QString& path : stale)
        names << movalo::StripPath(path);
    const QString question =
        stale.size() == 1
            ? movalo::LangText(kFileDlg, QStringLiteral("StaleCopy"),
                               QStringLiteral("%1 beside your animation was not made by this save, so it shows an "
                                              "earlier version."))
                      .arg(names.front())
                  + u'\n'
                  + movalo::LangText(kFileDlg, QStringLiteral("StaleCopyAsk"), QStringLiteral("Do you want to remove it?"))
            : movalo::LangText(kFileDlg, QStringLiteral("StaleCopies"),
                               QStringLiteral("These files beside your animation were not made by this save, so they "
                                              "show an earlier version:"))
                  + u'\n' + names.join(u'\n') + u'\n'
                  + movalo::LangText(kFileDlg, QStringLiteral("StaleCopiesAsk"),
                                     QStringLiteral("Do you want to remove them?"));
    // The second button, No, is the default, so pressing Enter keeps the files. Only an explicit
    // Yes goes on to delete.
    if (activex::messageBox(question, activex::vbYesNo | activex::vbQuestion | activex::vbDefaultButton2,
                            movalo::LangText(kFileDlg, QStringLiteral("SaveTitle"), QStringLiteral("Save Animation")))
        != activex::vbYes)
        return;
    // A file that cannot be removed does not stop the others. The names left over are gathered for
    // a single message at the end.
    QStringList kept;
    for (const QString& path : stale)
        if (!QFile::remove(path))
            kept << movalo::StripPath(path);
    if (!kept.isEmpty())
        activex::messageBox(movalo::LangText(kFileDlg, QStringLiteral("StaleNotRemoved"),
                                             QStringLiteral("This could not be removed: %1"))
                                .arg(kept.join(QStringLiteral(", "))),
                            activex::vbOKOnly | activex::vbExclamation, QStringLiteral("Error"));
}

// Returns one text per copy that could not be written. Paths that succeeded are appended to
// writtenPaths when the caller passes a list; what it already holds stays.
QStringList frmMain::writeCopies(const QString& documentPath, int saveChoice, QStringList* writtenPaths)
{
    const QString caption = movalo::LangText(QStringLiteral("FileDlg"), QStringLiteral("Saving"),
                                             QStringLiteral("Saving"));
    // Holds the caption by reference. That works because the writers call it only while this
    // function, and so the caption, is still alive.
    const auto progress = [this, &caption](int done, int total) {
        UpdateProgress(static_cast<float>(done), static_cast<float>(total), caption);
    };
    const document::FrameSource source = frameSource();
    // A copy whose name is free now was not asked about: one that appears while the copies are written stays.
    const QStringList paths = copyPaths(documentPath, saveChoice);
    // Taken once, before the first copy is written, so the later choice between NewOnly and
    // Replace rests on what existed at the start. If only cat.gif was there, it may be replaced,
    // while cat.avi must be a new file.
    QStringList newFiles;
    for (const QString& path : paths)
        if (!QFileInfo::exists(path))
            newFiles << path;
    QStringList failed;
    bool gifWritten = false;
    // The very files the save asked about, in order (the page needs its GIF). One message for the save names every
    // copy missing and why; the writers say nothing of their own.
    for (const QString& path : paths) {
        const QString ending = QFileInfo(path).suffix();
        QString why;
        bool written = false;
        const win::Placing placing = newFiles.contains(path) ? win::Placing::NewOnly : win::Placing::Replace;
        if (ending == u"html") {
            if (!gifWritten)
                continue;
            written = movalo::WriteHtmlPage(movalo::StripExtension(path) + QStringLiteral(".gif"), &why, placing);
        } else {
            // The scope ends with this block, so each video or GIF gets a progress display of its
            // own.
            ProgressScope scope(*this, caption);
            // The GIF branch also records its result in gifWritten, which the page's turn later in
            // the loop reads. Splitting this expression must keep that assignment.
            written = ending == u"avi"
                          ? document::BuildAVI2(path, source, movalo::State.CurrentFrameSpeed, movalo::State.SoundPath,
                                                progress, &why, placing)
                          : (gifWritten = document::ExportGif(path, source, movalo::State.CurrentFrameSpeed,
                                                              movalo::Options.LoopCount, progress, &why, placing));
        }
        if (written && writtenPaths)
            *writtenPaths << path;
        if (!written) {
            // The reason is added in brackets when the writer gave one, as in "cat.gif (reason)";
            // otherwise the name stands alone.
            const QString name = movalo::StripPath(path);
            failed << (why.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, document::writeFailureText(why)));
        }
    }
    return failed;
}
