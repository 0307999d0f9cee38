#include "EditorFixture.h"

#include "core/IniAccess.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>

class TestFrmMain : public QObject {
    Q_OBJECT
private slots:
    // Load leaves an empty four-frame document, unchanged, with the canvas at its new-picture size.
    void loadMakesAnEmptyFourFrameDocument()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        QVERIFY(movalo::State.EditorLoaded);
        QCOMPARE(fx.strip().ImageCount(), 4);
        QCOMPARE(fx.strip().SelectedImage(), 0);
        QVERIFY(!e.DirtyDoc());
        QCOMPARE(fx.canvas().PictureWidth(), 480);
        QCOMPARE(fx.canvas().PictureHeight().toInt(), 480);
        QVERIFY(!fx.canvas().Transparent());
        QCOMPARE(fx.canvas().TempPath(), movalo::GetTempFolder());
        QVERIFY(e.windowFlags() & Qt::FramelessWindowHint);
    }

    // The start-up file is opened by its ending, then cleared in every case; on this road the working folder
    // is cleared first, whatever the file.
    void opensTheStartupFileByItsEnding_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("create");
        QTest::addColumn<bool>("opened");
        QTest::newRow("document in capitals") << "x.MVLA" << true << true;
        QTest::newRow("gif") << "a.Gif" << true << true;
        QTest::newRow("avi") << "b.AVI" << true << true;
        QTest::newRow("bitmap") << "c.bmp" << true << false;
        QTest::newRow("missing document") << "gone.mvla" << false << false;
    }
    void opensTheStartupFileByItsEnding()
    {
        QFETCH(QString, name);
        QFETCH(bool, create);
        QFETCH(bool, opened);
        EditorFixture fx;
        const QString stale = fx.tempFile("cFrameFore0007.bmp");
        QFile(stale).open(QIODevice::WriteOnly);
        const QString path = fx.root.path() + '/' + name;
        if (create)
            QFile(path).open(QIODevice::WriteOnly);
        frmMain& e = fx.open(path);
        QVERIFY(e.strStartupFile.isEmpty());
        QVERIFY(!QFile::exists(stale));
        QCOMPARE(fx.messages->messages().size(), size_t(opened ? 1 : 0));
        if (opened)
            QVERIFY(fx.messages->messages().front().text.contains(name));
        QCOMPARE(fx.strip().ImageCount(), 4);
    }

    void helpVideosButtonShowsWhenThereAreVideos()
    {
        for (bool video : {false, true}) {
            EditorFixture fx;
            QDir().mkpath(fx.program + "/Help/Videos");
            if (video)
                fx.write("Help/Videos/first.flv", "x");
            fx.open();
            QCOMPARE(fx.editor->findChild<QPushButton*>("cmdLancher")->isVisible(), video);
        }
    }

    // The close road: the exit question, then for a changed document the save question; only a written
    // document or a No to saving lets the working files go.
    void closeAsksThenClearsTheWorkingFiles_data()
    {
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("closed");
        QTest::newRow("exit refused") << true << QList<bool>{false} << QStringList{"exit"} << false;
        QTest::newRow("unchanged document") << false << QList<bool>{true} << QStringList{"exit"} << true;
        QTest::newRow("changes dropped") << true << QList<bool>{true, false} << QStringList{"exit", "save"} << true;
        QTest::newRow("save cancelled") << true << QList<bool>{true, true} << QStringList{"exit", "save", "saveAs"}
                                        << false;
    }
    void closeAsksThenClearsTheWorkingFiles()
    {
        QFETCH(bool, dirty);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, asked);
        QFETCH(bool, closed);
        EditorFixture fx;
        frmMain& e = fx.open();
        const QString frame = fx.tempFile("cFrameMask0002.bmp");
        const QString sound = fx.tempFile("x.noi");
        const QString kept = fx.tempFile("keep.gif");
        for (const QString& p : {frame, sound, kept})
            QFile(p).open(QIODevice::WriteOnly);
        e.setDirtyDoc(dirty);
        fx.answers.assign(answers.begin(), answers.end());
        QCOMPARE(e.close(), closed);
        QCOMPARE(fx.asked, asked);
        QCOMPARE(e.isVisible(), !closed);
        QCOMPARE(QFile::exists(frame), !closed);
        QCOMPARE(QFile::exists(sound), !closed);
        QVERIFY(QFile::exists(kept));
        QCOMPARE(movalo::State.EditorLoaded, !closed);
        QCOMPARE(QFile::exists(fx.program + "/Movalo.ini"), closed);
    }

    // The end of the desktop session asks nothing, keeps the working files and still saves the settings.
    void sessionEndKeepsTheWorkingFiles()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        e.setDirtyDoc(true);
        const QString frame = fx.tempFile("cFrameFore0000.bmp");
        QFile(frame).open(QIODevice::WriteOnly);
        QVERIFY(QMetaObject::invokeMethod(&e, "sessionEnding"));
        QVERIFY(QFile::exists(fx.program + "/Movalo.ini"));
        QVERIFY(e.close());
        QVERIFY(fx.asked.isEmpty());
        QVERIFY(QFile::exists(frame));
    }

    // The Exit button closes through the questions, and does nothing while a progress display is up.
    void exitButtonIsIgnoredWhileBusy()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        auto* exit = e.findChild<QPushButton*>("cmdExit");
        QVERIFY(exit->isVisible());
        e.StartProgress("Displaying");
        QTest::mouseClick(exit, Qt::LeftButton);
        QVERIFY(fx.asked.isEmpty());
        e.EndProgress();
        fx.answers = {false};
        QTest::mouseClick(exit, Qt::LeftButton);
        QCOMPARE(fx.asked, QStringList{"exit"});
        QVERIFY(e.isVisible());
    }

    // The options command applies the settings whichever button closed the dialog; a cancelled dialog leaves
    // the toolbar as it was and is forgotten.
    void optionsDialogThenTheSettings()
    {
        EditorFixture fx;
        movalo::Options.ShowOptions = true;
        frmMain& e = fx.open();
        auto* options = e.findChild<QPushButton*>("cmdTOS");
        QVERIFY(options->isVisible());
        movalo::Options.ShowOptions = false; // as if changed elsewhere: a cancelled dialog must not apply it
        bool shown = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            shown = dialog && dialog->objectName() == "frmOptions";
            if (dialog)
                QMetaObject::invokeMethod(dialog, "reject");
        });
        typeKey(e, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(shown);
        QVERIFY(options->isVisible());
        QVERIFY(!movalo::State.DialogCancelled);
    }

    // Settings applied again unchanged change no geometry, so nested resizes end.
    void unchangedSettingsChangeNoGeometry()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        QTest::qWait(20);
        int resizes = 0;
        struct Counter : QObject {
            int* n;
            bool eventFilter(QObject*, QEvent* ev) override
            {
                if (ev->type() == QEvent::Resize || ev->type() == QEvent::Move)
                    ++*n;
                return false;
            }
        } counter;
        counter.n = &resizes;
        e.installEventFilter(&counter);
        e.canvas()->installEventFilter(&counter);
        for (int i = 0; i < 3; ++i) {
            QTimer::singleShot(0, [] {
                if (QWidget* dialog = QApplication::activeModalWidget())
                    QTest::mouseClick(dialog->findChild<QAbstractButton*>("cmdYes"), Qt::LeftButton);
            });
            e.ShowOptionsDialog();
        }
        QCOMPARE(resizes, 0);
    }
};

QTEST_MAIN(TestFrmMain)
#include "test_frmMain.moc"
