// The simple options dialog: the copy it edits, Yes and No, the save-folder rules, printers and the minutes.
#include "simple/frmSimpleOptions.h"

#include "controls/Slider.h"
#include "core/AppState.h"
#include "core/OptionsDevices.h"
#include "simple/tests/DialogDriving.h"
#include "simple/tests/SimpleDialogFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

using movalo::Options;
using movalo::State;

using simpletest::find;

namespace {
// The point lies near the top left corner, not in the middle: a check box or radio button takes
// clicks only on its mark and label, and the middle of a wide one with a short text can miss both.
void click(QWidget& d, const char* name)
{
    QTest::mouseClick(find<QWidget>(d, name), Qt::LeftButton, {}, QPoint(6, 6));
}

// The text grows by one character at a time, so the box reports a change for each unfinished text
// too. A path typed this way passes through its parent folders before it is complete.
void type(QLineEdit* box, const QString& text)
{
    box->selectAll();
    box->del();
    for (const QChar c : text)
        box->insert(QString(c));
}
} // namespace

// The tests look at three places: the widgets, the dialog's own copy through edited(), and the
// program-wide Options and State. Edits show up in the copy at once and reach Options only through
// Yes.
class TestFrmSimpleOptions : public QObject {
    Q_OBJECT
    std::unique_ptr<SimpleDialogFixture> fx_;

private slots:
    // The printers are supplied here, so the results do not depend on the machine. The chosen
    // printer, Lab, differs from the default, Hall PDF, so a test can tell which of the two the
    // dialog shows.
    void init()
    {
        fx_ = std::make_unique<SimpleDialogFixture>();
        movalo::optionsDevices().printers = [] { return std::optional<QStringList>({"Office", "Hall PDF", "Lab"}); };
        movalo::optionsDevices().defaultPrinter = [] { return QStringLiteral("Hall PDF"); };
        Options.SelectedPrinter = QStringLiteral("Lab");
    }
    // The printer functions are program-wide and outlive the fixture. QtTest runs this after a
    // failed test as well, so the replaced functions do not stay in place.
    void cleanup()
    {
        movalo::resetOptionsDevices();
        fx_.reset();
    }

    void opensOnTheSettingsWithItsTexts()
    {
        Options.SimpleMaxFrames = 9;
        Options.ShowWebcam = true;
        Options.PrinterMode = 2;
        Options.PrinterTimeOut = 10;
        frmSimpleOptions d;
        // The dialog is shown before anything is measured: the layout gives the slider and its
        // number their final places only then.
        d.show();
        auto* slider = find<tavpim::Slider>(d, "sldMaxFrames");
        QCOMPARE(slider->Value(), 9);
        // The number stands beside the slider, not on its rail, and follows it.
        auto* number = find<QLabel>(d, "lblMaxFrames");
        QVERIFY(!slider->ShowValue());
        QVERIFY(!number->geometry().intersects(slider->geometry()));
        QCOMPARE(number->text(), QStringLiteral("9"));
        slider->setValue(14);
        QCOMPARE(number->text(), QStringLiteral("14"));
        // The rail runs from the least number of frames to the most: its start is the least, a click early on it
        // already chooses more, its end is the most.
        slider->setValue(slider->Min());
        QCOMPARE(slider->cursorPosition(), 0.0);
        // The middle of the knob can move from half a knob inside the left end to half a knob
        // inside the right. With a width of 200 and a knob of 20 the travel is 180, and the middle
        // runs from 10 to 190.
        const int knob = slider->cursorSize().width();
        const int travel = slider->width() - knob;
        // The argument is the distance along the travel, not the x position: half a knob is added,
        // so 0 is the least value and travel the most.
        const auto clickAt = [&](int along) {
            QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(knob / 2 + along, slider->height() / 2));
            QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(knob / 2 + along, slider->height() / 2));
            return slider->Value();
        };
        QCOMPARE(clickAt(0), slider->Min());
        QVERIFY(clickAt(travel / 10) > slider->Min());
        QCOMPARE(clickAt(travel), slider->Max());
        slider->setValue(9);
        QVERIFY(find<QCheckBox>(d, "chkBtnWebCam")->isChecked());
        QVERIFY(find<QCheckBox>(d, "chkBtnOpen")->isChecked());
        QCOMPARE(find<QComboBox>(d, "cmbPrinters")->currentText(), QStringLiteral("Lab"));
        // The minutes can be chosen because PrinterMode is 2; the other modes leave this list
        // disabled.
        QVERIFY(find<QComboBox>(d, "cmbPrinterTimer")->isEnabled());
        QCOMPARE(find<QComboBox>(d, "cmbPrinterTimer")->currentText(), QStringLiteral("10"));
        QCOMPARE(find<QAbstractButton>(d, "cmdYes")->text(), QStringLiteral("OK   "));
        QCOMPARE(find<QAbstractButton>(d, "cmdNo")->text(), QStringLiteral("Cancel  "));
        QCOMPARE(find<QLabel>(d, "lblPrinterList")->text(), QStringLiteral("Printer:"));
        QCOMPARE(find<QTabWidget>(d, "XTab1")->tabText(2), QStringLiteral("Whiteboard"));
        // The search goes through all levels of children, so labels and buttons on tabs that are
        // not in front are checked as well. The texts are joined so that a failure prints them
        // all.
        QStringList texts;
        for (auto* w : d.findChildren<QLabel*>())
            texts << w->text();
        for (auto* w : d.findChildren<QAbstractButton*>())
            texts << w->text();
        QVERIFY2(!texts.join('|').contains(QStringLiteral("xxx")), qPrintable(texts.join('|')));
        SimpleDialogFixture::saveShot(d, QStringLiteral("frmSimpleOptions.png"));
        find<QTabWidget>(d, "XTab1")->setCurrentIndex(1);
        SimpleDialogFixture::saveShot(d, QStringLiteral("frmSimpleOptions-printing.png"));
    }

    void noKeepsTheSettingsAndYesWritesTheCopyBack()
    {
        // This is a copy by value, taken before any dialog exists, so it cannot follow later
        // changes to Options.
        const movalo::AppOptions before = Options;
        {
            frmSimpleOptions d;
            d.show();
            find<tavpim::Slider>(d, "sldMaxFrames")->setValue(12);
            click(d, "chkIWB");
            click(d, "cmdNo");
            QVERIFY(!d.isVisible());
        }
        QVERIFY(Options == before);
        QVERIFY(State.DialogCancelled);
        {
            frmSimpleOptions d;
            d.show();
            click(d, "cmdYes");
        }
        // Yes without an edit must give back exactly what was there: opening the dialog and
        // filling its widgets may not round or replace a setting.
        QVERIFY(Options == before);
        QVERIFY(!State.DialogCancelled);
        {
            frmSimpleOptions d;
            d.show();
            find<tavpim::Slider>(d, "sldMaxFrames")->setValue(12);
            find<QTabWidget>(d, "XTab1")->setCurrentIndex(2);
            click(d, "chkIWB");
            click(d, "cmdYes");
        }
        QCOMPARE(int(Options.SimpleMaxFrames), 12);
        QVERIFY(Options.IWBEnabled);
    }

    // Enter is Yes wherever the focus is but on No, also in a text box; keys reach the focused widget.
    void enterIsYes()
    {
        for (const bool onNo : {false, true}) {
            Options.SimpleMaxFrames = 10;
            frmSimpleOptions d;
            d.show();
            // Focus inside a dialog counts only while its window is active. Without the wait
            // focusWidget() could be null, and the key would go to the dialog instead of the
            // button.
            QVERIFY(QTest::qWaitForWindowActive(&d));
            find<tavpim::Slider>(d, "sldMaxFrames")->setValue(12);
            if (onNo)
                find<QWidget>(d, "cmdNo")->setFocus();
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d, Qt::Key_Return);
            QVERIFY(!d.isVisible());
            // Starting from 10 and edited to 12, the setting ends at 12 when Enter means Yes and
            // stays at 10 when the focus is on No.
            QCOMPARE(int(Options.SimpleMaxFrames), onNo ? 10 : 12);
            QCOMPARE(State.DialogCancelled, onNo);
        }
    }

    // Escape and the window manager's close are Cancel: nothing edited is kept.
    void escapeAndTheWindowManagerCancel()
    {
        const movalo::AppOptions before = Options;
        for (const bool escape : {true, false}) {
            // The flag is put back in both rounds, so finding it set afterwards is the work of
            // this round's Escape or close.
            State.DialogCancelled = false;
            frmSimpleOptions d;
            d.show();
            find<tavpim::Slider>(d, "sldMaxFrames")->setValue(12);
            if (escape)
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                d.close();
            QVERIFY(!d.isVisible());
            QCOMPARE(d.result(), int(QDialog::Rejected));
            QVERIFY(State.DialogCancelled);
            QVERIFY(Options == before);
        }
    }

    void theSaveFolderRules()
    {
        const QString folder = fx_->saves + "/class";
        QDir().mkpath(folder);
        SimpleDialogFixture::touch(fx_->saves + "/afile");
        frmSimpleOptions d;
        d.show();
        auto* box = find<QLineEdit>(d, "txtWKD");
        auto* myDocs = find<QCheckBox>(d, "chkWKD");
        // The path in the copy ends with a slash, also when the folder was given without one.
        QCOMPARE(d.edited().SavePath, fx_->saves + '/');
        QVERIFY(!myDocs->isChecked());
        type(box, folder);
        QCOMPARE(d.edited().SavePath, folder + '/');
        // The path is set in one step on purpose of the rule: typed letter by letter it would pass
        // through the save folder, which exists and could itself be taken as the new path.
        box->setText(fx_->saves + "/afile");
        QCOMPARE(d.edited().SavePath, folder + '/'); // a file is no save folder
        type(box, QStringLiteral("my docs"));
        // The keyword is kept as typed and gets no slash, since it is not a path.
        QCOMPARE(d.edited().SavePath, QStringLiteral("my docs"));
        type(box, QStringLiteral("\\\\server\\share"));
        // A network path is taken without being found on this machine, and its closing mark is a
        // backslash like the others in it.
        QCOMPARE(d.edited().SavePath, QStringLiteral("\\\\server\\share\\"));
        type(box, folder + '/');
        // Ticking the box replaces the folder by the keyword, and unticking it brings back the
        // folder that stood there before. The dialog therefore has to remember the last real
        // folder.
        myDocs->click();
        QCOMPARE(box->text(), QStringLiteral("Documents"));
        QCOMPARE(d.edited().SavePath, QStringLiteral("MY DOCS"));
        myDocs->click();
        QCOMPARE(box->text(), folder + '/');
        QCOMPARE(d.edited().SavePath, folder + '/');
    }

    // A new animation has four frames, and adding stops only at the limit itself: lower limits are not offered.
    void mostFramesOffersOnlyLimitsThatStopAdding()
    {
        // A stored limit of 2 lies below the slider's least value. Slider, number and copy all
        // open at 4, so the three agree before the user touches anything.
        Options.SimpleMaxFrames = 2;
        frmSimpleOptions d;
        auto* slider = find<tavpim::Slider>(d, "sldMaxFrames");
        QCOMPARE(slider->Min(), 4);
        QCOMPARE(slider->Value(), 4);
        QCOMPARE(find<QLabel>(d, "lblMaxFrames")->text(), QStringLiteral("4"));
        QCOMPARE(int(d.edited().SimpleMaxFrames), 4);
    }

    void myDocsOpensTickedWhateverItsSpelling()
    {
        Options.SavePath = QStringLiteral("My Docs");
        {
            frmSimpleOptions d;
            QVERIFY(find<QCheckBox>(d, "chkWKD")->isChecked());
            // The documents folder shows by its name; the setting keeps its keyword as written.
            QCOMPARE(find<QLineEdit>(d, "txtWKD")->text(), QStringLiteral("Documents"));
            QCOMPARE(d.edited().SavePath, QStringLiteral("My Docs"));
            // The setting was the keyword from the start, so there is no earlier folder to return
            // to: text and setting stay as they are.
            find<QCheckBox>(d, "chkWKD")->click();
            QCOMPARE(find<QLineEdit>(d, "txtWKD")->text(), QStringLiteral("Documents"));
            QCOMPARE(d.edited().SavePath, QStringLiteral("My Docs"));
        }
        Options.SavePath = QStringLiteral("MYDOCS");
        frmSimpleOptions d;
        QVERIFY(find<QCheckBox>(d, "chkWKD")->isChecked());
        QCOMPARE(find<QLineEdit>(d, "txtWKD")->text(), QStringLiteral("Documents"));
        QCOMPARE(d.edited().SavePath, QStringLiteral("MYDOCS"));
    }

    void printersMinutesAndModes()
    {
        // A row holds the stored mode and minutes, then what must show: the radio button that is
        // on, whether the minutes can be chosen, and the text of their list.
        struct Row { std::int32_t mode; std::int16_t minutes; const char* chosen; bool listOn; QString shown; };
        // Two rows hold values the dialog does not offer. Seven minutes leaves the list blank and
        // mode 9 turns no button on, yet the copy keeps 7 and 9, so confirming does not change
        // them.
        const Row rows[] = {{1, 3, "Opt_Print1", false, "3"}, {2, 7, "Opt_Print2", true, ""},
                            {3, 10, "Opt_Print3", false, "10"}, {9, 5, nullptr, false, "5"}};
        for (const Row& r : rows) {
            Options.PrinterMode = r.mode;
            Options.PrinterTimeOut = r.minutes;
            frmSimpleOptions d;
            for (const char* name : {"Opt_Print1", "Opt_Print2", "Opt_Print3"})
                QCOMPARE(find<QRadioButton>(d, name)->isChecked(), r.chosen && QByteArray(name) == r.chosen);
            QCOMPARE(find<QComboBox>(d, "cmbPrinterTimer")->isEnabled(), r.listOn);
            QCOMPARE(find<QComboBox>(d, "cmbPrinterTimer")->currentText(), r.shown);
            QCOMPARE(d.edited().PrinterMode, r.mode);
            QCOMPARE(d.edited().PrinterTimeOut, r.minutes);
        }
        // The stored printer is not among the three. The list falls back to the default printer,
        // but the copy keeps Gone: showing another name is not a choice made by the user.
        Options.SelectedPrinter = QStringLiteral("Gone");
        frmSimpleOptions d;
        d.show();
        QCOMPARE(find<QComboBox>(d, "cmbPrinters")->currentText(), QStringLiteral("Hall PDF"));
        QCOMPARE(d.edited().SelectedPrinter, QStringLiteral("Gone"));
        find<QTabWidget>(d, "XTab1")->setCurrentIndex(1);
        // The mode is still 9 from the last row, so the dialog opens with no button on, and the
        // minutes become available through this click alone.
        click(d, "Opt_Print2");
        QVERIFY(find<QComboBox>(d, "cmbPrinterTimer")->isEnabled());
        click(d, "Opt_Print1");
        QVERIFY(!find<QComboBox>(d, "cmbPrinterTimer")->isEnabled());
        QCOMPARE(d.edited().PrinterMode, 1);
    }

    // A click on a picture must do the same as its radio button: picWinDlg turns
    // WindowsStyleDialogs on in the copy, and picSimpleDlg turns it off.
    void theStylePicturesChooseTheirOption()
    {
        frmSimpleOptions d;
        d.show();
        QVERIFY(find<QRadioButton>(d, "optSaveStyle0")->isChecked());
        click(d, "picWinDlg");
        QVERIFY(find<QRadioButton>(d, "optSaveStyle1")->isChecked());
        QVERIFY(d.edited().WindowsStyleDialogs);
        click(d, "picSimpleDlg");
        QVERIFY(!d.edited().WindowsStyleDialogs);
    }
};

QTEST_MAIN(TestFrmSimpleOptions)
#include "test_frmSimpleOptions.moc"
