// Frames: the film strip, the navigation buttons and keeping strip, canvas and frame files in step.
#include "editor/frmMain.h"

#include "editor/frmMainUi.h"

#include "canvas/CanvasTavx.h"
#include "canvas/FrameComposition.h"
#include "canvas/InBlitween.h"
#include "core/Artwork.h"
#include "core/LanguageTexts.h"
#include "document/FrameStore.h"
#include "document/InputLimits.h"
#include "platform/activex/MessageService.h"
#include "platform/raster/Picture.h"
#include "platform/widgets/FilmStrip.h"

#include <QToolButton>

#include <algorithm>
#include <cstdlib>

using movalo::editor::place;

namespace {
const QString kDisplaying = QStringLiteral("Displaying");
const QString kInbetweening = QStringLiteral("In-betweening");

// The parent owns the button through Qt's object tree. Without a focus policy a click leaves the
// keyboard focus where it was.
QToolButton* navigator(QWidget* parent, const char* name, const QString& artwork)
{
    auto* b = new QToolButton(parent);
    place(b, name);
    b->setIcon(movalo::ArtworkPicture(artwork));
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// Must run before connectFilmStrip, which uses these widgets without checking them, and before any
// thumbnail is drawn.
void frmMain::buildFilmStrip()
{
    ui_->cmdfirstFrame = navigator(this, "cmdfirstFrame", QStringLiteral("Editor/first.png"));
    ui_->cmdPreviousFrame = navigator(this, "cmdPreviousFrame", QStringLiteral("Editor/previous.png"));
    ui_->FilmStrip1 = new widgets::FilmStrip(this);
    place(ui_->FilmStrip1, "FilmStrip1");
    // Code that changes the selection here does its own storing and loading. A notification would
    // run FilmStrip1_SelectionChanged as well, which stores the canvas under the previous index.
    ui_->FilmStrip1->setNotifyCodeSelection(false);
    ui_->cmdNextFrame = navigator(this, "cmdNextFrame", QStringLiteral("Editor/next.png"));
    ui_->cmdLastFrame = navigator(this, "cmdLastFrame", QStringLiteral("Editor/last.png"));
    // The starting surface of every thumbnail: its size sets theirs, and a frame without a
    // foreground shows it as it is.
    ui_->picThumb = raster::Surface(widgets::FilmStrip::kThumbWidth, widgets::FilmStrip::kThumbHeight);
}

// InBlitween1 must exist by now as well as the strip and its buttons.
void frmMain::connectFilmStrip()
{
    using movalo::editor::guarded;
    widgets::FilmStrip* strip = ui_->FilmStrip1;
    connect(strip, &widgets::FilmStrip::SelectionChanged, this,
            guarded([this](int prev) { FilmStrip1_SelectionChanged(prev); }));
    connect(strip, &widgets::FilmStrip::AddImage, this, guarded([this] { FilmStrip1_AddImage(); }));
    connect(strip, &widgets::FilmStrip::FrameCopy, this,
            guarded([this](int source, int target) { FilmStrip1_FrameCopy(source, target); }));
    connect(ui_->cmdfirstFrame, &QToolButton::clicked, this, guarded([this] { cmdfirstFrame_Click(); }));
    connect(ui_->cmdLastFrame, &QToolButton::clicked, this, guarded([this] { cmdLastFrame_Click(); }));
    // Next and previous only move the strip's selection. Storing the old frame and loading the new
    // one is left to the SelectionChanged handler, whereas the first and last buttons do both
    // themselves.
    connect(ui_->cmdNextFrame, &QToolButton::clicked, this, guarded([strip] { strip->SelectNext(); }));
    connect(ui_->cmdPreviousFrame, &QToolButton::clicked, this, guarded([strip] { strip->SelectPrevious(); }));
    connect(ui_->InBlitween1, &tavx::InBlitween::ProgressUpdate, this,
            guarded([this](int stage, int total) { InBlitween1_ProgressUpdate(stage, total); }));
    connect(ui_->InBlitween1, &tavx::InBlitween::ProgressComplete, this,
            guarded([this] { InBlitween1_ProgressComplete(); }));
}

// Built afresh on each call, so it uses the canvas's working folder of that moment.
movalo::FrameStore frmMain::frameStore() const
{
    return movalo::FrameStore(ui_->picCanvas->TempPath());
}

// --- Canvas and frame files ------------------------------------------------------------------------------------

bool frmMain::storeFrame(int index)
{
    // A negative index means there is no frame to store, which counts as success so that callers
    // can go on.
    if (index < 0)
        return true;
    // On failure the user is told here, and callers need only stop. They must not load another
    // frame then, since the canvas holds the only copy of the drawing.
    if (ui_->picCanvas->SaveFrame(index))
        return true;
    activex::messageBox(movalo::Message(QStringLiteral("FrameNotSaved"), QStringLiteral("The frame could not be saved."))
                            + QStringLiteral("\n") + ui_->picCanvas->lastError(),
                        activex::vbOKOnly | activex::vbExclamation, QStringLiteral("Movalo"));
    return false;
}

// Replaces the canvas's drawing with the frame's files, so whatever should survive has to be
// stored before. A negative index leaves the canvas alone.
void frmMain::loadFrame(int index)
{
    tavx::CanvasTavx& c = *ui_->picCanvas;
    if (index < 0 || c.LoadFrame(index))
        return;
    activex::messageBox(movalo::Message(QStringLiteral("FrameNotLoaded"), QStringLiteral("The frame could not be read."))
                            + QStringLiteral("\n") + c.lastError(),
                        activex::vbOKOnly | activex::vbExclamation, QStringLiteral("Movalo"));
    // Shown as a missing pair is: blank, so the canvas never holds another frame's picture.
    c.layer(tavx::CanvasTavx::ForegroundLayer).clear();
    c.layer(tavx::CanvasTavx::MaskLayer).clear();
    // Undo steps from the former frame would otherwise bring its picture back into this one.
    c.UndoClear();
}

// The count is the number of frames there would be after the change. AddFrames therefore passes
// one more than the strip has, while FilmStrip1_AddImage passes the count as it is, its strip
// having grown already.
bool frmMain::frameCountFits(int count)
{
    if (count <= tavx::kMaxFrames)
        return true;
    activex::messageBox(document::noMoreFramesText(), activex::vbOKOnly | activex::vbExclamation,
                        QStringLiteral("Movalo"));
    return false;
}

// When the files were put back, the strip still matches them. Otherwise it is redrawn from
// whatever is on disk now.
void frmMain::reportFrameFailure(const QString& error, bool restored)
{
    activex::messageBox(document::framesNotChangedText(restored) + QStringLiteral("\n") + error, activex::vbOKOnly | activex::vbExclamation,
                        QStringLiteral("Movalo"));
    if (!restored)
        RefreshFilmStrip();
}

// --- Selection and navigation ------------------------------------------------------------------------------------

void frmMain::FilmStrip1_SelectionChanged(int prev)
{
    widgets::FilmStrip& strip = *ui_->FilmStrip1;
    // The strip has already moved when this runs, so the canvas still belongs to prev and is
    // stored under that index.
    if (!storeFrame(prev)) {
        // The drawing stays on the canvas, and so does the selection.
        strip.setSelectedImage(prev);
        return;
    }
    // Going to another frame changes nothing that a save would keep.
    const bool unsaved = unsavedChanges_;
    loadFrame(strip.SelectedImage());
    ui_->picCanvas->UndoClear();
    unsavedChanges_ = unsaved;
}

// The canvas is stored while the selection still names its frame. Once the selection has moved,
// the old index is gone and the drawing would land in frame 0's files.
void frmMain::cmdfirstFrame_Click()
{
    widgets::FilmStrip& strip = *ui_->FilmStrip1;
    if (!storeFrame(strip.SelectedImage()))
        return;
    strip.setFirstImageShown(0);
    strip.setSelectedImage(0);
    loadFrame(strip.SelectedImage());
}

void frmMain::cmdLastFrame_Click()
{
    widgets::FilmStrip& strip = *ui_->FilmStrip1;
    if (!storeFrame(strip.SelectedImage()))
        return;
    strip.ShowEnd();
    // Indexes start at 0, so the last of 5 frames is 4.
    strip.setSelectedImage(strip.ImageCount() - 1);
    loadFrame(strip.SelectedImage());
}

void frmMain::FilmStrip1_AddImage()
{
    widgets::FilmStrip& strip = *ui_->FilmStrip1;
    // The strip has already appended its image, so a refusal takes that last one off again. The
    // limit is tested first, and a refused addition writes no file.
    if (!frameCountFits(strip.ImageCount()) || !storeFrame(strip.SelectedImage())) {
        strip.DeleteImage(strip.ImageCount() - 1);
        return;
    }
    strip.setSelectedImage(strip.ImageCount() - 1);
    loadFrame(strip.SelectedImage());
    RefreshThumbnail(strip.ImageCount() - 1);
    setDirtyDoc(true);
}

void frmMain::FilmStrip1_FrameCopy(int source, int target)
{
    widgets::FilmStrip& strip = *ui_->FilmStrip1;
    // The canvas's newest drawing goes to its files first, so that neither the copy nor the load loses it.
    if (strip.SelectedImage() != target && !storeFrame(strip.SelectedImage()))
        return;
    const movalo::FrameStoreResult r = frameStore().copyFrame(source, target);
    if (!r.ok) {
        reportFrameFailure(r.error, r.restored);
        return;
    }
    // Selection and canvas move only after the copy succeeded, so a failure leaves the user on the
    // same frame.
    strip.setSelectedImage(target);
    loadFrame(target);
    RefreshThumbnail(target);
    setDirtyDoc(true);
}

// --- Inserting and removing --------------------------------------------------------------------------------------

void frmMain::AddFrames()
{
    widgets::FilmStrip& strip = *ui_->FilmStrip1;
    if (!frameCountFits(strip.ImageCount() + 1))
        return;
    const int s = strip.SelectedImage();
    // The strip grows first, because ShiftFramesUp takes its count from it. With frame 2 of 5
    // selected, an image goes in at 3 and the files are then shifted with first 3 and count 6.
    strip.InsertImage(s + 1);
    insertAfter(s, -1);
}

void frmMain::insertAfter(int frame, int source)
{
    ShiftFramesUp(frame + 1, source);
}

// Expects the strip to hold the inserted image at first already, while the files are still
// numbered as before. The source is handed on to the frame store unchanged.
void frmMain::ShiftFramesUp(int first, int source)
{
    widgets::FilmStrip& strip = *ui_->FilmStrip1;
    const int count = strip.ImageCount();
    if (first >= count)
        return;
    const movalo::FrameStoreResult r = frameStore().shiftUp(first, count, source);
    if (!r.ok) {
        strip.DeleteImage(first); // the strip as it was before the insertion
        reportFrameFailure(r.error, r.restored);
        return;
    }
    // Frames behind the insertion now have other numbers, so the whole strip is read again.
    RefreshFilmStrip();
    setDirtyDoc(true);
}

void frmMain::RemoveFrames()
{
    widgets::FilmStrip& strip = *ui_->FilmStrip1;
    if (strip.ImageCount() < 3)
        return;
    const int selected = strip.SelectedImage();
    // Without a question installed in dialogs_ no frame is removed.
    if (dialogs_.removeFrameQuestion && dialogs_.removeFrameQuestion(this, strip.picture(selected)))
        deleteFrame(selected);
}

void frmMain::deleteFrame(int k)
{
    widgets::FilmStrip& strip = *ui_->FilmStrip1;
    const int count = strip.ImageCount();
    // Checked here too, since a caller may come without passing through RemoveFrames. An index
    // outside the strip is ignored.
    if (count == 2 || k < 0 || k >= count)
        return;
    // The files are shifted before the strip loses an image, so a failure needs no image put back.
    const movalo::FrameStoreResult r = frameStore().shiftDown(k, count);
    if (!r.ok) {
        reportFrameFailure(r.error, r.restored);
        return;
    }
    // Moved before the image goes, so that the selection cannot be left on a removed index. With
    // the last of 5 frames selected it goes from 4 to 3; at 0 it stays.
    strip.setSelectedImage(std::max(strip.SelectedImage() - 1, 0));
    // The last image is dropped, not image k: the files behind k have moved down by one, and the
    // refresh below redraws the pictures to match.
    strip.DeleteImage(count - 1);
    setDirtyDoc(true);
    RefreshFilmStrip();
}

// --- Thumbnails --------------------------------------------------------------------------------------------------

void frmMain::RefreshFilmStrip()
{
    widgets::FilmStrip& strip = *ui_->FilmStrip1;
    {
        // The inner block ends the progress display before the selected frame is loaded, which may
        // open a message box.
        ProgressScope progress(*this, kDisplaying);
        const int count = strip.ImageCount();
        for (int i = 0; i < count; ++i) {
            RefreshThumbnail(i);
            UpdateProgress(static_cast<float>(i), static_cast<float>(count - 1), kDisplaying);
        }
    }
    loadFrame(strip.SelectedImage());
}

// Draws from the frame's files, not from the canvas, so a fresh drawing shows only after
// storeFrame.
void frmMain::RefreshThumbnail(int index)
{
    widgets::FilmStrip& strip = *ui_->FilmStrip1;
    if (index < 0 || index >= strip.ImageCount())
        return;
    // The background thumbnail, with the frame over it as the canvas shows it (a frame lacking one of its files
    // with what the other holds).
    raster::Surface thumb = ui_->picThumb;
    const movalo::FrameStore store = frameStore();
    const tavx::FrameFiles files = tavx::readFrameFiles(store.foregroundPath(index), store.maskPath(index));
    if (!files.foreground.isNull()) {
        // The foreground's size decides where the frame sits in the thumbnail. The same rectangle
        // goes to the background and to the frame, which keeps the two aligned.
        const QRect r =
            tavx::thumbnailFit(files.foreground.width(), files.foreground.height(), thumb.width(), thumb.height());
        thumb = thumbnailBase(r);
        tavx::FrameBase keep;
        // Turns off the fill, so the frame is laid over the background already in the thumbnail.
        keep.fill = false;
        tavx::composeFrameSmooth(thumb, r, keep, files.mask, files.foreground);
    }
    strip.setPicture(index, thumb.image());
}

// Keeps one prepared background, so that frames of equal size share it during a strip refresh
// instead of scaling the background for each. The caller gets its own surface to draw on.
raster::Surface frmMain::thumbnailBase(const QRect& frameRect)
{
    // A see-through canvas holds the checkerboard as its background: every thumbnail shows it, as the selected
    // frame's (made from the canvas) does.
    const tavx::CanvasTavx& c = *ui_->picCanvas;
    const raster::Surface& background = c.layer(tavx::CanvasTavx::BackgroundLayer);
    frmMainUi::ThumbBase& cache = ui_->thumbBase;
    // An image's cacheKey changes when its contents do, so code that alters the background or
    // picThumb need not reset this cache. Anything else the base comes to depend on must join this
    // test.
    if (cache.surface.isNull() || cache.rect != frameRect || cache.backgroundKey != background.image().cacheKey()
        || cache.thumbKey != ui_->picThumb.image().cacheKey()) {
        cache.surface = ui_->picThumb;
        tavx::FrameBase base;
        base.picture = &background;
        // The two empty surfaces stand for mask and foreground, so only the background is drawn.
        tavx::composeFrameSmooth(cache.surface, frameRect, base, raster::Surface(), raster::Surface());
        cache.rect = frameRect;
        cache.backgroundKey = background.image().cacheKey();
        cache.thumbKey = ui_->picThumb.image().cacheKey();
    }
    return cache.surface;
}

// --- In-betweening -----------------------------------------------------------------------------------------------

void frmMain::InBlitween1_ProgressUpdate(int stage, int total)
{
    // The control counts frames from the start of the run, in either direction.
    if (inbetweenFirstStage_ < 0)
        inbetweenFirstStage_ = stage;
    // A run downwards from 7 with a total of -3 reports 7, 6, 5, which becomes 0, 1, 2 out of 3.
    UpdateProgress(static_cast<float>(std::abs(stage - inbetweenFirstStage_)), static_cast<float>(std::abs(total)),
                   kInbetweening);
}

void frmMain::InBlitween1_ProgressComplete()
{
    // A negative value marks that no stage has been seen, so the next run records its own starting
    // frame.
    inbetweenFirstStage_ = -1;
    EndProgress();
    for (int i = 0; i < ui_->FilmStrip1->ImageCount(); ++i)
        RefreshThumbnail(i);
    // The frames were rewritten on disk: the canvas's old picture must not be stored over them.
    loadFrame(ui_->FilmStrip1->SelectedImage());
    setDirtyDoc(true);
}
