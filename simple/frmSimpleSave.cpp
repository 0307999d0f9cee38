/*
 * Lets the user pick or type a name and turns it into a path in the save folder. The list and the
 * OK button both lead to AcceptChoice, which checks the name, has the replacing of existing files
 * confirmed and only then finishes the dialog; otherwise the dialog stays open for another try.
 * LoadLanguage decides the proposed name, and the event filter clears or restores it as focus
 * enters and leaves the name box.
 */
#include "simple/frmSimpleSave.h"

#include "core/AppState.h"
#include "core/Artwork.h"
#include "core/CommonFolders.h"
#include "core/FileNames.h"
#include "core/LanguageTexts.h"
#include "document/DocumentFile.h"
#include "platform/activex/MessageService.h"
#include "platform/activex/Units.h"
#include "platform/widgets/PictureButton.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {
const QString kSection = QStringLiteral("SaveSimpleDlg");
constexpr int kTitleLimit = 20;
constexpr int kTitleHead = 3;
constexpr int kTitleTail = 14;
const QString kNotANameText =
    QStringLiteral("Please type just a name for your animation: without \"/\", and not only dots.");
} // namespace

frmSimpleSave::frmSimpleSave(QWidget* parent) : SimpleFileDialog(parent, "frmSimpleSave", 7230, 6510)
{
    placeButtons(5400, QPoint(6050, 600));
    auto* lblSave = new QLabel(this);
    lblSave->setObjectName(QStringLiteral("lblSave"));
    lblSave->move(activex::twipsToPixels(1080), activex::twipsToPixels(795));
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIconSave"));
    icon->setGeometry(activex::twipsRect(240, 720, 600, 600));
    icon->setPixmap(movalo::ArtworkPicture(QStringLiteral("Simple/save.png")));
    setTabOrder(lstFiles_, txtFileName_);
    // The focus starts in the list because entering the name box would clear the default name
    // through eventFilter before the user has seen it.
    lstFiles_->setFocus();

    connect(lstFiles_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { txtFileName_->setText(item->text()); });
    // Double-clicking takes the item's name and answers at once. An item without text closes the
    // dialog as cancelled, whereas OK with an empty box puts the proposed name back.
    connect(lstFiles_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        txtFileName_->setText(item->text());
        if (AcceptChoice() == Choice::Empty)
            finish(document::FileDialogResult::cancelled());
    });
    txtFileName_->installEventFilter(this);

    LoadLanguage();
    FillList(movalo::GetSaveFolder());
}

void frmSimpleSave::LoadLanguage()
{
    setTitle(kTitleLimit, kTitleHead, kTitleTail);
    defaultName_ = movalo::Caption(kSection, QStringLiteral("Untitled"));
    // An animation that has a name of its own is saved under it again unless the child types another.
    const QString own = QFileInfo(movalo::State.OpenAnimation).completeBaseName();
    // completeBaseName cuts only the last ending, so "my.cat.mvla" proposes "my.cat". Calling
    // LoadLanguage again overwrites whatever has been typed.
    ownName_ = !own.isEmpty();
    proposedName_ = ownName_ ? own : defaultName_;
    txtFileName_->setText(proposedName_);
    auto* lblSave = findChild<QLabel*>(QStringLiteral("lblSave"));
    lblSave->setText(movalo::Caption(kSection, QStringLiteral("DlgCaption")));
    lblSave->adjustSize();
    cmdOK_->setText(movalo::Caption(kSection, QStringLiteral("BtnYes")));
    cmdCancel_->setText(movalo::Caption(kSection, QStringLiteral("BtnNo")));
}

frmSimpleSave::Choice frmSimpleSave::AcceptChoice()
{
    const QString name = txtFileName_->text();
    if (name.isEmpty())
        return Choice::Empty;
    // A typed name is a name in the save folder, never a way out of it.
    if (name.contains(u'/') || name.count(u'.') == name.size()) {
        activex::messageBox(movalo::Message(QStringLiteral("NotAName"), kNotANameText),
                            activex::vbOKOnly | activex::vbExclamation,
                            movalo::Caption(kSection, QStringLiteral("DlgCaption")));
        txtFileName_->setFocus();
        txtFileName_->selectAll();
        return Choice::NotAName;
    }
    // A typed ".gif" or ".mvla" is the ending, not part of the name; an ending alone is no name.
    const QString ending = writtenEndings_.value(0, document::kDocumentEnding);
    // folder() is joined without a separator, so it must end with one. With no endings set, the
    // document ending is used.
    const QString path = movalo::WithEnding(folder() + name, ending);
    if (path.isEmpty()) {
        document::sayTypeAName(movalo::Caption(kSection, QStringLiteral("DlgCaption")));
        txtFileName_->setFocus();
        txtFileName_->selectAll();
        return Choice::NotAName;
    }
    // Lists every file the save will write, so one question covers them all: for "cat" with .mvla
    // and .gif these are cat.mvla and cat.gif. With a single ending, mid(1) is empty and only the
    // main file is listed.
    QStringList written{path};
    for (const QString& copy : writtenEndings_.mid(1))
        written << movalo::StripExtension(path) + copy;
    if (!document::confirmReplacing(written)) {
        txtFileName_->setFocus();
        txtFileName_->selectAll();
        return Choice::NotReplaced;
    }
    // A fresh account may have no documents folder yet: the child's file still needs a home.
    QDir().mkpath(folder());
    document::FileDialogResult answer = document::FileDialogResult::confirmed(path);
    // Records in the answer that the user has already been asked about replacing.
    answer.replaceAsked = true;
    finish(answer);
    return Choice::Taken;
}

void frmSimpleSave::okClicked()
{
    // An empty box (Enter while the emptied box had the focus) gets the proposed name back and the dialog stays.
    if (AcceptChoice() == Choice::Empty)
        txtFileName_->setText(proposedName_);
}

bool frmSimpleSave::eventFilter(QObject* watched, QEvent* event)
{
    // Only the untouched default name is cleared on entry; an open animation's own name or a typed
    // one stays. The events are passed on, so the box still handles its focus itself.
    if (watched == txtFileName_) {
        if (event->type() == QEvent::FocusIn && !ownName_ && txtFileName_->text() == defaultName_)
            txtFileName_->clear();
        else if (event->type() == QEvent::FocusOut && txtFileName_->text().isEmpty())
            txtFileName_->setText(proposedName_);
    }
    return SimpleFileDialog::eventFilter(watched, event);
}

document::FileDialogResult frmSimpleSave::Ask(QWidget* owner, bool offerOtherStyle, const QStringList& writtenEndings)
{
    frmSimpleSave dialog(owner);
    // Must come before exec(), since AcceptChoice reads the endings while the dialog is running.
    dialog.setWrittenEndings(writtenEndings);
    dialog.setWinDlgVisible(offerOtherStyle);
    dialog.exec();
    movalo::simple::ApplyDialogResult(dialog.result());
    return dialog.result();
}
