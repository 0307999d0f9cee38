/*
 * Builds the frame the simple file dialogs share and brings their answers together in finish. The
 * cancel and style buttons and reject go there directly, while OK goes to okClicked, which the
 * derived class supplies. That class also has to call placeButtons, FillList and setTitle, as the
 * constructor leaves the buttons without a place and the list and title empty. Positions are given
 * in twips and converted on use. ApplyDialogResult stands apart: it copies an answer into the
 * program-wide State.
 */
#include "simple/SimpleFileDialog.h"

#include "core/AppState.h"
#include "core/Artwork.h"
#include "core/CommonFolders.h"
#include "core/DialogChrome.h"
#include "core/Options.h"
#include "platform/activex/Units.h"
#include "platform/raster/OleColour.h"
#include "platform/widgets/CaptionDrag.h"
#include "platform/widgets/PictureButton.h"
#include "platform/widgets/ScreenPlacement.h"
#include "simple/SimpleFiles.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace movalo::simple {

namespace {
using activex::twipsRect;
using activex::twipsToPixels;

constexpr int kRingOK = 1;
constexpr int kRingCancel = 2;

QFont arialBold(double points)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}
} // namespace

SimpleFileDialog::SimpleFileDialog(QWidget* parent, const char* name, int widthTwips, int heightTwips)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QString::fromLatin1(name));
    setModal(true);
    setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    setFont(arialBold(12));

    lblTitle_ = new QLabel(this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setStyleSheet(QStringLiteral("color: white;"));
    lblTitle_->move(twipsToPixels(120), twipsToPixels(75));

    lstFiles_ = new QListWidget(this);
    lstFiles_->setObjectName(QStringLiteral("lstFiles"));
    lstFiles_->setGeometry(twipsRect(240, 1440, 4935, 4335));
    txtFileName_ = new QLineEdit(this);
    txtFileName_->setObjectName(QStringLiteral("txtFileName"));
    txtFileName_->setGeometry(twipsRect(240, 5880, 4935, 405));

    cmdOK_ = movalo::DialogRingButton(this, "cmdOK", QRect(), kRingOK);
    cmdCancel_ = movalo::DialogRingButton(this, "cmdCancel", QRect(), kRingCancel);
    picWinDlg_ = new widgets::PictureButton(this);
    picWinDlg_->setObjectName(QStringLiteral("picWinDlg"));
    picWinDlg_->setPicture(movalo::ArtworkPicture(QStringLiteral("Simple/windlg.png")));
    picWinDlg_->setBackColour(raster::rgb(movalo::kDialogBack.red(), movalo::kDialogBack.green(),
                                          movalo::kDialogBack.blue()));
    picWinDlg_->setToolTip(QStringLiteral("Windows-style dialog"));

    // okClicked is pure virtual here; it is called only at the click, when the derived object is
    // complete.
    connect(cmdOK_, &QAbstractButton::clicked, this, [this] { okClicked(); });
    connect(cmdCancel_, &QAbstractButton::clicked, this,
            [this] { finish(document::FileDialogResult::cancelled()); });
    connect(picWinDlg_, &QAbstractButton::clicked, this,
            [this] { finish(document::FileDialogResult::switchStyle()); });
    widgets::CaptionDrag::install(this, {lblTitle_});
    widgets::centreOnScreen(this);
}

// OK starts level with the list at 1440 and ends at 2535, so Cancel at 2640 leaves a gap of 105
// twips.
void SimpleFileDialog::placeButtons(int buttonsLeft, QPoint winDlgAt)
{
    cmdOK_->setGeometry(twipsRect(buttonsLeft, 1440, 1575, 1095));
    cmdCancel_->setGeometry(twipsRect(buttonsLeft, 2640, 1575, 1095));
    picWinDlg_->setGeometry(twipsRect(winDlgAt.x(), winDlgAt.y(), 915, 735));
}

void SimpleFileDialog::setWinDlgVisible(bool visible)
{
    picWinDlg_->setVisible(visible);
}

void SimpleFileDialog::FillList(const QString& folder)
{
    folder_ = folder;
    // selectedBase joins folder and name without adding a separator, so "/home/a" becomes
    // "/home/a/". An empty folder stays empty, as a lone "/" would mean the root.
    if (!folder_.isEmpty() && !folder_.endsWith(QLatin1Char('/')))
        folder_ += QLatin1Char('/');
    // addItems appends, so without the clear a second call would list the earlier folder's names
    // as well.
    lstFiles_->clear();
    lstFiles_->addItems(AnimationNames(folder_));
}

QString SimpleFileDialog::selectedBase() const
{
    const QListWidgetItem* item = lstFiles_->currentItem();
    // A list can keep a current item that is no longer selected; that counts as no choice.
    if (!item || !item->isSelected())
        return {};
    return folder_ + item->text();
}

void SimpleFileDialog::setTitle(int limit, int head, int tail)
{
    lblTitle_->setText(ShortenedTitle(movalo::SaveFolderShown(movalo::Options.SavePath), limit, head, tail));
    // The label is in no layout, so it has to be resized to its new text or a longer title would
    // be cut off.
    lblTitle_->adjustSize();
}

// The answer is stored before done, which ends exec, so the caller finds it in result(). A style
// switch closes with Rejected just as a cancel does; only result() tells them apart.
void SimpleFileDialog::finish(const document::FileDialogResult& answer)
{
    result_ = answer;
    done(answer.isConfirmed() ? Accepted : Rejected);
}

void SimpleFileDialog::paintEvent(QPaintEvent*)
{
    movalo::PaintDialogChrome(*this);
}

// A key that EnterPresses does not take goes on to QDialog, whose handling of Escape ends in
// reject below.
void SimpleFileDialog::keyPressEvent(QKeyEvent* e)
{
    if (!movalo::EnterPresses(*e, cmdOK_))
        QDialog::keyPressEvent(e);
}

// QDialog's own reject would leave result_ untouched, so a dialog shown again could still report
// its earlier answer.
void SimpleFileDialog::reject()
{
    // Escape and a close by the window manager: a cancel.
    finish(document::FileDialogResult::cancelled());
}

// Each answer changes only its own fields: a cancel leaves the earlier DialogFileName in place, a
// switch leaves DialogCancelled as it was, and no case sets SwitchDialogStyle back to false.
void ApplyDialogResult(const document::FileDialogResult& answer)
{
    switch (answer.kind) {
    case document::FileDialogResult::Kind::Confirmed:
        movalo::State.DialogFileName = answer.path;
        movalo::State.DialogCancelled = false;
        break;
    case document::FileDialogResult::Kind::Cancelled:
        movalo::State.DialogCancelled = true;
        break;
    case document::FileDialogResult::Kind::SwitchStyle:
        movalo::State.SwitchDialogStyle = true;
        break;
    }
}

} // namespace movalo::simple
