/*
 * Builds and runs the launcher's own window: its fixed layout, its two popup menus, its captions
 * and its state when minimised. The constructor makes all widgets and actions before it connects
 * the commands, and everything that touches folders, the registry or the language file waits in
 * load() for the first show event. Widgets start with built-in English texts, which LoadLanguage
 * overwrites when a language file exists. Minimising and restoring go through the window state,
 * and changeEvent then sets the title and size to match.
 */
#include "launcher/frmWelcome.h"

#include "canvas/DocumentLimits.h"
#include "core/Artwork.h"
#include "core/CommonFolders.h"
#include "core/LanguageTexts.h"
#include "core/Options.h"
#include "launcher/SmallPrograms.h"
#include "platform/activex/Units.h"
#include "platform/raster/OleColour.h"
#include "platform/widgets/CaptionDrag.h"
#include "platform/widgets/ScreenPlacement.h"
#include "platform/widgets/AniGifView.h"
#include "platform/widgets/ModalShow.h"
#include "platform/widgets/PictureButton.h"
#include "platform/win/Folders.h"
#include "platform/win/UserRegistry.h"

#include "movalo_config.h"

#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPainter>

namespace {

// The language file section that every caption in LoadLanguage is read from.
const QString kSection = QStringLiteral("WelcomeDlg");
const QString kInstallPathValue = QStringLiteral("GlobalInstallPath");
const QString kVersionValue = QStringLiteral("Version");

constexpr int kTopBarHeight = 34;
constexpr QRect kLogoRect{14, 46, 96, 96};
constexpr QRect kPanelRect{12, 146, 100, 84};
constexpr QRect kButtonsPanel{122, 42, 600, 190};
constexpr QSize kBigButton{142, 178};
constexpr int kBigButtonGap = 6;
constexpr QRect kVersionRect{14, 240, 300, 22};
constexpr QRect kWWWRect{420, 240, 296, 22};
constexpr QSize kToolButton{30, 26};

const QColor kNavy(0x2b, 0x2d, 0x5c);
const QColor kBackground(0xf6, 0xf1, 0xff);

QString menuStyle()
{
    return QStringLiteral(
        "QMenu { background: white; border: 2px solid #2b2d5c; border-radius: 6px; padding: 4px; font-weight: bold; }"
        "QMenu::item { padding: 6px 24px 6px 18px; border-radius: 4px; color: #2b2d5c; }"
        "QMenu::item:selected { background: #ffc0ff; }"
        "QMenu::separator { height: 2px; background: #e2d6f5; margin: 4px 8px; }");
}

// One art name gives the three pictures for normal, hover and pressed: "simple" loads
// Launcher/simple-normal.png, simple-hover.png and simple-pressed.png. The caption is the built-in
// text, which stays if no language file is found.
widgets::PictureButton* bigButton(QWidget* parent, const char* name, const QString& art, const QString& caption)
{
    auto* b = new widgets::PictureButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setPictures(movalo::ArtworkPicture(QStringLiteral("Launcher/%1-normal.png").arg(art)),
                   movalo::ArtworkPicture(QStringLiteral("Launcher/%1-hover.png").arg(art)),
                   movalo::ArtworkPicture(QStringLiteral("Launcher/%1-pressed.png").arg(art)));
    b->setText(caption);
    QFont f = b->font();
    f.setBold(true);
    // The longest caption, "Frame Extractor", fits the button's width in bold at this size.
    f.setPixelSize(14);
    b->setFont(f);
    b->setFixedSize(kBigButton);
    return b;
}

widgets::PictureButton* toolButton(QWidget* parent, const char* name, const QString& art)
{
    auto* b = new widgets::PictureButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setPicture(movalo::ArtworkPicture(art));
    // The same colour as the top bar, so the button blends into the strip it lies on.
    b->setBackColour(raster::rgb(0x2b, 0x2d, 0x5c));
    b->setFixedSize(kToolButton);
    // A click on minimise or close does not take the keyboard focus.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* label(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QAction* entry(QMenu* menu, const char* name, const QString& caption)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

// Returns the action, so that a separator can be hidden together with the entry it belongs to;
// Check4Express does this with two of them.
QAction* separator(QMenu* menu, const char* name)
{
    QAction* a = menu->addSeparator();
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

} // namespace

frmWelcome::frmWelcome(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Window), factories_(defaultFactories()),
      internet_(movalo::SystemInternetStatus())
{
    setObjectName(QStringLiteral("frmWelcome"));
    // Paired with Unregister in the destructor, so that the launcher is registered for just as
    // long as it exists.
    movalo::launcher::Register(this);
    buildLayout();
    buildMenus();
    // Comes last, because it connects the buttons and actions that the two build methods create;
    // before them those pointers are still null.
    connectCommands();
}

frmWelcome::~frmWelcome()
{
    movalo::launcher::Unregister(this);
}

void frmWelcome::buildLayout()
{
    // At the usual 15 twips to a pixel, 10935 x 4020 twips give a window of 729 x 268 pixels. The
    // fixed pixel places below are laid out for that size: the version line, for example, ends at
    // y = 262, just above the bottom line at 264.
    setFixedSize(activex::twipsToPixels(kWidthTwips), activex::twipsToPixels(kHeightTwips));
    // Child widgets inherit this palette, so labels and buttons get navy text unless their own
    // style sheet says otherwise.
    QPalette pal = palette();
    pal.setColor(QPalette::ButtonText, kNavy);
    pal.setColor(QPalette::WindowText, kNavy);
    setPalette(pal);

    auto* topBar = new QFrame(this);
    topBar->setObjectName(QStringLiteral("topBar"));
    topBar->setGeometry(0, 0, width(), kTopBarHeight);
    topBar->setStyleSheet(QStringLiteral("background: #2b2d5c;"));
    // Mouse presses on the bare strip pass through to the window, where the caption drag is
    // installed. The icon, title and tool buttons are made after the bar, so they lie above it.
    topBar->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* picIconTB = label(this, "picIconTB");
    picIconTB->setPixmap(movalo::ArtworkPicture(QStringLiteral("Launcher/icon.png")));
    picIconTB->setGeometry(8, 5, 24, 24);
    lblTitle_ = label(this, "lblTitle");
    lblTitle_->setText(kBuiltInTitle);
    lblTitle_->setGeometry(38, 0, 400, kTopBarHeight);
    lblTitle_->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 15px;"));

    cmdMin_ = toolButton(this, "cmdMin", QStringLiteral("Launcher/minimise.png"));
    // Each tool button takes 34 pixels with its gap. In a window 729 wide, minimise lands at x =
    // 661 and close at x = 695.
    cmdMin_->move(width() - 2 * (kToolButton.width() + 4), 4);
    cmdExit_ = toolButton(this, "cmdExit", QStringLiteral("Launcher/close.png"));
    cmdExit_->move(width() - (kToolButton.width() + 4), 4);

    auto* line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setGeometry(0, kTopBarHeight, width(), 4);
    line1->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #ff5a5f, "
                                        "stop:0.2 #ffb400, stop:0.4 #3cc45a, stop:0.6 #1e9bf0, stop:0.8 #9b5de5, "
                                        "stop:1 #ff7ec8);"));

    picLogo_ = new widgets::AniGifView(this);
    picLogo_->setObjectName(QStringLiteral("picLogo"));
    picLogo_->setGeometry(kLogoRect);
    picLogo_->load(movalo::ArtworkPath(QStringLiteral("Logo/logo.gif")), tavx::animationGifLimits());
    // The animation runs from here on; the button commands pause it before they open something.
    picLogo_->play();

    auto* picBox = label(this, "picBox");
    picBox->setPixmap(movalo::ArtworkPicture(QStringLiteral("Launcher/panel.png")));
    picBox->setGeometry(kPanelRect);

    auto* picBox2 = new QFrame(this);
    picBox2->setObjectName(QStringLiteral("picBox2"));
    picBox2->setGeometry(kButtonsPanel);
    // The selector names this one frame. Without it the background and rounded corners would
    // spread to the buttons inside the panel.
    picBox2->setStyleSheet(QStringLiteral("QFrame#picBox2 { background: #e9defc; border-radius: 12px; }"));

    cmdSimple_ = bigButton(picBox2, "cmdSimple", QStringLiteral("simple"), QStringLiteral("Simple Mode"));
    cmdAdvanced_ = bigButton(picBox2, "cmdAdvanced", QStringLiteral("advanced"), QStringLiteral("Advanced Mode"));
    cmdFextract_ = bigButton(picBox2, "cmdFextract", QStringLiteral("fextract"), QStringLiteral("Frame Extractor"));
    cmdHelp_ = bigButton(picBox2, "cmdHelp", QStringLiteral("help"), QStringLiteral("Help"));
    // The step is 142 + 6 + 2 = 150, so the buttons stand at x = 6, 156, 306 and 456; the last
    // ends at 598 in a panel 600 wide. Vertically (190 - 178) / 2 leaves 6 pixels above and below.
    // A wider button or a fifth one needs a wider panel.
    int x = kBigButtonGap;
    for (auto* b : {cmdSimple_, cmdAdvanced_, cmdFextract_, cmdHelp_}) {
        b->move(x, (kButtonsPanel.height() - kBigButton.height()) / 2);
        x += kBigButton.width() + kBigButtonGap + 2;
    }

    auto* line2 = new QFrame(this);
    line2->setObjectName(QStringLiteral("Line2"));
    line2->setGeometry(12, 236, width() - 24, 2);
    line2->setStyleSheet(QStringLiteral("background: #d6c8f0;"));
    lblVersion_ = label(this, "lblVersion");
    lblVersion_->setGeometry(kVersionRect);
    lblVersion_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lblWWW_ = label(this, "lblWWW");
    lblWWW_->setText(QStringLiteral(MOVALO_WEB_ADDRESS));
    lblWWW_->setGeometry(kWWWRect);
    lblWWW_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblWWW_->setStyleSheet(QStringLiteral("color: #9b5de5; font-weight: bold;"));
    auto* line3 = new QFrame(this);
    line3->setObjectName(QStringLiteral("Line3"));
    line3->setGeometry(0, height() - 4, width(), 4);
    line3->setStyleSheet(line1->styleSheet());

    // A frameless window has no title bar to drag, so the passive labels and pictures serve as
    // one. The buttons are left out because they need their own clicks.
    widgets::CaptionDrag::install(this, {lblTitle_, lblVersion_, lblWWW_, picBox, picBox2, picIconTB, picLogo_});
    widgets::centreOnScreen(this);
}

// Makes the frame extractor menu and the help menu with its Utilities submenu, all with built-in
// texts. Only entries that are used again later are kept in members; the other separators belong
// to their menu and are never touched again.
void frmWelcome::buildMenus()
{
    mnuFFex_ = new QMenu(this);
    mnuFFex_->setObjectName(QStringLiteral("mnuFFex"));
    mnuFAnimations_ = entry(mnuFFex_, "mnuFAnimations", QStringLiteral("Animations"));
    separator(mnuFFex_, "mnuFSep1");
    mnuFVideos_ = entry(mnuFFex_, "mnuFVideos", QStringLiteral("Videos"));

    mnuHHelp_ = new QMenu(this);
    mnuHHelp_->setObjectName(QStringLiteral("mnuHHelp"));
    mnuVideos_ = entry(mnuHHelp_, "mnuVideos", QStringLiteral("Watch Videos"));
    separator(mnuHHelp_, "mnuHSep1");
    mnuUGuide_ = entry(mnuHHelp_, "mnuUGuide", QStringLiteral("User Guide"));
    separator(mnuHHelp_, "mnuHSep2");
    mnuUUtilities_ = mnuHHelp_->addMenu(QStringLiteral("Utilities"));
    mnuUUtilities_->setObjectName(QStringLiteral("mnuUUtilitiesMenu"));
    // A submenu's caption belongs to its menu action, not to the menu, so LoadLanguage sets the
    // text there too. Menu and action have different object names, so that a search by name can
    // tell them apart.
    mnuUUtilities_->menuAction()->setObjectName(QStringLiteral("mnuUUtilities"));
    mnuHSep3_ = separator(mnuUUtilities_, "mnuHSep3");
    mnuUMvlaExp_ = entry(mnuUUtilities_, "mnuUMvlaExp", QStringLiteral("Movalo Express..."));
    mnuHSep4_ = separator(mnuUUtilities_, "mnuHSep4");
    mnuULoopet_ = entry(mnuUUtilities_, "mnuULoopet", QStringLiteral("Loopet..."));
    separator(mnuHHelp_, "mnuHSep5");
    mnuHURL_ = entry(mnuHHelp_, "mnuHURL", QStringLiteral("Movalo Homepage"));
    mnuHAbout_ = entry(mnuHHelp_, "mnuHAbout", QStringLiteral("About Movalo..."));

    // Runs after the submenu exists, so that all three menus get the same look.
    for (QMenu* m : {mnuFFex_, mnuHHelp_, mnuUUtilities_})
        m->setStyleSheet(menuStyle());
}

void frmWelcome::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!loaded_) {
        // Set before load(), which can open a modal message: a show event that arrives meanwhile,
        // or a later one after hiding, must not load a second time.
        loaded_ = true;
        load();
    }
}

// Does the work of the first showing. The message about a missing language file comes last, so by
// then the buttons, version and registry values are already set and the window behind it is
// complete with its built-in texts.
void frmWelcome::load()
{
    movalo::RestoreDefaultPointer();
    setFixedSize(activex::twipsToPixels(kWidthTwips), activex::twipsToPixels(kHeightTwips));
    movalo::KillTempFiles();
    // Without a working folder only what keeps no frames stays offered: help and the small programs.
    const bool working = movalo::CheckWorkingFolder();
    for (widgets::PictureButton* b : {cmdSimple_, cmdAdvanced_, cmdFextract_})
        b->setEnabled(working);
    Check4Express();
    lblVersion_->setText(QStringLiteral("Version " MOVALO_VERSION_TEXT));
    writeInstallValues();
    if (QFile::exists(movalo::LanguageIniPath()))
        PrepareLanguage();
    else
        widgets::showModal(factories_.message());
}

// Written at each start, so the values follow the program when its folder or version changes.
void frmWelcome::writeInstallValues()
{
    win::UserRegistry().set({{movalo::kRegistryAppKey, kInstallPathValue, win::programFolder()},
                             {movalo::kRegistryAppKey, kVersionValue, QStringLiteral(MOVALO_VERSION_TEXT)}});
}

// Needs the language texts to be ready, which is why PrepareLanguage decrypts first. It only sets
// texts and can run again after a change of language. The version label is not among them and
// keeps its English wording.
void frmWelcome::LoadLanguage()
{
    using movalo::Caption;
    lblWWW_->setText(Caption(kSection, QStringLiteral("wwwAddress")));
    lblTitle_->setText(Caption(kSection, QStringLiteral("DlgTitle")));
    cmdSimple_->setText(Caption(kSection, QStringLiteral("BtnSimple")));
    cmdAdvanced_->setText(Caption(kSection, QStringLiteral("BtnAdvanced")));
    cmdFextract_->setText(Caption(kSection, QStringLiteral("BtnFrameExtractor")));
    cmdHelp_->setText(Caption(kSection, QStringLiteral("BtnHelp")));
    // The keys do not follow the member names. MenuVideos is the help entry that plays videos,
    // while the extractor's own Videos entry takes MenuFexAVI below; swapping the two would still
    // compile.
    mnuVideos_->setText(Caption(kSection, QStringLiteral("MenuVideos")));
    mnuUGuide_->setText(Caption(kSection, QStringLiteral("MenuManual")));
    mnuFVideos_->setText(Caption(kSection, QStringLiteral("MenuFexAVI")));
    mnuFAnimations_->setText(Caption(kSection, QStringLiteral("MenuFexGIF")));
    mnuUUtilities_->menuAction()->setText(Caption(kSection, QStringLiteral("MenuUtils")));
    mnuUMvlaExp_->setText(Caption(kSection, QStringLiteral("MenuGIFEXPRESS")));
    mnuULoopet_->setText(Caption(kSection, QStringLiteral("MenuLoopet")));
    mnuHAbout_->setText(Caption(kSection, QStringLiteral("MenuAbout")));
    mnuHURL_->setText(Caption(kSection, QStringLiteral("Homepage")));
}

void frmWelcome::PrepareLanguage()
{
    DecryptLanguage(QString());
    LoadLanguage();
}

void frmWelcome::DecryptLanguage(const QString& path)
{
    // The namespace is needed: without it the name means this member function, which would call
    // itself without end.
    movalo::DecryptLanguage(path);
}

// Stops this window's own busy pointer, the one busyCursor() hands out; the splash has a separate
// one.
void frmWelcome::KillTime()
{
    ring_.stop();
}

// Offers a small program only if its file exists. Each separator is shown or hidden with the entry
// below it, so with only the viewer present the menu holds mnuHSep4 and mnuULoopet and no line is
// left over from the other pair. The check is made when called, not when the menu opens.
void frmWelcome::Check4Express()
{
    const bool wizard = QFile::exists(movalo::SmallProgramPath(movalo::kWizardProgramName));
    const bool viewer = QFile::exists(movalo::SmallProgramPath(movalo::kViewerProgramName));
    mnuHSep3_->setVisible(wizard);
    mnuUMvlaExp_->setVisible(wizard);
    mnuHSep4_->setVisible(viewer);
    mnuULoopet_->setVisible(viewer);
}

void frmWelcome::minimise()
{
    // Only the minimised bit is added, and restore() takes only that bit away, so other state
    // flags survive. The change comes back through changeEvent.
    setWindowState(windowState() | Qt::WindowMinimized);
}

void frmWelcome::restore()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
}

void frmWelcome::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Other changes arrive here too, such as the palette change that buildLayout causes before
    // lblTitle_ exists, so they must leave before the label is used.
    if (e->type() != QEvent::WindowStateChange)
        return;
    // Minimised, the task bar shows the title; in the normal state the window has none and its fixed size.
    if (windowState() & Qt::WindowMinimized) {
        // Read from the label, so the task bar shows the title in the language that is loaded.
        setWindowTitle(lblTitle_->text());
    } else {
        setWindowTitle(QString());
        resize(activex::twipsToPixels(kWidthTwips), activex::twipsToPixels(kHeightTwips));
    }
}

void frmWelcome::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kBackground);
    p.setPen(QPen(kNavy, 2));
    // A pen 2 wide is drawn half on each side of its line. Moving the rectangle in by 1 keeps the
    // whole frame visible: in a width of 729 the lines run at x = 1 and 728 and cover 0 to 2 and
    // 727 to 729.
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}
