/*
 * Builds a frameless About window in code, scrolls the credits through a small clipped box and
 * answers clicks on the web address. The constructor starts a one-shot delay timer, which starts
 * the repeating credits timer; the ticks of that timer lower namesTop_, and placeNames moves the
 * label to match. Mouse input goes through one event filter, set on the window itself, the
 * picture, the address and the credits, which turns it into a drag, a close or a label click.
 * Places are written in twips and converted on use, 15 to the pixel at 96 dpi.
 */
#include "help/frmAbout.h"

#include "core/DialogChrome.h"
#include "core/InternetStatus.h"
#include "core/LanguageTexts.h"
#include "help/HelpBrowser.h"
#include "movalo_config.h"
#include "platform/activex/Units.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace {

// Design measures are in twips while Qt wants pixels: at 96 dpi px(495) is 33.
int px(double twips) { return activex::twipsToPixels(twips); }

// Drawn at run time, so no image file has to be found. The strip is placed from the middle of the
// height, and the title gets what is left above it; a picture no more than 60 pixels high would
// leave the title no room.
QPixmap aboutPicture(QSize size)
{
    QPixmap pm(size);
    pm.fill(QColor(255, 245, 200));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A film strip with a bouncing ball across its frames.
    p.fillRect(QRect(0, size.height() / 2 - 30, size.width(), 60), QColor(40, 40, 40));
    for (int i = 0; i < 4; ++i) {
        // The product comes before the division, so a remainder is spread over the frames. At 200
        // pixels wide they start at 6, 53, 100 and 147 and are 41 wide, which leaves gaps of 6.
        const QRect frame(6 + i * (size.width() - 12) / 4, size.height() / 2 - 24, (size.width() - 12) / 4 - 6, 48);
        p.fillRect(frame, Qt::white);
        p.setBrush(QColor(230, 60, 60));
        p.setPen(Qt::NoPen);
        // The ball is low in even frames and high in odd ones. In a picture 160 pixels high the
        // frame ends at 103, so the centre falls at 89 or 71, and the radius of 7 keeps the ball
        // inside the frame.
        const int y = frame.bottom() - 10 - (i % 2 ? 22 : 4);
        p.drawEllipse(QPoint(frame.center().x(), y), 7, 7);
    }
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(22);
    p.setFont(f);
    p.setPen(QColor(0, 0, 128));
    p.drawText(QRect(0, 0, size.width(), size.height() / 2 - 30), Qt::AlignCenter, QStringLiteral("Movalo"));
    return pm;
}

} // namespace

QString frmAbout::versionText()
{
    // A single arg call fills the lowest marker left, so the order of the three numbers matters.
    // The stamp and the address go in with one call, so a percent sign in the stamp cannot be
    // taken for a marker.
    return QStringLiteral("Version %1.%2.%3 - %4\r\nThis program is protected by copyright law.\r\n%5")
        .arg(MOVALO_VERSION_MAJOR)
        .arg(MOVALO_VERSION_MINOR)
        .arg(MOVALO_VERSION_PATCH)
        .arg(QStringLiteral(MOVALO_BUILD_STAMP), QStringLiteral(MOVALO_WEB_ADDRESS));
}

// An empty string gives the blank line between two groups. The label that shows the text is
// kCreditsHeight twips tall, 800 pixels at 96 dpi, and cuts off what wraps past that, so a much
// longer list needs a larger constant.
QString frmAbout::creditsText()
{
    const QStringList lines{
        QStringLiteral("Program Design:"), QStringLiteral("The Movalo team"), QString(),
        QStringLiteral("Programming:"), QStringLiteral("The Movalo developers"), QString(),
        QStringLiteral("Documentation:"), QStringLiteral("The Movalo writers"), QString(),
        QStringLiteral("On Screen Videos:"), QStringLiteral("Drawn by the Movalo help generator"), QString(),
        QStringLiteral("Testing:"), QStringLiteral("Teachers and children of our trial schools"), QString(),
        QStringLiteral("Artwork:"), QStringLiteral("The Movalo artists"), QString(), QString(),
        QStringLiteral("Movalo is a trademark of the Movalo project."),
        QStringLiteral("All other trademarks belong to their owners."),
        QStringLiteral("Names of products are used for identification only."), QString(),
        QStringLiteral("The Movalo project"), QString(),
        QStringLiteral("Web: %1").arg(QStringLiteral(MOVALO_WEB_ADDRESS)), QString(),
        QStringLiteral("This program belongs to the Movalo project.")};
    return lines.join(QLatin1Char('\n'));
}

frmAbout::frmAbout(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(px(7590), px(5745));
    // The system's own status serves until setInternetStatus puts another in its place.
    internet_ = movalo::SystemInternetStatus();

    auto* lblTitle = new QLabel(QStringLiteral("About..."), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(14.25);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblTitle->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    lblTitle->move(px(120), px(75));
    lblTitle->adjustSize();
    auto* cmdExit = new QToolButton(this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setText(QStringLiteral("X"));
    cmdExit->setStyleSheet(QStringLiteral("color: white; background: transparent; font-weight: bold;"));
    cmdExit->setGeometry(width() - px(495), 0, px(495), px(495));
    connect(cmdExit, &QToolButton::clicked, this, &QWidget::close);

    auto* picAbout = new QLabel(this);
    picAbout->setObjectName(QStringLiteral("picAbout"));
    picAbout->setGeometry(px(240), px(720), px(3000), px(2400));
    picAbout->setPixmap(aboutPicture(picAbout->size()));
    picAbout->installEventFilter(this);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line3D"));
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setGeometry(px(240), px(3240), width() - px(480), px(120));

    auto* lblVersion = new QLabel(versionText(), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setWordWrap(true);
    lblVersion->setGeometry(px(240), px(3360), width() - px(480), px(900));

    lblWWW_ = new QLabel(QStringLiteral(MOVALO_WEB_ADDRESS), this);
    lblWWW_->setObjectName(QStringLiteral("lblWWW"));
    lblWWW_->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    lblWWW_->setCursor(Qt::PointingHandCursor);
    lblWWW_->move(px(240), px(4320));
    lblWWW_->adjustSize();
    lblWWW_->installEventFilter(this);

    auto* pnlAbout = new QFrame(this);
    pnlAbout->setObjectName(QStringLiteral("pnlAbout"));
    pnlAbout->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The panel is 120 twips larger than the credits box both ways, which leaves an edge of 60
    // around it for the sunken frame.
    pnlAbout->setGeometry(px(3480), px(720), px(3855 + 120), px(1455 + 120));
    picCBox_ = new QWidget(pnlAbout);
    picCBox_->setObjectName(QStringLiteral("picCBox"));
    // A child widget is clipped to its parent, so of the 12000 twips of credits only a stretch
    // 1455 high shows at a time.
    picCBox_->setGeometry(px(60), px(60), px(3855), px(kBoxHeight));
    lblNames_ = new QLabel(creditsText(), picCBox_);
    lblNames_->setObjectName(QStringLiteral("lblNames"));
    lblNames_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Lines wider than the box wrap rather than lose both their ends.
    lblNames_->setWordWrap(true);
    lblNames_->setToolTip(QStringLiteral("Click to Pause"));
    lblNames_->setGeometry(0, 0, px(3780), px(kCreditsHeight));
    lblNames_->installEventFilter(this);

    auto* cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(px(5880), px(4800), px(1455), px(615));
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
    movalo::DialogKeys(this, cmdOK, cmdExit);

    tmrDelay_.setObjectName(QStringLiteral("tmrDelay"));
    tmrDelay_.setSingleShot(true);
    tmrDelay_.setInterval(700);
    connect(&tmrDelay_, &QTimer::timeout, this, &frmAbout::tmrDelay_Timer);
    tmrCredits_.setObjectName(QStringLiteral("tmrCredits"));
    // A tick moves the text 15 twips, so this interval gives about 20 pixels a second at 96 dpi.
    tmrCredits_.setInterval(50);
    connect(&tmrCredits_, &QTimer::timeout, this, &frmAbout::tmrCredits_Timer);
    // The window filters its own events too, so presses on the bare background, and those that
    // plain labels pass up to it, reach the same drag code as the picture.
    installEventFilter(this);
    // The credits begin to move a moment after the box appears.
    tmrDelay_.start();
}

frmAbout::~frmAbout() = default;

// Painted from back to front: background, caption band, then the border over both. The pen is 4
// wide and centred on its line, so the inset of 2 keeps the whole stroke inside the window.
void frmAbout::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    QPainter p(this);
    p.fillRect(rect(), QColor(236, 233, 216));
    p.fillRect(QRect(0, 0, width(), px(495)), QColor(0, 0, 128));
    p.setPen(QPen(QColor(0, 0, 128), 4));
    p.drawRect(rect().adjusted(2, 2, -2, -2));
}

// Runs at each showing, so a box that was dragged away and is shown again comes back to the
// centre.
void frmAbout::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Centred on the screen, as the program's dialogs open.
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void frmAbout::tmrDelay_Timer()
{
    // The stop matters when this is called directly while the delay still runs: a later timeout
    // would restart credits that a click had paused.
    tmrDelay_.stop();
    tmrCredits_.start();
}

void frmAbout::tmrCredits_Timer()
{
    // From its start at 0 the text needs 800 ticks, about 40 seconds, to reach -12000. It then
    // comes in again at 1455, the bottom edge of the box, and a full round from there takes 897
    // ticks.
    namesTop_ -= kCreditsStep;
    // Past its own height the text starts again below the box.
    if (namesTop_ <= -kCreditsHeight)
        namesTop_ = kBoxHeight;
    placeNames();
}

// The position is kept in twips and converted only here, so rounding to pixels does not build up
// from tick to tick.
void frmAbout::placeNames() { lblNames_->move(lblNames_->x(), px(namesTop_)); }

// The timer's running state is the only pause flag. A click during the opening delay finds it idle
// and so starts the scroll early.
void frmAbout::lblNames_Click()
{
    if (tmrCredits_.isActive())
        tmrCredits_.stop();
    else
        tmrCredits_.start();
}

void frmAbout::lblWWW_Click()
{
    // A null status counts as offline and leads to the message.
    if (internet_ && internet_->IsOnline()) {
        help::openExternalUrl(QUrl(QStringLiteral(MOVALO_WEB_ADDRESS)));
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Movalo"),
                    movalo::Message(QStringLiteral("InternetConnection"),
                                    QStringLiteral("This requires an internet connection.")),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("msgInternetConnection"));
    box.exec();
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    // The labels act on the release of the left button. Their press is not handled here and
    // travels up to the window, so the release must be swallowed: passed on, it would look like a
    // click on the background and close the box.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == lblNames_) {
            lblNames_Click();
            return true;
        }
        if (watched == lblWWW_) {
            lblWWW_Click();
            return true;
        }
    }
    // The picture is known by its object name, so the name set in the constructor and this one
    // must stay equal.
    if (watched != this && watched->objectName() != QLatin1String("picAbout"))
        return QWidget::eventFilter(watched, event);
    // The picture acts as the background: press and move drags, press and release closes.
    const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
                       event->type() == QEvent::MouseButtonRelease;
    if (!mouse)
        return QWidget::eventFilter(watched, event);
    // The cast is valid only after the type test above.
    auto* me = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (me->button() == Qt::LeftButton) {
            pressed_ = true;
            dragging_ = false;
            // Screen coordinates are needed here: the window moves under the pointer during a
            // drag, and positions relative to it would shift along.
            pressAt_ = me->globalPosition().toPoint();
            windowAt_ = pos();
        }
        return true;
    case QEvent::MouseMove:
        if (pressed_) {
            const QPoint delta = me->globalPosition().toPoint() - pressAt_;
            // Once begun, a drag stays a drag even when the pointer returns to its start. With a
            // drag distance of 10, moving 6 across and 3 down is still a click, while 6 and 4
            // starts the drag.
            if (dragging_ || delta.manhattanLength() >= QApplication::startDragDistance()) {
                dragging_ = true;
                move(windowAt_ + delta);
            }
        }
        return true;
    case QEvent::MouseButtonRelease:
        // A release with no left press before it does nothing, and after a drag the box stays
        // open.
        if (pressed_ && me->button() == Qt::LeftButton) {
            pressed_ = false;
            if (!dragging_)
                close();
        }
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
