#include "SimpleFixture.h"

#include "core/CommonFolders.h"
#include "core/IniAccess.h"

#include <QFile>
#include <QLabel>
#include <QMouseEvent>

class TestFrmSimpleModeII : public QObject {
    Q_OBJECT
private slots:
    // Loading clears the simple editor's own working pictures and leaves the main editor's alone; a new
    // window has four blank frames, the first selected, and the strip row under its cover.
    void loadClearsItsOwnWorkingFilesAndStartsWithFourFrames()
    {
        SimpleFixture fx;
        const QString own = movalo::simple::WorkingFolder() + "cFrameFore0000.bmp";
        const QString mainEditors = movalo::GetTempFolder() + "cFrameFore0000.bmp";
        // A thumbnail an earlier open left goes too: nothing of an open outlives it.
        const QString thumbnail = movalo::simple::WorkingFolder() + "anithm.gif";
        for (const QString& path : {own, mainEditors, thumbnail}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        fx.open();
        QVERIFY(!QFile::exists(own));
        QVERIFY(QFile::exists(mainEditors));
        QVERIFY(!QFile::exists(thumbnail));
        QCOMPARE(fx.strip().ImageCount(), 4);
        QCOMPARE(fx.strip().SelectedImage(), 0);
        QVERIFY(fx.window->stripCovered());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(fx.strip().picture(i).pixelColor(5, 5), QColor(Qt::white));
        QVERIFY(fx.strip().notifyCodeSelection());
        QCOMPARE(fx.window->CurrentPen(), 1);
    }

    void theSimpleWorkingFolderIsPrivate()
    {
        SimpleFixture fx;
        const QString folder = movalo::simple::WorkingFolder();
        QVERIFY(folder.startsWith(movalo::GetTempFolder()));
        QVERIFY(folder.endsWith("/simple/"));
        QCOMPARE(QFile::permissions(folder) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
        // A link put in its place is never used.
        QDir(folder).removeRecursively();
        QVERIFY(QFile::link(fx.root.path(), movalo::GetTempFolder() + "simple"));
        QCOMPARE(movalo::simple::WorkingFolder(), QString());
    }

    // Exit asks whether to leave, then, with changes, whether to save; the frames exist only in memory, so a save
    // that did not happen, or Cancel, keeps the window open.
    void closeRoads_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<bool>("cancels");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("closed");
        QTest::newRow("exit no") << true << QList<bool>{false} << false << QStringList{"exit"} << false;
        QTest::newRow("unchanged") << false << QList<bool>{true} << false << QStringList{"exit"} << true;
        QTest::newRow("exit yes, save no")
            << true << QList<bool>{true, false} << false << QStringList{"exit", "save"} << true;
        QTest::newRow("exit yes, save cancel")
            << true << QList<bool>{true, false} << true << QStringList{"exit", "save"} << false;
        QTest::newRow("exit yes, save yes, save cancelled")
            << true << QList<bool>{true, true} << false << QStringList{"exit", "save"} << false;
    }
    void closeRoads()
    {
        QFETCH(bool, changed);
        QFETCH(QList<bool>, answers);
        QFETCH(bool, cancels);
        QFETCH(QStringList, asked);
        QFETCH(bool, closed);
        SimpleFixture fx;
        fx.answers.assign(answers.begin(), answers.end());
        fx.saveCancels = cancels;
        fx.open();
        if (changed)
            fx.stroke({50, 50}, {60, 60});
        const QString own = movalo::simple::WorkingFolder() + "cFrameFore0001.bmp";
        QFile f(own);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        fx.child<QToolButton>("cmdExit")->click();
        QCOMPARE(fx.asked, asked);
        QCOMPARE(fx.window->isVisible(), !closed);
        QCOMPARE(QFile::exists(own), !closed);
        QCOMPARE(QFile::exists(fx.program + "/Movalo.ini"), closed);
        // A close from the window manager asks the same questions.
        if (!closed) {
            fx.asked.clear();
            fx.window->close();
            QCOMPARE(fx.asked, QStringList{"exit"});
            QVERIFY(fx.window->isVisible());
        }
    }

    // A new document always has four frames: those that existed are blank, the rest are new and blank.
    void newDocumentHasFourBlankFrames_data()
    {
        QTest::addColumn<int>("before");
        QTest::newRow("from six") << 6;
        QTest::newRow("from two") << 2;
    }
    void newDocumentHasFourBlankFrames()
    {
        QFETCH(int, before);
        SimpleFixture fx;
        fx.open();
        fx.strip().setImageCount(before);
        for (int i = 0; i < before; ++i)
            fx.strip().setPicture(i, SimpleFixture::filled(Qt::red));
        fx.strip().setSelectedImage(before - 1);
        fx.stroke({50, 50}, {60, 60});
        QVERIFY(!fx.window->stripCovered());
        fx.button(0)->click();
        QCOMPARE(fx.strip().ImageCount(), 4);
        QCOMPARE(fx.strip().SelectedImage(), 0);
        QCOMPARE(fx.strip().FirstImageShown(), 0);
        QVERIFY(fx.window->stripCovered());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(fx.strip().picture(i).pixelColor(50, 50), QColor(Qt::white));
        QCOMPARE(fx.canvas().image().pixelColor(50, 50), QColor(Qt::white));
    }

    // The whiteboard pull cord shows with its setting and pulls the window down, snapping home near the top.
    void pullCord()
    {
        SimpleFixture fx;
        movalo::Options.IWBEnabled = true;
        fx.open();
        QWidget* cord = fx.child("String");
        QWidget* handle = fx.child("StringHandle");
        QVERIFY(cord->isVisible());
        QVERIFY(handle->isVisible());
        const QPoint grab = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, {}, grab);
        QMouseEvent pull(QEvent::MouseMove, grab + QPoint(0, 100), handle->mapToGlobal(grab + QPoint(0, 100)),
                         Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(handle, &pull);
        QCOMPARE(fx.window->y(), 100);
        QMouseEvent back(QEvent::MouseMove, grab + QPoint(0, 31 - 100), handle->mapToGlobal(grab + QPoint(0, -69)),
                         Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(handle, &back);
        QCOMPARE(fx.window->y(), 0); // 31 pixels are within 480 twips of the top
        movalo::Options.IWBEnabled = false;
        fx.window->ApplyOptions();
        QVERIFY(!cord->isVisible());
    }

    // The click sound starts from the beginning on every call.
    void clickSound()
    {
        SimpleFixture fx;
        fx.open();
        fx.window->ClickNow();
        fx.window->ClickNow();
        QVERIFY(fx.sounds.last());
        QCOMPARE(fx.sounds.last()->file, fx.program + "/Movalo.snd");
        QCOMPARE(fx.sounds.last()->starts, 2);
    }

    void stripPathAndExtension()
    {
        QCOMPARE(frmSimpleModeII::StripPath("/home/child/Pictures/cat.gif"), QString("cat.gif"));
        QCOMPARE(frmSimpleModeII::StripPath("cat.gif"), QString("cat.gif"));
        QCOMPARE(frmSimpleModeII::StripPath("/home/child/"), QString());
        QCOMPARE(frmSimpleModeII::StripExtension("cat"), QString());
        QCOMPARE(frmSimpleModeII::StripExtension("my.cat.gif"), QString("my.cat"));
    }

    // The window fills the screen it is given; its parts follow the resize rules.
    void layoutFollowsTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("800x600") << QSize(800, 600);
        QTest::newRow("1280x1024") << QSize(1280, 1024);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void layoutFollowsTheWindow()
    {
        QFETCH(QSize, size);
        SimpleFixture fx(size);
        fx.open();
        fx.window->setGeometry(QRect(QPoint(0, 0), size));
        QCoreApplication::processEvents();
        auto px = [](int twips) { return activex::twipsToPixels(twips); };
        // The settings maximise the window: the rules follow whatever size it got.
        const int W = fx.window->width() * 15;
        const int H = fx.window->height() * 15;
        QWidget* container = fx.child("picContainer");
        QCOMPARE(container->size(), QSize(px(W - 250), px(H - 1100)));
        QCOMPARE(fx.child("cmdExit")->x(), px(W - 790));
        QCOMPARE(fx.canvas().size(), QSize(px(W - 250 - 1500), px(H - 1100 - 2350)));
        QCOMPARE(fx.child("FilmStrip1")->width(), px(W - 250 - 2220));
        QCOMPARE(fx.child("cmdLastFrame")->x(), px(W - 250 - 600));
        QWidget* hidy = fx.child("picHidy");
        QVERIFY(hidy->isVisible());
        QCOMPARE(hidy->geometry().right(), fx.child("cmdLastFrame")->geometry().right());
        // Nothing of the strip's row shows around the cover.
        for (const char* name : {"cmdfirstFrame", "cmdPreviousFrame", "FilmStrip1", "cmdNextFrame", "cmdLastFrame"})
            QVERIFY2(hidy->geometry().contains(fx.child(name)->geometry()), name);
        // The thin felt tips stay inside the window.
        QVERIFY(fx.child("picFeltTip17")->geometry().bottom() <= container->height());
        SimpleFixture::saveShot(*fx.window, QStringLiteral("simple-%1x%2.png").arg(size.width()).arg(size.height()));
    }
};

QTEST_MAIN(TestFrmSimpleModeII)
#include "test_frmSimpleModeII.moc"
