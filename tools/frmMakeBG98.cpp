/*
 * Offers the same kinds of start for a new animation as a plain two-tab window, and builds each
 * visible background in picBG_. A click handler fills picBG_, restarts the document through
 * target_, hands over a picture made from the surface, clears the dirty flag and accepts. OK picks
 * the default of the open tab by calling one of those same handlers, and MakeBackground() reports
 * whether the window was accepted.
 */
#include "tools/frmMakeBG98.h"

#include "core/AppState.h"
#include "core/DialogChrome.h"
#include "core/LanguageTexts.h"
#include "core/UnexpectedError.h"
#include "platform/activex/Units.h"
#include "platform/raster/Picture.h"
#include "platform/widgets/CaptionDrag.h"
#include "platform/widgets/PictureButton.h"
#include "platform/widgets/ScreenPlacement.h"

#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace {

using activex::twipsRect;

constexpr int kClientWidthTwips = 10590;
constexpr int kClientHeightTwips = 8910;
// An OLE colour keeps red in its low byte and blue in its third. White has all three at 255, so
// the order makes no difference.
constexpr raster::OleColour kWhite = 0xFFFFFF;

} // namespace

frmMakeBG98::frmMakeBG98(movalo::BackgroundTarget& target, QSize documentSize, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), target_(target), size_(documentSize)
{
    setObjectName(QStringLiteral("frmMakeBG98"));
    setModal(true);
    setFixedSize(activex::twipsToPixels(kClientWidthTwips), activex::twipsToPixels(kClientHeightTwips));

    movalo::ChoiceHandlers handlers;
    handlers.none = [this] { NoneClick(); };
    handlers.colour = [this](int i) { ColourClick(i); };
    handlers.blank = [this] { BlankClick(); };
    handlers.picture = [this](int i) { TemplateClick(i); };
    pages_ = movalo::BuildChoicePages(*this, handlers, false);

    // Fixed captions: this window's buttons are not translated.
    cmdOK_ = movalo::DialogRingButton(this, "cmdOK", twipsRect(6960, 8100, 1695, 735), 1);
    cmdOK_->setText(QStringLiteral("OK    "));
    cmdCancel_ = movalo::DialogRingButton(this, "cmdCancel", twipsRect(8760, 8100, 1695, 735), 2);
    cmdCancel_->setText(QStringLiteral("Cancel  "));
    connect(cmdOK_, &QAbstractButton::clicked, this, movalo::guarded([this] { OKClick(); }));
    connect(cmdCancel_, &QAbstractButton::clicked, this, &frmMakeBG98::reject);
    movalo::DialogKeys(this, cmdOK_, cmdCancel_);

    LoadLanguage();
    setTab(kColourTab);
    pages_.lblDesc1->raise();
    widgets::CaptionDrag::install(this, {pages_.lblTitle});
    widgets::centreOnScreen(this);
}

bool frmMakeBG98::MakeBackground(QWidget* owner, movalo::BackgroundTarget& target, QSize documentSize)
{
    frmMakeBG98 window(target, documentSize, owner);
    return window.exec() == QDialog::Accepted;
}

void frmMakeBG98::LoadLanguage() { movalo::LoadChoiceCaptions(pages_, 2); }

int frmMakeBG98::tab() const { return pages_.XTab1->currentIndex(); }
void frmMakeBG98::setTab(int tab) { pages_.XTab1->setCurrentIndex(tab); }

// Replaces the whole surface, so nothing of an earlier background is left and the size is size_
// each time.
void frmMakeBG98::clearPicture(raster::OleColour colour)
{
    picBG_ = raster::Surface(size_.width(), size_.height(), colour);
}

// Shared by the ten colours and the blank page. The document is restarted before it gets its
// background, and transparency is switched off because the page is filled edge to edge.
void frmMakeBG98::plainBackground(raster::OleColour colour)
{
    clearPicture(colour);
    target_.NewPicture(size_.width(), size_.height());
    target_.setTransparent(false);
    target_.SetBackground(raster::Picture(picBG_.image()), true);
    target_.setDirtyDoc(false);
    accept();
}

// The one choice that leaves picBG_ alone: the document gets an empty Picture and is marked
// transparent.
void frmMakeBG98::NoneClick()
{
    target_.SetBackground(raster::Picture(), true);
    target_.NewPicture(size_.width(), size_.height());
    target_.setTransparent(true);
    movalo::State.SoundPath.clear();
    target_.setDirtyDoc(false);
    accept();
}

// Uses the colour from the shared table and loads no picture file. Index 0 is the first entry, and
// an index past the table makes at() throw before anything changes.
void frmMakeBG98::ColourClick(int index)
{
    plainBackground(movalo::kColourChoices.at(std::size_t(index)).colour);
}

void frmMakeBG98::BlankClick() { plainBackground(kWhite); }

void frmMakeBG98::TemplateClick(int index)
{
    const QString file = movalo::TemplateFile(index);
    QString error;
    const raster::Picture picture = raster::loadPicture(file, &error);
    // The load is checked before clearPicture() and the target_ calls, so a failure leaves picBG_
    // and the document as they were.
    if (picture.isNull()) {
        movalo::ReportUnreadableTemplate(file, error);
        return;
    }
    clearPicture(kWhite);
    // The target rectangle is the full surface, so the template takes the document's size whatever
    // its own. White goes down first and stays wherever the template leaves the surface uncovered.
    raster::drawPicture(picBG_, picture, picBG_.bounds());
    target_.NewPicture(size_.width(), size_.height());
    target_.SetBackground(raster::Picture(picBG_.image()), true);
    target_.setDirtyDoc(false);
    accept();
}

// No flag for an earlier choice is needed, since a click that succeeds closes the window at once.
// The handler called here also accepts the window.
void frmMakeBG98::OKClick()
{
    movalo::State.DialogCancelled = false;
    movalo::State.SoundPath.clear();
    if (tab() == kColourTab)
        NoneClick();
    else
        BlankClick();
}

// Leaves target_ untouched. The flag is set before the modal loop ends, so the caller of
// MakeBackground() can read it straight away.
void frmMakeBG98::reject()
{
    movalo::State.DialogCancelled = true;
    QDialog::reject();
}

void frmMakeBG98::paintEvent(QPaintEvent*)
{
    movalo::PaintDialogChrome(*this);
}
