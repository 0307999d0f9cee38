/*
 * Checks the message window's wording and that both of its buttons do nothing but close it. The
 * texts are read from a window that is never shown, while the button test shows a fresh window for
 * each run and clicks it. That test runs for each button with the shared cancel flag both false
 * and true, four runs in all, so a button that wrote either value would be noticed.
 */
#include "help/frmMessage.h"

#include "core/AppState.h"
#include "platform/widgets/PictureButton.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

class TestFrmMessage : public QObject {
    Q_OBJECT
private slots:
    void showsTheFixedTexts()
    {
        frmMessage w;
        QCOMPARE(w.findChild<QLabel*>("lblTitle")->text(), QString("Movalo"));
        QCOMPARE(w.findChild<QLabel*>("lblCaption")->text(),
                 QString("Movalo will revert to UK English. Please re-install this software again."));
        // The trailing spaces belong to the captions and are compared too.
        QCOMPARE(w.findChild<QAbstractButton*>("cmdYes")->text(), QString("OK     "));
        QCOMPARE(w.findChild<QAbstractButton*>("cmdNo")->text(), QString("Cancel  "));
    }

    void eitherButtonOnlyCloses_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("OK") << "cmdYes";
        QTest::newRow("Cancel") << "cmdNo";
    }
    void eitherButtonOnlyCloses()
    {
        QFETCH(QString, button);
        for (bool before : {false, true}) {
            movalo::State.DialogCancelled = before;
            // The window deletes itself when closed, so the pointer turns null once the event loop
            // has run the deletion.
            QPointer<frmMessage> w = new frmMessage;
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QTest::mouseClick(w->findChild<QAbstractButton*>(button), Qt::LeftButton);
            QTRY_VERIFY(w.isNull());
            QCOMPARE(movalo::State.DialogCancelled, before);
        }
    }
};

QTEST_MAIN(TestFrmMessage)
#include "test_frmMessage.moc"
