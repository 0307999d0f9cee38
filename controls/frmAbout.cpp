/*
 * Lays out a fixed-size white dialog with a drawn icon and four labels above a grey strip that
 * holds a tip and the OK button. The constructor does all the building, and each child has the
 * dialog or the strip as its parent, so Qt destroys it along with them. Positions from the design
 * are in twips and pass through px(). The web address is a plain label, which eventFilter() turns
 * into a link by sending left-button releases to openWebPage().
 */
#include "controls/frmAbout.h"

#include "controls/ControlRegistry.h"
#include "controls/tipBox.h"
#include "movalo_config.h"
#include "platform/activex/Units.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

namespace tavpim {

namespace {

// Geometry in twips, as the window was designed.
constexpr int kClientWidth = 6810;
constexpr int kClientHeight = 3180;
constexpr int kTextLeft = 1440;
constexpr int kIconMargin = 240;
constexpr int kTitleTop = 240;
constexpr int kVersionTop = 480;
constexpr int kNoticeTop = 840;
constexpr int kLinkTop = 1320;
constexpr int kBottomTop = 1875;
// From here on the sizes are pixels already and must not go through px(), unlike the twips above.
constexpr int kIconSize = 64;
constexpr int kGap = 8;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 28;
const QColor kBottomColour(240, 240, 240);

int px(int twips)
{
    return activex::twipsToPixels(twips);
}

// The kit's icon: a painter's palette with four colour wells, drawn here.
QPixmap drawIcon()
{
    QPixmap icon(kIconSize, kIconSize);
    icon.fill(Qt::white);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 80, 40), 2));
    p.setBrush(QColor(230, 190, 130));
    p.drawEllipse(QRectF(4, 10, 56, 44));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(36, 34, 10, 10));
    const QColor wells[] = {QColor(255, 0, 0), QColor(255, 200, 0), QColor(0, 160, 0), QColor(0, 80, 255)};
    const QPointF centres[] = {{16, 24}, {29, 18}, {42, 20}, {18, 40}};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(wells[i]);
        p.drawEllipse(centres[i], 5, 5);
    }
    return icon;
}

// Makes a label at the common left edge, with top in twips. No layout manages these labels, so
// adjustSize() fits the label to its text in its present font; a later font change needs another
// adjustSize().
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int top)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(px(kTextLeft), px(top));
    label->adjustSize();
    return label;
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About..."));
    setFixedSize(px(kClientWidth), px(kClientHeight));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    picIcon_ = new QLabel(this);
    picIcon_->setObjectName(QStringLiteral("picIcon"));
    picIcon_->setPixmap(drawIcon());
    picIcon_->setGeometry(px(kIconMargin), px(kIconMargin), kIconSize, kIconSize);

    lblTitle_ = makeLabel(this, "lblTitle", QStringLiteral("Tavlo Pimora ActiveX Controls"), kTitleTop);
    QFont bold = lblTitle_->font();
    bold.setBold(true);
    lblTitle_->setFont(bold);
    // Bold text is wider than the plain text makeLabel() measured and could be cut off at the old
    // size.
    lblTitle_->adjustSize();
    lblVersion_ = makeLabel(this, "lblVersion", versionText(), kVersionTop);
    lblNotice_ = makeLabel(this, "lblNotice",
                           QStringLiteral("Interface controls of Movalo.\nCopyright Tavlo Software. All rights reserved."),
                           kNoticeTop);
    lblWWW_ = makeLabel(this, "lblWWW", QStringLiteral(MOVALO_WEB_ADDRESS), kLinkTop);
    QPalette link = lblWWW_->palette();
    link.setColor(QPalette::WindowText, Qt::blue);
    lblWWW_->setPalette(link);
    QFont underlined = lblWWW_->font();
    underlined.setUnderline(true);
    lblWWW_->setFont(underlined);
    lblWWW_->adjustSize();
    lblWWW_->setCursor(Qt::PointingHandCursor);
    // A QLabel has no signal for a click on plain text, so the dialog watches the label's events.
    lblWWW_->installEventFilter(this);

    picBottom_ = new QWidget(this);
    picBottom_->setObjectName(QStringLiteral("picBottom"));
    // The strip takes what is left below kBottomTop, so the fixed size has to be set first. At 15
    // twips to the pixel it starts at 125 in a height of 212 and is 87 high.
    picBottom_->setGeometry(0, px(kBottomTop), width(), height() - px(kBottomTop));
    QPalette grey = picBottom_->palette();
    grey.setColor(QPalette::Window, kBottomColour);
    picBottom_->setPalette(grey);
    picBottom_->setAutoFillBackground(true);

    cmdOK_ = new QPushButton(QStringLiteral("OK"), picBottom_);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(picBottom_->width() - kButtonWidth - 2 * kGap, (picBottom_->height() - kButtonHeight) / 2,
                        kButtonWidth, kButtonHeight);
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);

    tipBox1_ = static_cast<tipBox*>(createControl(kLibraryName + QStringLiteral(".tipBox"), picBottom_));
    tipBox1_->setObjectName(QStringLiteral("tipBox1"));
    // The width allows for one gap on the left and two before the button, so the button must be
    // placed first.
    tipBox1_->setGeometry(kGap, kGap, cmdOK_->x() - 3 * kGap, picBottom_->height() - 2 * kGap);
    tipBox1_->initialise();
    tipBox1_->setText(QStringLiteral("These controls come with Movalo; use them with Movalo and its programs."));
}

QString frmAbout::versionText()
{
    return QStringLiteral("Version %1.%2.%3").arg(kKitVersionMajor).arg(kKitVersionMinor).arg(kKitVersionRevision);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested before the cast, as the event is known to be a QMouseEvent only
    // then. Returning true ends the handling of the release; other events go on to QDialog.
    if (watched == lblWWW_ && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        openWebPage();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::openWebPage()
{
    // The system's browser; whether it opened is not reported.
    QDesktopServices::openUrl(QUrl(QStringLiteral(MOVALO_WEB_ADDRESS)));
}

} // namespace tavpim
