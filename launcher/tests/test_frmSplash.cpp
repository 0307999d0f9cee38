/*
 * Checks the splash window's version text, and its hand-over: the splash is shown, its start delay
 * runs out, and it deletes itself once the launcher window is there.
 */
#include "launcher/frmSplash.h"

#include "ProgramFolderFixture.h"
#include "launcher/frmWelcome.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

class TestFrmSplash : public QObject {
    Q_OBJECT
private slots:
    void versionLabelHasThreeNumbersAndTheStamp()
    {
        ProgramFolderFixture fx;
        // The factory gives no window, so this splash has no launcher to show.
        frmSplash s([] { return nullptr; });
        s.show();
        const QString text = s.findChild<QLabel*>("lblVersion")->text();
        // Leading zeros are refused: "Version 1.20.3 - x" fits, "Version 1.02.3 - x" does not.
        QVERIFY2(QRegularExpression("^Version (0|[1-9]\\d*)\\.(0|[1-9]\\d*)\\.(0|[1-9]\\d*) - .+$").match(text).hasMatch(),
                 qPrintable(text));
    }

    // tmrStart shows the launcher first, then the splash goes and the pointer is the arrow again.
    void handsOverToTheLauncher()
    {
        ProgramFolderFixture fx;
        fx.write("Language.ini", "[WelcomeDlg]\nBtnHelp=Help\n");
        QPointer<frmSplash> splash = new frmSplash;
        // Leaves the polling below time to see the busy pointer.
        splash->setStartDelay(600);
        splash->show();
        QTRY_VERIFY(QGuiApplication::overrideCursor()); // the ring runs
        QTRY_VERIFY(splash.isNull());
        auto* launcher = qobject_cast<frmWelcome*>(movalo::launcher::Window());
        QVERIFY(launcher);
        QVERIFY(launcher->isVisible());
        QVERIFY(!QGuiApplication::overrideCursor());
        // The launcher outlives the splash, so the test deletes it.
        delete launcher;
    }
};

QTEST_MAIN(TestFrmSplash)
#include "test_frmSplash.moc"
