// The size dialog: presets, typing and the limits at focus-out, OK and the three ways to cancel.
#include "document/frmNew.h"

#include "core/AppState.h"
#include "core/tests/ProgramFolderFixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using movalo::State;

namespace {

// Ends the whole test program when the control is missing, so callers use the result without a
// null check.
template <class T> T* find(frmNew& d, const char* name)
{
    auto* w = d.findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

void click(frmNew& d, const char* name)
{
    // Clicks at 8, 8 inside the control and not in its middle, so a control clicked through here
    // has to cover that point. Looking it up as a QWidget lets buttons and pictures share the
    // helper.
    QTest::mouseClick(find<QWidget>(d, name), Qt::LeftButton, {}, QPoint(8, 8));
}

// Types into a box as the user does (the box's text selected on entry), then leaves it with Tab.
void typeAndLeave(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    // Clears the box by itself, because an empty text sends no keys below and would leave the old
    // number standing.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
    // Leaving the box is what sets off the check against the limits, so the result can be read
    // only after this.
    QTest::keyClick(box, Qt::Key_Tab);
}

// Focus moves only inside the active window.
bool showUp(frmNew& d)
{
    d.show();
    d.activateWindow();
    // False when the window does not become active in time; the caller's QVERIFY then stops the
    // test before any focus step can mislead.
    return QTest::qWaitForWindowActive(&d);
}

} // namespace

// Each test shows a new dialog, works its controls by object name and reads the outcome from three
// places: the dialog's result, chosenSize() and the shared State. OK has to write the size to
// State and clear DialogCancelled; the ways to cancel have to set that flag and leave the size
// alone.
class TestFrmNew : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> fx_;

private slots:
    void init()
    {
        fx_ = std::make_unique<ProgramFolderFixture>();
        QVERIFY(fx_->useEnglishTexts());
        // 123 x 45 is none of the presets, so it shows whether the dialog wrote to State, and also
        // that it does not open on the size stored there.
        State.NewDocWidth = 123;
        State.NewDocHeight = 45;
    }
    void cleanup() { fx_.reset(); }

    void opensOnTheMediumSizeWithItsTexts()
    {
        frmNew d;
        QVERIFY(showUp(d));
        QVERIFY(find<QRadioButton>(d, "OptMedium")->isChecked());
        QCOMPARE(find<QLineEdit>(d, "txtWidth")->text(), QStringLiteral("440"));
        QCOMPARE(find<QLineEdit>(d, "txtHeight")->text(), QStringLiteral("380"));
        QStringList texts;
        // Labels and buttons are gathered into one text, so a failure prints all of them and the
        // wrong one is easy to find.
        for (auto* w : d.findChildren<QLabel*>())
            texts << w->text();
        for (auto* w : d.findChildren<QAbstractButton*>())
            texts << w->text();
        QVERIFY2(!texts.join('|').contains(QStringLiteral("xxx")), qPrintable(texts.join('|')));
        QCOMPARE(find<QLabel>(d, "lblTitle")->text(), QStringLiteral("New Animation"));
        d.grab().save(QStringLiteral("/tmp/frmNew.png"));
    }

    void boxesAreHeldToTheLimitsWhenLeft_data()
    {
        // Widths are held to 4 to 1024 and heights to 4 to 768. A value outside moves to the
        // nearer limit, while an empty box goes back to the medium preset, 440 or 380.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("width above") << "txtWidth" << "2000" << "1024";
        QTest::newRow("width below") << "txtWidth" << "2" << "4";
        QTest::newRow("width empty") << "txtWidth" << "" << "440";
        QTest::newRow("width letters dropped") << "txtWidth" << "3a0b0" << "300";
        // Fourteen digits do not fit a 32-bit int. The box must still count as too large and give
        // 1024, not as empty, which would give 440.
        QTest::newRow("width overlong") << "txtWidth" << "99999999999999" << "1024";
        QTest::newRow("height above") << "txtHeight" << "769" << "768";
        QTest::newRow("height empty") << "txtHeight" << "" << "380";
        // Zero is a number below the limit and not an empty box, so it becomes 4 and not 380.
        QTest::newRow("height zero") << "txtHeight" << "0" << "4";
        QTest::newRow("height in range") << "txtHeight" << "0250" << "250";
    }
    void boxesAreHeldToTheLimitsWhenLeft()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        frmNew d;
        QVERIFY(showUp(d));
        typeAndLeave(find<QLineEdit>(d, box.toLatin1().constData()), typed);
        QCOMPARE(find<QLineEdit>(d, box.toLatin1().constData())->text(), shown);
    }

    void pastedTextThatIsNoNumberCountsAsEmpty()
    {
        frmNew d;
        QVERIFY(showUp(d));
        auto* width = find<QLineEdit>(d, "txtWidth");
        width->setFocus();
        // Typing drops letters, as the 3a0b0 row shows, but setText puts them in, so the check on
        // leaving the box has to cope with them.
        width->setText(QStringLiteral("12px")); // as a paste puts it there
        find<QLineEdit>(d, "txtHeight")->setFocus();
        QCOMPARE(width->text(), QStringLiteral("440"));
    }

    // The dialog says its limit, and while a size is typed it shows the size OK will make and ticks the preset
    // that size is, none when it is a size of its own.
    void showsTheLimitAndTheSizeItWillMake()
    {
        frmNew d;
        QVERIFY(showUp(d));
        QVERIFY(find<QLabel>(d, "lblCustomSize")->text().contains(QStringLiteral("1024 x 768")));
        auto* width = find<QLineEdit>(d, "txtWidth");
        auto* height = find<QLineEdit>(d, "txtHeight");
        auto* willMake = find<QLabel>(d, "lblWillMake");
        // An empty string means that no preset is ticked; if two were ticked at once, both names
        // would show.
        const auto ticked = [&] {
            QStringList on;
            for (const char* name : {"OptSmall", "OptMedium", "optLarge"})
                if (find<QRadioButton>(d, name)->isChecked())
                    on << name;
            return on.join(u',');
        };
        QCOMPARE(willMake->text(), QStringLiteral("Your animation will be 440 x 380 pixels."));
        width->setFocus();
        width->selectAll();
        QTest::keyClicks(width, QStringLiteral("5000"));
        // The box keeps what was typed until it is left, and only the label applies the limit:
        // 5000 is announced as 1024.
        QCOMPARE(width->text(), QStringLiteral("5000")); // still typing
        QCOMPARE(willMake->text(), QStringLiteral("Your animation will be 1024 x 380 pixels."));
        QCOMPARE(ticked(), QString());
        // The boxes are left one after the other, so the size is 640 x 380 in between and becomes
        // the large preset only with the second box.
        typeAndLeave(width, QStringLiteral("640"));
        typeAndLeave(height, QStringLiteral("480"));
        QCOMPARE(ticked(), QStringLiteral("optLarge"));
        QCOMPARE(willMake->text(), QStringLiteral("Your animation will be 640 x 480 pixels."));
        click(d, "cmdYes");
        QCOMPARE(d.chosenSize(), std::optional<QSize>(QSize(640, 480)));
    }

    void picturesChooseTheirPreset()
    {
        frmNew d;
        QVERIFY(showUp(d));
        // Large comes before small, so the second click has to undo a choice that is no longer the
        // medium one the dialog opens on.
        click(d, "picSize2");
        QVERIFY(find<QRadioButton>(d, "optLarge")->isChecked());
        QCOMPARE(find<QLineEdit>(d, "txtWidth")->text(), QStringLiteral("640"));
        QCOMPARE(find<QLineEdit>(d, "txtHeight")->text(), QStringLiteral("480"));
        click(d, "picSize0");
        QVERIFY(find<QRadioButton>(d, "OptSmall")->isChecked());
        QCOMPARE(find<QLineEdit>(d, "txtWidth")->text(), QStringLiteral("240"));
        QCOMPARE(find<QLineEdit>(d, "txtHeight")->text(), QStringLiteral("180"));
    }

    void okGivesTheSize_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("enter");
        // An empty text means that the box is not touched, so the medium size stands; <empty>
        // means that the box is cleared.
        QTest::newRow("at once") << "" << "" << QSize(440, 380) << false;
        QTest::newRow("typed") << "800" << "600" << QSize(800, 600) << false;
        QTest::newRow("typed, Enter in a box") << "800" << "600" << QSize(800, 600) << true;
        // OK applies the limits itself: 5000 x 1 has to come out as 1024 x 4, not as typed.
        QTest::newRow("not yet checked") << "5000" << "1" << QSize(1024, 4) << false;
        // The valid 600 is dropped as well, since both numbers go back to 440 x 380 together.
        QTest::newRow("one box empty resets both") << "<empty>" << "600" << QSize(440, 380) << false;
    }
    void okGivesTheSize()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QSize, size);
        QFETCH(bool, enter);
        // Set to the opposite of the expected value, so that false at the end can only come from
        // the dialog.
        State.DialogCancelled = true;
        frmNew d;
        QVERIFY(showUp(d));
        // Set without leaving the boxes, as when OK follows the typing at once.
        if (!width.isEmpty())
            find<QLineEdit>(d, "txtWidth")->setText(width == "<empty>" ? QString() : width);
        if (!height.isEmpty())
            find<QLineEdit>(d, "txtHeight")->setText(height);
        if (enter) {
            // Enter is pressed with the focus in a text box, so the box has to pass the key on to
            // the dialog for OK to happen.
            find<QLineEdit>(d, "txtHeight")->setFocus();
            QTest::keyClick(find<QLineEdit>(d, "txtHeight"), Qt::Key_Return);
        }
        else
            click(d, "cmdYes");
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.chosenSize(), std::optional<QSize>(size));
        QVERIFY(!State.DialogCancelled);
        QCOMPARE(State.NewDocWidth, size.width());
        QCOMPARE(State.NewDocHeight, size.height());
    }

    void everyOtherWayOutIsCancel_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("window manager") << 2;
    }
    void everyOtherWayOutIsCancel()
    {
        QFETCH(int, way);
        State.DialogCancelled = false;
        frmNew d;
        QVERIFY(showUp(d));
        // A valid change is waiting in the box. If a way out took it over, State would hold 800
        // instead of 123 and chosenSize() would not be empty.
        find<QLineEdit>(d, "txtWidth")->setText(QStringLiteral("800"));
        // Escape is sent to the text box, which has to let it through to the dialog; close() does
        // what the window's own close button would.
        if (way == 0)
            click(d, "cmdNo");
        else if (way == 1)
            QTest::keyClick(find<QLineEdit>(d, "txtWidth"), Qt::Key_Escape);
        else
            d.close();
        QVERIFY(!d.isVisible());
        // A QDialog that was never finished also reports Rejected, so the checks on visibility,
        // chosenSize() and DialogCancelled are needed beside it.
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(!d.chosenSize());
        QVERIFY(State.DialogCancelled);
        QCOMPARE(State.NewDocWidth, 123);
        QCOMPARE(State.NewDocHeight, 45);
    }
};

QTEST_MAIN(TestFrmNew)
#include "test_frmNew.moc"
