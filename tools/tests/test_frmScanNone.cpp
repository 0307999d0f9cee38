// A machine without scanners, in a process of its own: SANE keeps the backends it has loaded until the process
// ends.
#include "platform/scan/tests/SaneTestBackend.h"
#include "platform/widgets/PictureView.h"
#include "tools/frmScan.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>

// Opens the scan window with no devices and checks that the absence shows quietly in the list at
// first, and is reported only once a scan is asked for.
class TestFrmScanNone : public QObject {
    Q_OBJECT
private slots:
    void anEmptyListSaysNoScannerWasFound()
    {
        QTemporaryDir sane;
        QTemporaryDir folder;
        QVERIFY(scantest::useSaneTestBackend(sane.path(), 0));
        QStringList reports;
        // The lambda holds reports by reference, so the list is declared before the window and
        // outlives it.
        frmScan window(folder.path(), nullptr, [&](QWidget*, const QString& text) { reports.append(text); });
        window.show();
        auto* list = window.findChild<QComboBox*>(QStringLiteral("cboSelect"));
        QCOMPARE(list->count(), 0);
        QCOMPARE(list->placeholderText(), QStringLiteral("No scanner was found."));
        // Checked before the click, so a message sent on opening can't pass for the one the click
        // causes.
        QVERIFY(reports.isEmpty());
        QTest::mouseClick(window.findChild<QAbstractButton*>(QStringLiteral("cmdScanNow")), Qt::LeftButton);
        QVERIFY(!window.view()->hasPicture());
        // Comparing the whole list also fails on a second, repeated report.
        QCOMPARE(reports, QStringList{QStringLiteral("No scanner was found.")});
        QVERIFY(window.isVisible());
        const QString shots = qEnvironmentVariable("MOVALO_TEST_SHOTS");
        if (!shots.isEmpty())
            window.grab().save(shots + QStringLiteral("/frmScanNone.png"));
    }
};

QTEST_MAIN(TestFrmScanNone)
#include "test_frmScanNone.moc"
