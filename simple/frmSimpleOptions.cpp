/*
 * Edits the program's settings on a private copy: loading fills the controls from movalo::Options,
 * changes to a control reach copy_ through its handler, and answer() either assigns the whole copy
 * back or drops it. The controls have to exist before the handlers are connected, and the handlers
 * have to be connected before the values are loaded, because loading relies on them to bring
 * dependent controls into step. The printer list and the folder chooser come from
 * movalo::optionsDevices(), whose hooks may be unset.
 */
#include "simple/frmSimpleOptions.h"

#include "controls/ControlRegistry.h"
#include "controls/Slider.h"
#include "core/AppState.h"
#include "core/Artwork.h"
#include "core/CommonFolders.h"
#include "core/DialogChrome.h"
#include "core/LanguageTexts.h"
#include "core/Options.h"
#include "core/OptionsDevices.h"
#include "platform/activex/Units.h"
#include "platform/widgets/CaptionDrag.h"
#include "platform/widgets/PictureButton.h"
#include "platform/widgets/ScreenPlacement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {
using activex::twipsRect;
using activex::twipsToPixels;

const QString kSection = QStringLiteral("SimpleOptionsDlg");
const QString kMyDocs = QStringLiteral("MY DOCS");
const QString kNetworkStart = QStringLiteral("\\\\");
const QStringList kMinutes = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("10")};
constexpr int kRingYes = 1;
constexpr int kRingNo = 2;
constexpr int kMaxFramesLimit = 20;
const QSize kStylePicture(130, 95);

// Hands back the widget it was given, so a control is created, named and positioned in one
// expression. The geometry is relative to the widget's parent, which also owns it.
template <typename W> W* place(W* widget, const char* name, QRect geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

QGroupBox* group(QWidget* page, const char* name, QRect geometry)
{
    return place(new QGroupBox(page), name, geometry);
}

QString caption(const char* key)
{
    return movalo::Caption(kSection, QString::fromLatin1(key));
}

// The save-folder rule for a text typed or set that is not the documents folder (DocumentsSettingFor): a network
// path as it is, a folder that exists with one separator at its end; anything else is no save folder.
std::optional<QString> saveFolderFor(const QString& text)
{
    // Answered before the disk is asked, so a share that cannot be reached now is still accepted:
    // \\server\share becomes \\server\share\.
    if (text.startsWith(kNetworkStart))
        return text.endsWith(QLatin1Char('\\')) ? text : text + QLatin1Char('\\');
    // The empty text is refused by itself, and a path that is only half typed fails isDir(). With
    // an existing folder D:/Films, the text "D:/Films" gives "D:/Films/", while "D:/Fil" gives
    // nothing unless such a folder exists too.
    if (text.isEmpty() || !QFileInfo(text).isDir())
        return std::nullopt;
    return text.endsWith(QLatin1Char('/')) ? text : text + QLatin1Char('/');
}
} // namespace

frmSimpleOptions::frmSimpleOptions(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSimpleOptions"));
    setModal(true);
    // Copied before any step that could stop the loading, so Yes never writes an unfilled record.
    copy_ = movalo::Options;
    build();
    connectHandlers();
    LoadLanguage();
    // Both lists must be filled before the settings are loaded, since SelectComboItem can only
    // select a text that is already listed.
    GetPrinters();
    LoadOptionsIntoControls();
    widgets::centreOnScreen(this);
}

void frmSimpleOptions::build()
{
    // The frame of the dialog is laid out in twips and converted, while the contents of the three
    // pages are given directly in pixels. Keep the two apart when moving a control.
    setFixedSize(twipsToPixels(10470), twipsToPixels(8550));
    lblTitle_ = place(new QLabel(this), "lblTitle", QRect(8, 4, 500, twipsToPixels(movalo::kDialogTitleBandTwips) - 8));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSizeF(14.25);
    titleFont.setBold(true);
    lblTitle_->setFont(titleFont);
    lblTitle_->setStyleSheet(QStringLiteral("color: white;"));

    XTab1_ = place(new QTabWidget(this), "XTab1", twipsRect(240, 720, 9975, 6615));
    XTab1_->setAutoFillBackground(true);
    const char* const pageNames[] = {"Tab1Page", "Tab2Page", "Tab3Page"};
    std::array<QWidget*, 3> pages{};
    // The pages start without a parent and addTab takes them over. Their tab texts stay empty
    // until LoadLanguage.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i] = new QWidget;
        pages[i]->setObjectName(QString::fromLatin1(pageNames[i]));
        XTab1_->addTab(pages[i], QString());
    }
    buildGeneralPage(pages[0]);
    buildPrinterPage(pages[1]);
    buildWhiteboardPage(pages[2]);

    lneHeader_ = place(new QLabel(this), "lneHeader", twipsRect(240, 7755, 6375, 330));
    QFont headerFont = lneHeader_->font();
    headerFont.setBold(true);
    lneHeader_->setFont(headerFont);
    lneHeader_->setFrameShape(QFrame::NoFrame);
    lneHeader_->setStyleSheet(QStringLiteral("border-bottom: 2px groove gray;"));

    cmdYes_ = movalo::DialogRingButton(this, "cmdYes", twipsRect(6720, 7560, 1695, 735), kRingYes);
    cmdNo_ = movalo::DialogRingButton(this, "cmdNo", twipsRect(8520, 7560, 1695, 735), kRingNo);
    // Push buttons inside a QDialog are auto-default, so Enter could press the folder button
    // instead of answering. This has to run after the pages and the ring buttons are built, or the
    // later ones would be missed.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    widgets::CaptionDrag::install(this, {lblTitle_, lneHeader_});
}

void frmSimpleOptions::buildGeneralPage(QWidget* page)
{
    pnlSaveStyle_ = group(page, "pnlSaveStyle", {10, 10, 314, 170});
    // The buttons are 150 pixels apart, so the second stands at x = 15 + 150 = 165, exactly above
    // picWinDlg_. Sharing pnlSaveStyle_ as parent makes the two exclude each other.
    for (int i = 0; i < 2; ++i)
        optSaveStyle_[static_cast<std::size_t>(i)] =
            place(new QRadioButton(pnlSaveStyle_), i == 0 ? "optSaveStyle0" : "optSaveStyle1",
                  {15 + 150 * i, 26, 140, 24});
    picSimpleDlg_ = place(new QLabel(pnlSaveStyle_), "picSimpleDlg", QRect(QPoint(15, 58), kStylePicture));
    picSimpleDlg_->setPixmap(movalo::ArtworkPicture(QStringLiteral("Simple/style-simple.png")));
    picWinDlg_ = place(new QLabel(pnlSaveStyle_), "picWinDlg", QRect(QPoint(165, 58), kStylePicture));
    picWinDlg_->setPixmap(movalo::ArtworkPicture(QStringLiteral("Simple/style-windows.png")));
    for (QLabel* picture : {picSimpleDlg_, picWinDlg_}) {
        picture->setCursor(Qt::PointingHandCursor);
        picture->installEventFilter(this);
    }

    frmeToolbar_ = group(page, "frmeToolbar", {334, 10, 320, 100});
    chkBtnOpen_ = place(new QCheckBox(frmeToolbar_), "chkBtnOpen", {15, 30, 295, 24});
    chkBtnWebCam_ = place(new QCheckBox(frmeToolbar_), "chkBtnWebCam", {15, 62, 295, 24});

    Frame1_ = group(page, "Frame1", {334, 120, 320, 80});
    // createControl makes the control from its registered name and the cast does not check the
    // type, so the name must keep yielding a tavpim::Slider.
    sldMaxFrames_ = static_cast<tavpim::Slider*>(tavpim::createControl(QStringLiteral("prjTavloPimora.Slider"), Frame1_));
    place(sldMaxFrames_, "sldMaxFrames", {15, 28, 240, 40});
    sldMaxFrames_->initialise();
    // Only limits that a new animation reaches: below that adding would never stop.
    sldMaxFrames_->setMin(movalo::kSimpleNewDocumentFrames);
    sldMaxFrames_->setMax(kMaxFramesLimit);
    // The number stands beside the rail, where the knob never covers it.
    sldMaxFrames_->setShowValue(false);
    lblMaxFrames_ = place(new QLabel(Frame1_), "lblMaxFrames", {260, 28, 45, 40});
    lblMaxFrames_->setAlignment(Qt::AlignCenter);

    FrmeWKD_ = group(page, "FrmeWKD", {10, 210, 644, 100});
    txtWKD_ = place(new QLineEdit(FrmeWKD_), "txtWKD", {15, 28, 540, 28});
    cmdBrsWKD_ = place(new QPushButton(QStringLiteral("..."), FrmeWKD_), "cmdBrsWKD", {565, 28, 60, 28});
    chkWKD_ = place(new QCheckBox(FrmeWKD_), "chkWKD", {15, 64, 400, 24});
}

void frmSimpleOptions::buildPrinterPage(QWidget* page)
{
    pnlInfo_ = group(page, "pnlInfo", {10, 10, 644, 80});
    lblPrinterInfo_ = place(new QLabel(pnlInfo_), "lblPrinterInfo", {12, 18, 620, 56});
    lblPrinterInfo_->setWordWrap(true);
    lblPrinterList_ = place(new QLabel(page), "lblPrinterList", {15, 105, 400, 22});
    cmbPrinters_ = place(new QComboBox(page), "cmbPrinters", {15, 130, 400, 28});
    const char* const names[] = {"Opt_Print1", "Opt_Print2", "Opt_Print3"};
    // The buttons stand at y = 180, 216 and 252, which puts the minutes list (y = 214) beside the
    // second one, the mode it belongs to. They exclude each other because the page is their common
    // parent.
    for (int i = 0; i < 3; ++i)
        optPrint_[static_cast<std::size_t>(i)] = place(new QRadioButton(page), names[i], {15, 180 + 36 * i, 420, 24});
    cmbPrinterTimer_ = place(new QComboBox(page), "cmbPrinterTimer", {440, 214, 60, 28});
    // Stays disabled until printModeChosen sees mode 2, also when the stored mode is out of range
    // and no button gets checked.
    cmbPrinterTimer_->setEnabled(false);
    lblDelayMins_ = place(new QLabel(page), "lblDelayMins", {508, 216, 140, 24});
}

void frmSimpleOptions::buildWhiteboardPage(QWidget* page)
{
    frmeIWB_ = group(page, "frmeIWB", {10, 10, 644, 220});
    chkIWB_ = place(new QCheckBox(frmeIWB_), "chkIWB", {15, 30, 600, 24});
    auto* pnlIWB = group(frmeIWB_, "pnlIWB", {15, 66, 614, 140});
    lblIWBDesc_ = place(new QLabel(pnlIWB), "lblIWBDesc", {12, 12, 590, 120});
    lblIWBDesc_->setWordWrap(true);
    lblIWBDesc_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void frmSimpleOptions::connectHandlers()
{
    // Loading fires these handlers as well when it changes a tick, but they then write back the
    // value just read from copy_, so it stays as it was.
    connect(chkBtnOpen_, &QCheckBox::toggled, this, [this](bool on) { copy_.SimpleShowOpenSave = on; });
    connect(chkBtnWebCam_, &QCheckBox::toggled, this, [this](bool on) { copy_.ShowWebcam = on; });
    connect(chkIWB_, &QCheckBox::toggled, this, [this](bool on) { copy_.IWBEnabled = on; });
    connect(sldMaxFrames_, &tavpim::Slider::Change, this,
            [this] {
                // The slider ends at kMaxFramesLimit (20), so narrowing to 16 bits loses nothing.
                copy_.SimpleMaxFrames = static_cast<std::int16_t>(sldMaxFrames_->Value());
                lblMaxFrames_->setNum(sldMaxFrames_->Value());
            });
    // Choosing one button of a group fires toggled twice, once for the button that goes off and
    // once for the one that comes on. Only the second may write to copy_.
    for (int i = 0; i < 2; ++i)
        connect(optSaveStyle_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                copy_.WindowsStyleDialogs = i == 1;
        });
    for (int i = 0; i < 3; ++i)
        connect(optPrint_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                printModeChosen(i + 1);
        });
    // activated comes only from the user's own choice, not from setCurrentIndex. Filling the lists
    // or preselecting the default printer therefore leaves copy_ alone, and SelectComboItem has to
    // call the handlers itself.
    connect(cmbPrinters_, &QComboBox::activated, this, [this] { printerChosen(); });
    connect(cmbPrinterTimer_, &QComboBox::activated, this, [this] { minutesChosen(); });
    connect(txtWKD_, &QLineEdit::textChanged, this, [this](const QString& t) { workingTextChanged(t); });
    connect(chkWKD_, &QCheckBox::toggled, this, [this](bool on) { workingBoxToggled(on); });
    connect(cmdBrsWKD_, &QPushButton::clicked, this, [this] { browseWorkingFolder(); });
    connect(cmdYes_, &QAbstractButton::clicked, this, [this] { answer(true); });
    connect(cmdNo_, &QAbstractButton::clicked, this, [this] { answer(false); });
    movalo::DialogKeys(this, cmdYes_, cmdNo_);
}

// Sets texts only and touches no setting, so it can run again while the dialog is being edited.
void frmSimpleOptions::LoadLanguage()
{
    lblTitle_->setText(caption("DlgTitle"));
    cmdYes_->setText(caption("BtnYes") + QStringLiteral("   "));
    cmdNo_->setText(caption("BtnNo") + QStringLiteral("  "));
    frmeToolbar_->setTitle(caption("FrmeToolbar"));
    FrmeWKD_->setTitle(caption("FrmeWKD"));
    Frame1_->setTitle(caption("frmeFrame"));
    chkBtnOpen_->setText(caption("chkBtnOpen"));
    chkBtnWebCam_->setText(caption("chkBtnWebCam"));
    chkWKD_->setText(caption("chkWKD"));
    chkIWB_->setText(caption("CheckBoxIWB"));
    frmeIWB_->setTitle(caption("FrmeIWB"));
    lblIWBDesc_->setText(caption("IWBDesc"));
    optSaveStyle_[0]->setText(caption("TavloStyle"));
    optSaveStyle_[1]->setText(caption("WindowsStyle"));
    pnlSaveStyle_->setTitle(caption("FrmeDlgStyle"));
    lneHeader_->setText(movalo::Caption(QStringLiteral("WelcomeDlg"), QStringLiteral("DlgTitle")));
    // The keys run from Tab1 to Tab3. The temporary byte array lives until the end of the
    // statement, long enough for caption() to copy the text behind the pointer.
    for (int i = 0; i < 3; ++i)
        XTab1_->setTabText(i, caption(QStringLiteral("Tab%1").arg(i + 1).toLatin1().constData()));
    lblPrinterList_->setText(caption("LstPrinterCaption") + QStringLiteral(":"));
    for (int i = 0; i < 3; ++i)
        optPrint_[static_cast<std::size_t>(i)]->setText(
            caption(QStringLiteral("Opt_Printer%1").arg(i + 1).toLatin1().constData()));
    lblDelayMins_->setText(caption("LblMinutes"));
    lblPrinterInfo_->setText(caption("LblPrinterInfo"));
}

// Running this after the settings are loaded drops the selections shown in both lists, while copy_
// keeps its printer and minutes.
void frmSimpleOptions::GetPrinters()
{
    cmbPrinters_->clear();
    const movalo::OptionsDevices& devices = movalo::optionsDevices();
    if (const auto printers = devices.printers ? devices.printers() : std::nullopt)
        cmbPrinters_->addItems(*printers);
    const QString preferred = devices.defaultPrinter ? devices.defaultPrinter() : QString();
    // Adding items to an empty combo box selects the first one, so an index of -1 is set
    // explicitly when there is no default printer or it is not listed.
    cmbPrinters_->setCurrentIndex(preferred.isEmpty() ? -1 : cmbPrinters_->findText(preferred, Qt::MatchExactly | Qt::MatchCaseSensitive));
    cmbPrinterTimer_->clear();
    cmbPrinterTimer_->addItems(kMinutes);
    cmbPrinterTimer_->setCurrentIndex(-1);
}

void frmSimpleOptions::LoadOptionsIntoControls()
{
    copy_ = movalo::Options;
    chkBtnOpen_->setChecked(copy_.SimpleShowOpenSave);
    chkBtnWebCam_->setChecked(copy_.ShowWebcam);
    sldMaxFrames_->setValue(std::max<int>(copy_.SimpleMaxFrames, movalo::kSimpleNewDocumentFrames));
    chkIWB_->setChecked(copy_.IWBEnabled);
    // Read once up front: setText below runs workingTextChanged, which may rewrite copy_.SavePath
    // before the tick box is decided.
    const QString savePath = copy_.SavePath;
    txtWKD_->setText(movalo::SaveFolderShown(savePath));
    // Must follow the text: ticking stores what the box shows in rememberedWKD_, which would
    // otherwise be empty when the user unticks it.
    chkWKD_->setChecked(movalo::IsDocumentsKeyword(savePath));
    optSaveStyle_[copy_.WindowsStyleDialogs ? 1 : 0]->setChecked(true);
    SelectComboItem(cmbPrinters_, copy_.SelectedPrinter);
    // The stored mode counts from 1 and the array from 0. The check keeps a value such as 0 or 4
    // from indexing outside the three buttons.
    if (copy_.PrinterMode >= 1 && copy_.PrinterMode <= 3)
        optPrint_[static_cast<std::size_t>(copy_.PrinterMode - 1)]->setChecked(true);
    // Stored minutes that are not offered, such as 7, find no item: the list stays unselected and
    // copy_ keeps the 7.
    SelectComboItem(cmbPrinterTimer_, QString::number(copy_.PrinterTimeOut));
}

bool frmSimpleOptions::SelectComboItem(QComboBox* list, const QString& text)
{
    const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    list->setCurrentIndex(index);
    // Only the two combo boxes of the printer page are passed in, so anything that is not the
    // printer list is the minutes list.
    if (list == cmbPrinters_)
        printerChosen();
    else
        minutesChosen();
    return true;
}

void frmSimpleOptions::printerChosen()
{
    if (cmbPrinters_->currentIndex() >= 0)
        copy_.SelectedPrinter = cmbPrinters_->currentText();
}

void frmSimpleOptions::minutesChosen()
{
    if (cmbPrinterTimer_->currentIndex() >= 0)
        copy_.PrinterTimeOut = static_cast<std::int16_t>(cmbPrinterTimer_->currentText().toInt());
}

void frmSimpleOptions::printModeChosen(int mode)
{
    cmbPrinterTimer_->setEnabled(mode == 2);
    copy_.PrinterMode = mode;
}

// Runs at every change of the text, typed or set. The documents folder is tried first because it
// may be stored as a keyword instead of a path. A text that is neither it nor a usable folder
// changes nothing, so copy_.SavePath keeps its last accepted value.
void frmSimpleOptions::workingTextChanged(const QString& text)
{
    if (const auto documents = movalo::DocumentsSettingFor(text, copy_.SavePath))
        copy_.SavePath = *documents;
    else if (const auto folder = saveFolderFor(text))
        copy_.SavePath = *folder;
}

void frmSimpleOptions::workingBoxToggled(bool ticked)
{
    // Ticking saves the typed folder before the documents folder replaces it, and unticking puts
    // it back. Both go through the text box, so workingTextChanged does the storing.
    if (ticked) {
        rememberedWKD_ = txtWKD_->text();
        txtWKD_->setText(movalo::SaveFolderShown(kMyDocs));
    } else {
        txtWKD_->setText(rememberedWKD_);
    }
}

void frmSimpleOptions::browseWorkingFolder()
{
    const movalo::OptionsDevices& devices = movalo::optionsDevices();
    if (!devices.pickFolder)
        return;
    const auto chosen = devices.pickFolder(
        this, movalo::LangText(QStringLiteral("OptionsDlg"), QStringLiteral("BrowseDlgWKDCaption"),
                               QStringLiteral("Choose a Working  Directory:")));
    // A cancelled or empty choice leaves the box alone; a chosen folder follows the same rules as
    // a typed one.
    if (chosen && !chosen->isEmpty())
        txtWKD_->setText(*chosen);
}

bool frmSimpleOptions::eventFilter(QObject* watched, QEvent* event)
{
    // A click on a sample picture works like a click on its radio button, and the button's toggled
    // handler then stores the style. The release is consumed here; other events go to QDialog.
    if (event->type() == QEvent::MouseButtonRelease && (watched == picSimpleDlg_ || watched == picWinDlg_)) {
        optSaveStyle_[watched == picWinDlg_ ? 1 : 0]->setChecked(true);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmSimpleOptions::answer(bool yes)
{
    movalo::State.DialogCancelled = !yes;
    if (yes)
        movalo::Options = copy_;
    // Ends through done() because reject() is overridden to call answer(false), so calling
    // reject() here would recurse without end.
    done(yes ? Accepted : Rejected);
}

void frmSimpleOptions::paintEvent(QPaintEvent*)
{
    movalo::PaintDialogChrome(*this);
}

bool frmSimpleOptions::Ask(QWidget* owner)
{
    frmSimpleOptions dialog(owner);
    return dialog.exec() == QDialog::Accepted;
}
