/*
 * Lets the user choose a saved animation or a sample from a list, previews it and hands back the
 * path of its file or a cancel. Ask builds the dialog, runs it modally and passes the outcome on.
 * FillList fills the list from one folder, and the samples toggle switches between two. Selecting
 * an entry gives a base path without an ending, to which the preview and the final choice each add
 * .mvla first and .gif second. A double click and OK both go through AcceptChoice, which looks for
 * the file again before confirming it.
 */
#include "simple/frmSimpleOpen.h"

#include "canvas/DocumentLimits.h"
#include "core/Artwork.h"
#include "core/CommonFolders.h"
#include "core/LanguageTexts.h"
#include "document/DocumentThumbnail.h"
#include "document/InputLimits.h"
#include "platform/activex/MessageService.h"
#include "platform/activex/Units.h"
#include "platform/widgets/AniGifView.h"
#include "platform/widgets/PictureButton.h"
#include "platform/win/Folders.h"
#include "simple/SimpleFiles.h"
#include "simple/SimpleFolder.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

namespace {
using activex::twipsRect;

const QString kSection = QStringLiteral("OpenSimpleDlg");
constexpr int kTitleLimit = 50;
constexpr int kTitleHead = 3;
constexpr int kTitleTail = 44;

// Samples lie beside the program, not in the user's save folder.
QString samplesFolder()
{
    return win::programFolder() + QStringLiteral("/Samples/");
}

// False for a missing path and also for a folder, so a folder named like an animation is not taken
// for one.
bool isFile(const QString& path)
{
    return QFileInfo(path).isFile();
}
} // namespace

// The widgets and connections come first, the texts and the list last: LoadLanguage writes to the
// heading and the toggle made here, and FillList works with the selection handler already
// connected.
frmSimpleOpen::frmSimpleOpen(QWidget* parent) : SimpleFileDialog(parent, "frmSimpleOpen", 11430, 6510)
{
    placeButtons(5320, QPoint(10200, 600));
    // The heading has its picture before it, as the Save dialog's has.
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIconOpen"));
    icon->setGeometry(activex::twipsRect(240, 720, 600, 600));
    icon->setPixmap(movalo::ArtworkPicture(QStringLiteral("Simple/open.png")));
    auto* lblOpen = new QLabel(this);
    lblOpen->setObjectName(QStringLiteral("lblOpen"));
    lblOpen->move(activex::twipsToPixels(1080), activex::twipsToPixels(800));
    // The name box only shows the chosen animation: it is read, never typed in, so it takes no focus.
    txtFileName_->setReadOnly(true);
    txtFileName_->setFocusPolicy(Qt::NoFocus);

    // A graphical check box: a toggle showing its picture over its caption.
    auto* samples = new QToolButton(this);
    samples->setObjectName(QStringLiteral("chkSamples"));
    samples->setCheckable(true);
    samples->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    samples->setGeometry(twipsRect(5320, 4320, 1575, 1335));
    samples->setIcon(movalo::ArtworkPicture(QStringLiteral("Simple/samples.png")));
    samples->setIconSize(QSize(48, 48));
    chkSamples_ = samples;

    auto* pnlPreview = new QFrame(this);
    pnlPreview->setObjectName(QStringLiteral("pnlPreview"));
    pnlPreview->setFrameShape(QFrame::StyledPanel);
    pnlPreview->setGeometry(twipsRect(7080, 1440, 4095, 4215));
    // The player and picNoPreview_ fill the same rectangle, so at most one may be visible. Both
    // stay hidden until entryChosen shows one of them.
    Loopet_ = new widgets::AniGifView(pnlPreview);
    Loopet_->setObjectName(QStringLiteral("Loopet"));
    Loopet_->setGeometry(twipsRect(240, 240, 3615, 3735));
    Loopet_->hide();
    picNoPreview_ = new QLabel(pnlPreview);
    picNoPreview_->setObjectName(QStringLiteral("picNoPreview"));
    picNoPreview_->setGeometry(twipsRect(240, 240, 3615, 3735));
    picNoPreview_->setAlignment(Qt::AlignCenter);
    picNoPreview_->setWordWrap(true);
    picNoPreview_->hide();

    connect(lstFiles_, &QListWidget::itemSelectionChanged, this, [this] { entryChosen(); });
    connect(lstFiles_, &QListWidget::itemDoubleClicked, this, [this] {
        if (!AcceptChoice())
            finish(document::FileDialogResult::cancelled());
    });
    connect(samples, &QAbstractButton::toggled, this, [this](bool on) { samplesToggled(on); });

    LoadLanguage();
    // The toggle starts unchecked and sends no signal for that, so the first fill is done by hand,
    // with the save folder.
    FillList(movalo::GetSaveFolder());
}

void frmSimpleOpen::LoadLanguage()
{
    setTitle(kTitleLimit, kTitleHead, kTitleTail);
    chkSamples_->setText(movalo::Caption(kSection, QStringLiteral("Samples")));
    // The heading has no member of its own, so it is found by the object name set in the
    // constructor. Change both together.
    auto* lblOpen = findChild<QLabel*>(QStringLiteral("lblOpen"));
    lblOpen->setText(movalo::Caption(kSection, QStringLiteral("DlgTitle")));
    // The constructor sets only the position; the size follows the length of the text in the
    // current language.
    lblOpen->adjustSize();
    cmdOK_->setText(movalo::Caption(kSection, QStringLiteral("BtnOK")));
    cmdCancel_->setText(movalo::Caption(kSection, QStringLiteral("BtnCancel")));
}

// The document wins: with both cat.mvla and cat.gif in the folder, the base "cat" gives cat.mvla.
// With neither, the result is empty, which AcceptChoice reports as a missing file.
QString frmSimpleOpen::ChosenFile(const QString& base)
{
    for (const QString& ending : {QStringLiteral(".mvla"), QStringLiteral(".gif")})
        if (isFile(base + ending))
            return base + ending;
    return {};
}

void frmSimpleOpen::entryChosen()
{
    const QString base = selectedBase();
    // Losing the selection leaves the name and the preview as they are, which is why
    // samplesToggled clears them itself.
    if (base.isEmpty())
        return;
    txtFileName_->setText(lstFiles_->currentItem()->text());
    // A document shows its thumbnail (none when it has none), unpacked only while the player reads it; else the GIF.
    bool shown = false;
    const QString document = base + QStringLiteral(".mvla");
    const QString gif = base + QStringLiteral(".gif");
    // Within the preview's budget, or not at all: a file that costs more says so in the player's place.
    bool tooLarge = false;
    // Loads one file and records two things: whether it can be shown, and whether it failed
    // because of its size. A file that fails for another reason leaves tooLarge false and gets the
    // ordinary no-preview picture.
    const auto play = [&](const QString& path) {
        shown = Loopet_->load(path, document::previewGifLimits());
        tooLarge = !shown && Loopet_->failedLoad().sizeRefusal().kind != gif::SizeLimit::None;
        if (!shown)
            Loopet_->clear(); // the earlier file's pictures are no preview of this one

    };
    // An existing document settles the matter. If it has no thumbnail, a GIF of the same name is
    // not tried, which agrees with ChosenFile, where the document is the file that would be
    // opened.
    if (isFile(document)) {
        const document::UnpackedThumbnail thumbnail(document, movalo::simple::WorkingFolder());
        if (!thumbnail.path().isEmpty())
            play(thumbnail.path());
    } else if (isFile(gif)) {
        play(gif);
    }
    // A QLabel holds either text or a picture, and setting one drops the other, so nothing is left
    // over from the entry before.
    if (tooLarge)
        picNoPreview_->setText(document::previewTooLargeText());
    else
        picNoPreview_->setPixmap(movalo::ArtworkPicture(QStringLiteral("Simple/nopreview.png")));
    Loopet_->setVisible(shown);
    picNoPreview_->setVisible(!shown);
    if (shown)
        Loopet_->play();
}

// The preview and the name belong to an entry of the folder being left, so both go before the list
// is filled anew.
void frmSimpleOpen::samplesToggled(bool samples)
{
    Loopet_->pause();
    Loopet_->hide();
    picNoPreview_->hide();
    txtFileName_->clear();
    FillList(samples ? samplesFolder() : movalo::GetSaveFolder());
}

// Returns true only after finishing the dialog with an existing file. On false nothing has been
// finished, and both callers then close with a cancel, after the notice if there was one.
bool frmSimpleOpen::AcceptChoice()
{
    const QString base = selectedBase();
    if (base.isEmpty())
        return false;
    // Checked again at this moment, since the file may have been deleted or renamed after the list
    // was filled.
    const QString chosen = ChosenFile(base);
    if (chosen.isEmpty()) {
        activex::messageBox(QStringLiteral("File not found"), activex::vbOKOnly | activex::vbExclamation,
                            QStringLiteral("Notice"));
        return false;
    }
    finish(document::FileDialogResult::confirmed(chosen));
    return true;
}

void frmSimpleOpen::okClicked()
{
    // Nothing chosen, or a name whose files are gone: the dialog closes with a cancel, never an older path.
    if (!AcceptChoice())
        finish(document::FileDialogResult::cancelled());
}

document::FileDialogResult frmSimpleOpen::Ask(QWidget* owner, bool offerOtherStyle)
{
    frmSimpleOpen dialog(owner);
    dialog.setWinDlgVisible(offerOtherStyle);
    dialog.exec();
    // Called for a cancel as well as for a chosen file, and before the caller gets the result.
    movalo::simple::ApplyDialogResult(dialog.result());
    return dialog.result();
}
