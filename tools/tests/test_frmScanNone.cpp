// A machine without scanners, in a process of its own: SANE keeps the backends it has loaded until the process
// ends.
#include "platform/scan/tests/SaneTestBackend.h"
#include "platform/widgets/PictureView.h"
#include "tools/frmScan.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>

class TestFrmScanNone : public QObject {
    Q_OBJECT
private slots:
    void anEmptyListSaysNothingAndScanDoesNothing()
    {
        QTemporaryDir sane;
        QTemporaryDir folder;
        QVERIFY(scantest::useSaneTestBackend(sane.path(), 0));
        QStringList reports;
        frmScan window(folder.path(), nullptr, [&](QWidget*, const QString& text) { reports.append(text); });
        window.show();
        QCOMPARE(window.findChild<QComboBox*>(QStringLiteral("cboSelect"))->count(), 0);
        QTest::mouseClick(window.findChild<QAbstractButton*>(QStringLiteral("cmdScanNow")), Qt::LeftButton);
        QVERIFY(!window.view()->hasPicture());
        QVERIFY(reports.isEmpty());
        QVERIFY(window.isVisible());
    }
};

QTEST_MAIN(TestFrmScanNone)
#include "test_frmScanNone.moc"
