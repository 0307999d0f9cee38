/*
 * Lets the user pick how a new animation begins and puts the answer straight into the document
 * through target_. A click on a colour, template, blank or no-background button acts at once: it
 * restarts the drawing page and the document at size_, sets the background and accepts the dialog.
 * OK covers what is left, the drawn page and the page defaults when nothing was clicked.
 * blnChoiceMade_ links these two paths, and MakeBackground() turns the outcome into a bool.
 */
#include "tools/frmMakeBG.h"

#include "canvas/CanvasTavx.h"
#include "core/AppState.h"
#include "core/DialogChrome.h"
#include "core/LanguageTexts.h"
#include "core/UnexpectedError.h"
#include "platform/activex/Units.h"
#include "platform/widgets/CaptionDrag.h"
#include "platform/widgets/PictureButton.h"
#include "platform/widgets/ScreenPlacement.h"
#include "tools/BackgroundDrawingPage.h"

#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace {

using activex::twipsRect;

const QString kColours = QStringLiteral("ColoursDlg");
// A twip is 1/1440 inch, so at 96 dpi 15 twips make a pixel and the window is 706 by 598 pixels.
constexpr int kClientWidthTwips = 10590;
constexpr int kClientHeightTwips = 8970;
constexpr int kRingOK = 1;
constexpr int kRingCancel = 2;

} // namespace

frmMakeBG::frmMakeBG(movalo::BackgroundTarget& target, QSize documentSize, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), target_(target), size_(documentSize)
{
    setObjectName(QStringLiteral("frmMakeBG"));
    setModal(true);
    setFixedSize(activex::twipsToPixels(kClientWidthTwips), activex::twipsToPixels(kClientHeightTwips));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    setFont(f);

    drawingPage_ = new BackgroundDrawingPage;
    movalo::ChoiceHandlers handlers;
    handlers.none = [this] { NoBackgroundClick(); };
    handlers.colour = [this](int i) { ColourClick(i); };
    handlers.blank = [this] { BlankClick(); };
    handlers.picture = [this](int i) { TemplateClick(i); };
    pages_ = movalo::BuildChoicePages(*this, handlers, true, drawingPage_);
    // The drawing page has no description line: its canvas starts at the top.
    connect(pages_.XTab1, &QTabWidget::currentChanged, this,
            [this](int page) { pages_.lblDesc1->setVisible(page != kDrawingPage); });

    cmdOK_ = movalo::DialogRingButton(this, "cmdOK", twipsRect(6960, 8100, 1695, 735), kRingOK);
    cmdCancel_ = movalo::DialogRingButton(this, "cmdCancel", twipsRect(8760, 8100, 1695, 735), kRingCancel);
    connect(cmdOK_, &QAbstractButton::clicked, this, movalo::guarded([this] { OKClick(); }));
    connect(cmdCancel_, &QAbstractButton::clicked, this, &frmMakeBG::reject);
    movalo::DialogKeys(this, cmdOK_, cmdCancel_);

    // Load.
    blnChoiceMade_ = false;
    LoadLanguage();
    // The canvas gets its picture before the dialog is shown, so OK on the drawing page has a page
    // to compose even when nothing was drawn.
    drawingPage_->startPicture(size_);
    setPage(kColourPage);
    pages_.lblDesc1->raise();
    widgets::CaptionDrag::install(this, {pages_.lblTitle});
    widgets::centreOnScreen(this);
}

bool frmMakeBG::MakeBackground(QWidget* owner, movalo::BackgroundTarget& target, QSize documentSize)
{
    frmMakeBG dialog(target, documentSize, owner);
    return dialog.exec() == QDialog::Accepted;
}

void frmMakeBG::LoadLanguage()
{
    movalo::LoadChoiceCaptions(pages_, 3);
    drawingPage_->LoadLanguage();
    cmdCancel_->setText(movalo::Caption(kColours, QStringLiteral("BtnNo")));
    cmdOK_->setText(movalo::Caption(kColours, QStringLiteral("BtnYes")) + QStringLiteral("   "));
}

void frmMakeBG::ImportBKG() { drawingPage_->ImportBKG(); }

int frmMakeBG::page() const { return pages_.XTab1->currentIndex(); }
void frmMakeBG::setPage(int page) { pages_.XTab1->setCurrentIndex(page); }

// Restarts both pictures at size_. What was on the drawing page is given up, so a handler that
// wants its content must read it before this call, and one that wants an empty page must read it
// after.
void frmMakeBG::newPictures()
{
    drawingPage_->startPicture(size_);
    target_.NewPicture(size_.width(), size_.height());
}

// Ends the click handlers. The dirty flag is cleared after the other target_ calls, so the new
// document counts as unchanged whatever they did to it.
void frmMakeBG::finish()
{
    target_.setDirtyDoc(false);
    accept();
}

// An empty Picture means no background here. Transparency is set after newPictures(), so it
// applies to the new picture.
void frmMakeBG::NoBackgroundClick()
{
    blnChoiceMade_ = true;
    target_.SetBackground(raster::Picture(), true);
    newPictures();
    target_.setTransparent(true);
    movalo::State.SoundPath.clear();
    finish();
}

// An index outside the colour table makes at() throw before the document is touched.
void frmMakeBG::ColourClick(int index)
{
    blnChoiceMade_ = true;
    const movalo::ColourChoice& choice = movalo::kColourChoices.at(std::size_t(index));
    // A colour picture that is missing or unreadable gives the button's own colour.
    const raster::Picture file = raster::loadPicture(movalo::ColourFile(index));
    const raster::Picture picture = file.isNull() ? movalo::PlainPicture(size_, choice.colour)
                                                  : movalo::StretchedPicture(file, size_);
    newPictures();
    target_.SetBackground(picture, true);
    movalo::State.SoundPath.clear();
    finish();
}

void frmMakeBG::TemplateClick(int index)
{
    const QString file = movalo::TemplateFile(index);
    QString error;
    const raster::Picture picture = raster::loadPicture(file, &error);
    // Leaving here keeps blnChoiceMade_ false and both pictures as they were, so OK on this page
    // still falls back to a blank page.
    if (picture.isNull()) {
        movalo::ReportUnreadableTemplate(file, error);
        return;
    }
    blnChoiceMade_ = true;
    newPictures();
    // The template goes through the canvas, and the canvas's own picture is handed on, not the
    // loaded file. This has to follow newPictures(), which restarts that canvas.
    tavx::CanvasTavx& canvas = *drawingPage_->canvas();
    canvas.setBackgroundPicture(picture);
    target_.SetBackground(canvas.Picture(), true);
    finish();
}

// The background is the drawing page composed just after its restart, with no drawing on it.
void frmMakeBG::BlankClick()
{
    blnChoiceMade_ = true;
    newPictures();
    target_.SetBackground(drawingPage_->composedPicture(), true);
    finish();
}

// A click that succeeded has already closed the dialog, so blnChoiceMade_ is normally still false
// here and the open page decides: no background for colours, a blank page for templates, the
// drawing otherwise.
void frmMakeBG::OKClick()
{
    movalo::State.DialogCancelled = false;
    movalo::State.SoundPath.clear();
    switch (page()) {
    case kColourPage:
        if (!blnChoiceMade_)
            NoBackgroundClick();
        break;
    case kTemplatePage:
        if (!blnChoiceMade_)
            BlankClick();
        break;
    default:
        // Only the document is restarted. newPictures() would also restart the drawing page, and
        // the drawing would be lost before composedPicture() reads it.
        target_.NewPicture(size_.width(), size_.height());
        target_.SetBackground(drawingPage_->composedPicture(), true);
        target_.setDirtyDoc(false);
        break;
    }
    accept();
}

// The flag is set before the base class ends exec(), so it is ready when MakeBackground() returns
// false.
void frmMakeBG::reject()
{
    movalo::State.DialogCancelled = true;
    QDialog::reject();
}

void frmMakeBG::paintEvent(QPaintEvent*)
{
    movalo::PaintDialogChrome(*this);
}
