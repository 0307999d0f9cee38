/*
 * Builds the modal confirmation dialogs on one base class that draws the frame, routes the keys
 * and records the answer. A constructor creates its parts, connects each button to answer(),
 * registers its default button and, for the questions, an escape button, and loads the texts last,
 * because LoadLanguage() finds the parts by object name. A press runs through answer(), which
 * stores the result, sets State.DialogCancelled when the dialog asks a question, and then ends
 * exec(). Escape and a window close arrive in reject(), which presses the escape button so that
 * they take the same path.
 */
#include "help/ConfirmDialogs.h"

#include "core/AppState.h"
#include "core/Artwork.h"
#include "core/DialogChrome.h"
#include "core/LanguageTexts.h"
#include "core/Launcher.h"
#include "platform/activex/Units.h"
#include "platform/raster/PictureFit.h"
#include "platform/widgets/CaptionDrag.h"
#include "platform/widgets/PictureButton.h"
#include "platform/widgets/ScreenPlacement.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

namespace {
using activex::twipsToPixels;

using activex::twipsRect;

QFont arialBold(double points)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

constexpr int kRingYes = 1;
constexpr int kRingNo = 2;
constexpr int kRingCancel = 3; // beside a No, Cancel shows a picture of its own
const QString kRemoveButtonPad = QStringLiteral("   ");
// The save question is wider by one button and its gap.
constexpr int kThirdButtonTwips = 2100; // Cancel is the longest of the three captions

// The picture and the wrapping-free question of the exit and save dialogs.
QLabel* questionPicture(QWidget* parent, const QString& artwork)
{
    auto* pic = new QLabel(parent);
    // The save dialog's picture carries this name too, as both dialogs build it here.
    pic->setObjectName(QStringLiteral("picExit"));
    pic->setPixmap(movalo::ArtworkPicture(artwork));
    pic->setGeometry(twipsRect(480, 960, 960, 960));
    return pic;
}
} // namespace

// Sizes come in twips and become a fixed pixel size. The title is placed but not sized here, since
// its width depends on the text that LoadLanguage() sets. The question flag decides two things
// later: whether answer() writes DialogCancelled, and whether reject() may close the dialog
// without a button.
ConfirmDialog::ConfirmDialog(QWidget* parent, const char* name, int widthTwips, int heightTwips, double fontPoints,
                             bool question)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), question_(question)
{
    setObjectName(QString::fromLatin1(name));
    setModal(true);
    setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    setFont(arialBold(fontPoints));
    lblTitle_ = new QLabel(this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setFont(arialBold(14.25));
    lblTitle_->setStyleSheet(QStringLiteral("color: white;"));
    lblTitle_->move(twipsToPixels(120), twipsToPixels(75));
    widgets::CaptionDrag::install(this);
    widgets::centreOnScreen(this);
    movalo::KeysWhenShown(this, nullptr);
}

// The rectangle is in twips and is converted here. A width and height of 0 will do for a question
// on one line, which adjustSize() sizes once its text is set; the wrapped text of the remove
// dialog gets its full size instead.
QLabel* ConfirmDialog::label(const char* name, double points, QRect twips, bool wrap)
{
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(arialBold(points));
    l->setWordWrap(wrap);
    l->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    return l;
}

void ConfirmDialog::answer(bool affirmative, bool restoreLauncher)
{
    affirmed_ = affirmative;
    // A notice leaves DialogCancelled as the last question set it.
    if (question_)
        movalo::State.DialogCancelled = !affirmative;
    // The answer is stored before this call because done() ends exec() and sends the finished
    // signals, whose receivers may read it. It does not go through reject(), so a click made by
    // reject() cannot loop back.
    done(affirmative ? Accepted : Rejected);
    if (affirmative && restoreLauncher)
        movalo::launcher::SetWindowStateNormal();
}

// QDialog sends both Escape and a window close here. Clicking the escape button runs its connected
// slot, so the answer is recorded just as for a mouse press.
void ConfirmDialog::reject()
{
    // A question without a button that stops the command ends only through its buttons; a notice may be closed
    // any way.
    if (escape_)
        escape_->click();
    else if (!question_)
        QDialog::reject();
}

// Keys that EnterPresses does not use go on to QDialog, which turns Escape into reject().
void ConfirmDialog::keyPressEvent(QKeyEvent* e)
{
    if (!movalo::EnterPresses(*e, default_))
        QDialog::keyPressEvent(e);
}

void ConfirmDialog::paintEvent(QPaintEvent*)
{
    movalo::PaintDialogChrome(*this);
}

// --- frmExit and frmSaveConfirm ------------------------------------------------------------------------------

namespace {
// The two questions share their layout: picture, question, Yes and No command buttons.
struct YesNoParts {
    QLabel* question;
    widgets::PictureButton* yes;
    widgets::PictureButton* no;
};
} // namespace

// The question label is passed in ready made because label() is protected and out of reach for a
// free function. The captions set here are replaced when the constructor ends with LoadLanguage().
static YesNoParts buildYesNo(ConfirmDialog* d, QLabel* question)
{
    auto* yes = movalo::DialogRingButton(d, "cmdYes", twipsRect(600, 2640, 1575, 1095), kRingYes);
    yes->setText(QStringLiteral("Yes"));
    auto* no = movalo::DialogRingButton(d, "cmdNo", twipsRect(2400, 2640, 1575, 1095), kRingNo);
    no->setText(QStringLiteral("No"));
    return {question, yes, no};
}

frmExit::frmExit(QWidget* parent) : ConfirmDialog(parent, "frmExit", 4515, 4230, 14.25, true)
{
    questionPicture(this, QStringLiteral("Dialog/exit.png"));
    const YesNoParts parts = buildYesNo(this, label("lblExit", 18, QRect(1680, 1245, 0, 0), false));
    // Only Yes asks for the launcher to be brought back; after No the editor goes on as before.
    connect(parts.yes, &QAbstractButton::clicked, this, [this] { answer(true, true); });
    connect(parts.no, &QAbstractButton::clicked, this, [this] { answer(false, false); });
    setDefaultButton(parts.no);
    setEscapeButton(parts.no);
    // Enter goes to the focused button before the default one, so the focus has to start on the
    // same button.
    parts.no->setFocus();
    LoadLanguage();
}

// The dialog must already hold cmdYes, cmdNo and a label with the given name, as the results of
// the lookups are used directly. Call it after the parts are built.
static void setYesNoTexts(ConfirmDialog* d, const QString& section, const char* questionName)
{
    d->lblTitle()->setText(movalo::Caption(section, QStringLiteral("DlgTitle")));
    d->lblTitle()->adjustSize();
    auto* question = d->findChild<QLabel*>(QString::fromLatin1(questionName));
    question->setText(movalo::Caption(section, QStringLiteral("DlgCaption")));
    // The label was made with no size, so without this step the question would not be seen.
    question->adjustSize();
    d->findChild<QAbstractButton*>(QStringLiteral("cmdYes"))->setText(movalo::Caption(section, QStringLiteral("BtnYes")));
    d->findChild<QAbstractButton*>(QStringLiteral("cmdNo"))->setText(movalo::Caption(section, QStringLiteral("BtnNo")));
}

void frmExit::LoadLanguage()
{
    setYesNoTexts(this, QStringLiteral("ExitDlg"), "lblExit");
}

frmSaveConfirm::frmSaveConfirm(QWidget* parent)
    : ConfirmDialog(parent, "frmSaveConfirm", 4515 + kThirdButtonTwips, 4230, 14.25, true)
{
    questionPicture(this, QStringLiteral("Dialog/save.png"));
    const YesNoParts parts = buildYesNo(this, label("lblSave", 18, QRect(1680, 1245, 0, 0), false));
    // Cancel starts 225 twips after No, which ends at 2400 + 1575 = 3975. With its width of 1875
    // that makes the 2100 twips added to the dialog, so the right margin stays at 540 as in the
    // exit dialog.
    auto* cancel = movalo::DialogRingButton(this, "cmdCancel", twipsRect(4200, 2640, 1875, 1095), kRingCancel);
    cancel->setText(QStringLiteral("Cancel"));
    // answer_ is set first, since answer() ends exec(). Discard and Cancel both pass false to the
    // base class and differ only in answer_.
    const auto answerWith = [this](SaveAnswer a) {
        answer_ = a;
        answer(a == SaveAnswer::Save, a == SaveAnswer::Save);
    };
    connect(parts.yes, &QAbstractButton::clicked, this, [answerWith] { answerWith(SaveAnswer::Save); });
    connect(parts.no, &QAbstractButton::clicked, this, [answerWith] { answerWith(SaveAnswer::Discard); });
    connect(cancel, &QAbstractButton::clicked, this, [answerWith] { answerWith(SaveAnswer::Cancel); });
    // Enter keeps the work: a child who presses it without reading saves rather than loses the drawing.
    setDefaultButton(parts.yes);
    // Escape must not press No here, as that would answer Discard and not Cancel.
    setEscapeButton(cancel);
    parts.yes->setFocus();
    LoadLanguage();
}

void frmSaveConfirm::LoadLanguage()
{
    const QString section = QStringLiteral("SaveConfDlg");
    setYesNoTexts(this, section, "lblSave");
    findChild<QAbstractButton*>(QStringLiteral("cmdCancel"))->setText(movalo::Caption(section, QStringLiteral("BtnCancel")));
}

SaveAnswer askSaveChanges(QWidget* owner)
{
    frmSaveConfirm dialog(owner);
    dialog.exec();
    return dialog.answerGiven();
}

// --- frmRemoveFrame ------------------------------------------------------------------------------------------

frmRemoveFrame::frmRemoveFrame(QWidget* parent) : ConfirmDialog(parent, "frmRemoveFrame", 6750, 3750, 12, true)
{
    // This question wraps inside a fixed rectangle, so LoadLanguage() sets its text without
    // adjustSize().
    QLabel* question = label("lblConfirm", 12, QRect(240, 720, 3375, 1815), true);
    question->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* picFrame = new QLabel(this);
    picFrame->setObjectName(QStringLiteral("picFrame"));
    picFrame->setFrameShape(QFrame::Box);
    picFrame->setAlignment(Qt::AlignCenter);
    picFrame->setGeometry(twipsRect(3720, 720, 2775, 1815));
    auto* ok = movalo::DialogRingButton(this, "cmdOK", twipsRect(3000, 2760, 1695, 735), kRingYes);
    ok->setText(QStringLiteral("OK    "));
    // With no No button in this dialog, Cancel takes the No picture.
    auto* cancel = movalo::DialogRingButton(this, "cmdCancel", twipsRect(4800, 2760, 1695, 735), kRingNo);
    cancel->setText(QStringLiteral("Cancel  "));
    connect(ok, &QAbstractButton::clicked, this, [this] { answer(true, false); });
    connect(cancel, &QAbstractButton::clicked, this, [this] { answer(false, false); });
    // The frame is gone for good once OK is pressed: Enter without reading keeps it.
    setDefaultButton(cancel);
    setEscapeButton(cancel);
    cancel->setFocus();
    // The question covers a large part of the background by which the dialog is moved, so it is
    // added as a further handle.
    widgets::CaptionDrag* drag = findChild<widgets::CaptionDrag*>();
    if (drag)
        drag->addHandle(question);
    LoadLanguage();
}

// cmdOK and cmdCancel take their captions from the keys BtnYes and BtnNo, and the padding has to
// be added again at each load because setText() replaces the whole caption.
void frmRemoveFrame::LoadLanguage()
{
    const QString section = QStringLiteral("RemoveFrameDlg");
    lblTitle()->setText(movalo::Caption(section, QStringLiteral("DlgTitle")));
    lblTitle()->adjustSize();
    findChild<QLabel*>(QStringLiteral("lblConfirm"))->setText(movalo::Caption(section, QStringLiteral("LblRemove")));
    findChild<QAbstractButton*>(QStringLiteral("cmdOK"))
        ->setText(movalo::Caption(section, QStringLiteral("BtnYes")) + kRemoveButtonPad);
    findChild<QAbstractButton*>(QStringLiteral("cmdCancel"))
        ->setText(movalo::Caption(section, QStringLiteral("BtnNo")) + kRemoveButtonPad);
}

void frmRemoveFrame::setFramePicture(const QImage& picture)
{
    auto* box = findChild<QLabel*>(QStringLiteral("picFrame"));
    // contentsRect() leaves out the box border, so the picture is fitted inside the line and not
    // under it.
    box->setPixmap(QPixmap::fromImage(raster::pictureForBox(picture, box->contentsRect().size())));
}

// --- frmDone -------------------------------------------------------------------------------------------------

frmDone::frmDone(QWidget* parent) : ConfirmDialog(parent, "frmDone", 6150, 3510, 12, false)
{
    label("lblDone", 20.25, QRect(450, 1080, 5250, 480), false);
    // The left edge centres the button: (6150 - 1575) / 2 = 2287.5, rounded to 2288.
    auto* yes = movalo::DialogRingButton(this, "cmdYes", twipsRect(2288, 2050, 1575, 1095), kRingYes);
    yes->setText(QStringLiteral("OK"));
    connect(yes, &QAbstractButton::clicked, this, [this] { answer(true, false); });
    // No escape button is set, so Escape closes the notice through QDialog::reject() and
    // affirmed() stays false.
    setDefaultButton(yes);
    yes->setFocus();
    LoadLanguage();
}

void frmDone::LoadLanguage()
{
    const QString section = QStringLiteral("ConfirmDlg");
    lblTitle()->setText(movalo::Caption(section, QStringLiteral("DlgTitle")));
    lblTitle()->adjustSize();
    findChild<QLabel*>(QStringLiteral("lblDone"))->setText(movalo::Caption(section, QStringLiteral("DlgCaption")));
    findChild<QAbstractButton*>(QStringLiteral("cmdYes"))->setText(movalo::Caption(section, QStringLiteral("BtnOK")));
}
