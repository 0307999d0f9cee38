// The print question of the simple editor: its texts, Yes and No, and closes that are not answers.
#include "document/frmPrintConfirm.h"

#include "core/AppState.h"
#include "core/tests/ProgramFolderFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QtTest>

using movalo::State;

// Every test builds its own dialog on a new program folder. The outcome is read in two places,
// affirmed() of the dialog and the global State.DialogCancelled, and the two must be opposites.
class TestFrmPrintConfirm : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> fx_;

private slots:
    void init()
    {
        fx_ = std::make_unique<ProgramFolderFixture>();
        QVERIFY(fx_->useEnglishTexts());
    }
    void cleanup() { fx_.reset(); }

    void showsItsTexts()
    {
        frmPrintConfirm d;
        QCOMPARE(d.lblTitle()->text(), QStringLiteral("Print"));
        QCOMPARE(d.findChild<QLabel*>("lblPrint")->text(), QStringLiteral("Print it?"));
        QCOMPARE(d.findChild<QAbstractButton*>("cmdYes")->text(), QStringLiteral("Yes"));
        QCOMPARE(d.findChild<QAbstractButton*>("cmdNo")->text(), QStringLiteral("No"));
        // Only its presence is checked, as it has no text to compare.
        QVERIFY(d.findChild<QLabel*>("picExit"));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        ProgramFolderFixture::saveShot(d, QStringLiteral("frmPrintConfirm.png"));
    }

    void theButtonsAnswer()
    {
        for (bool yes : {true, false}) {
            // Starts as the opposite of the expected result, so a dialog that never writes the
            // flag fails the test.
            State.DialogCancelled = yes;
            frmPrintConfirm d;
            // Queued before exec, which blocks until the dialog has been answered.
            QTimer::singleShot(0, &d, [&] { QTest::mouseClick(d.findChild<QAbstractButton*>(yes ? "cmdYes" : "cmdNo"), Qt::LeftButton); });
            d.exec();
            QCOMPARE(State.DialogCancelled, !yes);
            QCOMPARE(d.affirmed(), yes);
        }
    }

    // Keys as the desktop has them, sent to the focused widget: Escape and a close from outside answer No, Enter
    // presses the focused button (Yes, where the focus starts).
    void keysAndOutsideCloses()
    {
        struct Case {
            // The button to focus before the key is sent; null leaves the focus where the dialog
            // put it.
            const char* focus;
            Qt::Key key; // Qt::Key_unknown: closed from outside
            bool printed;
        };
        // The last two rows cross focus and key: Enter on No answers No, and Escape answers No
        // even with the focus on Yes.
        const Case cases[] = {{nullptr, Qt::Key_Escape, false},
                              {nullptr, Qt::Key_unknown, false},
                              {nullptr, Qt::Key_Return, true},
                              {"cmdNo", Qt::Key_Return, false},
                              {"cmdYes", Qt::Key_Escape, false}};
        for (const Case& c : cases) {
            // Again the opposite of what the case expects afterwards.
            State.DialogCancelled = c.printed;
            frmPrintConfirm d;
            bool closedByIt = false;
            QTimer::singleShot(0, &d, [&] {
                QVERIFY(QTest::qWaitForWindowActive(&d));
                if (c.focus)
                    d.findChild<QAbstractButton*>(c.focus)->setFocus();
                if (c.key == Qt::Key_unknown)
                    d.close();
                else
                    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d, c.key);
                // Read straight after the key or the close. If the dialog is still open, No is
                // clicked so that exec returns, and the check of closedByIt then fails the test
                // instead of leaving it hanging.
                closedByIt = !d.isVisible();
                if (!closedByIt)
                    d.findChild<QAbstractButton*>("cmdNo")->click();
            });
            d.exec();
            QVERIFY(closedByIt);
            QCOMPARE(d.affirmed(), c.printed);
            QCOMPARE(State.DialogCancelled, !c.printed);
        }
    }
};

QTEST_MAIN(TestFrmPrintConfirm)
#include "test_frmPrintConfirm.moc"
