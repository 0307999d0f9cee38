/*
 * Shows a fixed warning in a frameless window with two buttons. The constructor builds and places
 * the parts, ties both buttons to close and centres the window; paintEvent hands the background to
 * the shared dialog painter. No result is kept, so a caller cannot tell which button was used.
 */
#include "help/frmMessage.h"

#include "core/Artwork.h"
#include "core/DialogChrome.h"
#include "platform/activex/Units.h"
#include "platform/widgets/CaptionDrag.h"
#include "platform/widgets/ScreenPlacement.h"
#include "platform/widgets/PictureButton.h"

#include <QFrame>
#include <QLabel>

namespace {
using activex::twipsToPixels;

using activex::twipsRect;

} // namespace

frmMessage::frmMessage(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmMessage"));
    setWindowTitle(kTitle);
    setFixedSize(twipsToPixels(7680), twipsToPixels(2910));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(12);
    f.setBold(true);
    // Set on the window so that children without a font of their own, such as the caption, inherit
    // it.
    setFont(f);

    auto* lblTitle = new QLabel(kTitle, this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    // A copy, so the larger size stays with the title.
    QFont tf = f;
    tf.setPointSizeF(14.25);
    lblTitle->setFont(tf);
    lblTitle->setStyleSheet(QStringLiteral("color: white;"));
    lblTitle->move(twipsToPixels(120), twipsToPixels(75));
    lblTitle->resize(twipsToPixels(1290), lblTitle->sizeHint().height());

    auto* picFlag = new QLabel(this);
    picFlag->setObjectName(QStringLiteral("picFlag"));
    picFlag->setPixmap(movalo::ArtworkPicture(QStringLiteral("Dialog/flag.png")));
    // The label does not scale its picture: one larger than 480 twips, 32 pixels at 96 dpi, would
    // be cropped.
    picFlag->setGeometry(twipsRect(240, 720, 480, 480));

    auto* lblCaption = new QLabel(kText, this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setWordWrap(true);
    lblCaption->setGeometry(twipsRect(960, 720, 6495, 855)); // two whole lines of the bold text

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line3D1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The caption, this rule and the Cancel button share a right edge: 960 + 6495, 240 + 7215 and
    // 5760 + 1695 each give 7455.
    line->setGeometry(twipsRect(240, 1680, 7215, 135));

    // OK before Cancel, as in every dialog of the suite.
    cmdYes_ = movalo::DialogRingButton(this, "cmdYes", twipsRect(3960, 1920, 1695, 735), 1);
    cmdYes_->setText(QStringLiteral("OK     "));
    cmdNo_ = movalo::DialogRingButton(this, "cmdNo", twipsRect(5760, 1920, 1695, 735), 2);
    cmdNo_->setText(QStringLiteral("Cancel  "));
    connect(cmdNo_, &QAbstractButton::clicked, this, &QWidget::close);
    connect(cmdYes_, &QAbstractButton::clicked, this, &QWidget::close);
    movalo::DialogKeys(this, cmdYes_, cmdNo_);

    // A frameless window has no system caption to drag it by.
    widgets::CaptionDrag::install(this);
    widgets::centreOnScreen(this);
}

void frmMessage::paintEvent(QPaintEvent*)
{
    movalo::PaintDialogChrome(*this);
}
