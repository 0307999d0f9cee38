/*
 * Shows the editor window with a prepared start-up file or prepared global settings, then reads
 * the outcome from the window, from movalo::State and from the ini file. Each test creates its
 * ProgramFolderFixture first, then sets the inputs, then calls show(), because loading happens on
 * show and takes the values as they stand at that moment.
 */
#include "editor/frmMain.h"

#include "ProgramFolderFixture.h"
#include "core/IniAccess.h"

#include <QPointer>
#include <QTest>

class TestFrmMain : public QObject {
    Q_OBJECT
private slots:
    // The start-up file is opened by its ending when the window loads, then cleared in every case.
    void opensTheStartupFileByItsEnding_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("create");
        QTest::addColumn<bool>("opened");
        QTest::newRow("document in capitals") << "x.MVLA" << true << true;
        QTest::newRow("document without dot") << "fooMVLA" << true << true;
        QTest::newRow("gif") << "a.Gif" << true << true;
        QTest::newRow("avi") << "a.avi" << true << true;
        QTest::newRow("bitmap") << "a.bmp" << true << false;
        QTest::newRow("missing document") << "gone.mvla" << false << false;
        QTest::newRow("none") << "" << false << false;
    }
    void opensTheStartupFileByItsEnding()
    {
        QFETCH(QString, name);
        QFETCH(bool, create);
        QFETCH(bool, opened);
        ProgramFolderFixture fx;
        const QString path = name.isEmpty() ? QString() : fx.temp + '/' + name;
        // The fixture writes relative to the program folder, so "../temp/" leads to the
        // neighbouring folder that path points into.
        if (create)
            fx.write("../temp/" + name, "");
        frmMain editor;
        editor.strStartupFile = path;
        editor.show();
        QVERIFY(movalo::State.EditorLoaded);
        QCOMPARE(editor.windowFilePath(), opened ? path : QString());
        QVERIFY(editor.strStartupFile.isEmpty());
    }

    // Loading applies the settings: a cancelled dialog is forgotten and the whiteboard layout follows the flag.
    void loadAppliesTheSettingsAndUnloadSavesThem()
    {
        ProgramFolderFixture fx;
        movalo::Options.PerUserSettings = false;
        movalo::State.DialogCancelled = true;
        movalo::State.IWBStringOn = true;
        QPointer<frmMain> editor = new frmMain;
        editor->setAttribute(Qt::WA_DeleteOnClose);
        editor->show();
        QVERIFY(!movalo::State.DialogCancelled);
        QVERIFY(movalo::State.IWBStringOn); // untouched while the dialog counted as cancelled
        editor->close();
        // WA_DeleteOnClose deletes the window later, from the event loop. QTRY_VERIFY keeps that
        // loop running until the QPointer turns null.
        QTRY_VERIFY(editor.isNull());
        QVERIFY(!movalo::State.EditorLoaded);
        QCOMPARE(movalo::ReadINI(fx.program + "/Movalo.ini", "User Settings", "HKCU", "missing"), QString("False"));

        editor = new frmMain;
        editor->show();
        // The first load cleared DialogCancelled, so this second load does apply the whiteboard
        // flag and IWBStringOn goes from true to false.
        QVERIFY(!movalo::State.IWBStringOn);
        QVERIFY(editor->windowState() & Qt::WindowMaximized);
        // This window has no WA_DeleteOnClose, so the test itself must delete it.
        delete editor;
    }
};

QTEST_MAIN(TestFrmMain)
#include "test_frmMain.moc"
