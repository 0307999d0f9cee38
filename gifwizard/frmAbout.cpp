/*
 * Builds a fixed-size about box, its width chosen by product, in which one label acts as a web
 * link. The constructor makes the box the event filter of that label; the filter sets the
 * underline while the pointer is on the link, and the box's own mouse move takes it off elsewhere.
 * A click on the link goes out through the replaceable dialogs() hook.
 */
#include "gifwizard/frmAbout.h"

#include "gifwizard/SmallShell.h"
#include "platform/activex/Units.h"

#include "movalo_config.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace smallprogs {

namespace {
using activex::twipsToPixels;

} // namespace

frmAbout::frmAbout(QWidget* owner, const QString& product) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About..."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const bool wizard = product == kWizardProduct;
    setFixedSize(twipsToPixels(wizard ? 6735 : 6420), twipsToPixels(2475));
    // Without tracking, moves arrive only while a button is held. The labels track as well: a
    // plain label ignores the move, which then passes up to the box and clears the underline.
    setMouseTracking(true);

    auto* side = new QLabel(this);
    side->setObjectName(QStringLiteral("picSide"));
    side->setAutoFillBackground(true);
    side->setStyleSheet(QStringLiteral("background: white"));
    // Taller than the box (3000 against 2475 twips), so the white strip reaches the bottom edge.
    side->setGeometry(twipsRect(0, 0, 975, 3000));
    auto* icon = new QLabel(side);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MediaPlay).pixmap(32, 32));
    icon->setGeometry(twipsRect(240, 240, 480, 480));

    auto label = [this](const QString& name, const QString& text, int y) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->move(twipsToPixels(1080), twipsToPixels(y));
        l->setMouseTracking(true);
        l->adjustSize();
        return l;
    };
    QLabel* header = label(QStringLiteral("lblHeader1"), product, 120);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    // Measured again, because label() fitted the size to the thinner font.
    header->adjustSize();
    label(QStringLiteral("lblVersion"), versionLine(), 360);
    label(QStringLiteral("lblLine1"), QStringLiteral("Animated GIF tools for young animators."), 600);
    label(QStringLiteral("lblLine2"), QStringLiteral("Made for classrooms by the Movalo team."), 840);
    lblWWW_ = label(QStringLiteral("lblWWW"), QStringLiteral(MOVALO_WEB_ADDRESS), 1320);
    QPalette blue = lblWWW_->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    lblWWW_->setPalette(blue);
    lblWWW_->setCursor(Qt::PointingHandCursor);
    lblWWW_->installEventFilter(this);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    // In twips, the button ends at 5280 + 1335 = 6615 of 6735 in the wider box, and at 6255 of
    // 6420 in the other.
    ok->setGeometry(twipsRect(wizard ? 5280 : 4920, 1920, 1335, 375));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblWWW_) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
            setLinkUnderlined(true);
            return true; // the box's own mouse move would take the underline off again
        }
        else if (event->type() == QEvent::Leave)
            setLinkUnderlined(false);
        else if (event->type() == QEvent::MouseButtonRelease)
            dialogs().openUrl(QStringLiteral(MOVALO_WEB_ADDRESS));
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::mouseMoveEvent(QMouseEvent* event)
{
    setLinkUnderlined(false);
    QDialog::mouseMoveEvent(event);
}

void frmAbout::setLinkUnderlined(bool on)
{
    QFont f = lblWWW_->font();
    // Mouse moves come in streams; setting the font only on a change spares the label needless
    // layout and repainting.
    if (f.underline() == on)
        return;
    f.setUnderline(on);
    lblWWW_->setFont(f);
}

} // namespace smallprogs
