// The background maker of the old system: fixed colours at the document's size, stretched templates, OK's
// defaults and Cancel; and the editor choosing it through the old-system switch.
#include "MakerFixture.h"

#include "platform/widgets/tests/LayoutFaults.h"
#include "tools/frmMakeBG98.h"

class TestFrmMakeBG98 : public QObject {
    Q_OBJECT
private slots:
    void eachColourIsItsFixedValue()
    {
        const QColor colours[] = {{255, 255, 255}, {255, 255, 0}, {170, 100, 0}, {0, 255, 0},   {255, 128, 0},
                                  {255, 0, 0},     {128, 0, 128}, {0, 0, 255},   {210, 210, 210}, {0, 0, 0}};
        MakerFixture fx;
        frmMain& e = fx.openOldDocument();
        for (int index = 0; index < 10; ++index) {
            const QString button = QStringLiteral("cmdColor%1").arg(index + 2);
            e.canvas()->setTransparent(true);
            frmMakeBG98 maker(*fx.target, QSize(640, 480), &e);
            maker.show();
            clickNamed(&maker, qPrintable(button));
            QVERIFY2(maker.result() == QDialog::Accepted, qPrintable(button));
            QCOMPARE(maker.picBG().image().size(), QSize(640, 480));
            QVERIFY2(allOneColour(maker.picBG().image(), colours[index]), qPrintable(button));
            QVERIFY2(allOneColour(fx.background(), colours[index]), qPrintable(button));
            QVERIFY(!fx.canvas().Transparent());
            QCOMPARE(fx.workingFiles().keys(), (QStringList{"BGTav.bmp", "keep.txt"}));
            // Only no background and OK clear the sound here.
            QVERIFY(!movalo::State.SoundPath.isEmpty());
            QVERIFY(!e.DirtyDoc());
            fx.oldDocument();
        }
    }

    // Stretched to exactly the document's size; the window leaves Transparent to the canvas.
    void templateIsStretchedAndTransparentLeftAlone()
    {
        MakerFixture fx;
        fx.replaceTemplate("desert.jpg", QSize(64, 30));
        frmMain& e = fx.openOldDocument();
        frmMakeBG98 maker(*fx.target, QSize(640, 480), &e);
        maker.show();
        clickNamed(&maker, "cmdBkg3");
        const QImage bg = fx.background();
        QCOMPARE(bg.size(), QSize(640, 480));
        QCOMPARE(bg.pixelColor(319, 479), QColor(0, 0, 255));
        QCOMPARE(bg.pixelColor(320, 0), QColor(255, 255, 0));

        RecordingTarget target;
        frmMakeBG98 again(target, QSize(640, 480));
        again.show();
        clickNamed(&again, "cmdBkg3");
        QCOMPARE(target.calls, (QStringList{"NewPicture 640x480", "SetBackground 640x480 1", "DirtyDoc 0"}));
    }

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

    void cancelAndEscapeChangeNothing()
    {
        for (bool escape : {false, true}) {
            MakerFixture fx;
            frmMain& e = fx.openOldDocument();
            const QMap<QString, QByteArray> before = fx.workingFiles();
            frmMakeBG98 maker(*fx.target, QSize(200, 100), &e);
            maker.show();
            if (escape)
                QTest::keyClick(&maker, Qt::Key_Escape);
            else
                clickNamed(&maker, "cmdCancel");
            QCOMPARE(maker.result(), int(QDialog::Rejected));
            QVERIFY(movalo::State.DialogCancelled);
            QCOMPARE(fx.workingFiles(), before);
            QVERIFY(e.DirtyDoc());
        }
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
