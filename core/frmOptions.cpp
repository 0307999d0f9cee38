// The options dialog's window and pages; the rules that tie the controls to the settings copy are in
// frmOptionsRules.cpp.
#include "core/frmOptions.h"

#include "controls/ControlRegistry.h"
#include "controls/Slider.h"
#include "core/DialogChrome.h"
#include "platform/activex/Units.h"
#include "platform/widgets/CaptionDrag.h"
#include "platform/widgets/PictureButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>

namespace {

using activex::twipsToPixels;

// At 15 twips to a pixel (96 dots per inch) the window is 698 by 570 pixels. The rectangles below
// are in pixels and are laid out for that size: the buttons end at y 555 and the header and tabs
// at x 686.
constexpr int kClientWidthTwips = 10470;
constexpr int kClientHeightTwips = 8550;
constexpr int kRingYes = 1;
constexpr int kRingNo = 2;
const QRect kHeaderRect(12, 40, 674, 24);
const QRect kTabsRect(12, 72, 674, 420);
// OK before Cancel, as in every dialog of the suite.
const QRect kYesRect(400, 505, 135, 50);
const QRect kNoRect(550, 505, 135, 50);
// Shared by the drawn pictures and the labels that show them, so each picture fills its label
// without scaling or cropping.
const QSize kPreviewSize(130, 95);

// Design-time captions of the toolbar boxes, in the order of their settings.
const char* const kToolbarCaptions[] = {"New",  "Open", "Save",  "Undo",    "Add Frame", "Remove Frame",
                                        "Play", "Tween", "Options", "Webcam", "Sounds"};

// Returns the widget with its own type, so that creating, naming, placing and storing it fit in
// one expression. The geometry is relative to the widget's parent, so the parent has to be given
// when the widget is made.
template <typename W>
W* place(W* widget, const char* name, QRect geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

QGroupBox* group(QWidget* page, const char* name, QRect geometry)
{
    return place(new QGroupBox(page), name, geometry);
}

// For explanations whose length changes with the language: the text wraps and starts at the top
// left. The height is fixed, so a translation with more lines than fit is cut off at the bottom.
QLabel* wrappingLabel(QWidget* parent, const char* name, QRect geometry)
{
    auto* label = place(new QLabel(parent), name, geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Small pictures of the two dialog styles, drawn here.
QPixmap simpleDialogPreview()
{
    QPixmap pm(kPreviewSize);
    pm.fill(QColor(255, 250, 225));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tiles[] = {QColor(255, 120, 120), QColor(120, 200, 255), QColor(140, 220, 120), QColor(255, 210, 90)};
    // Fills a grid of two by two: i % 2 picks the column and i / 2 the row. Tile 3 starts at (68,
    // 50) and ends at (118, 82), inside the 130 by 95 picture.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(tiles[i]);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(10 + (i % 2) * 58, 10 + (i / 2) * 40, 50, 32), 8, 8);
    }
    return pm;
}

QPixmap windowsDialogPreview()
{
    QPixmap pm(kPreviewSize);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.fillRect(0, 0, kPreviewSize.width(), 14, QColor(0, 84, 166));
    p.setPen(QColor(160, 160, 160));
    // Five file rows, 13 pixels apart. The last has its square at y 74 and its line at y 78, just
    // above the box drawn at y 80.
    for (int row = 0; row < 5; ++row) {
        p.fillRect(8, 22 + row * 13, 8, 8, QColor(240, 200, 80));
        p.drawLine(22, 26 + row * 13, 100, 26 + row * 13);
    }
    p.drawRect(70, 80, 50, 10);
    return pm;
}

}  // namespace

// The order matters. The controls must exist before connectRules ties them, and the rules must be
// tied before the settings are loaded, because loading relies on the controls' signals. The lists
// are filled before LoadOptionsIntoControls, which can select only entries that are already there.
// That last step also takes the settings copy afresh, replacing whatever the rules wrote into it
// during the set-up.
frmOptions::frmOptions(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmOptions"));
    setModal(true);
    // The copy exists before any step that could stop the loading, so Yes never writes an empty record.
    edited_ = movalo::Options;
    buildFrame();
    connectRules();

    picWin98Screen_->setVisible(IsWindows98());
    setMeUp();
    ListWebcamDrivers(cmbCamDrivers_);
    ListLanguages();
    LoadOptionsIntoControls();
}

// Makes the title, the header and the tabs, lets each page builder fill its own page, then adds
// the two buttons. Almost all texts stay empty or provisional here; LoadLanguage sets them, so a
// control added here that shows text needs a line there too.
void frmOptions::buildFrame()
{
    setFixedSize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, movalo::kDialogBack);
    setPalette(pal);

    lblTitle_ = place(new QLabel(this), "lblTitle", QRect(12, 4, 500, twipsToPixels(movalo::kDialogTitleBandTwips) - 8));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(14.25);
    titleFont.setBold(true);
    lblTitle_->setFont(titleFont);
    lblTitle_->setStyleSheet(QStringLiteral("color: white;"));

    lneHeader_ = place(new QLabel(this), "lneHeader", kHeaderRect);
    QFont headerFont = lneHeader_->font();
    headerFont.setBold(true);
    lneHeader_->setFont(headerFont);
    lneHeader_->setFrameShape(QFrame::NoFrame);
    // QRect::bottom() is the last row inside the rectangle, here 63, so the rule starts at 64,
    // directly under the header, and ends before the tabs begin at 72.
    auto* rule = place(new QFrame(this), "lneHeaderLine", QRect(kHeaderRect.left(), kHeaderRect.bottom() + 1,
                                                                kHeaderRect.width(), 2));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);

    XTab1_ = place(new QTabWidget(this), "XTab1", kTabsRect);
    // A child widget is transparent by default; with its own fill, what paintEvent draws on the
    // dialog does not show through.
    XTab1_->setAutoFillBackground(true);
    const char* const pageNames[] = {"Tab1", "Tab2", "Tab3", "Tab4", "Tab5"};
    std::array<QWidget*, 5> pages{};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Made without a parent because addTab hands the page to the tab widget, which then owns
        // and deletes it.
        pages[i] = new QWidget;
        pages[i]->setObjectName(QString::fromLatin1(pageNames[i]) + QStringLiteral("Page"));
        XTab1_->addTab(pages[i], QString::fromLatin1(pageNames[i]));
    }
    // The position of a page decides its title: LoadLanguage gives page i the caption "Tab"
    // followed by i + 1. Moving a page therefore means moving its language text as well.
    buildGeneralPage(pages[0]);
    buildWebcamPage(pages[1]);
    buildPrinterPage(pages[2]);
    buildWhiteboardPage(pages[3]);
    buildStoragePage(pages[4]);

    cmdNo_ = movalo::DialogRingButton(this, "cmdNo", kNoRect, kRingNo);
    cmdYes_ = movalo::DialogRingButton(this, "cmdYes", kYesRect, kRingYes);

    // Return in a box ends the edit; it presses no button.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);

    widgets::CaptionDrag::install(this, {lblTitle_, lneHeader_});
}

// Radio buttons with the same parent exclude each other, so the two save styles sit in a group box
// of their own. The same holds for the option pairs on the storage page, where choosing a folder
// option must not clear the storage option.
void frmOptions::buildGeneralPage(QWidget* page)
{
    FrmeLanguages_ = group(page, "FrmeLanguages", {10, 10, 320, 70});
    cmbLanguages_ = place(new QComboBox(FrmeLanguages_), "cmbLanguages", {15, 28, 290, 28});

    pnlSaveStyle_ = group(page, "pnlSaveStyle", {340, 10, 314, 170});
    for (int i = 0; i < 2; ++i)
        optSaveStyle_[static_cast<std::size_t>(i)] =
            place(new QRadioButton(pnlSaveStyle_), i == 0 ? "optSaveStyle0" : "optSaveStyle1", {15 + 150 * i, 26, 140, 24});
    picSimpleDlg_ = place(new QLabel(pnlSaveStyle_), "picSimpleDlg", QRect(QPoint(15, 58), kPreviewSize));
    picSimpleDlg_->setPixmap(simpleDialogPreview());
    picWinDlg_ = place(new QLabel(pnlSaveStyle_), "picWinDlg", QRect(QPoint(165, 58), kPreviewSize));
    picWinDlg_->setPixmap(windowsDialogPreview());
    // A label has no clicked signal. The dialog's eventFilter turns a mouse release on either
    // picture into choosing the radio button above it.
    for (QLabel* preview : {picSimpleDlg_, picWinDlg_}) {
        preview->setCursor(Qt::PointingHandCursor);
        preview->installEventFilter(this);
    }

    FrmeWKD_ = group(page, "FrmeWKD", {10, 90, 320, 90});
    txtWKD_ = place(new QLineEdit(FrmeWKD_), "txtWKD", {15, 26, 220, 28});
    // Lets eventFilter select the whole text and colour the box when it gets the focus.
    txtWKD_->installEventFilter(this);
    cmdBrsWKD_ = place(new QPushButton(QStringLiteral("..."), FrmeWKD_), "cmdBrsWKD", {245, 26, 60, 28});
    chkWKD_ = place(new QCheckBox(FrmeWKD_), "chkWKD", {15, 58, 290, 24});

    frmeToolbar_ = group(page, "frmeToolbar", {10, 190, 644, 160});
    // Four boxes to a row: i % 4 is the column and i / 4 the row. The last, i = 10, lands at (325,
    // 108), which leaves the fourth place of that row, x 480, for the scanner box. Names count
    // from 1 and the array from 0. The order has to match kToolbarFields in frmOptionsRules.cpp,
    // since connectRules pairs box and setting by index alone.
    for (int i = 0; i < 11; ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(kToolbarCaptions[i]), frmeToolbar_);
        box->setObjectName(QStringLiteral("chkBtn%1").arg(i + 1));
        box->setGeometry(15 + 155 * (i % 4), 28 + 40 * (i / 4), 150, 24);
        chkBtn_[static_cast<std::size_t>(i)] = box;
    }
    chkScanner_ = place(new QCheckBox(QStringLiteral("Scanner"), frmeToolbar_), "chkScanner", {15 + 155 * 3, 108, 150, 24});
    picWin98Screen_ = place(new QLabel(frmeToolbar_), "picWin98Screen", {0, 0, 1, 1});
}

void frmOptions::buildWebcamPage(QWidget* page)
{
    frmeWebCam_ = group(page, "frmeWebCam", {10, 10, 644, 70});
    cmbCamDrivers_ = place(new QComboBox(frmeWebCam_), "cmbCamDrivers", {15, 28, 400, 28});

    frmeSpeed_ = group(page, "frmeSpeed", {10, 90, 644, 200});
    lblSlow_ = place(new QLabel(frmeSpeed_), "lblSlow", {15, 38, 70, 24});
    lblFast_ = place(new QLabel(frmeSpeed_), "lblFast", {570, 38, 70, 24});
    lblFast_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The control is created by its registered name and comes back as a general type. The cast is
    // not checked at run time, so the name must keep standing for a tavpim::Slider.
    sldSpeed_ = static_cast<tavpim::Slider*>(tavpim::createControl(QStringLiteral("prjTavloPimora.Slider"), frmeSpeed_));
    place(sldSpeed_, "sldSpeed", {90, 28, 470, 40});
    sldSpeed_->initialise();
    // The same range as kMinFrameSpeed to kMaxFrameSpeed. Its values also fit the 8-bit field to
    // which speedChanged narrows them.
    sldSpeed_->setMin(0);
    sldSpeed_->setMax(100);

    chkLoop_ = place(new QCheckBox(frmeSpeed_), "chkLoop", {15, 90, 400, 24});
    lblLoopTimes_ = place(new QLabel(frmeSpeed_), "lblLoopTimes", {15, 132, 200, 24});
    txtLoop_ = place(new QLineEdit(frmeSpeed_), "txtLoop", {220, 130, 60, 28});
    // Admits plain digits and the empty text but sets no length. Typed digits are limited in
    // loopKeyAllowed, and longer pasted numbers are clamped in loopTextChanged.
    txtLoop_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtLoop_));
    txtLoop_->installEventFilter(this);
    // Two half-height buttons stacked without a gap, from y 128 to 160, beside the text box.
    cmdUp_ = place(new QPushButton(QStringLiteral("\u25B2"), frmeSpeed_), "cmdUp", {284, 128, 30, 16});
    cmdDown_ = place(new QPushButton(QStringLiteral("\u25BC"), frmeSpeed_), "cmdDown", {284, 144, 30, 16});
    // Ticked before loading, with the loop count controls hidden.
    chkLoop_->setChecked(true);
    // Hidden by hand because the rules are not connected yet, so ticking the box above does not
    // run loopBoxChanged. The four controls are the same ones that rule shows and hides; keep the
    // two lists alike.
    for (QWidget* w : std::initializer_list<QWidget*>{lblLoopTimes_, txtLoop_, cmdUp_, cmdDown_})
        w->hide();
}

void frmOptions::buildPrinterPage(QWidget* page)
{
    lblPrinterList_ = place(new QLabel(page), "lblPrinterList", {15, 15, 400, 22});
    cmbPrinters_ = place(new QComboBox(page), "cmbPrinters", {15, 40, 400, 28});
    const char* const names[] = {"Opt_Print1", "Opt_Print2", "Opt_Print3"};
    // The buttons share the page as parent and so exclude each other. Button i stands for printer
    // mode i + 1. The second, at y 117, is the one the minutes list beside it belongs to.
    for (int i = 0; i < 3; ++i)
        optPrint_[static_cast<std::size_t>(i)] = place(new QRadioButton(page), names[i], {15, 85 + 32 * i, 250, 24});
    cmbPrinterTimer_ = place(new QComboBox(page), "cmbPrinterTimer", {270, 115, 60, 28});
    lblDelayMins_ = place(new QLabel(page), "lblDelayMins", {338, 117, 200, 24});
    pnlInfo_ = group(page, "pnlInfo", {15, 190, 640, 150});
    lblPrinterInfo_ = wrappingLabel(pnlInfo_, "lblPrinterInfo", {12, 24, 616, 116});
}

void frmOptions::buildWhiteboardPage(QWidget* page)
{
    frmeIWB_ = group(page, "frmeIWB", {10, 10, 644, 220});
    chkIWB_ = place(new QCheckBox(frmeIWB_), "chkIWB", {15, 30, 600, 24});
    lblIWBInfo_ = wrappingLabel(frmeIWB_, "lblIWBInfo", {15, 66, 610, 140});
}

void frmOptions::buildStoragePage(QWidget* page)
{
    FrmeUserSettings_ = group(page, "FrmeUserSettings", {10, 10, 644, 180});
    OptUser1_ = place(new QRadioButton(FrmeUserSettings_), "OptUser_1", {15, 28, 600, 24});
    OptUser2_ = place(new QRadioButton(FrmeUserSettings_), "OptUser_2", {15, 58, 600, 24});
    lblUserReason_ = wrappingLabel(FrmeUserSettings_, "lblUserReason", {37, 84, 590, 22});
    // Dark red marks a reason why something is not possible; the label is empty while there is
    // none.
    lblUserReason_->setStyleSheet(QStringLiteral("color: #a01010;"));
    lblUserInfo_ = wrappingLabel(FrmeUserSettings_, "lblUserInfo", {15, 110, 610, 64});

    // The working-folder box and its browse button stand on the line of the second option, because
    // tempOptionChosen enables them only for that one.
    FrmeTemp_ = group(page, "FrmeTemp", {10, 200, 644, 170});
    OptTemp1_ = place(new QRadioButton(FrmeTemp_), "OptTemp_1", {15, 28, 600, 24});
    OptTemp2_ = place(new QRadioButton(FrmeTemp_), "OptTemp_2", {15, 60, 175, 24});
    txtTempDir_ = place(new QLineEdit(FrmeTemp_), "txtTempDir", {195, 58, 350, 28});
    cmdTempDir_ = place(new QPushButton(QStringLiteral("..."), FrmeTemp_), "cmdTempDir", {555, 58, 60, 28});
    lblTempProblem_ = wrappingLabel(FrmeTemp_, "lblTempProblem", {195, 90, 430, 40});
    lblTempProblem_->setStyleSheet(QStringLiteral("color: #a01010;"));
    lblTempInfo_ = wrappingLabel(FrmeTemp_, "lblTempInfo", {15, 132, 610, 30});
}

void frmOptions::paintEvent(QPaintEvent*)
{
    movalo::PaintDialogChrome(*this);
}
