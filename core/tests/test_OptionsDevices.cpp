// The options dialog lists the capture layer's devices, so the stored driver name is one the editors find.
#include "core/OptionsDevices.h"
#include "core/frmOptions.h"

#include "ProgramFolderFixture.h"
#include "platform/capture/CameraNames.h"

#include <QComboBox>
#include <QtTest>

using movalo::Options;
namespace capture = movalo::capture;

class TestOptionsDevices : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this after each test, also after a failed one, so neither the environment
    // variable nor the device hooks reach the next test.
    void cleanup()
    {
        qunsetenv(capture::kGeneratedCameraVariable);
        movalo::resetOptionsDevices();
    }

    void theGeneratedCameraCanBeChosenAndIsFoundAgain()
    {
        ProgramFolderFixture fx;
        qputenv(capture::kGeneratedCameraVariable, "1");
        movalo::resetOptionsDevices();
        frmOptions d;
        d.show();
        auto* list = d.findChild<QComboBox*>(QStringLiteral("cmbCamDrivers"));
        QVERIFY(list);
        // The generated camera has to be the last entry, because the End key below selects
        // whatever stands last.
        QCOMPARE(list->itemText(list->count() - 1), capture::generatedCameraName());
        QTest::keyClick(list, Qt::Key_End);   // chosen as the user does, which is what the dialog keeps
        QTest::mouseClick(d.findChild<QWidget*>(QStringLiteral("cmdYes")), Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(Options.WebcamDriver, capture::generatedCameraName());
        const QStringList names = capture::deviceNames();
        // The saved name is looked up in a fresh device list and must give the index of the last
        // device, the entry chosen in the dialog.
        QCOMPARE(capture::FindCameraDriver(names, Options.WebcamDriver), names.size() - 1);
    }

    void withoutTheVariableItIsNotOffered()
    {
        ProgramFolderFixture fx;
        // A driver name left over from an earlier choice must not select some other camera: with
        // the name absent from the list, the index stays -1.
        Options.WebcamDriver = capture::generatedCameraName();
        frmOptions d;
        auto* list = d.findChild<QComboBox*>(QStringLiteral("cmbCamDrivers"));
        QVERIFY(list);
        QCOMPARE(list->findText(capture::generatedCameraName()), -1);
        QCOMPARE(list->currentIndex(), -1);
    }
};

QTEST_MAIN(TestOptionsDevices)
#include "test_OptionsDevices.moc"
