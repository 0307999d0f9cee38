/*
 * Lays out the window's controls in twips and plays one GIF at a time. A path arrives from
 * SetMeUp() or the Open button, is kept in dialogFileName_, and OpenGIF() loads it into the
 * player, names it in the path box and starts it. Play and Pause go straight to the player. A
 * resize runs through resizeEvent() to ReSizeMe() and placePlayer(), which refit the path box and
 * the player.
 */
#include "gifwizard/frmPreview.h"

#include "platform/gif/AnimationLimits.h"
#include "gifwizard/SmallShell.h"
#include "platform/activex/Units.h"
#include "platform/widgets/AniGifView.h"
#include "platform/words/FailureWords.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace smallprogs {

namespace {
using activex::twipsToPixels;


const QString kGifFilter = QStringLiteral("Animated GIF Files (*.gif)|*.gif");
constexpr int kPathBoxMargin = 4300; // twips of the strip left of and beside the path box
} // namespace

frmPreview::frmPreview(Variant variant, const QString& savedGifPath, QWidget* parent)
    : QWidget(parent), variant_(variant)
{
    const bool viewer = variant == Variant::Viewer;
    setObjectName(QStringLiteral("frmPreview"));
    // The window is still hidden, so Qt holds the resize event back until it is shown.
    // resizeEvent() uses strip_, txtPath_ and player_, none of which exist yet here.
    resize(twipsToPixels(9030), twipsToPixels(6450));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.width() / 2 - width() / 2, area.height() / 2 - height() / 2);
    }
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, viewer ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::white));
    setPalette(back);

    strip_ = new QWidget(this);
    strip_->setObjectName(QStringLiteral("TB1"));
    strip_->setAutoFillBackground(true);
    QPalette stripColour = strip_->palette();
    stripColour.setColor(QPalette::Window, QColor(58, 110, 165));
    strip_->setPalette(stripColour);
    strip_->setGeometry(0, 0, width(), twipsToPixels(viewer ? 855 : 615));

    // Only the viewer's buttons take the icon; the wizard's are plain push buttons. Both come back
    // as QAbstractButton, so captions and signals are handled alike below.
    auto makeButton = [this, viewer](const QString& name, QStyle::StandardPixmap icon, int x) -> QAbstractButton* {
        QAbstractButton* button;
        if (viewer) {
            auto* tool = new QToolButton(strip_);
            tool->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            tool->setIcon(style()->standardIcon(icon));
            tool->setIconSize(QSize(24, 24));
            QFont font(QStringLiteral("Arial"), 12);
            font.setBold(true);
            tool->setFont(font);
            button = tool;
        } else {
            button = new QPushButton(strip_);
        }
        button->setObjectName(name);
        button->setGeometry(twipsRect(x, 120, 1215, viewer ? 615 : 375));
        return button;
    };
    // Buttons are 1215 twips wide and start 1320 apart, which leaves gaps of 105: 120, 1440, 2760,
    // then the path box at 4080. The viewer puts Open first, the wizard puts it last.
    cmdPlay_ = makeButton(QStringLiteral("cmdPlay"), QStyle::SP_MediaPlay, viewer ? 1440 : 120);
    cmdPause_ = makeButton(QStringLiteral("cmdPause"), QStyle::SP_MediaPause, viewer ? 2760 : 1440);
    cmdOpen_ = makeButton(QStringLiteral("cmdOpen"), QStyle::SP_DialogOpenButton, viewer ? 120 : 2760);

    txtPath_ = new QLineEdit(strip_);
    txtPath_->setObjectName(QStringLiteral("txtPath"));
    txtPath_->setGeometry(viewer ? twipsRect(4080, 240, 4815, 330) : twipsRect(4080, 160, 4815, 285));

    player_ = new widgets::AniGifView(this);
    player_->setObjectName(QStringLiteral("Loopet"));
    player_->setGeometry(viewer ? twipsRect(0, 850, 2895, 2055) : twipsRect(0, 600, 3015, 2415));
    // Keeps the left edge and top just set but replaces the width and height, so the sizes given
    // above do not last.
    placePlayer();

    strip_->raise(); // the player's top row lies under the strip's last one
    connect(cmdPlay_, &QAbstractButton::clicked, player_, &widgets::AniGifView::play);
    connect(cmdPause_, &QAbstractButton::clicked, player_, &widgets::AniGifView::pause);
    connect(cmdOpen_, &QAbstractButton::clicked, this, &frmPreview::openClicked);

    if (viewer) {
        hook_ = new AboutMenuHook(this, kViewerProduct);
        LoadLanguage();
        back.setColor(QPalette::Window, Qt::white);
        setPalette(back);
    } else {
        LoadLanguage();
        // Comes last, since OpenGIF() needs the player and the path box and heads its messages
        // with the title set by LoadLanguage(). An empty path loads nothing.
        SetMeUp(savedGifPath);
    }
}

frmPreview::~frmPreview() = default;

void frmPreview::LoadLanguage()
{
    const bool viewer = variant_ == Variant::Viewer;
    setWindowTitle(LangText(QStringLiteral("PreviewDlg"), QStringLiteral("Loopet")));
    cmdPlay_->setText(LangText(QStringLiteral("BtnPlay"), QStringLiteral("Play")));
    cmdPause_->setText(LangText(QStringLiteral("BtnPause"), QStringLiteral("Pause")));
    if (viewer)
        cmdOpen_->setText(LangText(QStringLiteral("BtnOpen"), QStringLiteral("Open")) + u' ');
    else
        cmdOpen_->setText(LangText(QStringLiteral("BtnOpen"), QStringLiteral("Load File...")));
}

void frmPreview::ReSizeMe()
{
    // The box gets the window's width less the margin: 9030 twips give 4730. At 4300 or less
    // nothing is left and the box keeps its last width.
    const int widthTwips = static_cast<int>(activex::pixelsToTwips(width())) - kPathBoxMargin;
    if (widthTwips > 0)
        txtPath_->resize(twipsToPixels(widthTwips), txtPath_->height());
    placePlayer();
}

void frmPreview::placePlayer()
{
    // The GIF's box is the window under the strip, so that a larger window shows it larger.
    const int top = player_->y();
    // A window shorter than the strip would give a negative height, so both sides stop at one
    // pixel.
    player_->resize(std::max(1, width()), std::max(1, height() - top));
}

void frmPreview::SetMeUp(const QString& savedGifPath)
{
    dialogFileName_ = savedGifPath;
    OpenGIF();
}

// Works on dialogFileName_, which keeps the last path asked for even when the load fails; the path
// box changes only after a load that worked.
void frmPreview::OpenGIF()
{
    if (dialogFileName_.isEmpty())
        return;
    player_->setPreLoad(true);
    // A GIF that cannot be shown is said, with why; the one on show stays, under its own name.
    if (!player_->load(dialogFileName_, gif::animationGifLimits())) {
        dialogs().showError(this, windowTitle(),
                            words::failureText(words::openErrorText(), dialogFileName_,
                                               words::gifReadText(player_->failedLoad())));
        return;
    }
    txtPath_->setText(QFileInfo(dialogFileName_).fileName());
    player_->play();
    // A cut GIF still counts as loaded, so it has been started before the notice comes up.
    if (player_->animation().isTruncated())
        dialogs().showNotice(this, windowTitle(),
                             QFileInfo(dialogFileName_).fileName() + u'\n' + words::gifCutText(player_->animation()));
}

void frmPreview::openClicked()
{
    const QString chosen = dialogs().chooseFile(this, {QStringLiteral("Open"), qtFilter(kGifFilter), {}, false, picturesFolder()});
    if (chosen.isEmpty())
        return; // the GIF on show keeps playing
    dialogFileName_ = chosen;
    OpenGIF();
}

void frmPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    strip_->resize(width(), strip_->height());
    ReSizeMe();
}

void frmPreview::closeEvent(QCloseEvent* event)
{
    // hook_ stays null in the wizard's variant.
    if (hook_)
        hook_->remove();
    QWidget::closeEvent(event);
}

} // namespace smallprogs
