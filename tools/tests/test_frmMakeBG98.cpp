// The background maker of the old system on a recording document: OK's defaults, what a template leaves alone, an
// unreadable template and the tabs' layout. Its colours, templates and Cancel on the editor's document are tested
// with the editor.
#include "MakerFixture.h"

#include "platform/widgets/tests/LayoutFaults.h"
#include "tools/frmMakeBG98.h"

class TestFrmMakeBG98 : public QObject {
    Q_OBJECT
private slots:
    void okTakesTheTabsDefault_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("colours: none")
            << int(frmMakeBG98::kColourTab)
            << QStringList{"SetBackground none 1", "NewPicture 200x100", "Transparent 1", "DirtyDoc 0"};
        QTest::newRow("templates: white")
            << int(frmMakeBG98::kTemplateTab)
            << QStringList{"NewPicture 200x100", "Transparent 0", "SetBackground 200x100 1", "DirtyDoc 0"};
    }

    void okTakesTheTabsDefault()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, calls);
        MakerFixture fx;
        movalo::State.SoundPath = QStringLiteral("/x/currSound.noi");
        movalo::State.DialogCancelled = true;
        RecordingTarget target;
        frmMakeBG98 maker(target, QSize(200, 100));
        maker.show();
        maker.setTab(tab);
        clickNamed(&maker, "cmdOK");
        QCOMPARE(target.calls, calls);
        QVERIFY(!movalo::State.DialogCancelled);
        QVERIFY(movalo::State.SoundPath.isEmpty());
        if (tab == frmMakeBG98::kTemplateTab)
            QVERIFY(allOneColour(target.picture.image(), Qt::white));
        QCOMPARE(maker.findChild<QAbstractButton*>("cmdOK")->text(), QStringLiteral("OK    "));
        QCOMPARE(maker.findChild<QAbstractButton*>("cmdCancel")->text(), QStringLiteral("Cancel  "));
    }

    // A template leaves Transparent to the canvas: the window never sets it.
    void templateLeavesTransparentAlone()
    {
        MakerFixture fx;
        RecordingTarget target;
        frmMakeBG98 maker(target, QSize(640, 480));
        maker.show();
        clickNamed(&maker, "cmdBkg3");
        QCOMPARE(target.calls, (QStringList{"NewPicture 640x480", "SetBackground 640x480 1", "DirtyDoc 0"}));
    }

    void unreadableTemplateKeepsTheWindowOpen()
    {
        MakerFixture fx;
        QVERIFY(QFile::remove(movalo::TemplateFile(9)));
        RecordingTarget target;
        frmMakeBG98 maker(target, QSize(200, 100));
        maker.show();
        clickNamed(&maker, "cmdBkg10");
        QVERIFY(maker.isVisible());
        QVERIFY(target.calls.isEmpty());
        QCOMPARE(fx.messages->messages().size(), size_t(1));
        QVERIFY(fx.messages->messages().front().text.contains("Street.jpg"));
    }

    // Both tabs show every control whole, none over another, each with its caption.
    void looksRight()
    {
        MakerFixture fx;
        RecordingTarget target;
        frmMakeBG98 maker(target, QSize(640, 480));
        maker.show();
        for (int tab : {0, int(frmMakeBG98::kTemplateTab)}) {
            maker.setTab(tab);
            QCoreApplication::processEvents();
            MakerFixture::saveShot(maker, QStringLiteral("frmMakeBG98-%1.png").arg(tab));
            const QStringList faults = layoutcheck::layoutFaults(maker);
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("tab %1: ").arg(tab) + faults.join(", ")));
        }
    }
};

QTEST_MAIN(TestFrmMakeBG98)
#include "test_frmMakeBG98.moc"
