/*
 * Shows a frameless picture window for a set delay, then puts the launcher on screen and closes
 * itself. The constructor lays everything out; the first show event starts the one-shot timer and
 * the busy pointer, so the delay counts from showing, not from construction. When the timer fires,
 * the launcher is made and shown first, and after that the busy pointer stops and the splash goes.
 */
#include "launcher/frmSplash.h"

#include "core/Artwork.h"
#include "launcher/frmWelcome.h"
#include "platform/widgets/ScreenPlacement.h"

#include "movalo_config.h"

#include <QLabel>
#include <QPainter>

namespace {
// Places on the 497 x 346 picture, in pixels.
constexpr QRect kNameRect{133, 118, 231, 49};
constexpr QRect kLogoRect{213, 170, 70, 70};
constexpr QRect kFlashRect{378, 112, 44, 59};
constexpr QRect kVersionRect{12, 276, 473, 20};
constexpr int kLogoStillFrame = 6; // the mascot at the top of its hop

QLabel* pictureLabel(QWidget* parent, const char* name, const QPixmap& pic, const QRect& place)
{
    // The parent owns the label, and scaled contents stretch the picture to the given rectangle
    // whatever its own size.
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setPixmap(pic);
    l->setScaledContents(true);
    l->setGeometry(place);
    return l;
}
} // namespace

frmSplash::frmSplash(std::function<QWidget*()> launcherFactory, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::SplashScreen), launcherFactory_(std::move(launcherFactory))
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    tmrStart_.setObjectName(QStringLiteral("tmrStart"));
    tmrStart_.setSingleShot(true);
    tmrStart_.setInterval(kStartDelayMs);
    connect(&tmrStart_, &QTimer::timeout, this, &frmSplash::tmrStart_Timer);
    // Calling an empty std::function throws, so the default is put in here and tmrStart_Timer can
    // call it unchecked.
    if (!launcherFactory_)
        launcherFactory_ = [] { return new frmWelcome; };
    buildLayout();
}

void frmSplash::buildLayout()
{
    setFixedSize(kSize);
    background_ = movalo::ArtworkPicture(QStringLiteral("Splash/background.png"));
    pictureLabel(this, "picName", movalo::ArtworkPicture(QStringLiteral("Splash/name.png")), kNameRect);
    const QPixmap strip = movalo::ArtworkPicture(QStringLiteral("Logo/logo-strip.png"));
    // Frames are square and lie side by side, so the strip's height is also the frame width: at
    // height 70, frame 6 starts at x = 420. A missing strip stays null and leaves the label empty.
    pictureLabel(this, "picLogo", strip.isNull() ? strip : strip.copy(kLogoStillFrame * strip.height(), 0, strip.height(), strip.height()), kLogoRect);
    pictureLabel(this, "picFlash", movalo::ArtworkPicture(QStringLiteral("Splash/flash.png")), kFlashRect);
    lblVersion_ = new QLabel(this);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblVersion_->setGeometry(kVersionRect);
    lblVersion_->setAlignment(Qt::AlignCenter);
    lblVersion_->setStyleSheet(QStringLiteral("color: #2b2d5c; font-weight: bold;"));
    widgets::centreOnScreen(this);
}

QString frmSplash::versionText() const
{
    return QStringLiteral("Version %1 - %2").arg(QStringLiteral(MOVALO_VERSION_TEXT), QStringLiteral(MOVALO_BUILD_STAMP));
}

void frmSplash::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!loaded_) {
        // Later show events must not start the delay again.
        loaded_ = true;
        load();
    }
}

void frmSplash::load()
{
    lblVersion_->setText(versionText());
    tmrStart_.start();
    ring_.start();
}

void frmSplash::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (background_.isNull())
        p.fillRect(rect(), QColor(0xe6, 0xf7, 0xff));
    else
        p.drawPixmap(0, 0, background_);
}

void frmSplash::tmrStart_Timer()
{
    // The launcher is on screen before the splash goes, so the program never has no window.
    if (QWidget* launcher = launcherFactory_()) {
        launcher->setAttribute(Qt::WA_DeleteOnClose);
        launcher->show();
    }
    ring_.stop();
    // With WA_DeleteOnClose the deletion waits for the event loop, so the rest of this method may
    // still run.
    close();
    movalo::RestoreDefaultPointer();
}
