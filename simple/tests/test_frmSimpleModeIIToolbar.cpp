#include "SimpleFixture.h"

#include "platform/widgets/KeyedButtonRow.h"
#include <QApplication>
#include <QTimer>

class TestFrmSimpleModeIIToolbar : public QObject {
    Q_OBJECT
private slots:
    // The settings decide which buttons show; the visible ones stand side by side from the first.
    void settingsShowAndPackTheButtons_data()
    {
        QTest::addColumn<bool>("openSave");
        QTest::addColumn<int>("printerMode");
        QTest::addColumn<QList<int>>("lefts"); // twips; -1 hidden
        QTest::newRow("all") << true << 1 << QList<int>{40, 1600, 3160, 4720, 5560};
        QTest::newRow("no print") << true << 3 << QList<int>{40, 1600, 3160, -1, 4720};
        QTest::newRow("no open and save") << false << 1 << QList<int>{40, -1, -1, 1600, 2440};
    }
    void settingsShowAndPackTheButtons()
    {
        QFETCH(bool, openSave);
        QFETCH(int, printerMode);
        QFETCH(QList<int>, lefts);
        SimpleFixture fx;
        movalo::Options.SimpleShowOpenSave = openSave;
        movalo::Options.PrinterMode = printerMode;
        movalo::Options.ShowWebcam = true;
        fx.open();
        fx.window->ApplyOptions();
        for (int i = 0; i < 5; ++i) {
            QToolButton* b = fx.button(i);
            QCOMPARE(!b->isHidden(), lefts[i] >= 0);
            if (lefts[i] >= 0)
                QCOMPARE(b->x(), activex::twipsToPixels(lefts[i]));
        }
    }

    void unknownTagRaises4582()
    {
        SimpleFixture fx;
        fx.open();
        fx.window->TBarBVis("keyNew", false);
        QVERIFY(!fx.window->TBarBIsVisible("keyNew"));
        for (auto call : {+[](frmSimpleModeII& w) { w.TBarBVis("keynew", true); },
                          +[](frmSimpleModeII& w) { w.TBarBEnabled("keyPlay", true); },
                          +[](frmSimpleModeII& w) { w.TBarBToolTip("", "x"); }}) {
            try {
                call(*fx.window);
                QFAIL("no error");
            } catch (const widgets::ToolbarKeyNotFound& e) {
                QCOMPARE(e.number, 4582);
                QCOMPARE(e.description, QString("Key not found"));
            }
        }
        try {
            fx.window->TBarBEnabled("keyUndo", true);
        } catch (const widgets::ToolbarKeyNotFound& e) {
            QCOMPARE(e.source, QString("TBarBEnabled(keyUndo)"));
        }
    }

    // Delete removes the selected frame while more than two remain; exactly Ctrl+Alt with it does nothing.
    void deleteKey()
    {
        SimpleFixture fx;
        fx.open();
        fx.strip().setImageCount(3);
        fx.strip().setPicture(2, SimpleFixture::filled(Qt::blue));
        fx.strip().setSelectedImage(1);
        fx.keyUp(Qt::Key_Delete, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(fx.strip().ImageCount(), 3);
        fx.keyUp(Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(fx.strip().ImageCount(), 2);
        // The frame that moved into the selection fills the canvas, stretched.
        QCOMPARE(fx.strip().SelectedImage(), 1);
        const QImage& shown = fx.canvas().image();
        QCOMPARE(shown.pixelColor(shown.width() - 2, shown.height() - 2), QColor(Qt::blue));
        fx.keyUp(Qt::Key_Delete);
        QCOMPARE(fx.strip().ImageCount(), 2);
        // An auto-repeated release is not a command.
        fx.strip().setImageCount(3);
        typeKey(*fx.window, Qt::Key_Delete, {}, true);
        QCOMPARE(fx.strip().ImageCount(), 3);
    }

    // One press runs its command once: its dialog shows once, also when the same keys are typed again while it
    // is open.
    void aKeyRunsItsCommandOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("question"); // the scripted question the command asks, or none for a dialog
        QTest::newRow("Ctrl+Shift+O options") << int(Qt::Key_O) << QString();
        QTest::newRow("Ctrl+Shift+P print question") << int(Qt::Key_P) << QString("print");
    }
    void aKeyRunsItsCommandOnce()
    {
        QFETCH(int, key);
        QFETCH(QString, question);
        const Qt::KeyboardModifiers mods = Qt::ControlModifier | Qt::ShiftModifier;
        SimpleFixture fx;
        frmSimpleModeII& w = fx.open();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(timesShownWhenTypedTwice(fx, w, key, mods, question), 1);
    }

    // A cancelled options dialog reloads the texts but keeps the buttons as they were, and leaves no stale
    // answer: the next Play and Stop shows the buttons again.
    void cancelledOptionsLeaveNoStaleAnswer()
    {
        SimpleFixture fx;
        QVERIFY(fx.useEnglishTexts());
        fx.open();
        // The window's first layout passes (each applies the settings) are over before the dialog's own loop runs.
        QVERIFY(QTest::qWaitForWindowExposed(fx.window.get()));
        QTest::qWait(100);
        fx.window->TBarBVis("keyNew", false);
        QTimer::singleShot(0, [] {
            QWidget* options = QApplication::activeModalWidget();
            QVERIFY(options && options->objectName() == QStringLiteral("frmSimpleOptions"));
            QTest::mouseClick(options->findChild<QWidget*>("cmdNo"), Qt::LeftButton);
        });
        fx.keyUp(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!fx.window->TBarBIsVisible("keyNew"));
        QVERIFY(!movalo::State.DialogCancelled);
        QCOMPARE(fx.button(0)->toolTip(), QString("Start a new animation"));
        // Any cancelled dialog before Play, then Stop: the settings still apply.
        movalo::State.DialogCancelled = true;
        fx.window->cmdPlay_Click();
        QVERIFY(!fx.window->TBarBIsVisible("keyNew"));
        fx.window->cmdStop_Click();
        QVERIFY(fx.window->TBarBIsVisible("keyNew"));
    }

    // Open and save lock the tool bar; unlocking keeps the camera button off when no camera was found.
    void toolbarLockKeepsTheCameraOff()
    {
        SimpleFixture fx;
        fx.open();
        QVERIFY(movalo::State.NoCamera);
        QVERIFY(!fx.window->TBarBIsEnabled("keyCam"));
        fx.window->setToolbarLocked(true);
        QVERIFY(!fx.child("Toolbar1")->isEnabled());
        fx.window->setToolbarLocked(false);
        QVERIFY(fx.child("Toolbar1")->isEnabled());
        QVERIFY(!fx.window->TBarBIsEnabled("keyCam"));
    }

    // Every text of the window comes from the language file.
    void textsComeFromTheLanguageFile()
    {
        SimpleFixture fx;
        QVERIFY(fx.useEnglishTexts());
        fx.open();
        for (int i = 0; i < 5; ++i)
            QVERIFY2(fx.button(i)->toolTip() != "xxx", qPrintable(QString::number(i)));
        for (const char* name : {"cmdExit", "cmdPlay", "cmdStop"})
            QVERIFY2(fx.child(name)->toolTip() != "xxx", name);
    }
};

QTEST_MAIN(TestFrmSimpleModeIIToolbar)
#include "test_frmSimpleModeIIToolbar.moc"
