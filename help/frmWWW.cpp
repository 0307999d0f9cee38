/*
 * Builds a frameless web window: a toolbar with Back, Forward, Home and Exit above a help browser
 * that opens on the local start page. Positions come from twips, which px and tw turn into pixels
 * and back. Showing the window sets it to the free screen area; the resize that follows reaches
 * ReSizeMe, which refits toolbar, Exit button and browser. ExitApp only closes the window, and
 * closeEvent then brings the launcher back.
 */
#include "help/frmWWW.h"

#include "core/LanguageTexts.h"
#include "core/Launcher.h"
#include "help/HelpBrowser.h"
#include "help/HelpCatalogue.h"
#include "platform/activex/Units.h"
#include "platform/win/Folders.h"

#include <QDir>
#include <QFrame>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

namespace {
constexpr QSize kDesignSize{800, 600};
const QString kSection = QStringLiteral("WWW");
int px(double twips) { return activex::twipsToPixels(twips); }
int tw(int pixels) { return int(activex::pixelsToTwips(pixels)); }
} // namespace

frmWWW::frmWWW(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmWWW"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(236, 233, 216));
    setPalette(pal);
    setAutoFillBackground(true);
    auto* bar = new QFrame(this);
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    // Far wider than the window at first; ReSizeMe widens the bar only for a window beyond 4000
    // pixels and never narrows it.
    bar->setGeometry(0, 0, 4000, px(855));
    Toolbar1_ = bar;
    const struct {
        const char* key;
        QStyle::StandardPixmap icon;
        const char* english;
    } buttons[] = {{"back", QStyle::SP_ArrowBack, "Back"},
                   {"forward", QStyle::SP_ArrowForward, "Forward"},
                   {nullptr, QStyle::SP_CustomBase, nullptr},
                   {"Tavlo", QStyle::SP_DirHomeIcon, "Home"}};
    // Running left edge: the buttons land at 4 and 80, the separator at 156 and Home at 166.
    int left = 4;
    for (int i = 0; i < 4; ++i) {
        if (!buttons[i].key) {
            auto* separator = new QFrame(bar);
            separator->setFrameStyle(QFrame::VLine | QFrame::Sunken);
            separator->setGeometry(left, 6, 6, 44);
            left += 10;
            continue;
        }
        auto* b = new QToolButton(bar);
        b->setObjectName(QStringLiteral("Toolbar1Button%1").arg(i + 1));
        b->setProperty("key", QString::fromLatin1(buttons[i].key));
        b->setIcon(style()->standardIcon(buttons[i].icon));
        b->setIconSize(QSize(24, 24));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setText(movalo::LangText(kSection, QString::fromLatin1(buttons[i].key),
                                    QString::fromLatin1(buttons[i].english)));
        b->setAutoRaise(true);
        b->setGeometry(left, 4, 72, 49);
        left += 76;
        // i is captured by value because the loop variable is gone when a click comes. The
        // separator uses up index 2, so the buttons report 1, 2 and 4.
        connect(b, &QToolButton::clicked, this, [this, i] { Toolbar1_ButtonClick(i + 1); });
    }
    cmdExit_ = new QToolButton(bar);
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    cmdExit_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmdExit_->setIconSize(QSize(32, 32));
    cmdExit_->setAutoRaise(true);
    cmdExit_->setToolTip(movalo::LangText(kSection, QStringLiteral("BtnExit"), QStringLiteral("Exit")));
    // The design width in twips, at 15 to the pixel: 800 * 15 - 790 = 11210. ReSizeMe keeps the
    // same 790 from the right edge.
    cmdExit_->setGeometry(px(kDesignSize.width() * 15 - 790), px(60), px(735), px(735));
    connect(cmdExit_, &QToolButton::clicked, this, &frmWWW::ExitApp);
    IE1_ = new help::HelpBrowser(this);
    IE1_->setObjectName(QStringLiteral("IE1"));
    IE1_->setGeometry(px(120), px(960), kDesignSize.width() - px(250), kDesignSize.height() - px(1100));
    // Bar, Exit button and browser exist by now, as resizeEvent goes through their pointers
    // without a null check.
    resize(kDesignSize);
    setWindowState(Qt::WindowMaximized);
    IE1_->navigate(QUrl::fromLocalFile(QDir(win::programFolder()).filePath(help::kStartPage)));
}

void frmWWW::Toolbar1_ButtonClick(int index)
{
    switch (index) {
    case 1:
        IE1_->backward();
        break;
    case 2:
        IE1_->forward();
        break;
    case 4:
        // Our own start page, here; its link to the web site goes to the user's browser.
        IE1_->navigate(QUrl::fromLocalFile(QDir(win::programFolder()).filePath(help::kStartPage)));
        break;
    default:
        break;
    }
}

void frmWWW::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Maximised without a window manager too.
    if ((windowState() & Qt::WindowMaximized) && screen())
        setGeometry(screen()->availableGeometry());
}

void frmWWW::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ReSizeMe();
}

// Keeps the constructor's margins at the new size. The browser starts 120 twips from the left and
// 960 from the top, so taking off 250 and 1100 leaves 130 at the right and 140 at the bottom.
// Width and height are guarded apart, so one can change while the other stays.
void frmWWW::ReSizeMe()
{
    const int W = tw(width());
    const int H = tw(height());
    Toolbar1_->resize(std::max(Toolbar1_->width(), width()), Toolbar1_->height());
    // A size that would be negative leaves the old one.
    if (W - 790 >= 0)
        cmdExit_->move(px(W - 790), cmdExit_->y());
    if (W - 250 >= 0)
        IE1_->resize(px(W - 250), IE1_->height());
    if (H - 1100 >= 0)
        IE1_->resize(IE1_->width(), px(H - 1100));
}

void frmWWW::ExitApp() { close(); }

// The launcher is restored here and not in ExitApp, so that a close from the window system brings
// it back too.
void frmWWW::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    movalo::launcher::SetWindowStateNormal();
}
