// The print question of the simple editor: its texts, Yes and No, and closes that are not answers.
#include "document/frmPrintConfirm.h"

#include "core/AppState.h"
#include "core/tests/ProgramFolderFixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

using movalo::State;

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
        QVERIFY(d.findChild<QLabel*>("picExit"));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        ProgramFolderFixture::saveShot(d, QStringLiteral("frmPrintConfirm.png"));
    }

    void theButtonsAnswerAndOtherClosesLeaveTheAnswer()
    {
        for (bool yes : {true, false}) {
            State.DialogCancelled = yes;
            frmPrintConfirm d;
            QTimer::singleShot(0, &d, [&] {
                // Neither Escape nor the window manager's close ends the question.
                QTest::keyClick(&d, Qt::Key_Escape);
                d.close();
                QVERIFY(d.isVisible());
                QCOMPARE(State.DialogCancelled, yes);
                QTest::mouseClick(d.findChild<QAbstractButton*>(yes ? "cmdYes" : "cmdNo"), Qt::LeftButton);
            });
            d.exec();
            QCOMPARE(State.DialogCancelled, !yes);
            QCOMPARE(d.affirmed(), yes);
        }
    }
};

QTEST_MAIN(TestFrmPrintConfirm)
#include "test_frmPrintConfirm.moc"
