/*
 * Asks a yes-or-no question beside a printer picture that is painted in code. The constructor adds
 * the picture, the question and two buttons to the ConfirmDialog base, and both buttons report
 * through the base's answer. LoadLanguage finds the controls by their object names, so it has to
 * run after they are created.
 */
#include "document/frmPrintConfirm.h"

#include "core/DialogChrome.h"
#include "core/LanguageTexts.h"
#include "platform/activex/Units.h"
#include "platform/widgets/PictureButton.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace {
using activex::twipsRect;

const QString kSection = QStringLiteral("PrintConfDlg");
constexpr int kRingYes = 1;
constexpr int kRingNo = 2;

// Our own picture of a printer with a page coming out.
QPixmap printerPicture()
{
    QPixmap pm(64, 64);
    // A new pixmap has undefined contents; the clear fill lets the dialog show around the printer.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(30, 30, 30);
    p.setPen(QPen(ink, 2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(18, 6, 28, 20));
    p.setBrush(QColor(0x9c, 0xb8, 0xd8));
    // Painted after the sheet behind it, which reaches down to y = 26, so the body from y = 22
    // hides the sheet's lower edge.
    p.drawRoundedRect(QRectF(6, 22, 52, 24), 4, 4);
    p.setBrush(QColor(0x3c, 0xa0, 0x46));
    p.drawEllipse(QPointF(50, 30), 2.5, 2.5);
    p.setBrush(Qt::white);
    // The printed page comes last and covers the body from y = 38, which makes it seem to come out
    // of the front.
    p.drawRect(QRectF(16, 38, 32, 22));
    p.setPen(QPen(QColor(0xd8, 0x40, 0x30), 2));
    p.drawLine(QPointF(21, 45), QPointF(43, 45));
    p.drawLine(QPointF(21, 52), QPointF(37, 52));
    return pm;
}
} // namespace

frmPrintConfirm::frmPrintConfirm(QWidget* parent) : ConfirmDialog(parent, "frmPrintConfirm", 4515, 4230, 14.25, true)
{
    auto* pic = new QLabel(this);
    pic->setObjectName(QStringLiteral("picExit"));
    pic->setPixmap(printerPicture());
    pic->setGeometry(twipsRect(480, 960, 960, 960));
    // The size is left at zero here; LoadLanguage fits the label once its text is known.
    label("lblPrint", 18, QRect(1680, 1245, 0, 0), false);
    auto* yes = movalo::DialogRingButton(this, "cmdYes", twipsRect(600, 2640, 1575, 1095), kRingYes);
    auto* no = movalo::DialogRingButton(this, "cmdNo", twipsRect(2400, 2640, 1575, 1095), kRingNo);
    connect(yes, &QAbstractButton::clicked, this, [this] { answer(true, false); });
    connect(no, &QAbstractButton::clicked, this, [this] { answer(false, false); });
    setDefaultButton(yes);
    setEscapeButton(no);
    yes->setFocus();
    LoadLanguage();
}

void frmPrintConfirm::LoadLanguage()
{
    lblTitle()->setText(movalo::Caption(kSection, QStringLiteral("DlgTitle")));
    lblTitle()->adjustSize();
    auto* question = findChild<QLabel*>(QStringLiteral("lblPrint"));
    question->setText(movalo::Caption(kSection, QStringLiteral("DlgCaption")));
    question->adjustSize();
    findChild<QAbstractButton*>(QStringLiteral("cmdYes"))->setText(movalo::Caption(kSection, QStringLiteral("BtnYes")));
    findChild<QAbstractButton*>(QStringLiteral("cmdNo"))->setText(movalo::Caption(kSection, QStringLiteral("BtnNo")));
}
