// The help-video browser over the built help content, with a recording movie engine.
#include "help/frmVideos.h"

#include "LauncherStandIn.h"
#include "ProgramFolderFixture.h"
#include "core/AppState.h"
#include "HelpMovieLayout.h"
#include "help/HelpBrowser.h"
#include "help/SWFPlayer.h"
#include "platform/media/FakeMovieEngine.h"
#include "platform/widgets/AniGifView.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QToolButton>

using movalo::media::FakeMovieEngine;

// Each test builds its window through open() and then works it as a user would, through the
// helpers for the category box and the list. What the movie player did is read from the engine's
// list of calls, which tests clear before the step they look at.
class TestFrmVideos : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> fx;
    // Not owned: it points into the window made by the latest open() and is valid only while that
    // window lives. A second open() redirects it to the new window's engine.
    FakeMovieEngine* engine = nullptr;

    std::unique_ptr<frmVideos> open()
    {
        auto e = std::make_unique<FakeMovieEngine>();
        // The address is taken before the engine is moved into the window, since the local pointer
        // is empty afterwards.
        engine = e.get();
        return std::make_unique<frmVideos>(nullptr, std::move(e));
    }
    static QComboBox* combo(frmVideos& v) { return v.findChild<QComboBox*>("vidCombos"); }
    static QListWidget* list(frmVideos& v) { return v.findChild<QListWidget*>("LstVideoList"); }
    static void choose(frmVideos& v, int category)
    {
        combo(v)->setCurrentIndex(category);
        // Changing the index from code does not emit activated(), which Qt keeps for a user's
        // choice, so the signal is sent by hand.
        emit combo(v)->activated(category);
    }
    static void clickItem(frmVideos& v, int row)
    {
        QListWidget* l = list(v);
        // The item's rectangle is in viewport coordinates, so the click goes to the viewport and
        // not to the list itself.
        const QRect r = l->visualItemRect(l->item(row));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }

private slots:
    void init()
    {
        fx = std::make_unique<ProgramFolderFixture>();
        QVERIFY(ProgramFolderFixture::copyTree(qEnvironmentVariable("MOVALO_PROGRAM_DIR") + "/Help", fx->program + "/Help"));
    }
    void cleanup()
    {
        // The opener is static and a test's lambda refers to that test's local variables, so it
        // must not outlive the test.
        frmVideos::setSampleOpener({});
        fx.reset();
    }

    void freshOpenPlaysTheIntroduction()
    {
        auto v = open();
        QCOMPARE(combo(*v)->count(), 5);
        QStringList names;
        for (int i = 0; i < 5; ++i)
            names << combo(*v)->itemText(i);
        QCOMPARE(names, (QStringList{"Science", "Humanities", "Literacy", "Animation Tips", "View Samples"}));
        QCOMPARE(list(*v)->count(), 7);
        QCOMPARE(list(*v)->item(0)->text(), QString(" 1E pulling vid 1"));
        QVERIFY(!list(*v)->item(0)->icon().isNull());
        // The introduction is no list item, so no row is selected while it plays.
        QCOMPARE(list(*v)->currentRow(), -1);
        QCOMPARE(v->view(), frmVideos::View::Flash);
        QCOMPARE(v->FlashPlayer()->FileName(), fx->program + "/Help/Videos/Loader.swf");
        QVERIFY(engine->playing);
        QCOMPARE(v->HTML1()->requested().toLocalFile(), fx->program + "/Help/QCA/Loader.html");
        // The web page is already requested but stays hidden behind the movie. The test asks
        // relative to the window because the window itself is not shown yet.
        QVERIFY(!v->HTML1()->isVisibleTo(v.get()));
        // Without a language file the captions say so.
        QCOMPARE(v->findChild<QLabel*>("PanelTitle")->text(), QString("xxx"));
        QCOMPARE(v->findChild<QToolButton*>("MainToolbar1Button1")->text(), QString("xxx"));
        QVERIFY(v->windowTitle().isEmpty());
        v->show();
        ProgramFolderFixture::saveShot(*v, "frmVideos.png");
    }

    void englishHasEveryText()
    {
        // The language file has to be in place before open(), because the texts are checked
        // straight after construction.
        QVERIFY(QFile::copy(qEnvironmentVariable("MOVALO_PROGRAM_DIR") + "/Language.ini", fx->program + "/Language.ini"));
        auto v = open();
        for (QLabel* l : v->findChildren<QLabel*>())
            QVERIFY2(l->text() != "xxx", qPrintable(l->objectName()));
        for (QToolButton* b : v->findChildren<QToolButton*>()) {
            QVERIFY2(b->text() != "xxx", qPrintable(b->objectName()));
            QVERIFY2(b->toolTip() != "xxx", qPrintable(b->objectName()));
        }
        QCOMPARE(v->FlashPlayer()->PlayButtonTooltipText(), QString("Play"));
        QCOMPARE(v->findChild<QLabel*>("PanelTitle")->text().trimmed(), QString("Videos"));
    }

    void samplesStopTheMovieAndPlayAsGifs()
    {
        auto v = open();
        QStringList opened;
        bool opens = false;
        frmVideos::setSampleOpener([&](const QString& path) {
            opened << path;
            return opens;
        });
        v->show();
        // Drops the calls made while the window was opening, so that the comparison below sees
        // only what the category change caused.
        engine->calls.clear();
        choose(*v, 4);
        QCOMPARE(engine->calls, QStringList{"stop"});
        QCOMPARE(list(*v)->count(), 9);
        QCOMPARE(list(*v)->currentRow(), -1);
        // Choosing the samples category only stops the movie and fills the list; the view changes
        // when a sample is clicked.
        QCOMPARE(v->view(), frmVideos::View::Flash);
        auto* open = v->findChild<QToolButton*>("cmdOpenSample");
        QVERIFY(!open->isVisible());
        clickItem(*v, 1);
        QCOMPARE(v->view(), frmVideos::View::Gif);
        QCOMPARE(v->Loopet()->fileName(), fx->program + "/Help/Gifs/Clay_car.gif");
        // At least two frames, so that playing the file really shows an animation.
        QVERIFY(v->Loopet()->frameCount() >= 2);
        QVERIFY(v->Loopet()->isPlaying());
        ProgramFolderFixture::saveShot(*v, "frmVideos-sample.png");
        QVERIFY(open->isVisible() && open->isEnabled());
        // The editor's save question cancelled: only the question closed, the sample is still offered.
        QTest::mouseClick(open, Qt::LeftButton);
        QCOMPARE(opened, QStringList{fx->program + "/Help/Gifs/Clay_car.gif"});
        QVERIFY(v->isVisible() && open->isVisible());
        // The opener now reports success, and the same click that left the window open before
        // closes it.
        opens = true;
        QTest::mouseClick(open, Qt::LeftButton);
        QCOMPARE(opened.size(), 2);
        QVERIFY(!v->isVisible());

        // A movie category brings the movie view back with the introduction.
        auto w = this->open();
        choose(*w, 4);
        clickItem(*w, 0);
        choose(*w, 3);
        QCOMPARE(w->view(), frmVideos::View::Flash);
        QCOMPARE(list(*w)->count(), 5);
        QCOMPARE(w->FlashPlayer()->FileName(), fx->program + "/Help/Videos/Loader.swf");
    }

    void movieItemsPlayByPosition()
    {
        auto v = open();
        v->show();
        choose(*v, 3);
        // The second round clicks the row that is already current; it must load and play the movie
        // again.
        for (int twice = 0; twice < 2; ++twice) {
            engine->calls.clear();
            clickItem(*v, 4);
            // The player keeps reporting the .swf name it was given, while the engine is handed
            // the .webm file of the same base name.
            QCOMPARE(v->FlashPlayer()->FileName(), fx->program + "/Help/Videos/animation tips inbetweening.swf");
            QVERIFY(engine->calls.first().startsWith("load:"));
            QVERIFY(engine->calls.first().endsWith("animation tips inbetweening.webm"));
            QVERIFY(engine->playing);
        }
    }

    void toolbarButtons()
    {
        auto v = open();
        engine->calls.clear();
        // Button 2 leaves both the engine and the view alone, whereas button 3 stops the movie and
        // turns to the user guide.
        v->MainToolbar1_ButtonClick(2);
        QVERIFY(engine->calls.isEmpty());
        QCOMPARE(v->view(), frmVideos::View::Flash);
        v->MainToolbar1_ButtonClick(3);
        QCOMPARE(engine->calls, QStringList{"stop"});
        QCOMPARE(v->view(), frmVideos::View::Web);
        QCOMPARE(v->HTML1()->requested().toLocalFile(), fx->program + "/Help/Userguide/Loader.html");
        QVERIFY(v->HTML1()->toPlainText().contains("user guide"));
        v->MainToolbar1_ButtonClick(1);
        QCOMPARE(v->HTML1()->requested().toLocalFile(), fx->program + "/Help/QCA/Loader.html");
    }

    // The help movies are made at the size their area shows them at on a 1280 x 1024 screen: pixel for pixel.
    void moviesShowPixelForPixelAt1280By1024()
    {
        auto v = open();
        v->setWindowState(Qt::WindowNoState);
        v->resize(1280, 1024);
        // The window is never shown, so both layout steps are called directly before the area is
        // measured.
        v->ReSizeMe();
        v->FlashPlayer()->layoutParts();
        QWidget* area = v->FlashPlayer()->findChild<QWidget*>("FlashPlayer");
        const QSize made(helpgen::kMovieWidth, helpgen::kMovieHeight);
        // Fitting the movie size into the area must give the same size back: the area matches it
        // in one direction and is at least as large in the other.
        QCOMPARE(made.scaled(area->size(), Qt::KeepAspectRatio), made);
        QImage board(made, QImage::Format_RGB32);
        // A red and yellow chequerboard one pixel fine: any scaling would blend neighbours, and a
        // shift by one pixel would swap the colours.
        for (int y = 0; y < board.height(); ++y)
            for (int x = 0; x < board.width(); ++x)
                board.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 0) : qRgb(255, 255, 0));
        engine->image = board;
        // The movie is expected in the middle of its area, so only that rectangle is cut out. The
        // conversion gives both images the same pixel format for the comparison.
        QRect shown(QPoint(0, 0), made);
        shown.moveCenter(area->rect().center());
        QCOMPARE(area->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(shown), board);
    }

    void layoutKeepsWidthsOnANarrowWindow()
    {
        auto v = open();
        v->setWindowState(Qt::WindowNoState);
        v->resize(1000, 700);
        v->ReSizeMe();
        auto* flash = v->FlashPlayer();
        // 1000 px = 15000 twips: views 15000 - 3975 - 350 twips wide, rounded to pixels.
        QCOMPARE(flash->width(), 712);
        QCOMPARE(v->HTML1()->width(), flash->width());
        QCOMPARE(v->Loopet()->size(), flash->size());
        // 200 px are 3000 twips, and 3000 - 3975 - 350 is negative, so the width stays at 712
        // while the height still follows: 500 - 57 - 23 = 420.
        v->resize(200, 500);
        v->ReSizeMe();
        QCOMPARE(flash->width(), 712);
        QCOMPARE(flash->height(), 500 - 57 - 23);
        QCOMPARE(v->findChild<QWidget*>("SidePanel")->height(), 500 - 57);
        QCOMPARE(v->findChild<QToolButton*>("cmdExit")->x(), 200 - 52);
    }

    void exitRestoresTheLauncherOnlyWhenNotFromTheEditor()
    {
        LauncherStandIn launcher;
        launcher.show();
        for (bool fromEditor : {false, true}) {
            launcher.setWindowState(Qt::WindowMinimized);
            movalo::State.VideosFromEditor = fromEditor;
            auto v = open();
            v->show();
            QTest::mouseClick(v->findChild<QToolButton*>("cmdExit"), Qt::LeftButton);
            QVERIFY(!v->isVisible());
            // Opened from the editor, the launcher stays minimised; otherwise leaving the videos
            // brings it back.
            QCOMPARE(bool(launcher.windowState() & Qt::WindowMinimized), fromEditor);
        }
        // A window-manager close takes the same road.
        launcher.setWindowState(Qt::WindowMinimized);
        // The loop ended with the flag set to true, so it is cleared before the close is tried.
        movalo::State.VideosFromEditor = false;
        auto v = open();
        v->show();
        v->close();
        QVERIFY(!(launcher.windowState() & Qt::WindowMinimized));
    }

    void openersInterface()
    {
        // As the launcher's and editors' user-guide openers do it.
        auto v = open();
        v->LaunchUserGuide();
        v->ShowWebView();
        QVERIFY(!engine->playing);
        QCOMPARE(v->view(), frmVideos::View::Web);
        // Then a movie category plays the introduction again.
        choose(*v, 0);
        QCOMPARE(v->view(), frmVideos::View::Flash);
        QVERIFY(engine->playing);
        QVERIFY(frmVideos::hasInbetweeningMovie());
        // A path relative to the program folder is enough; the engine receives the full path with
        // the .webm ending.
        v->PlayMovie("Help/Videos/inbetweening.swf");
        QVERIFY(engine->calls.last() == "play");
        QVERIFY(engine->calls.contains("load:" + fx->program + "/Help/Videos/inbetweening.webm"));
    }
};

QTEST_MAIN(TestFrmVideos)
#include "test_frmVideos.moc"
