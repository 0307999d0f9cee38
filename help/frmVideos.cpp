/*
 * Runs a help window with three views in one place, a movie player, a help page browser and an
 * animated picture, of which switchView shows one. A pick in the combo box fills the list, and a
 * click in the list sends the item's target to the player or the animation; the toolbar leads to
 * the browser. List rows serve as indexes into the catalogue's items, so both must keep the same
 * order. Files are looked up from the program folder. On closing, exiting_ and the shared
 * State.VideosFromEditor decide whether the launcher's window is brought back.
 */
#include "help/frmVideos.h"

#include "canvas/DocumentLimits.h"
#include "core/AppState.h"
#include "core/LanguageTexts.h"
#include "core/Launcher.h"
#include "help/HelpBrowser.h"
#include "help/HelpCatalogue.h"
#include "help/SWFPlayer.h"
#include "platform/activex/PropertyBag.h"
#include "platform/activex/SystemColours.h"
#include "platform/activex/Units.h"
#include "platform/widgets/AniGifView.h"
#include "platform/widgets/ModalShow.h"
#include "platform/win/Folders.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QToolButton>

namespace {

// The language section that the captions and category names of this window are read from.
const QString kSection = QStringLiteral("VideosDlg");
// In pixels, unlike the twips below: 849 by 627 is 12735 by 9405 twips at 96 dpi, and 12735 is
// also the toolbar's first width.
constexpr QSize kDesignSize{849, 627};
// Design places in twips.
constexpr int kToolbarHeight = 855;
constexpr int kSidePanelWidth = 3975;
// Measured from the window's right edge to the left of the Exit button, which is 735 wide, so 45
// twips stay free beside it.
constexpr int kExitFromRight = 780;
// Taken off both the width and the height of the views, which leaves room for the shadow and the
// margins.
constexpr int kViewsLess = 350;
const QColor kWindowColour(236, 233, 216);   // &H00D8E9EC
const QColor kPanelColour(113, 142, 224);    // &H00E08E71
const QColor kTitleColour(0, 0, 128);        // &H00800000

int px(double twips) { return activex::twipsToPixels(twips); }
// The way back from px, cut to whole twips. ReSizeMe reads pixel sizes through it so that its sums
// stay in design units.
int tw(int pixels) { return int(activex::pixelsToTwips(pixels)); }

// One opener for the whole program. A static inside a function is made at the first call, so it
// can be set during start-up whatever the order in which other globals are built. It is empty
// until set, and callers must test it.
std::function<bool(const QString&)>& sampleOpener()
{
    static std::function<bool(const QString&)> f;
    return f;
}

// Kept in the same way as the sample opener. While it is empty, openHelpPage shows the page in a
// window of this class.
std::function<void(QWidget*, const QString&)>& helpPageOpener()
{
    static std::function<void(QWidget*, const QString&)> f;
    return f;
}

// Maximised without a window manager too: a frameless window that asks for it takes the whole screen.
void fillScreen(QWidget* w)
{
    if ((w->windowState() & Qt::WindowMaximized) && w->screen())
        w->setGeometry(w->screen()->availableGeometry());
}

// Tied to the program folder rather than the current directory, which may be anywhere.
QString programPath(const QString& relative) { return QDir(win::programFolder()).filePath(relative); }

QIcon drawnIcon(int kind, const QColor& colour)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap));
    if (kind == 0) { // exit: a cross
        p.drawLine(8, 8, 24, 24);
        p.drawLine(24, 8, 8, 24);
    } else if (kind == 1) { // curriculum: an open book with lines of text on its pages
        p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        // The two pages mirror each other about x = 16: side 1 reaches out to x = 29 and side -1
        // to x = 3.
        for (const int side : {-1, 1}) {
            QPainterPath page(QPointF(16, 9));
            page.cubicTo(16 + side * 4, 6, 16 + side * 9, 6, 16 + side * 13, 8);
            page.lineTo(16 + side * 13, 26);
            page.cubicTo(16 + side * 9, 24, 16 + side * 4, 24, 16, 27);
            page.closeSubpath();
            p.drawPath(page);
            // Saved because the text lines use a thinner pen; without the restore the second page
            // would get its outline in that pen too.
            p.save();
            p.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap));
            for (const double y : {12.5, 16.5, 20.5})
                p.drawLine(QPointF(16 + side * 4, y), QPointF(16 + side * 10, y - 0.5));
            p.restore();
        }
    } else { // guide: a question mark
        QFont f = p.font();
        f.setPixelSize(26);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("?"));
    }
    return QIcon(pm);
}

} // namespace

void frmVideos::setSampleOpener(std::function<bool(const QString&)> opener) { sampleOpener() = std::move(opener); }

void frmVideos::setHelpPageOpener(std::function<void(QWidget*, const QString&)> opener)
{
    helpPageOpener() = std::move(opener);
}

// An installed opener takes over completely and gets the full path. Otherwise a new window is
// built, its browser is sent to the page in place of the curriculum page loaded by the
// constructor, and the web view is shown before the window appears.
void frmVideos::openHelpPage(QWidget* owner, const QString& page)
{
    const QString path = programPath(page);
    if (helpPageOpener()) {
        helpPageOpener()(owner, path);
        return;
    }
    auto* videos = new frmVideos(owner);
    videos->HTML1_->navigate(QUrl::fromLocalFile(path));
    videos->ShowWebView();
    // The launcher stays minimised while the owner is open: the help browser is to leave it so when it closes.
    const bool fromEditor = movalo::State.VideosFromEditor;
    // closeEvent reads this flag while the window closes, so the old value may come back only
    // after showModal has returned.
    movalo::State.VideosFromEditor = true;
    widgets::showModal(videos);
    movalo::State.VideosFromEditor = fromEditor;
}

// The player is made before buildUi, which places and configures it, and takes over the engine. A
// null engine is allowed, and the player then finds its own. The size is set after buildUi because
// resizeEvent works on the child widgets.
frmVideos::frmVideos(QWidget* parent, std::unique_ptr<movalo::media::MovieEngine> engine)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmVideos"));
    FlashPlayer_ = new help::SWFPlayer(this, std::move(engine));
    buildUi();
    resize(kDesignSize);
    setWindowState(Qt::WindowMaximized);
    // The load steps.
    LoadLanguage();
    // This only loads the page into the hidden browser. LoadVideos comes last and leaves the movie
    // view in front, with the first category listed.
    LaunchQCA();
    LoadVideos();
}

frmVideos::~frmVideos() = default;

// Creates the child widgets at their design places. Captions come later from LoadLanguage and the
// sizes that depend on the window from ReSizeMe, so both need this to have run.
void frmVideos::buildUi()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWindowColour);
    setPalette(pal);
    setAutoFillBackground(true);

    MainToolbar1_ = new QFrame(this);
    MainToolbar1_->setObjectName(QStringLiteral("MainToolbar1"));
    static_cast<QFrame*>(MainToolbar1_)->setFrameStyle(QFrame::Panel | QFrame::Raised);
    MainToolbar1_->setGeometry(0, 0, px(12735), px(kToolbarHeight));
    const int keys[3] = {1, 2, 3};
    int left = 4;
    // Widths of 160, 8 and 160 with 4 between them put the buttons at 4, 168 and 180 pixels.
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(MainToolbar1_);
        b->setObjectName(QStringLiteral("MainToolbar1Button%1").arg(keys[i]));
        b->setProperty("key", QString::number(keys[i]));
        b->setAutoRaise(true);
        if (i != 1) {
            b->setIcon(drawnIcon(i == 0 ? 1 : 2, kTitleColour));
            b->setIconSize(QSize(32, 32));
            b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        } else {
            // The gap between the two buttons: nothing to press.
            b->setEnabled(false);
        }
        b->setGeometry(left, 4, i == 1 ? 8 : 160, 49);
        left += (i == 1 ? 8 : 160) + 4;
        // The click handler counts from 1, so i + 1 gives 1 for the curriculum and 3 for the
        // guide. The index is captured by value because the loop variable is gone by the time of a
        // click.
        connect(b, &QToolButton::clicked, this, [this, i] { MainToolbar1_ButtonClick(i + 1); });
        toolButtons_[i] = b;
    }
    cmdExit_ = new QToolButton(MainToolbar1_);
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    cmdExit_->setIcon(drawnIcon(0, QColor(200, 30, 30)));
    cmdExit_->setIconSize(QSize(32, 32));
    cmdExit_->setAutoRaise(true);
    cmdExit_->setGeometry(px(11880), px(60), px(735), px(735));
    connect(cmdExit_, &QToolButton::clicked, this, &frmVideos::cmdExit_Click);

    SidePanel_ = new QWidget(this);
    SidePanel_->setObjectName(QStringLiteral("SidePanel"));
    QPalette side = SidePanel_->palette();
    side.setColor(QPalette::Window, kPanelColour);
    side.setColor(QPalette::WindowText, Qt::white);
    SidePanel_->setPalette(side);
    SidePanel_->setAutoFillBackground(true);
    SidePanel_->setGeometry(0, px(kToolbarHeight), px(kSidePanelWidth), px(8505));
    PanelTitle_ = new QLabel(SidePanel_);
    PanelTitle_->setObjectName(QStringLiteral("PanelTitle"));
    QPalette title = PanelTitle_->palette();
    title.setColor(QPalette::Window, kTitleColour);
    title.setColor(QPalette::WindowText, Qt::white);
    PanelTitle_->setPalette(title);
    PanelTitle_->setAutoFillBackground(true);
    QFont titleFont = PanelTitle_->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(11);
    PanelTitle_->setFont(titleFont);
    PanelTitle_->setGeometry(0, 0, px(kSidePanelWidth), px(495));
    lblStep1_ = new QLabel(SidePanel_);
    lblStep1_->setObjectName(QStringLiteral("lblStep1"));
    lblStep1_->setGeometry(px(120), px(720), px(3735), px(285));
    vidCombos_ = new QComboBox(SidePanel_);
    vidCombos_->setObjectName(QStringLiteral("vidCombos"));
    vidCombos_->setGeometry(px(120), px(1080), px(3735), px(405));
    // The activated signal comes only from the user's picks, also when the same entry is picked
    // again. Code that sets the index must call vidCombos_Click itself, as LoadVideos does.
    connect(vidCombos_, &QComboBox::activated, this, [this](int) { vidCombos_Click(); });
    LstVideoList_ = new QListWidget(SidePanel_);
    LstVideoList_->setObjectName(QStringLiteral("LstVideoList"));
    LstVideoList_->setIconSize(QSize(48, 48));
    LstVideoList_->setUniformItemSizes(true);
    LstVideoList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    LstVideoList_->setFont(QFont(QStringLiteral("Arial"), 8));
    LstVideoList_->setStyleSheet(QStringLiteral("QListWidget::item { height: 50px; }"
                                                "QListWidget::item:selected { background: rgb(255,128,255);"
                                                " color: black; }"));
    LstVideoList_->setGeometry(px(120), px(1560), px(3735), px(5535));
    // A click on the same item again loads it again.
    connect(LstVideoList_, &QListWidget::itemClicked, this, [this](QListWidgetItem*) { LstVideoList_Click(); });
    lblStep2_ = new QLabel(SidePanel_);
    lblStep2_->setObjectName(QStringLiteral("lblStep2"));
    lblStep2_->setWordWrap(true);
    lblStep2_->setGeometry(px(120), px(7200), px(3195), px(885));
    cmdOpenSample_ = new QToolButton(SidePanel_);
    cmdOpenSample_->setObjectName(QStringLiteral("cmdOpenSample"));
    cmdOpenSample_->setGeometry(px(480), px(7200), px(2895), px(735));
    // Hidden and disabled until a click in the list has chosen a sample.
    cmdOpenSample_->hide();
    cmdOpenSample_->setEnabled(false);
    connect(cmdOpenSample_, &QToolButton::clicked, this, &frmVideos::cmdOpenSample_Click);

    Shadow_ = new QFrame(this);
    Shadow_->setObjectName(QStringLiteral("Shadow"));
    QPalette shadow = Shadow_->palette();
    shadow.setColor(QPalette::Window, QColor(192, 192, 192));
    Shadow_->setPalette(shadow);
    Shadow_->setAutoFillBackground(true);
    Shadow_->setGeometry(px(4200), px(1080), px(8415), px(8175));
    // The three views share this rectangle. The shadow has the same size but lies 120 twips
    // further right and down, so a strip of 8 pixels at 96 dpi shows along two sides.
    const QRect viewRect(px(4080), px(960), px(8415), px(8175));
    FlashPlayer_->setObjectName(QStringLiteral("FlashPlayer"));
    FlashPlayer_->setGeometry(viewRect);
    // The player gets its settings as a stored bag, each value written beside its default. The
    // colours hold blue in the higher byte and red in the lowest: 0x00D8E9EC is red 236, green
    // 233, blue 216, the same as kWindowColour.
    activex::PropertyBag bag;
    bag.write(QStringLiteral("BackColor"), 0x00D8E9ECu, help::SWFPlayer::kDefaultBackColor);
    bag.write(QStringLiteral("BorderStyle"), 1, 0);
    bag.write(QStringLiteral("TimeLineColor"), 0x00C0FFFFu, help::SWFPlayer::kDefaultTimeLineColor);
    bag.write(QStringLiteral("KnobColor"), 0x00C0FFFFu, help::SWFPlayer::kDefaultKnobColor);
    // With this on, the code here sets a file name and makes no call to Play.
    bag.write(QStringLiteral("AutoPlay"), true, false);
    FlashPlayer_->load(bag);
    HTML1_ = new help::HelpBrowser(this);
    HTML1_->setObjectName(QStringLiteral("HTML1"));
    HTML1_->setGeometry(viewRect);
    HTML1_->hide();
    Loopet_ = new widgets::AniGifView(this);
    Loopet_->setObjectName(QStringLiteral("Loopet"));
    Loopet_->setGeometry(viewRect);
    Loopet_->hide();
    Shadow_->lower(); // behind the three views
}

// Fills in the texts from the language section. The middle toolbar entry is only a gap and gets
// none.
void frmVideos::LoadLanguage()
{
    cmdExit_->setToolTip(movalo::Caption(kSection, QStringLiteral("BtnExit")));
    cmdOpenSample_->setText(movalo::Caption(kSection, QStringLiteral("BtnOpenSample")));
    toolButtons_[0]->setText(movalo::Caption(kSection, QStringLiteral("BtnQCA")));
    toolButtons_[2]->setText(movalo::Caption(kSection, QStringLiteral("BtnManual")));
    PanelTitle_->setText(movalo::Caption(kSection, QStringLiteral("PanelTitle")));
    lblStep1_->setText(movalo::Caption(kSection, QStringLiteral("LblChooseVideo")));
    lblStep2_->setText(movalo::Caption(kSection, QStringLiteral("LblInstructions")));
    FlashPlayer_->setStopButtonTooltipText(movalo::Caption(kSection, QStringLiteral("StopButtonTooltip")));
    FlashPlayer_->setPlayButtonTooltipText(movalo::Caption(kSection, QStringLiteral("PlayButtonTooltip")));
    FlashPlayer_->setVolumeButtonTooltipText(movalo::Caption(kSection, QStringLiteral("VolumeButtonTooltip")));
}

// Loads the page without showing the browser; the toolbar handler calls ShowWebView after it.
void frmVideos::LaunchUserGuide() { HTML1_->navigate(QUrl::fromLocalFile(programPath(help::kUserGuidePage))); }

void frmVideos::LaunchQCA() { HTML1_->navigate(QUrl::fromLocalFile(programPath(help::kCurriculumPage))); }

// The language keys count from 1, so category 0 reads VideoList1, with the catalogue's own name
// passed as the default. The catalogue must supply at least kCategoryCount names, since the loop
// indexes the list without a check.
void frmVideos::LoadVideos()
{
    const QStringList defaults = help::defaultCategoryNames();
    const QSignalBlocker block(vidCombos_);
    vidCombos_->clear();
    for (int i = 0; i < help::kCategoryCount; ++i)
        vidCombos_->addItem(movalo::LangText(kSection, QStringLiteral("VideoList%1").arg(i + 1), defaults[i]));
    vidCombos_->setCurrentIndex(0);
    // Setting the index in code does not emit activated, so the list is filled by a direct call.
    vidCombos_Click();
}

// Shows one view and hides the other two. It does not stop a movie: ShowWebView and the samples
// branch of vidCombos_Click do that themselves.
void frmVideos::switchView(View v)
{
    view_ = v;
    FlashPlayer_->setVisible(v == View::Flash);
    HTML1_->setVisible(v == View::Web);
    Loopet_->setVisible(v == View::Gif);
    // A hidden animation would otherwise go on running.
    if (v != View::Gif)
        Loopet_->pause();
}

// Categories below kSamplesCategory hold movies: they bring the player forward with the
// introduction movie. The samples category only stops the movie and leaves the view as it is until
// a sample is clicked. With no current entry the index is -1 and the list stays empty.
void frmVideos::vidCombos_Click()
{
    const int category = vidCombos_->currentIndex();
    LstVideoList_->clear();
    if (category >= 0 && category < help::kSamplesCategory) {
        cmdOpenSample_->hide();
        cmdOpenSample_->setEnabled(false);
        // An item built with the list as its parent adds itself to the list, which then owns it.
        // Movies have a picture each, while the samples below share one that is loaded once.
        for (const help::CatalogueItem& item : help::categoryItems(category))
            new QListWidgetItem(QIcon(QPixmap(programPath(item.picture))), item.text, LstVideoList_);
        switchView(View::Flash);
        FlashPlayer_->setFileName(programPath(help::kIntroMovie));
    } else if (category == help::kSamplesCategory) {
        FlashPlayer_->StopPlay();
        const QIcon picture(QPixmap(programPath(help::kSamplePicture)));
        for (const help::CatalogueItem& item : help::categoryItems(category))
            new QListWidgetItem(picture, item.text, LstVideoList_);
    }
    // With no current row, nothing counts as chosen until the user clicks, and the click handlers
    // return early on -1.
    LstVideoList_->setCurrentRow(-1);
    LstVideoList_->clearSelection();
}

// Looks up the clicked row in the catalogue list that filled the widget. Movies go to the player
// and samples to the animation view.
void frmVideos::LstVideoList_Click()
{
    const int category = vidCombos_->currentIndex();
    const int item = LstVideoList_->currentRow();
    const auto& items = help::categoryItems(category);
    if (item < 0 || item >= items.size())
        return;
    if (category < help::kSamplesCategory) {
        switchView(View::Flash);
        FlashPlayer_->setFileName(programPath(items[item].target));
        return;
    }
    switchView(View::Gif);
    // An empty result means the search found nothing; the plain path under the program folder is
    // then used, so the view always gets a full path.
    const QString found = help::findFile(win::programFolder(), items[item].target);
    Loopet_->load(found.isEmpty() ? programPath(items[item].target) : found, tavx::animationGifLimits());
    Loopet_->setPostLoad(true);
    Loopet_->play();
    // A chosen sample may be opened in the editor.
    cmdOpenSample_->setEnabled(true);
    cmdOpenSample_->show();
    // The instructions label is first placed at the same height in the panel, so the button is
    // lifted above it.
    cmdOpenSample_->raise();
}

// Hands the chosen sample to the installed opener and closes the window only if that returns true.
// The row is checked afresh because filling the list again clears the choice.
void frmVideos::cmdOpenSample_Click()
{
    const int category = vidCombos_->currentIndex();
    const int item = LstVideoList_->currentRow();
    const auto& items = help::categoryItems(category);
    if (category != help::kSamplesCategory || item < 0 || item >= items.size())
        return;
    // Found in the same way as for the preview, so the file opened is the one that was looked up
    // for it.
    const QString found = help::findFile(win::programFolder(), items[item].target);
    const QString path = found.isEmpty() ? programPath(items[item].target) : found;
    // A cancelled save question closes only the question: the sample stays chosen here.
    if (!sampleOpener() || !sampleOpener()(path))
        return;
    cmdOpenSample_->hide();
    // Leaves without touching the launcher.
    exiting_ = true;
    // The flag must be set before close, because closeEvent reads it.
    FlashPlayer_->StopPlay();
    close();
}

// An index other than 1 or 3 returns before the view changes, so a movie goes on undisturbed.
void frmVideos::MainToolbar1_ButtonClick(int index)
{
    if (index == 1)
        LaunchQCA();
    else if (index == 3)
        LaunchUserGuide();
    else
        return;
    ShowWebView();
}

// The movie is stopped before its view is hidden, so it does not play on behind the page.
void frmVideos::ShowWebView()
{
    FlashPlayer_->StopPlay();
    switchView(View::Web);
}

// Takes a path relative to the program folder, as the catalogue stores it, and replaces the
// introduction movie set by the constructor.
void frmVideos::PlayMovie(const QString& catalogueMovie)
{
    switchView(View::Flash);
    FlashPlayer_->setFileName(programPath(catalogueMovie));
}

// Answers without building a window. openInbetweeningMovie does not ask this itself, so a caller
// that needs to know must ask first.
bool frmVideos::hasInbetweeningMovie()
{
    return !help::resolveMovie(win::programFolder(), help::kInbetweeningMovie).isEmpty();
}

// The flag is cleared so that closing this window brings the launcher back. Unlike openHelpPage,
// it does not put the earlier value back afterwards.
void frmVideos::openInbetweeningMovie(QWidget* owner)
{
    movalo::State.VideosFromEditor = false;
    auto* videos = new frmVideos(owner);
    videos->PlayMovie(help::kInbetweeningMovie);
    widgets::showModal(videos);
}

void frmVideos::cmdExit_Click() { close(); }

void frmVideos::closeEvent(QCloseEvent* e)
{
    // Every close (Exit, Alt+F4, the window manager) takes the same road.
    FlashPlayer_->StopPlay();
    Loopet_->pause();
    // The launcher comes back only when both flags are false: opening a sample sets the first, and
    // a window belonging to the editor relies on the second.
    const bool restoreLauncher = !exiting_ && !movalo::State.VideosFromEditor;
    QWidget::closeEvent(e);
    if (restoreLauncher)
        movalo::launcher::SetWindowStateNormal();
}

void frmVideos::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    fillScreen(this);
    // If filling the screen leaves the size unchanged, no resize event follows, so the layout is
    // done here in any case.
    ReSizeMe();
}

void frmVideos::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ReSizeMe();
}

// Works in twips and converts when placing. At the design size W is 12735, H is 9405 and the
// toolbar 855, so the view becomes 12735 - 3975 - 350 = 8410 wide and 9405 - 855 - 350 = 8200
// high. The player is sized first, and the browser, the animation and the shadow copy its result,
// so they still match when a step is skipped.
void frmVideos::ReSizeMe()
{
    const int W = tw(width());
    const int H = tw(height());
    const int toolbar = tw(MainToolbar1_->height());
    // Each step on its own: one that would give a negative size leaves its control as it was.
    if (W - kExitFromRight >= 0)
        cmdExit_->move(px(W - kExitFromRight), cmdExit_->y());
    // The toolbar grows with the window but does not shrink again.
    MainToolbar1_->resize(std::max(MainToolbar1_->width(), width()), MainToolbar1_->height());
    const int viewWidth = W - tw(SidePanel_->width()) - kViewsLess;
    // Below 4325 twips, the side panel plus the margin, the player keeps its last width.
    if (viewWidth >= 0)
        FlashPlayer_->resize(px(viewWidth), FlashPlayer_->height());
    HTML1_->resize(FlashPlayer_->width(), HTML1_->height());
    Shadow_->resize(px(tw(FlashPlayer_->width()) + 10), Shadow_->height());
    const int viewHeight = H - toolbar - kViewsLess;
    if (viewHeight >= 0)
        FlashPlayer_->resize(FlashPlayer_->width(), px(viewHeight));
    HTML1_->resize(HTML1_->width(), FlashPlayer_->height());
    Loopet_->resize(FlashPlayer_->width(), FlashPlayer_->height());
    Shadow_->resize(Shadow_->width(), px(tw(FlashPlayer_->height()) + 10));
    if (H - toolbar >= 0)
        SidePanel_->setGeometry(0, SidePanel_->y(), SidePanel_->width(), px(H - toolbar));
    // Counted from the top of the side panel. At the design size the panel is 8550 high, so the
    // label goes to 8550 - 855 - 320 = 7375 and, being 885 high, ends at 8260, still inside the
    // panel.
    const int step2Top = tw(SidePanel_->height()) - toolbar - 320;
    if (step2Top >= 0)
        lblStep2_->move(px(120), px(step2Top));
}
