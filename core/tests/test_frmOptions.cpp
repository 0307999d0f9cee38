// The options dialog: loading the settings into the controls, Yes and No, the language switch, the path rule,
// the storage choice and the loop count box.
#include "core/frmOptions.h"

#include "ProgramFolderFixture.h"
#include "controls/Slider.h"
#include "core/AppState.h"
#include "core/LanguageTexts.h"
#include "core/OptionsDevices.h"
#include "movalo_config.h"
#include "platform/crypt/LanguageCipher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

using movalo::Options;
using movalo::State;

namespace {

// Looks a control up by type and object name. A wrong name or type ends the whole run through
// qFatal, so callers may use the result without a null check.
template <class T> T* find(frmOptions& d, const char* name)
{
    auto* w = d.findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// Clicks near the top left corner instead of the centre: a check box or radio button reacts on its
// indicator and text, and the centre of a wide one can lie beyond both.
void click(frmOptions& d, const char* name)
{
    QTest::mouseClick(find<QWidget>(d, name), Qt::LeftButton, {}, QPoint(8, 8));
}

// Types into a box and ends the edit as the user does, with Return.
void typeInto(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    // Typing an empty string would send no key and leave the selected text in place, so an empty
    // value is entered by deleting the selection.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace

// Each test works on a new program folder with replaced device hooks. The fixture sits behind a
// pointer so that init() and cleanup() can build and destroy it around each test, while the test
// object itself lives for the whole run.
class TestOptions : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> fx_;

    // Writes a small language file, enciphered with the build's passphrase as the dialog expects
    // it in the Languages folder. The title fills both %1 places, so "Options" also gives the
    // first tab "Options one". The other captions are left out on purpose by the text below, and
    // the dialog shows "xxx" for them.
    void writeLanguage(const QString& name, const QString& title)
    {
        const QByteArray plain = QStringLiteral("[OptionsDlg]\r\nDlgTitle=%1\r\nBtnYes=Yes\r\nTab1=%1 one\r\n"
                                                "[WelcomeDlg]\r\nDlgTitle=Movalo\r\n")
                                     .arg(title)
                                     .toUtf8();
        const auto sealed = cipher::encipher(plain, QByteArrayLiteral(MOVALO_LANGUAGE_PASSPHRASE));
        QVERIFY(sealed);
        fx_->write(QStringLiteral("Languages/%1.ini").arg(name), *sealed);
    }

private slots:
    void init()
    {
        fx_ = std::make_unique<ProgramFolderFixture>();
        auto& devices = movalo::optionsDevices();
        // The hooks give fixed answers, so results do not depend on the printers and cameras of
        // the machine that runs the tests. The optional lets a hook report that the printers are
        // unknown, which is different from an empty list.
        devices.printers = []() -> std::optional<QStringList> { return QStringList{"Laser", "Inkjet"}; };
        devices.captureDevices = [] { return QStringList(); };
        devices.pickFolder = [](QWidget*, const QString&) -> std::optional<QString> { return std::nullopt; };
        writeLanguage(QStringLiteral("English - UK"), QStringLiteral("Options"));
        writeLanguage(QStringLiteral("Test - Pirate"), QStringLiteral("Ship's Orders"));
        // A file without the ini ending, which must not count as a language: the list is later
        // expected to hold two entries, not three.
        fx_->write(QStringLiteral("Languages/readme.txt"), "not a language");
    }
    // The hooks are global and some tests store lambdas that refer to their own local variables.
    // They must be put back here, before anything else can call them.
    void cleanup()
    {
        movalo::resetOptionsDevices();
        fx_.reset();
    }

    void loadsTheSettingsIntoTheControls()
    {
        Options.SavePath = QStringLiteral("MY DOCS");
        Options.TempPath = QStringLiteral("temp");
        // The user's temporary folder, by a name no keyword has.
        QVERIFY(QDir().mkpath(fx_->temp + "/Scratch"));
        qputenv("TEMP", (fx_->temp + "/Scratch").toLocal8Bit());
        Options.Looping = false;
        Options.LoopCount = 0;
        Options.PrinterMode = 3;
        Options.SelectedPrinter = QStringLiteral("Inkjet");
        Options.ShowScanner = true;
        Options.ShowNew = false;
        frmOptions d;
        QVERIFY(find<QCheckBox>(d, "chkWKD")->isChecked());
        // The documents folder shows by its name; the setting keeps its keyword.
        QCOMPARE(find<QLineEdit>(d, "txtWKD")->text(), QStringLiteral("Documents"));
        QCOMPARE(d.EditedOptions().SavePath, QStringLiteral("MY DOCS"));
        // The system's temporary folder shows by its name; the setting keeps its keyword.
        QCOMPARE(find<QLineEdit>(d, "txtTempDir")->text(), QStringLiteral("Scratch"));
        QCOMPARE(d.EditedOptions().TempPath, QStringLiteral("temp"));
        QVERIFY(find<QLabel>(d, "lblTempProblem")->text().isEmpty());
        // While the keyword for the system's folder is in force, the box shows a name and not a
        // path, so both the box and its browse button are locked.
        QVERIFY(!find<QLineEdit>(d, "txtTempDir")->isEnabled());
        QVERIFY(!find<QPushButton>(d, "cmdTempDir")->isEnabled());
        // With looping off, a stored count of 0 is raised to 1 on loading, both in the box and in
        // the edited settings.
        QCOMPARE(find<QLineEdit>(d, "txtLoop")->text(), QStringLiteral("1"));
        QVERIFY(!find<QLineEdit>(d, "txtLoop")->isHidden());
        QCOMPARE(d.EditedOptions().LoopCount, 1);
        QCOMPARE(find<QComboBox>(d, "cmbPrinters")->currentText(), QStringLiteral("Inkjet"));
        // The timer list belongs to printer mode 2. Mode 3 is loaded here, so it is disabled until
        // Opt_Print2 is clicked at the end of this test.
        QVERIFY(!find<QComboBox>(d, "cmbPrinterTimer")->isEnabled());
        QVERIFY(find<QCheckBox>(d, "chkScanner")->isChecked());
        QVERIFY(!find<QCheckBox>(d, "chkBtn1")->isChecked());
        QCOMPARE(find<QComboBox>(d, "cmbCamDrivers")->count(), 0);
        QCOMPARE(find<QComboBox>(d, "cmbCamDrivers")->currentIndex(), -1);
        QCOMPARE(find<QComboBox>(d, "cmbLanguages")->count(), 2);

        // Choosing the own folder turns the keyword into the program's Temp folder.
        click(d, "OptTemp_2");
        QCOMPARE(find<QLineEdit>(d, "txtTempDir")->text(), fx_->program + "/Temp/");
        QCOMPARE(find<QLineEdit>(d, "txtTempDir")->palette().color(QPalette::Base), QColor(255, 255, 0));
        // And back: the name again, the keyword in the setting.
        click(d, "OptTemp_1");
        QCOMPARE(find<QLineEdit>(d, "txtTempDir")->text(), QStringLiteral("Scratch"));
        // The setting was loaded as "temp", but choosing the system's folder anew writes the
        // keyword in capitals.
        QCOMPARE(d.EditedOptions().TempPath, QStringLiteral("TEMP"));
        click(d, "OptTemp_2");
        // Clearing the documents box leaves the text it had when it became ticked.
        click(d, "chkWKD");
        QCOMPARE(find<QLineEdit>(d, "txtWKD")->text(), QStringLiteral("Documents"));
        QCOMPARE(d.EditedOptions().SavePath, QStringLiteral("MY DOCS"));
        click(d, "Opt_Print2");
        QVERIFY(find<QComboBox>(d, "cmbPrinterTimer")->isEnabled());
        QCOMPARE(d.EditedOptions().PrinterMode, 2);
    }

    void keywordsLoadAsTheyAre()
    {
        Options.SavePath = QStringLiteral("mydocs");
        Options.Looping = true;
        Options.LoopCount = 4;
        frmOptions d;
        // Any spelling of the keyword shows the documents folder, so the box is ticked.
        QVERIFY(find<QCheckBox>(d, "chkWKD")->isChecked());
        QCOMPARE(find<QLineEdit>(d, "txtWKD")->text(), QStringLiteral("Documents"));
        // The spelling the user had is kept: the keyword is recognised but not rewritten to "MY
        // DOCS" just because the dialog was opened.
        QCOMPARE(d.EditedOptions().SavePath, QStringLiteral("mydocs"));
        // With looping on, the count box is hidden but still holds the stored 4.
        QVERIFY(find<QLineEdit>(d, "txtLoop")->isHidden());
        QCOMPARE(find<QLineEdit>(d, "txtLoop")->text(), QStringLiteral("4"));
    }

    // The slider writes straight to State.CurrentFrameSpeed, while the other edits stay in the
    // dialog's own copy until Yes. After No the settings are therefore unchanged, but the speed in
    // use remains at 100 until a dialog is opened again.
    void noKeepsTheSettingsButNotTheSpeed()
    {
        Options.FrameSpeed = 30;
        const movalo::AppOptions before = Options;
        {
            frmOptions d;
            d.show();
            QCOMPARE(State.CurrentFrameSpeed, 30);
            auto* slider = find<tavpim::Slider>(d, "sldSpeed");
            // A press two pixels from the right edge makes the slider jump to the end of its
            // range, which gives 100.
            QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(slider->width() - 2, slider->height() / 2));
            QCOMPARE(State.CurrentFrameSpeed, 100);
            click(d, "chkIWB");
            click(d, "cmdNo");
        }
        QVERIFY(Options == before);
        QVERIFY(State.DialogCancelled);
        QCOMPARE(State.CurrentFrameSpeed, 100);
        {
            frmOptions d; // opening again puts the stored speed back
            QCOMPARE(State.CurrentFrameSpeed, 30);
            d.reject();
        }
        {
            frmOptions d;
            d.show();
            click(d, "chkIWB");
            click(d, "cmdYes");
        }
        QVERIFY(!State.DialogCancelled);
        QVERIFY(Options.IWBEnabled);
        // Building this dialog set the current speed to the stored 30 once more, so Yes stores 30
        // and not the 100 left by the first dialog.
        QCOMPARE(Options.FrameSpeed, 30);
        QCOMPARE(Options.TempPath, before.TempPath);
    }

    void choosingALanguageRecaptionsAtOnce()
    {
        Options.Language = QStringLiteral("English - UK");
        frmOptions d;
        d.show();
        auto* title = find<QLabel>(d, "lblTitle");
        QCOMPARE(title->text(), QStringLiteral("Options"));
        QCOMPARE(find<QTabWidget>(d, "XTab1")->tabText(0), QStringLiteral("Options one"));
        // The language file has a Tab1 entry but no Tab2, so the second tab shows the placeholder.
        QCOMPARE(find<QTabWidget>(d, "XTab1")->tabText(1), QStringLiteral("xxx"));
        auto* languages = find<QComboBox>(d, "cmbLanguages");
        languages->setFocus();
        // "English - UK" is selected and "Test - Pirate" follows it in the list, so one Down key
        // is enough to change the language.
        QTest::keyClick(languages, Qt::Key_Down);
        QCOMPARE(languages->currentText(), QStringLiteral("Test - Pirate"));
        QCOMPARE(title->text(), QStringLiteral("Ship's Orders"));
        // The caption table is shared by the whole program and changes along with the dialog.
        // Options.Language is separate from it and still has the old name after No.
        QCOMPARE(movalo::Caption(QStringLiteral("OptionsDlg"), QStringLiteral("DlgTitle")), QStringLiteral("Ship's Orders"));
        QCOMPARE(d.EditedOptions().Language, QStringLiteral("Test - Pirate"));
        click(d, "cmdNo");
        QCOMPARE(Options.Language, QStringLiteral("English - UK"));
    }

    void pathRuleTakesOnlyFoldersThatExist()
    {
        Options.SavePath = QStringLiteral("MY DOCS");
        Options.TempPath = QStringLiteral("TEMP");
        frmOptions d;
        d.show();
        click(d, "chkWKD"); // back to the text from before ticking: none
        auto* wkd = find<QLineEdit>(d, "txtWKD");
        // The cases run one after another on the same dialog. An existing folder gains a closing
        // slash, a missing one ends up as the temp folder instead of the typed name, a keyword is
        // kept without a slash, and an empty box becomes "/".
        const struct {
            QString typed;
            QString field;
        } cases[] = {
            {fx_->temp, fx_->temp + "/"},
            {fx_->temp + "/missing", fx_->temp + "/"},
            {QStringLiteral("Documents"), QStringLiteral("MY DOCS")}, // the name shown for the keyword
            {QStringLiteral("My Docs"), QStringLiteral("My Docs")},
            {QString(), QStringLiteral("/")},
        };
        for (const auto& c : cases) {
            typeInto(wkd, c.typed);
            QCOMPARE(d.EditedOptions().SavePath, c.field);
        }
        // A working folder that cannot be made keeps the previous choice and says why.
        click(d, "OptTemp_2");
        auto* temp = find<QLineEdit>(d, "txtTempDir");
        auto* problem = find<QLabel>(d, "lblTempProblem");
        const QString before = d.EditedOptions().TempPath;
        // A plain file stands where a folder is wanted, so neither "a-file" nor "a-file/below" can
        // be made. The third value is refused although nothing blocks it, because it is not a full
        // path.
        QFile file(fx_->temp + "/a-file");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        for (const QString& typed : {fx_->temp + "/a-file", fx_->temp + "/a-file/below", QStringLiteral("relative")}) {
            typeInto(temp, typed);
            QCOMPARE(d.EditedOptions().TempPath, before);
            QVERIFY2(!problem->text().isEmpty(), qPrintable(typed));
        }
        // One that can be made counts with the final text, and is made on Yes: a typo on the way leaves nothing.
        temp->setFocus();
        temp->selectAll();
        QTest::keyClicks(temp, fx_->temp + "/new/frames");
        // No Return was sent, so the edit is still open and the previous folder counts. The click
        // on Yes then takes the final text, adds the slash and makes both folder levels.
        QCOMPARE(d.EditedOptions().TempPath, before);
        click(d, "cmdYes");
        QCOMPARE(Options.TempPath, fx_->temp + "/new/frames/");
        QVERIFY(QFileInfo(fx_->temp + "/new/frames").isDir());
        // "/n" is what the path looked like after the first typed letter of "new". It would exist
        // if folders were made at each key.
        QVERIFY(!QFileInfo::exists(fx_->temp + "/n"));
    }

    // Compares two dialogs: one opened while the ini file can be written, and one opened after it
    // has been blocked. The real English texts are used because lblTempInfo is checked for a word
    // and pictures are saved. MOVALO_SOURCE_DIR must point to the source tree, or the first
    // QVERIFY fails.
    void settingsForAllUsersNeedAWritableIni()
    {
        QFile english(qEnvironmentVariable("MOVALO_SOURCE_DIR") + "/data/sources/languages/English - UK.ini");
        QVERIFY(english.open(QIODevice::ReadOnly));
        const auto sealed = cipher::encipher(english.readAll(), QByteArrayLiteral(MOVALO_LANGUAGE_PASSPHRASE));
        QVERIFY(sealed);
        fx_->write(QStringLiteral("Languages/English - UK.ini"), *sealed);
        movalo::DecryptLanguage(QString());
        frmOptions d;
        d.show();
        // Index 4 is the fifth tab, as tabs count from 0. It is brought to the front so that the
        // picture shows the storage choice.
        find<QTabWidget>(d, "XTab1")->setCurrentIndex(4);
        QVERIFY(find<QRadioButton>(d, "OptUser_2")->isEnabled());
        QVERIFY(find<QLabel>(d, "lblUserReason")->text().isEmpty());
        QVERIFY(find<QLabel>(d, "lblTempInfo")->text().contains(QStringLiteral("next")));
        ProgramFolderFixture::saveShot(d, QStringLiteral("options_storage.png"));

        QVERIFY(QDir().mkpath(movalo::OptionsIniPath()));  // nothing can write a file where a folder is
        // A second dialog is built because the first one was set up while the ini file was still
        // writable.
        frmOptions blocked;
        blocked.show();
        QVERIFY(!find<QRadioButton>(blocked, "OptUser_2")->isEnabled());
        QVERIFY(!find<QLabel>(blocked, "lblUserReason")->text().isEmpty());
        // With the choice for all users disabled, the edited settings must stay on per-user
        // storage.
        QVERIFY(blocked.EditedOptions().PerUserSettings);
        find<QTabWidget>(blocked, "XTab1")->setCurrentIndex(4);
        click(blocked, "OptTemp_2");
        // The path runs through Language.ini, which is a file and not a folder, so the working
        // folder cannot be made and a reason must appear.
        typeInto(find<QLineEdit>(blocked, "txtTempDir"), fx_->program + "/Language.ini/frames");
        QVERIFY(!find<QLabel>(blocked, "lblTempProblem")->text().isEmpty());
        ProgramFolderFixture::saveShot(blocked, QStringLiteral("options_storage_blocked.png"));
    }

    void browsingSetsTheBox()
    {
        auto& devices = movalo::optionsDevices();
        QString askedTitle;
        devices.pickFolder = [&](QWidget*, const QString& title) -> std::optional<QString> {
            askedTitle = title;
            return fx_->temp;
        };
        Options.SavePath = QStringLiteral("MY DOCS");
        frmOptions d;
        d.show();
        click(d, "cmdBrsWKD");
        // The title has two blanks between "Working" and "Directory", and the comparison is exact.
        QCOMPARE(askedTitle, QStringLiteral("Choose a Working  Directory:"));
        QCOMPARE(find<QLineEdit>(d, "txtWKD")->text(), fx_->temp);
        // The box shows the folder just as it was picked; the closing slash is added in the
        // setting alone.
        QCOMPARE(d.EditedOptions().SavePath, fx_->temp + "/");
        // The hook can be exchanged while the dialog is open, since it is asked at each click. An
        // empty answer leaves the box as it was.
        devices.pickFolder = [](QWidget*, const QString&) -> std::optional<QString> { return QString(); };
        click(d, "cmdBrsWKD");
        QCOMPARE(find<QLineEdit>(d, "txtWKD")->text(), fx_->temp);
    }

    void allUsersMovesPathsOutOfTheTempRoot()
    {
        // The folder must exist before the dialog opens, so that the stored path is a valid one to
        // start from.
        QDir().mkpath(fx_->temp + "/work");
        Options.TempPath = fx_->temp + "/work/";
        Options.PerUserSettings = true;
        frmOptions d;
        d.show();
        QCOMPARE(find<QLineEdit>(d, "txtTempDir")->text(), fx_->temp + "/work/");
        // A working folder inside the user's temp folder does not suit settings shared by all
        // users, so the choice swaps it for the program's own Temp folder. The documents keyword
        // is left alone.
        click(d, "OptUser_2");
        QCOMPARE(find<QLineEdit>(d, "txtTempDir")->text(), fx_->program + "/Temp/");
        QVERIFY(!d.EditedOptions().PerUserSettings);
        QCOMPARE(find<QLineEdit>(d, "txtWKD")->text(), QStringLiteral("Documents"));
    }

    void loopCountBox()
    {
        Options.Looping = false;
        Options.LoopCount = 0;
        frmOptions d;
        d.show();
        auto* box = find<QLineEdit>(d, "txtLoop");
        // Each step sets a start text and clicks one button. Down stops at 0, Up takes 999 to
        // 1000, an empty box counts as 0 and so becomes 1, and 32767, the largest signed 16-bit
        // number, does not rise further.
        const struct {
            QString start;
            const char* button;
            QString result;
        } steps[] = {{"0", "cmdDown", "0"}, {"999", "cmdUp", "1000"}, {"", "cmdUp", "1"}, {"32767", "cmdUp", "32767"}};
        for (const auto& s : steps) {
            box->setText(s.start);
            click(d, s.button);
            QCOMPARE(box->text(), s.result);
            QCOMPARE(d.EditedOptions().LoopCount, s.result.toInt());
        }
        box->setFocus();
        box->clear();
        // The 32767 comes from the last step of the table above, so this check depends on the
        // order of the steps.
        QCOMPARE(d.EditedOptions().LoopCount, 32767); // an empty box keeps the count
        // Letters and the minus sign are dropped, leaving 1, 2, 3, 4. Typing stops at three
        // digits, so the 4 is dropped too and the box holds 123.
        QTest::keyClicks(box, QStringLiteral("a1-b2c34"));
        QCOMPARE(box->text(), QStringLiteral("123"));
        QCOMPARE(d.EditedOptions().LoopCount, 123);
        click(d, "chkLoop");
        QVERIFY(box->isHidden());
        // Ticking the loop box by hand resets the count text to 0, unlike loading with looping
        // already on, which keeps the stored count.
        QCOMPARE(box->text(), QStringLiteral("0"));
        QVERIFY(d.EditedOptions().Looping);
    }

    // Stored values that match no list entry must survive being shown: "Klingon" and a time-out of
    // 7 leave their lists at index -1, yet the edited settings still hold them. With the printers
    // unknown, the printer list is disabled.
    void printersUnknownToTheSystem()
    {
        movalo::optionsDevices().printers = []() -> std::optional<QStringList> { return std::nullopt; };
        Options.Language = QStringLiteral("Klingon");
        Options.PrinterTimeOut = 7;
        frmOptions d;
        QCOMPARE(find<QComboBox>(d, "cmbLanguages")->currentIndex(), -1);
        QCOMPARE(d.EditedOptions().Language, QStringLiteral("Klingon"));
        QCOMPARE(find<QComboBox>(d, "cmbPrinterTimer")->currentIndex(), -1);
        QCOMPARE(d.EditedOptions().PrinterTimeOut, 7);
        QVERIFY(!find<QComboBox>(d, "cmbPrinters")->isEnabled());
        QCOMPARE(find<QComboBox>(d, "cmbPrinterTimer")->count(), 6);
    }

    void looksRight()
    {
        // The shipped English texts, so that the pictures show real captions.
        QFile english(qEnvironmentVariable("MOVALO_SOURCE_DIR") + "/data/sources/languages/English - UK.ini");
        QVERIFY(english.open(QIODevice::ReadOnly));
        // The texts go in unenciphered, because Language.ini is the plain file from which captions
        // are read.
        fx_->write(QStringLiteral("Language.ini"), english.readAll());
        // Removes the short English file that init() wrote, so its few captions cannot take the
        // place of the full set.
        QFile::remove(fx_->program + "/Languages/English - UK.ini");
        frmOptions d;
        d.show();
        QCOMPARE(d.size(), QSize(698, 570));
        // Every caption has its English text.
        QStringList texts;
        for (auto* w : d.findChildren<QLabel*>())
            texts << w->text();
        for (auto* w : d.findChildren<QGroupBox*>())
            texts << w->title();
        // QAbstractButton is the common base of push buttons, check boxes and radio buttons, so
        // one search collects the texts of all three.
        for (auto* w : d.findChildren<QAbstractButton*>())
            texts << w->text();
        auto* tabs = find<QTabWidget>(d, "XTab1");
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        // One "xxx" anywhere in the joined texts means a caption without an entry. The joined list
        // is printed on failure, so the affected control can be found.
        QVERIFY2(!texts.join('|').contains(QStringLiteral("xxx")), qPrintable(texts.join('|')));
        QCOMPARE(find<QAbstractButton>(d, "cmdYes")->text(), QStringLiteral("OK   "));
        QCOMPARE(find<QAbstractButton>(d, "cmdNo")->text(), QStringLiteral("Cancel  "));
        QCOMPARE(find<QLabel>(d, "lblPrinterList")->text(), QStringLiteral("Printer:"));
        // A page is drawn once its tab is current, so each one is selected before its picture is
        // saved. The file names count from 1, the tabs from 0.
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            ProgramFolderFixture::saveShot(d, QStringLiteral("options_tab%1.png").arg(i + 1));
        }
    }
};

QTEST_MAIN(TestOptions)
#include "test_frmOptions.moc"
