// The options dialog's rules: loading the settings copy into the controls, each control's rule, the language
// captions, the path rule and the Yes and No buttons.
#include "controls/Slider.h"
#include "core/AppState.h"
#include "core/CommonFolders.h"
#include "core/LanguageTexts.h"
#include "core/OptionsDevices.h"
#include "core/SystemChecks.h"
#include "core/frmOptions.h"
#include "platform/widgets/PictureButton.h"
#include "platform/win/Folders.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

namespace {

const QString kSection = QStringLiteral("OptionsDlg");
const QString kMyDocs = QStringLiteral("MY DOCS");
const QString kTempText = QStringLiteral("TEMP");
// Entries are matched with the stored time-out as text, so the default 3 selects the third entry.
// A stored 7 matches nothing: the list stays unselected and the setting keeps its 7 until the user
// picks an entry.
const QStringList kMinutes = {"1", "2", "3", "4", "5", "10"};
const QColor kYellow(255, 255, 0);
const QColor kWhite(255, 255, 255);
// Limits typing to 999. Steps and pasted numbers may go higher, up to kMaxLoopCount.
constexpr int kMaxLoopDigits = 3;
// The largest value of the std::int16_t that holds the loop count.
constexpr int kMaxLoopCount = 32767;
constexpr char kBackspace = '\b';

// The toolbar boxes' fields, in the order of chkBtn1 .. chkBtn11.
constexpr bool movalo::AppOptions::* kToolbarFields[] = {
    &movalo::AppOptions::ShowNew,     &movalo::AppOptions::ShowOpen,        &movalo::AppOptions::ShowSave,
    &movalo::AppOptions::ShowUndo,    &movalo::AppOptions::ShowAddFrame,    &movalo::AppOptions::ShowRemoveFrame,
    &movalo::AppOptions::ShowPlay,    &movalo::AppOptions::ShowTween,       &movalo::AppOptions::ShowOptions,
    &movalo::AppOptions::ShowWebcam,  &movalo::AppOptions::ShowSounds,
};

QString caption(const char* key)
{
    return movalo::Caption(kSection, QString::fromLatin1(key));
}

void setBase(QLineEdit* box, const QColor& colour)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colour);
    box->setPalette(p);
}

// Whether a working-folder box text stands for the system's temporary folder: its keyword or its shown name.
bool showsSystemTemp(const QString& text)
{
    return movalo::IsTempKeyword(text) || text == movalo::TempFolderShown(kTempText);
}

// Ends with a slash, the form in which applyTempPathRule stores a folder.
QString programTempFolder()
{
    return win::programFolder() + QStringLiteral("/Temp/");
}

// Why a chosen working folder cannot hold Movalo's own: "" when it exists or can be made, and can be written.
QString workingFolderProblem(const QString& text)
{
    const auto reason = [](const char* key, const char* english) {
        return movalo::LangText(kSection, QString::fromLatin1(key), QString::fromUtf8(english));
    };
    // Tested first, because the search for an existing parent further down needs a path that
    // starts at the root.
    if (QDir::isRelativePath(text))
        return reason("TempNotFullPath", "Please give the whole path of the folder, starting with /.");
    // cleanPath drops a closing slash. Without that, the first step up from "/data/a/" would give
    // "/data/a" again instead of its parent.
    QFileInfo info(QDir::cleanPath(text));
    if (info.exists() && !info.isDir())
        return reason("TempNotFolder", "This is a file, not a folder.");
    // A folder that is missing is made later, inside the nearest folder that exists.
    while (!info.exists() && !info.isRoot())
        info.setFile(info.absolutePath());
    // With only "/data" existing, "/data/a/b" has climbed to "/data" by now, and the question is
    // whether a file could be written there. Reaching a file instead of a folder on the way up
    // also counts as not writable.
    if (!info.isDir() || !win::canWriteFile(info.absoluteFilePath() + QStringLiteral("/movalo")))
        return reason("TempNotWritable", "Movalo cannot make or write a folder here.");
    return {};
}

// The path a box names, when it names a folder that can be listed.
std::optional<QString> listableFolder(const QString& text)
{
    // The closing slash is added before the test, so a folder is handed back in the form the
    // setting stores: "/home/me" becomes "/home/me/".
    const QString candidate = text.endsWith(QLatin1Char('/')) ? text : text + QLatin1Char('/');
    const QFileInfo info(candidate);
    if (info.isDir() && info.isReadable())
        return candidate;
    return std::nullopt;
}

}  // namespace

// Runs once, before the settings are loaded. A toggled, textChanged or Change signal also comes
// when code alters the control, so loading runs those rules by itself. A combo box's activated and
// a line edit's editingFinished come from the user only; code that sets such a control has to call
// its rule directly.
void frmOptions::connectRules()
{
    // The lambda takes i by value, since the loop variable is gone when the signal arrives.
    for (std::size_t i = 0; i < chkBtn_.size(); ++i)
        connect(chkBtn_[i], &QCheckBox::toggled, this, [this, i](bool on) { edited_.*kToolbarFields[i] = on; });
    connect(chkScanner_, &QCheckBox::toggled, this, [this](bool on) { edited_.ShowScanner = on; });
    connect(chkIWB_, &QCheckBox::toggled, this, [this](bool on) { edited_.IWBEnabled = on; });
    connect(sldSpeed_, &tavpim::Slider::Change, this, &frmOptions::speedChanged);
    connect(chkLoop_, &QCheckBox::toggled, this, &frmOptions::loopBoxChanged);
    connect(txtLoop_, &QLineEdit::textChanged, this, &frmOptions::loopTextChanged);
    connect(cmdUp_, &QPushButton::clicked, this, [this] { stepLoop(1); });
    connect(cmdDown_, &QPushButton::clicked, this, [this] { stepLoop(-1); });
    connect(cmbLanguages_, &QComboBox::activated, this, &frmOptions::languageChosen);
    connect(cmbPrinters_, &QComboBox::activated, this, &frmOptions::printerChosen);
    // toggled comes from the button that is left as well as from the one that is chosen. Only the
    // chosen one may act, otherwise the old mode could overwrite the new one. The other radio
    // buttons below follow the same pattern.
    for (int i = 0; i < 3; ++i)
        connect(optPrint_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                printModeChosen(i + 1);
        });
    connect(cmbPrinterTimer_, &QComboBox::activated, this, &frmOptions::timeoutChosen);
    connect(cmbCamDrivers_, &QComboBox::activated, this, &frmOptions::webcamChosen);
    connect(chkWKD_, &QCheckBox::toggled, this, &frmOptions::wkdBoxChanged);
    // Fires on Return or when the box loses the focus, not on each key, so a half-typed path is
    // not tested or stored.
    connect(txtWKD_, &QLineEdit::editingFinished, this, &frmOptions::applyWorkingPathRule);
    connect(txtTempDir_, &QLineEdit::editingFinished, this, &frmOptions::applyTempPathRule);
    for (int i = 0; i < 2; ++i)
        connect(optSaveStyle_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                saveStyleChosen(i);
        });
    connect(OptTemp1_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            tempOptionChosen(1);
    });
    connect(OptTemp2_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            tempOptionChosen(2);
    });
    connect(OptUser1_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            userOptionChosen(1);
    });
    connect(OptUser2_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            userOptionChosen(2);
    });
    connect(cmdBrsWKD_, &QPushButton::clicked, this,
            [this] { browse(txtWKD_, QStringLiteral("BrowseDlgWKDCaption"), QStringLiteral("Choose a Working  Directory:")); });
    connect(cmdTempDir_, &QPushButton::clicked, this, [this] {
        browse(txtTempDir_, QStringLiteral("BrowseDlgTempCaption"), QStringLiteral("Choose a Temporary  Directory:"));
    });
    connect(cmdYes_, &QAbstractButton::clicked, this, &frmOptions::confirm);
    connect(cmdNo_, &QAbstractButton::clicked, this, &frmOptions::reject);
}

void frmOptions::setMeUp()
{
    LoadLanguage();
    GetPrinters();
}

// Called at the start and again whenever a language is chosen, so it must be repeatable: it sets
// texts on existing controls and leaves lists and selections alone.
void frmOptions::LoadLanguage()
{
    lblTitle_->setText(caption("DlgTitle"));
    cmdYes_->setText(caption("BtnYes") + QStringLiteral("   "));
    cmdNo_->setText(caption("BtnNo") + QStringLiteral("  "));
    for (int i = 0; i < XTab1_->count(); ++i)
        XTab1_->setTabText(i, movalo::Caption(kSection, QStringLiteral("Tab%1").arg(i + 1)));
    frmeIWB_->setTitle(caption("FrmeIWB"));
    FrmeTemp_->setTitle(caption("FrmeTemp"));
    FrmeUserSettings_->setTitle(caption("FrmeSettings"));
    chkIWB_->setText(caption("CheckBoxIWB"));
    lblIWBInfo_->setText(caption("IWBDesc"));
    OptTemp1_->setText(caption("Opt_Temp1"));
    OptTemp2_->setText(caption("Opt_Temp2"));
    OptUser1_->setText(caption("Opt_User_1"));
    OptUser2_->setText(caption("Opt_User_2"));
    lblTempInfo_->setText(caption("LblTempNextStart"));
    // These two labels show reasons worded by their rules, so the rules run again to put them into
    // the new language.
    showSettingsChoice();
    applyTempPathRule();
    lblPrinterList_->setText(caption("LstPrinterCaption") + QLatin1Char(':'));
    optPrint_[0]->setText(caption("Opt_Printer1"));
    optPrint_[1]->setText(caption("Opt_Printer2"));
    optPrint_[2]->setText(caption("Opt_Printer3"));
    lblDelayMins_->setText(caption("LblMinutes"));
    lblPrinterInfo_->setText(caption("LblPrinterInfo"));
    frmeToolbar_->setTitle(caption("FrmeToolbars"));
    frmeSpeed_->setTitle(caption("FrmeAnimationSpeed"));
    lblSlow_->setText(caption("LblSpeedSlow"));
    lblFast_->setText(caption("LblSpeedFast"));
    lblLoopTimes_->setText(caption("LblLoop"));
    chkLoop_->setText(caption("CheckLoop"));
    FrmeLanguages_->setTitle(caption("FrmeLanguages"));
    lblUserInfo_->setText(caption("LblUserInfo"));
    FrmeWKD_->setTitle(caption("FrmeWKD"));
    chkWKD_->setText(caption("CheckBoxWKD"));
    pnlSaveStyle_->setTitle(caption("FrmeDlgStyle"));
    optSaveStyle_[0]->setText(caption("TavloStyle"));
    optSaveStyle_[1]->setText(caption("WindowsStyle"));
    frmeWebCam_->setTitle(caption("FrmeWebcams"));
    lneHeader_->setText(movalo::Caption(QStringLiteral("WelcomeDlg"), QStringLiteral("DlgTitle")));
}

void frmOptions::GetPrinters()
{
    cmbPrinters_->clear();
    // No answer and an empty answer differ: without an answer the list is disabled, while a system
    // with no printers leaves it enabled and empty.
    if (const auto printers = movalo::optionsDevices().printers())
        cmbPrinters_->addItems(*printers);
    else
        cmbPrinters_->setEnabled(false);
    // The minutes stay choosable even when the system cannot list its printers.
    cmbPrinterTimer_->clear();
    cmbPrinterTimer_->addItems(kMinutes);
    // Lists start with nothing selected; the loader selects the stored entries.
    cmbPrinters_->setCurrentIndex(-1);
    cmbPrinterTimer_->setCurrentIndex(-1);
}

bool frmOptions::IsWindows98()
{
    return movalo::GetOSName() == QStringLiteral("Windows 98");
}

void frmOptions::ListLanguages()
{
    // When the folder is missing, the list stays as it is and the stored language is kept.
    const QDir folder(movalo::LanguagesFolder());
    if (!folder.exists())
        return;
    cmbLanguages_->clear();
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files, QDir::Name)) {
        const QString name = file.fileName();
        // The ending is compared in lower case and then cut off: "English - UK.ini" is listed as
        // "English - UK", the form the Language setting holds.
        if (name.right(4).toLower() == QStringLiteral(".ini"))
            cmbLanguages_->addItem(name.chopped(4));
    }
    cmbLanguages_->setCurrentIndex(-1);
}

void frmOptions::ListWebcamDrivers(QComboBox* list)
{
    list->clear();
    list->addItems(movalo::optionsDevices().captureDevices());
    // A camera that is not connected now selects nothing. The stored name survives in the copy,
    // because only a user's choice runs webcamChosen.
    if (!SelectComboItem(list, movalo::Options.WebcamDriver))
        list->setCurrentIndex(-1);
}

bool frmOptions::SelectComboItem(QComboBox* list, const QString& text)
{
    const int index = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    // Does not raise activated, so a caller that needs the entry's rule runs it after a true
    // result.
    list->setCurrentIndex(index);
    return true;
}

// Sets each control from a fresh copy and lets the rules run as for a user. A stored list entry
// that is no longer offered is not selected and stays unchanged in the copy, so pressing Yes does
// not lose it.
void frmOptions::LoadOptionsIntoControls()
{
    edited_ = movalo::Options;
    for (std::size_t i = 0; i < chkBtn_.size(); ++i)
        setBox(chkBtn_[i], edited_.*kToolbarFields[i]);
    setBox(chkScanner_, edited_.ShowScanner);
    sldSpeed_->setValue(edited_.FrameSpeed);
    setBox(chkLoop_, edited_.Looping);
    // Comes after the loop box, because unticking that box writes a count of its own into the
    // text. Set in this order, the stored count is what remains.
    txtLoop_->setText(QString::number(edited_.LoopCount));
    if (SelectComboItem(cmbLanguages_, edited_.Language))
        languageChosen();
    if (SelectComboItem(cmbPrinters_, edited_.SelectedPrinter))
        printerChosen();
    // Mode 3 picks the button at index 2. A value outside 1 to 3 selects no button and would index
    // past the array without this test.
    if (edited_.PrinterMode >= 1 && edited_.PrinterMode <= 3)
        choose(optPrint_[static_cast<std::size_t>(edited_.PrinterMode - 1)]);
    if (SelectComboItem(cmbPrinterTimer_, QString::number(edited_.PrinterTimeOut)))
        timeoutChosen();
    setBox(chkIWB_, edited_.IWBEnabled);
    // Kept aside because setWorkingText runs the path rule, which may rewrite edited_.SavePath
    // before the next line asks whether the stored value was the keyword.
    const QString savePath = edited_.SavePath;
    setWorkingText(movalo::SaveFolderShown(savePath));
    setBox(chkWKD_, movalo::IsDocumentsKeyword(savePath));
    choose(optSaveStyle_[edited_.WindowsStyleDialogs ? 1 : 0]);
    // Asked before setTempText for the same reason: the rule may change edited_.TempPath.
    const bool systemTemp = movalo::IsTempKeyword(edited_.TempPath);
    setTempText(movalo::TempFolderShown(edited_.TempPath));
    // The option follows the text. For the system's folder, tempOptionChosen sets the shown name
    // once more, and applyTempPathRule now recognises it because OptTemp1_ is chosen, so the
    // keyword ends up in the copy.
    choose(systemTemp ? OptTemp1_ : OptTemp2_);
    // Last, because the rule for all users reads both path boxes and may replace their texts.
    choose(edited_.PerUserSettings ? OptUser1_ : OptUser2_);
}

void frmOptions::setBox(QCheckBox* box, bool ticked)
{
    // The box's rule runs through its toggled signal, so only when its state changes.
    box->setChecked(ticked);
}

void frmOptions::choose(QRadioButton* option)
{
    // Choosing counts even when the option already was the chosen one.
    if (option->isChecked())
        emit option->toggled(true);
    else
        option->setChecked(true);
}

void frmOptions::speedChanged()
{
    edited_.FrameSpeed = static_cast<std::uint8_t>(sldSpeed_->Value());
    // The running speed follows the slider at once, also during loading, while the setting itself
    // waits for Yes.
    movalo::State.CurrentFrameSpeed = sldSpeed_->Value();
}

// Looping without end and a loop count exclude each other: ticked, the count controls are hidden
// and the count becomes 0. The new text reaches the copy through loopTextChanged.
void frmOptions::loopBoxChanged()
{
    const bool ticked = chkLoop_->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{lblLoopTimes_, txtLoop_, cmdUp_, cmdDown_})
        w->setVisible(!ticked);
    // Unticking starts from the count in the live settings, not the copy. A live 5 shows 5; a live
    // 0 shows 1, so that leaving endless looping begins with one loop.
    if (ticked)
        txtLoop_->setText(QStringLiteral("0"));
    else
        txtLoop_->setText(movalo::Options.LoopCount == 0 ? QStringLiteral("1")
                                                         : QString::number(movalo::Options.LoopCount));
    edited_.Looping = ticked;
}

void frmOptions::loopTextChanged()
{
    // An empty box keeps the count it had; a count past the field's range stops at its largest value.
    bool ok = false;
    // The 64-bit conversion lets a pasted 40000 be read in full and clamped to 32767 before it is
    // narrowed to 16 bits.
    const qlonglong count = txtLoop_->text().toLongLong(&ok);
    if (ok)
        edited_.LoopCount = static_cast<std::int16_t>(std::clamp<qlonglong>(count, 0, kMaxLoopCount));
}

void frmOptions::stepLoop(int delta)
{
    // An empty box reads as 0, so Up gives 1 and Down stays at 0. At 32767 Up changes nothing.
    const qlonglong count = std::clamp<qlonglong>(txtLoop_->text().toLongLong() + delta, 0, kMaxLoopCount);
    txtLoop_->setText(QString::number(count));
    // Getting the focus also selects the number, through eventFilter, so the user can type over
    // it.
    txtLoop_->setFocus();
}

// True when the key may reach the box; eventFilter swallows the others.
bool frmOptions::loopKeyAllowed(QKeyEvent* key) const
{
    const QString text = key->text();
    // Keys without a character (arrows, Home, Delete) are not typing.
    if (text.isEmpty() || text == QStringLiteral("\x7f"))
        return true;
    if (text == QString(QLatin1Char(kBackspace)))
        return true;
    // isDigit also accepts the digits of other scripts; the comparison with '9' leaves only 0 to
    // 9.
    if (text.size() != 1 || !text.front().isDigit() || text.front().unicode() > '9')
        return false;
    // Selected digits do not count, since the new one replaces them. With "123" and nothing
    // selected a fourth digit is refused; with "23" selected one digit remains and the key is
    // allowed.
    return txtLoop_->text().size() - txtLoop_->selectedText().size() < kMaxLoopDigits;
}

// The dialog changes its language at once, while the live setting changes only on Yes.
// LoadLanguage must come after DecryptLanguage has been given the chosen language's file, because
// it reads the captions anew.
void frmOptions::languageChosen()
{
    if (cmbLanguages_->currentIndex() < 0)
        return;
    const QString entry = cmbLanguages_->currentText();
    movalo::DecryptLanguage(movalo::LanguageSourcePath(entry));
    edited_.Language = entry;
    LoadLanguage();
}

void frmOptions::printerChosen()
{
    edited_.SelectedPrinter = cmbPrinters_->currentText();
}

void frmOptions::printModeChosen(int mode)
{
    edited_.PrinterMode = mode;
    // Only mode 2, "Hide For A While", needs a number of minutes.
    cmbPrinterTimer_->setEnabled(mode == 2);
}

void frmOptions::timeoutChosen()
{
    // With nothing selected the text is empty and would convert to 0, overwriting the stored
    // time-out.
    if (cmbPrinterTimer_->currentIndex() >= 0)
        edited_.PrinterTimeOut = static_cast<std::int16_t>(cmbPrinterTimer_->currentText().toInt());
}

void frmOptions::webcamChosen()
{
    edited_.WebcamDriver = cmbCamDrivers_->currentIndex() >= 0 ? cmbCamDrivers_->currentText() : QString();
}

void frmOptions::wkdBoxChanged()
{
    if (chkWKD_->isChecked()) {
        // Remembered before the text is replaced, so that unticking the box can put the user's own
        // folder back.
        previousWkd_ = txtWKD_->text();
        setWorkingText(movalo::SaveFolderShown(kMyDocs));
    } else {
        setWorkingText(previousWkd_);
    }
}

void frmOptions::saveStyleChosen(int index)
{
    edited_.WindowsStyleDialogs = index == 1;
}

void frmOptions::tempOptionChosen(int option)
{
    // Option 2 is a folder of the user's own: only then can the box and its browse button be used,
    // and yellow marks the box as open for typing.
    const bool own = option == 2;
    txtTempDir_->setEnabled(own);
    setBase(txtTempDir_, own ? kYellow : kWhite);
    cmdTempDir_->setEnabled(own);
    // Back to the system's folder, the box shows its name again. Going to an own folder, a box
    // that still shows the system's folder gets the program's "Temp" folder as a starting point; a
    // different path already there is kept.
    if (!own)
        setTempText(movalo::TempFolderShown(kTempText));
    else if (showsSystemTemp(txtTempDir_->text()))
        setTempText(programTempFolder());
}

// Settings for all users must not point below the temporary root. When option 2 is chosen, a
// working folder there moves to the program's "Temp" folder and a save folder there to the
// documents folder. The test looks at the boxes, not the copy, so text that was typed but not
// accepted counts too. Going back to option 1 does not restore the earlier paths.
void frmOptions::userOptionChosen(int option)
{
    if (option == 1) {
        edited_.PerUserSettings = true;
        return;
    }
    if (movalo::IsUnderTempRoot(txtTempDir_->text()))
        setTempText(programTempFolder());
    if (movalo::IsUnderTempRoot(txtWKD_->text()))
        setWorkingText(movalo::SaveFolderShown(kMyDocs));
    edited_.PerUserSettings = false;
}

void frmOptions::setWorkingText(const QString& text)
{
    txtWKD_->setText(text);
    // setText does not raise editingFinished, so the rule is called here. Code that fills the box
    // goes through this method, or the copy would keep the old path; setTempText does the same for
    // the other box.
    applyWorkingPathRule();
}

void frmOptions::setTempText(const QString& text)
{
    txtTempDir_->setText(text);
    applyTempPathRule();
}

// The documents folder is tried first, so that it can be stored in its own form rather than as a
// plain path. A text that is neither that nor a listable folder leaves the setting at its last
// accepted value, while the box keeps what was typed.
void frmOptions::applyWorkingPathRule()
{
    const QString text = txtWKD_->text();
    if (const auto documents = movalo::DocumentsSettingFor(text, edited_.SavePath))
        edited_.SavePath = *documents;
    else if (const auto folder = listableFolder(text))
        edited_.SavePath = *folder;
}

// Sorts the text into three cases: the system's folder, stored as a keyword; a usable folder,
// stored with a closing slash; or an unusable one, whose reason is shown while the setting keeps
// its last accepted value. The folder need not exist yet, unlike the one in the working-path rule.
void frmOptions::applyTempPathRule()
{
    const QString text = txtTempDir_->text();
    // The system's folder shows by its name while its option is chosen; the setting keeps the keyword.
    const bool systemTemp = movalo::IsTempKeyword(text) || (OptTemp1_->isChecked() && showsSystemTemp(text));
    const QString problem = systemTemp ? QString() : workingFolderProblem(text);
    lblTempProblem_->setText(problem);
    // A keyword already stored keeps its own spelling, so opening the dialog and pressing Yes does
    // not count as a change.
    if (systemTemp)
        edited_.TempPath = movalo::IsTempKeyword(edited_.TempPath) ? edited_.TempPath : kTempText;
    else if (problem.isEmpty())
        edited_.TempPath = text.endsWith(QLatin1Char('/')) ? text : text + QLatin1Char('/');
}

void frmOptions::showSettingsChoice()
{
    // Asked again each time the language texts are loaded, which also words the reason in the
    // current language.
    const bool allUsers = movalo::CanKeepSettingsForAllUsers();
    OptUser2_->setEnabled(allUsers);
    lblUserReason_->setText(allUsers ? QString()
                                     : movalo::LangText(kSection, QStringLiteral("LblNoAllUsers"),
                                                        QStringLiteral("Not possible here: Movalo.ini beside the "
                                                                       "program cannot be written.")));
}

void frmOptions::browse(QLineEdit* box, const QString& titleKey, const QString& titleDefault)
{
    // Three outcomes: nothing means browsing failed and gives a beep, an empty text means the user
    // cancelled and changes nothing, and a path goes through the rule of its box, as if it had
    // been typed.
    const auto chosen = movalo::optionsDevices().pickFolder(this, movalo::LangText(kSection, titleKey, titleDefault));
    if (!chosen) {
        QApplication::beep();
        return;
    }
    if (chosen->isEmpty())
        return;
    if (box == txtWKD_)
        setWorkingText(*chosen);
    else
        setTempText(*chosen);
}

bool frmOptions::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true ends the event here, so a refused key never reaches the box.
    if (watched == txtLoop_ && event->type() == QEvent::KeyPress)
        return !loopKeyAllowed(static_cast<QKeyEvent*>(event));
    // The event goes on to the base class afterwards, so the box still gets its focus in the
    // normal way.
    if ((watched == txtLoop_ || watched == txtWKD_) && event->type() == QEvent::FocusIn) {
        auto* box = static_cast<QLineEdit*>(watched);
        // After the click that gave the focus has placed the caret.
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
        if (box == txtWKD_)
            setBase(txtWKD_, kYellow);
    }
    // Stands in for a click on the picture. choose also works when that style is already selected.
    if (event->type() == QEvent::MouseButtonRelease && (watched == picSimpleDlg_ || watched == picWinDlg_)) {
        choose(optSaveStyle_[watched == picWinDlg_ ? 1 : 0]);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmOptions::confirm()
{
    // The path boxes count with their final text.
    applyWorkingPathRule();
    // Must come before the folder is made and the copy is taken over, since both use the paths
    // these rules settle.
    applyTempPathRule();
    // A chosen working folder that does not exist yet is made now, so the next start finds it.
    if (!movalo::IsTempKeyword(edited_.TempPath))
        QDir().mkpath(edited_.TempPath);
    // The flag and the settings are in place before accept closes the dialog, so code that runs
    // after it finds both up to date. The copy replaces the live settings as a whole; writing them
    // to the store is the task of SaveOptions, which is not called here.
    movalo::State.DialogCancelled = false;
    movalo::Options = edited_;
    accept();
}

// QDialog also comes here for Escape and for closing the window, so these count as cancelled just
// like the No button. The live settings were not touched, so dropping the copy needs no step of
// its own.
void frmOptions::reject()
{
    movalo::State.DialogCancelled = true;
    QDialog::reject();
}
