/*
 * Shows the simple editor's window once against a fixture program folder and closes it, checking
 * the effect on files rather than on widgets.
 */
#include "simple/frmSimpleModeII.h"

#include "ProgramFolderFixture.h"
#include "core/CommonFolders.h"
#include "core/IniAccess.h"

#include <QPointer>
#include <QTest>

class TestFrmSimpleModeII : public QObject {
    Q_OBJECT
private slots:
    // Loading clears the working pictures; closing saves the settings.
    void loadClearsTheWorkingFilesAndUnloadSavesTheSettings()
    {
        ProgramFolderFixture fx;
        movalo::Options.PerUserSettings = false;
        const QString frame = movalo::GetTempFolder() + "cFrameFore0000.bmp";
        const QString kept = movalo::GetTempFolder() + "keep.gif";
        for (const QString& path : {frame, kept}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // QPointer turns null when the form is destroyed, so together with WA_DeleteOnClose it
        // lets the test wait for the deletion.
        QPointer<frmSimpleModeII> simple = new frmSimpleModeII;
        simple->setAttribute(Qt::WA_DeleteOnClose);
        simple->show();
        QVERIFY(!QFile::exists(frame));
        QVERIFY(QFile::exists(kept));
        // Checked before the close, so that the ini read at the end can only come from closing.
        QVERIFY(!QFile::exists(fx.program + "/Movalo.ini"));
        simple->close();
        QTRY_VERIFY(simple.isNull());
        QCOMPARE(movalo::ReadINI(fx.program + "/Movalo.ini", "User Settings", "HKCU", "missing"), QString("False"));
    }
};

QTEST_MAIN(TestFrmSimpleModeII)
#include "test_frmSimpleModeII.moc"
