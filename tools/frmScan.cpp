// The scanning window's layout and texts; its commands are in frmScanCommands.cpp.
#include "tools/frmScan.h"

#include "controls/EllipseButton.h"
#include "core/AppState.h"
#include "core/DialogChrome.h"
#include "core/LanguageTexts.h"
#include "platform/activex/Units.h"
#include "platform/widgets/PictureButton.h"
#include "platform/widgets/PictureView.h"
#include "tools/ToolPictures.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QToolButton>

namespace {

using activex::twipsToPixels;

const QString kSection = QStringLiteral("ScanDlg");
const QColor kPanelBlue(113, 142, 224);
const QColor kShadowGrey(128, 128, 128);
const QColor kTipBack(255, 255, 225);
constexpr int kToolbarHeightTwips = 855;
constexpr int kExitSizeTwips = 735;
constexpr int kExitTopTwips = 60;
constexpr int kExitFromRightTwips = 780;
constexpr int kSidePanelTopTwips = 850;
constexpr int kSidePanelWidthTwips = 3495;
constexpr int kPanelTitleHeightTwips = 495;
constexpr int kPictureLeftTwips = 3600;
constexpr int kPictureTopTwips = 960;
constexpr int kPictureAllowanceTwips = 350;
constexpr int kShadowExtraTwips = 10;
constexpr int kBottomPanelAllowanceTwips = 450;
constexpr int kExitTipGapTwips = 120;
constexpr int kToolIcon = 32;
// From here on the sizes go to Qt as pixels, while the constants ending in Twips must pass through
// twipsToPixels first.
constexpr int kMarker = 22;
constexpr int kTipWidth = 240;
constexpr int kTipMargin = 10;
// Toolbar positions of the tools and the language keys of their tips.
constexpr std::array<int, 8> kToolPositions = {1, 2, 4, 5, 7, 8, 10, 11};

// The label comes back without text. LoadLanguage fills it in, so a language change touches only
// the texts and leaves the layout alone.
QLabel* whiteLabel(QWidget* parent, const char* name, QRect geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    return label;
}

// Blocks until the user dismisses the box. It can run while the constructor is still working,
// because LoadScanners reports a failed listing from there.
void defaultReport(QWidget* window, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Movalo"), text, QMessageBox::Ok, window);
    box.setObjectName(QStringLiteral("msgNoScanner"));
    box.exec();
}

} // namespace

// An empty report is replaced by the message box here because ScanNow calls report_ without
// testing it, and calling an empty std::function throws. The children are built first, then the
// scanners are listed, the texts loaded and the layout computed. Each of these steps uses what the
// earlier ones made.
frmScan::frmScan(const QString& workingFolder, QWidget* parent, ErrorReport report)
    : QDialog(parent), workingFolder_(workingFolder), report_(report ? std::move(report) : defaultReport)
{
    setObjectName(QStringLiteral("frmScan"));
    setModal(true);
    resize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));
    setMinimumSize(twipsToPixels(kWidthTwips) * 3 / 4, twipsToPixels(kHeightTwips) * 3 / 4);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, movalo::kDialogBack);
    setPalette(pal);
    setAutoFillBackground(true);

    buildToolbar();
    buildSidePanel();
    // Created before picTwain_ so that it lies beneath it: later siblings stack on top, and the
    // picture has to cover all but the shadow's right and lower edges.
    Shadow_ = new QFrame(this);
    Shadow_->setObjectName(QStringLiteral("Shadow"));
    // A child widget shows its parent's background unless it fills its own, so the grey in the
    // palette needs this flag.
    Shadow_->setAutoFillBackground(true);
    QPalette shadow = Shadow_->palette();
    shadow.setColor(QPalette::Window, kShadowGrey);
    Shadow_->setPalette(shadow);
    picTwain_ = new widgets::PictureView(this);
    picTwain_->setObjectName(QStringLiteral("picTwain"));
    picTwain_->move(twipsToPixels(kPictureLeftTwips), twipsToPixels(kPictureTopTwips));
    picTwain_->setFitMode(1); // a scanned page shows whole at first; the Fit tool is down
    // A press on the picture puts away the tip that CropPicture shows when nothing is selected.
    // The lambda reads picSelect_ only when the signal comes, so connecting before the bubble
    // exists does no harm.
    connect(picTwain_, &widgets::PictureView::pressed, this, [this] { picSelect_->hide(); });
    picSelect_ = tipBubble("picSelect", "lblTip2");
    picSelect_->move(picTwain_->x() + 20, picTwain_->y() + 8);
    picExitTip_ = tipBubble("picExitTip", "lblTip1");

    // Needs cboSelect_, which it fills or gives a placeholder, and may already call report_.
    LoadScanners();
    // The flag lives in the application's shared state and outlasts this window, so a manual
    // choice from an earlier scan would otherwise carry over. Checking optAutomatic_ in
    // buildSidePanel does not reset it, as setChecked emits no clicked signal.
    movalo::State.ScanManually = false;
    // Must come before ReSizeMe: the texts decide the height of the bubbles, and the exit tip is
    // placed by its height.
    LoadLanguage();
    ReSizeMe();
}

frmScan::~frmScan() = default;

// Buttons are stored in tools_ at position minus one, the numbering ToolbarClick uses, so the fit
// tool at position 8 is tools_[7]. The separator positions 3, 6 and 9 leave tools_[2], [5] and [8]
// null; a loop over tools_ must skip them.
void frmScan::buildToolbar()
{
    MainToolbar1_ = new QWidget(this);
    MainToolbar1_->setObjectName(QStringLiteral("MainToolbar1"));
    auto* row = new QHBoxLayout(MainToolbar1_);
    row->setContentsMargins(6, 2, 6, 2);
    const movalo::ToolPicture pictures[] = {movalo::ToolPicture::ZoomIn, movalo::ToolPicture::ZoomOut,
                                            movalo::ToolPicture::Undo,   movalo::ToolPicture::Redo,
                                            movalo::ToolPicture::Crop,   movalo::ToolPicture::Fit,
                                            movalo::ToolPicture::Mirror, movalo::ToolPicture::Flip};
    int next = 1;
    for (std::size_t i = 0; i < kToolPositions.size(); ++i) {
        const int position = kToolPositions[i];
        // next is the first toolbar position not yet laid out. After the button at 2 it is 3; the
        // following tool is at 4, so one spacing is added for 3 and next becomes 4. The increment
        // at the end of the outer loop then steps past the button itself.
        for (; next < position; ++next)
            row->addSpacing(12); // a separator's place
        QToolButton* button = movalo::ToolPictureButton(
            MainToolbar1_, QStringLiteral("MainToolbar1_%1").arg(position), pictures[i], kToolIcon);
        // The fit tool stays down while the picture is fitted.
        button->setCheckable(position == 8);
        // Has to follow setCheckable, since a button that is not checkable ignores setChecked.
        button->setChecked(position == 8);
        connect(button, &QToolButton::clicked, this, [this, position] { ToolbarClick(position); });
        row->addWidget(button);
        tools_[std::size_t(position - 1)] = button;
        ++next;
    }
    row->addStretch();

    cmdExit_ = movalo::ExitButton(this, kExitTopTwips, kExitSizeTwips);
    connect(cmdExit_, &QToolButton::clicked, this, &frmScan::ExitClick);
}

// Mixes fixed pixel positions with converted twips, all relative to the panel. Only btmPanel_ is
// placed later, by ReSizeMe, because it follows the window's height.
void frmScan::buildSidePanel()
{
    SidePanel_ = new QFrame(this);
    SidePanel_->setObjectName(QStringLiteral("SidePanel"));
    SidePanel_->setAutoFillBackground(true);
    QPalette blue = SidePanel_->palette();
    blue.setColor(QPalette::Window, kPanelBlue);
    SidePanel_->setPalette(blue);
    const int panelWidth = twipsToPixels(kSidePanelWidthTwips);
    const int inner = panelWidth - 16;

    PanelTitle_ = whiteLabel(SidePanel_, "PanelTitle", QRect(0, 0, panelWidth, twipsToPixels(kPanelTitleHeightTwips)));
    PanelTitle_->setAutoFillBackground(true);
    QPalette title = PanelTitle_->palette();
    title.setColor(QPalette::Window, kPanelBlue.darker(130));
    PanelTitle_->setPalette(title);
    QFont titleFont = PanelTitle_->font();
    titleFont.setPointSize(12);
    PanelTitle_->setFont(titleFont);
    cmdScanHelp_ = new tavpim::EllipseButton(PanelTitle_);
    cmdScanHelp_->setObjectName(QStringLiteral("cmdScanHelp"));
    cmdScanHelp_->setGeometry(twipsToPixels(3000), twipsToPixels(60), twipsToPixels(375), twipsToPixels(375));
    cmdScanHelp_->setCaption(QStringLiteral("?"));
    connect(cmdScanHelp_, &tavpim::EllipseButton::Click, this, &frmScan::LoadHelpFile);

    const int stepTops[] = {48, 208, 352, 448};
    const char* const stepNames[] = {"lblStep1", "lblStep2", "lblStep3", "lblStep4"};
    for (int i = 0; i < 4; ++i) {
        auto* marker = new QLabel(SidePanel_);
        marker->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        marker->setGeometry(8, stepTops[i], kMarker, kMarker);
        // A radius of half the marker's side, 11 of 22 pixels, turns the square border into a
        // circle.
        marker->setStyleSheet(QStringLiteral("border: 2px solid white; border-radius: %1px;").arg(kMarker / 2));
        // The text starts at 8 + 22 + 6 = 36 pixels. With inner being the panel width less 16, its
        // right edge falls 8 pixels short of the panel's, matching the margin on the left.
        lblStep_[std::size_t(i)] =
            whiteLabel(SidePanel_, stepNames[i], QRect(8 + kMarker + 6, stepTops[i], inner - kMarker - 6, kMarker));
    }
    cboSelect_ = new QComboBox(SidePanel_);
    cboSelect_->setObjectName(QStringLiteral("cboSelect"));
    cboSelect_->setGeometry(twipsToPixels(120), 80, twipsToPixels(3255), 26);
    optAutomatic_ = new QRadioButton(SidePanel_);
    optAutomatic_->setObjectName(QStringLiteral("optAutomatic"));
    optAutomatic_->setGeometry(twipsToPixels(120), twipsToPixels(3720), inner, 28);
    optManual_ = new QRadioButton(SidePanel_);
    optManual_->setObjectName(QStringLiteral("optManual"));
    optManual_->setGeometry(twipsToPixels(120), twipsToPixels(4320), inner, 28);
    // The background repeats the numbers of kPanelBlue; change both together or the options stand
    // out as patches on the panel.
    for (QRadioButton* option : {optAutomatic_, optManual_})
        option->setStyleSheet(QStringLiteral("color: white; background: rgb(113, 142, 224);"));
    optAutomatic_->setChecked(true);
    cmdScanNow_ = new QToolButton(SidePanel_);
    cmdScanNow_->setObjectName(QStringLiteral("cmdScanNow"));
    cmdScanNow_->setGeometry(twipsToPixels(120), twipsToPixels(5880), twipsToPixels(3255), twipsToPixels(735));
    QFont big = cmdScanNow_->font();
    big.setPointSize(12);
    big.setBold(true);
    cmdScanNow_->setFont(big);

    btmPanel_ = new QFrame(SidePanel_);
    btmPanel_->setObjectName(QStringLiteral("btmPanel"));
    // Done and Cancel sit evenly in the panel's 3495 twips: 240 free at the left, Done up to 1695,
    // Cancel from 1800 to 3255, and 240 free at the right.
    cmdDone_ = movalo::DialogRingButton(btmPanel_, "cmdDone",
                                        QRect(twipsToPixels(240), twipsToPixels(120), twipsToPixels(1455),
                                              twipsToPixels(1095)), 1);
    cmdCancel_ = movalo::DialogRingButton(btmPanel_, "cmdCancel",
                                          QRect(twipsToPixels(1800), twipsToPixels(120), twipsToPixels(1455),
                                                twipsToPixels(1095)), 2);

    // activated and clicked come from the user's action, not from setCurrentIndex or setChecked,
    // so filling the list or presetting an option does not run these handlers.
    connect(cboSelect_, &QComboBox::activated, this, [this] { picExitTip_->hide(); });
    connect(optAutomatic_, &QRadioButton::clicked, this, [this] {
        movalo::State.ScanManually = false;
        picExitTip_->hide();
    });
    connect(optManual_, &QRadioButton::clicked, this, [this] {
        movalo::State.ScanManually = true;
        picExitTip_->hide();
    });
    connect(cmdScanNow_, &QToolButton::clicked, this, &frmScan::ScanNow);
    connect(cmdDone_, &QAbstractButton::clicked, this, &frmScan::Done);
    connect(cmdCancel_, &QAbstractButton::clicked, this, &frmScan::Cancel);
}

// The bubble starts hidden and belongs to the window. Its width is fixed here, its height only in
// LoadLanguage once the text is known. Both names matter: the style sheet selects by the first,
// and LoadLanguage finds the label by the second.
QFrame* frmScan::tipBubble(const char* name, const char* labelName)
{
    // A click on the bubble or its text hides it: the label passes the press on to the bubble.
    class Bubble : public QFrame {
    public:
        using QFrame::QFrame;

    protected:
        void mousePressEvent(QMouseEvent*) override { hide(); }
    };
    auto* bubble = new Bubble(this);
    bubble->setObjectName(QString::fromLatin1(name));
    // The selector names the bubble because QLabel is itself a QFrame; a plain QFrame rule would
    // draw a second border round the text.
    bubble->setStyleSheet(QStringLiteral("QFrame#%1 { background: rgb(%2, %3, %4); border: 1px solid black; "
                                         "border-radius: 8px; }")
                              .arg(QString::fromLatin1(name))
                              .arg(kTipBack.red())
                              .arg(kTipBack.green())
                              .arg(kTipBack.blue()));
    auto* text = new QLabel(bubble);
    text->setObjectName(QString::fromLatin1(labelName));
    text->setWordWrap(true);
    auto* layout = new QHBoxLayout(bubble);
    layout->setContentsMargins(kTipMargin, kTipMargin, kTipMargin, kTipMargin);
    layout->addWidget(text);
    bubble->setFixedWidth(kTipWidth);
    bubble->hide();
    return bubble;
}

// Works in twips and converts at each call. For a window of 12675 by 9360 twips the picture gets
// 12675 - 3495 - 350 = 8830 by 9360 - 855 - 350 = 8155.
void frmScan::ReSizeMe()
{
    // The design's rules in twips; sizes never below nothing.
    const int w = static_cast<int>(activex::pixelsToTwips(width()));
    const int h = static_cast<int>(activex::pixelsToTwips(height()));
    MainToolbar1_->setGeometry(0, 0, width(), twipsToPixels(kToolbarHeightTwips));
    cmdExit_->move(twipsToPixels(w - kExitFromRightTwips), cmdExit_->y());
    const int pictureWidth = std::max(0, w - kSidePanelWidthTwips - kPictureAllowanceTwips);
    const int pictureHeight = std::max(0, h - kToolbarHeightTwips - kPictureAllowanceTwips);
    picTwain_->resize(twipsToPixels(pictureWidth), twipsToPixels(pictureHeight));
    // Shifted 3 pixels right and down and slightly larger than the picture, so a strip shows along
    // those two sides.
    Shadow_->setGeometry(picTwain_->x() + 3, picTwain_->y() + 3, twipsToPixels(pictureWidth + kShadowExtraTwips),
                         twipsToPixels(pictureHeight + kShadowExtraTwips));
    const int panelHeight = std::max(0, h - kToolbarHeightTwips);
    SidePanel_->setGeometry(0, twipsToPixels(kSidePanelTopTwips), twipsToPixels(kSidePanelWidthTwips),
                            twipsToPixels(panelHeight));
    // With a height of 9360 the side panel is 8505 twips high and the button panel starts at 7200.
    // That leaves 1305, enough for the buttons, which end at 1215.
    const int bottomTop = std::max(0, panelHeight - kToolbarHeightTwips - kBottomPanelAllowanceTwips);
    btmPanel_->setGeometry(0, twipsToPixels(bottomTop), SidePanel_->width(),
                           std::max(0, SidePanel_->height() - twipsToPixels(bottomTop)));
    // Beside the side panel, its foot level with Done and Cancel: above them it would cover Scan Now.
    const QRect buttons = cmdDone_->geometry().united(cmdCancel_->geometry()).translated(btmPanel_->pos() + SidePanel_->pos());
    // The button rectangle was moved from btmPanel_'s coordinates through SidePanel_'s into the
    // window's, where the tip lives, so both panels must have their new places by now. The + 1 is
    // there because QRect's right and bottom name the last pixel inside the rectangle.
    picExitTip_->move(SidePanel_->geometry().right() + 1 + twipsToPixels(kExitTipGapTwips),
                      std::max(0, buttons.bottom() + 1 - picExitTip_->height()));
}

void frmScan::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // picExitTip_ is the last child the constructor creates, so once it is set, every widget
    // ReSizeMe touches exists.
    if (picExitTip_)
        ReSizeMe();
}

// Can change the height of the exit tip, so call ReSizeMe afterwards to bring its foot level with
// the buttons again.
void frmScan::LoadLanguage()
{
    using movalo::Caption;
    using movalo::LangText;
    PanelTitle_->setText(LangText(kSection, QStringLiteral("PanelTitle"), QStringLiteral(" xxx")));
    cmdDone_->setText(Caption(kSection, QStringLiteral("BtnYes")));
    cmdCancel_->setText(Caption(kSection, QStringLiteral("BtnNo")));
    cmdExit_->setToolTip(Caption(kSection, QStringLiteral("BtnExit")));
    for (int i = 0; i < 4; ++i)
        lblStep_[std::size_t(i)]->setText(LangText(kSection, QStringLiteral("LblStep%1").arg(i + 1),
                                                   QStringLiteral("%1   xxx").arg(i + 1)));
    optAutomatic_->setText(Caption(kSection, QStringLiteral("OptScan1")));
    optManual_->setText(Caption(kSection, QStringLiteral("OptScan2")));
    // The tip keys run on without gaps while positions skip the separators: the third tool, at
    // position 4, takes ToolTip3.
    for (std::size_t i = 0; i < kToolPositions.size(); ++i)
        tools_[std::size_t(kToolPositions[i] - 1)]->setToolTip(
            Caption(kSection, QStringLiteral("ToolTip%1").arg(i + 1)));
    cmdScanNow_->setText(Caption(kSection, QStringLiteral("BtnScan")) + QStringLiteral("  "));
    const QString tip = Caption(movalo::kErrorMessagesSection, QStringLiteral("TaskTip1"));
    // The label names must match those given to tipBubble in the constructor; findChild returns
    // null for an unknown name and the result is used untested.
    picExitTip_->findChild<QLabel*>(QStringLiteral("lblTip1"))->setText(tip);
    picSelect_->findChild<QLabel*>(QStringLiteral("lblTip2"))->setText(tip);
    for (QFrame* bubble : {picSelect_, picExitTip_}) {
        // Wrapped text needs the height its width gives it.
        auto* label = bubble->findChild<QLabel*>();
        // The label has 240 - 2 * 10 = 220 pixels for its lines, and the layout's margins are
        // added back to the height found for that width.
        bubble->setFixedHeight(label->heightForWidth(kTipWidth - kTipMargin * 2) + kTipMargin * 2 + 4);
    }
}
