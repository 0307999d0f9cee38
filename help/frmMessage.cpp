#include "help/frmMessage.h"

#include "core/Artwork.h"
#include "platform/activex/Units.h"
#include "platform/widgets/ButtonRing.h"
#include "platform/widgets/CaptionDrag.h"
#include "platform/widgets/ScreenPlacement.h"
#include "platform/widgets/PictureButton.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace {
using activex::twipsToPixels;

QRect twipsRect(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

const QColor kDialogBack(236, 233, 216);
const QColor kNavy(0, 0, 128);
constexpr int kBandTwips = 495;
constexpr int kEdgePixels = 4;

widgets::PictureButton* ringButton(QWidget* parent, const char* name, const QString& caption, QRect place, int ring)
{
    auto* b = new widgets::PictureButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setArrangement(widgets::PictureButton::Arrangement::PictureLeft);
    b->setText(caption);
    b->setGeometry(place);
    b->setBackColour(raster::rgb(kDialogBack.red(), kDialogBack.green(), kDialogBack.blue()));
    const auto pictures = movalo::DialogRingPictures(ring);
    b->setPicture(pictures.front());
    auto* animation = new widgets::ButtonRing(widgets::ButtonRing::mirrored(pictures),
                                              [b](const QPixmap& p) { b->setPicture(p); }, b);
    animation->setObjectName(QStringLiteral("Ring%1").arg(ring));
    animation->ring().start();
    return b;
}
} // namespace

frmMessage::frmMessage(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmMessage"));
    setWindowTitle(kTitle);
    setFixedSize(twipsToPixels(7680), twipsToPixels(2910));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(12);
    f.setBold(true);
    setFont(f);

    auto* lblTitle = new QLabel(kTitle, this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont tf = f;
    tf.setPointSizeF(14.25);
    lblTitle->setFont(tf);
    lblTitle->setStyleSheet(QStringLiteral("color: white;"));
    lblTitle->move(twipsToPixels(120), twipsToPixels(75));
    lblTitle->resize(twipsToPixels(1290), lblTitle->sizeHint().height());

    auto* picFlag = new QLabel(this);
    picFlag->setObjectName(QStringLiteral("picFlag"));
    picFlag->setPixmap(movalo::ArtworkPicture(QStringLiteral("Dialog/flag.png")));
    picFlag->setGeometry(twipsRect(240, 720, 480, 480));

    auto* lblCaption = new QLabel(kText, this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setWordWrap(true);
    lblCaption->setGeometry(twipsRect(960, 720, 6495, 615));

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line3D1"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(twipsRect(240, 1680, 7215, 135));

    cmdNo_ = ringButton(this, "cmdNo", QStringLiteral("Cancel  "), twipsRect(3960, 1920, 1695, 735), 2);
    cmdYes_ = ringButton(this, "cmdYes", QStringLiteral("OK     "), twipsRect(5760, 1920, 1695, 735), 1);
    connect(cmdNo_, &QAbstractButton::clicked, this, &QWidget::close);
    connect(cmdYes_, &QAbstractButton::clicked, this, &QWidget::close);

    widgets::CaptionDrag::install(this);
    widgets::centreOnScreen(this);
}

void frmMessage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kDialogBack);
    const int band = twipsToPixels(kBandTwips);
    p.fillRect(0, 0, width(), band, kNavy);
    p.fillRect(0, band, kEdgePixels, height() - band, kNavy);
    p.fillRect(width() - kEdgePixels, band, kEdgePixels, height() - band, kNavy);
    p.fillRect(0, height() - kEdgePixels, width(), kEdgePixels, kNavy);
}
