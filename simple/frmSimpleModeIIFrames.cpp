// Frames: the film strip and its four buttons, the adding rule, deleting, and filling the strip from frame files.
#include "simple/frmSimpleModeII.h"

#include "simple/SimpleFiles.h"
#include "simple/SimpleFolder.h"
#include "simple/frmSimpleModeIIUi.h"

#include "canvas/DocumentLimits.h"
#include "canvas/FilePaths.h"
#include "core/Artwork.h"
#include "core/Options.h"
#include "platform/widgets/FilmStrip.h"
#include "platform/widgets/PictureCanvas.h"

#include <QFileInfo>
#include <QToolButton>

using movalo::simple::guarded;
using movalo::simple::place;

// Needs picContainer as the parent of all its controls, so buildLayout has to run before it. The
// strip begins with one image and grows to the new-document count in load().
void frmSimpleModeII::buildFrames()
{
    auto navigator = [this](const char* name, const char* picture) {
        auto* b = new QToolButton(ui_->picContainer);
        place(b, name);
        // Without a focus policy a click on these buttons leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(true);
        b->setIcon(movalo::ArtworkPicture(QStringLiteral("Editor/%1.png").arg(QLatin1String(picture))));
        b->setIconSize(QSize(24, 24));
        return b;
    };
    ui_->cmdfirstFrame = navigator("cmdfirstFrame", "first");
    ui_->cmdPreviousFrame = navigator("cmdPreviousFrame", "previous");
    ui_->cmdNextFrame = navigator("cmdNextFrame", "next");
    ui_->cmdLastFrame = navigator("cmdLastFrame", "last");

    ui_->FilmStrip1 = new widgets::FilmStrip(ui_->picContainer);
    place(ui_->FilmStrip1, "FilmStrip1");
    // Here the canvas follows every selection, whoever sets it.
    ui_->FilmStrip1->setNotifyCodeSelection(true);
    // Start-up stores the blank canvas as image 0 before the count becomes four.
    ui_->FilmStrip1->setImageCount(1);
    // Picture 0 marks an add place that takes a frame, picture 1 one that does not;
    // ApplyAddingRule chooses between them.
    ui_->picTailCursor[0] = movalo::ArtworkPicture(QStringLiteral("Simple/tail0.png"));
    ui_->picTailCursor[1] = movalo::ArtworkPicture(QStringLiteral("Simple/tail1.png"));
}

// The next and previous buttons only move the strip's selection. The canvas follows through
// SelectionChanged, which the strip also raises for selections made from code, so no button
// handler paints it.
void frmSimpleModeII::connectFrames()
{
    widgets::FilmStrip* s = ui_->FilmStrip1;
    connect(s, &widgets::FilmStrip::AddImage, this, guarded([this] { FilmStrip1_AddImage(); }));
    connect(s, &widgets::FilmStrip::SelectionChanged, this, guarded([this] { FilmStrip1_SelectionChanged(); }));
    connect(s, &widgets::FilmStrip::FrameCopy, this,
            guarded([this](int source, int target) { FilmStrip1_FrameCopy(source, target); }));
    connect(ui_->cmdfirstFrame, &QToolButton::clicked, this, guarded([this] { cmdfirstFrame_Click(); }));
    connect(ui_->cmdLastFrame, &QToolButton::clicked, this, guarded([this] { cmdLastFrame_Click(); }));
    connect(ui_->cmdNextFrame, &QToolButton::clicked, this, guarded([s] { s->SelectNext(); }));
    connect(ui_->cmdPreviousFrame, &QToolButton::clicked, this, guarded([s] { s->SelectPrevious(); }));
}

widgets::FilmStrip* frmSimpleModeII::filmStrip() const { return ui_->FilmStrip1; }
widgets::PictureCanvas* frmSimpleModeII::canvas() const { return ui_->picCanvas; }
int frmSimpleModeII::frameCount() const { return ui_->FilmStrip1->ImageCount(); }
void frmSimpleModeII::setFrameCount(int count) { ui_->FilmStrip1->setImageCount(count); }
int frmSimpleModeII::selectedFrame() const { return ui_->FilmStrip1->SelectedImage(); }
void frmSimpleModeII::setSelectedFrame(int index) { ui_->FilmStrip1->setSelectedImage(index); }
QImage frmSimpleModeII::framePicture(int index) const { return ui_->FilmStrip1->picture(index); }
// This is the size of the canvas image, not of the widget; the memory limit, opening, saving,
// printing and the webcam panel all work from it.
QSize frmSimpleModeII::canvasPixelSize() const { return ui_->picCanvas->image().size(); }

// The changed flag is left to the caller: a webcam capture sets it after this call, while opening
// a document must not.
void frmSimpleModeII::setFramePicture(int index, const QImage& picture)
{
    ui_->FilmStrip1->setPicture(index, picture);
    if (index == selectedFrame())
        showSelectedFrame();
}

// Only the strip is written here. The canvas is not repainted, even when index is the selected
// frame.
bool frmSimpleModeII::loadFrameFile(int index, const QString& path)
{
    return ui_->FilmStrip1->LoadFile(index, path);
}

// Goes one way, from strip to canvas, and replaces what the canvas showed.
void frmSimpleModeII::showSelectedFrame()
{
    ui_->picCanvas->paintPicture(ui_->FilmStrip1->picture(ui_->FilmStrip1->SelectedImage()));
}

// With a limit of 8, a strip of 8 takes no frame but one of 10 still does, until another bound
// stops it. The pixel bound counts the frame about to be added, and the product starts as qint64
// because at 1920 x 1080 an int would overflow from 1036 frames on.
bool frmSimpleModeII::mayAddFrame() const
{
    const int count = ui_->FilmStrip1->ImageCount();
    const QSize canvas = canvasPixelSize();
    // Inequality on purpose: a strip above a lowered limit may still grow, up to what any animation may hold and
    // the frames in memory may take.
    return count != movalo::Options.SimpleMaxFrames && count < tavx::kMaxFrames
        && qint64(count + 1) * canvas.width() * canvas.height() <= movalo::simple::kMaxTotalPixels;
}

// Depends on the frame count and the canvas size, so it has to run again after either changes. The
// picture follows the state read back from the strip, so it cannot disagree with what the strip
// accepts.
void frmSimpleModeII::ApplyAddingRule()
{
    widgets::FilmStrip& s = *ui_->FilmStrip1;
    const bool adding = mayAddFrame();
    s.setAdding(adding, adding);
    s.setAddPlacePicture(ui_->picTailCursor[s.adding() ? 0 : 1]);
}

// Nothing here raises the count: the last index is taken as the new frame. With frame 1 selected
// and the count now 5, the canvas is stored in frame 1, then blanked, and frame 4 becomes
// selected.
void frmSimpleModeII::FilmStrip1_AddImage()
{
    widgets::FilmStrip& s = *ui_->FilmStrip1;
    widgets::PictureCanvas& c = *ui_->picCanvas;
    // Must come before the canvas is blanked and the selection moves, or a drawing not yet in the
    // strip would be lost.
    s.setPicture(s.SelectedImage(), c.image());
    c.setPicture(QImage());
    s.setSelectedImage(s.ImageCount() - 1);
    // The selection above has just painted the new frame on the canvas; storing the result gives
    // that frame a picture of the canvas's own size.
    s.setPicture(s.SelectedImage(), c.image());
    dirtyDoc_ = true;
    ApplyAddingRule();
}

// Overwrites the canvas, so a drawing has to be in the strip before the selection moves.
void frmSimpleModeII::FilmStrip1_SelectionChanged()
{
    showSelectedFrame();
}

void frmSimpleModeII::FilmStrip1_FrameCopy(int source, int target)
{
    widgets::FilmStrip& s = *ui_->FilmStrip1;
    s.setPicture(target, s.picture(source));
    dirtyDoc_ = true;
    // The canvas shows the copy, so the next stroke does not undo it.
    if (target == s.SelectedImage())
        showSelectedFrame();
    ApplyAddingRule();
}

// Scrolls as well as selects, so the first frame is in view whatever part of the strip was
// showing.
void frmSimpleModeII::cmdfirstFrame_Click()
{
    ui_->FilmStrip1->setFirstImageShown(0);
    ui_->FilmStrip1->setSelectedImage(0);
}

void frmSimpleModeII::cmdLastFrame_Click()
{
    widgets::FilmStrip& s = *ui_->FilmStrip1;
    // Scrolled to the end first, then the last index is selected: with 4 frames that is 3.
    s.ShowEnd();
    s.setSelectedImage(s.ImageCount() - 1);
}

// Two frames are the least a strip is cut down to. At that count the call returns without marking
// the document as changed.
void frmSimpleModeII::DeleteFrame()
{
    widgets::FilmStrip& s = *ui_->FilmStrip1;
    if (s.ImageCount() <= 2)
        return;
    // The frames behind the deleted one move up, so the selected index can stay the same while its
    // picture changes. That is why the canvas is painted explicitly below instead of waiting for a
    // selection change.
    s.DeleteImage(s.SelectedImage());
    dirtyDoc_ = true;
    // Stretched, as a selection shows it, so a frame of another size fills the canvas.
    showSelectedFrame();
    // A strip that was full takes a new frame again.
    ApplyAddingRule();
}

// Only frames the strip already has are looked for; the count does not grow to match the files. A
// frame without a file keeps its picture, and with no working folder the canvas is simply
// repainted.
void frmSimpleModeII::LoadFrameFiles()
{
    widgets::FilmStrip& s = *ui_->FilmStrip1;
    const QString folder = movalo::simple::WorkingFolder();
    if (!folder.isEmpty())
        for (int i = 0; i < s.ImageCount(); ++i) {
            // Folder and name are joined as they are, so the folder has to end with its own
            // separator.
            const QString path = folder + tavx::frameForegroundName(i);
            if (QFileInfo::exists(path))
                s.LoadFile(i, path);
        }
    showSelectedFrame();
}
