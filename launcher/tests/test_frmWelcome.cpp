/*
 * Drives the launcher window through its buttons, menus and keys, in a program folder made anew
 * for each test. A test writes the files it needs, calls open(), and reads the captions, the
 * minimised state or the windows that appear. Windows the launcher would open are mostly replaced
 * through its factories by small probes. Where a real modal window comes up, a whenReady() check
 * has to be started first, because the call that opens the window does not return until it is
 * closed.
 */
#include "launcher/frmWelcome.h"

#include "ProgramFolderFixture.h"
#include "core/LanguageTexts.h"
#include "core/Launcher.h"
#include "help/frmVideos.h"
#include "platform/widgets/AniGifView.h"
#include "platform/widgets/PictureButton.h"
#include "platform/activex/MessageService.h"
#include "platform/win/Folders.h"
#include "platform/win/UserRegistry.h"

#include "movalo_config.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {

// Runs check every 20 ms until it returns true (used to answer modal windows from inside their loop).
void whenReady(std::function<bool()> check)
{
    // The timer has no parent and ends only when check returns true. A check that captures locals
    // by reference must therefore have succeeded before they go out of scope.
    auto* t = new QTimer;
    t->setInterval(20);
    QObject::connect(t, &QTimer::timeout, t, [t, check] {
        if (check())
            t->deleteLater();
    });
    t->start();
}

// Name, visibility and type must all fit, so a window that is merely hidden is not found. With
// QWidget as the type, the name alone picks the window.
template <class T> T* topLevel(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            if (auto* t = qobject_cast<T*>(w))
                return t;
    return nullptr;
}

// A stand-in for a window the launcher opens: notes the launcher's state when it appears.
class ProbeWindow : public QWidget {
public:
    // Both pointers are borrowed: the launcher and the flag have to live until the probe has been
    // shown.
    ProbeWindow(frmWelcome* launcher, bool* minimisedAtShow, bool closeAtOnce)
        : launcher_(launcher), minimisedAtShow_(minimisedAtShow), closeAtOnce_(closeAtOnce)
    {
        setObjectName("probe");
    }

protected:
    void showEvent(QShowEvent*) override
    {
        *minimisedAtShow_ = launcher_->isMinimized();
        // Closing waits for the next turn of the event loop. If the launcher runs the probe as a
        // modal window, that loop has then started and is the one that ends.
        if (closeAtOnce_)
            QTimer::singleShot(0, this, &QWidget::close);
    }

private:
    frmWelcome* launcher_;
    bool* minimisedAtShow_;
    bool closeAtOnce_;
};

// Answers with whatever it was given, so it serves for the online case as well as the offline one.
class OfflineStatus : public movalo::InternetStatus {
public:
    explicit OfflineStatus(bool online) : online_(online) {}
    bool IsOnline() override { return online_; }
    bool online_;
};

QString englishSource()
{
    return qEnvironmentVariable("MOVALO_SOURCE_DIR") + "/data/sources/languages/English - UK.ini";
}


} // namespace

class TestFrmWelcome : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> fx;
    // Declared after fx and so destroyed before it: the window must not outlive the program folder
    // it works in.
    std::unique_ptr<frmWelcome> w;

    // The language file and the other program files have to be in place before this call. A failed
    // QVERIFY leaves only this helper, not the test that called it.
    void open()
    {
        w = std::make_unique<frmWelcome>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    widgets::PictureButton* button(const char* name) { return w->findChild<widgets::PictureButton*>(name); }
    QAction* action(const char* name) { return w->findChild<QAction*>(name); }
    // Looks for a button, then a label, then a menu entry, so one of the three has to bear the
    // name.
    QString caption(const char* name)
    {
        if (auto* b = w->findChild<QAbstractButton*>(name))
            return b->text();
        if (auto* l = w->findChild<QLabel*>(name))
            return l->text();
        return action(name)->text();
    }

private slots:
    void init()
    {
        fx = std::make_unique<ProgramFolderFixture>();
        // The section is there but holds no texts, which keeps the warning for a missing file away
        // and leaves the captions at "xxx".
        fx->write("Language.ini", "[WelcomeDlg]\r\n");
    }
    void cleanup()
    {
        w.reset();
        fx.reset();
    }

    void captionsComeFromTheLanguageFile()
    {
        // Covers three cases: spaces around the key and the value are dropped, an empty value
        // stays empty, and a key that is not there shows as "xxx".
        fx->write("Language.ini", "[WelcomeDlg]\nBtnSimple=Einfach\nDlgTitle = Titel \nMenuLoopet=\n");
        open();
        QCOMPARE(caption("cmdSimple"), QString("Einfach"));
        QCOMPARE(caption("lblTitle"), QString("Titel"));
        QCOMPARE(caption("mnuULoopet"), QString(""));
        QCOMPARE(caption("cmdHelp"), QString("xxx"));
        QCOMPARE(caption("mnuUUtilities"), QString("xxx"));
        QCOMPARE(caption("lblVersion"), QString("Version " MOVALO_VERSION_TEXT));
    }

    void englishHasEveryLauncherText()
    {
        // QFile::copy() does not overwrite, so the file written by init() has to go first.
        QFile::remove(fx->program + "/Language.ini");
        QVERIFY(QFile::copy(englishSource(), fx->program + "/Language.ini"));
        open();
        QStringList shown;
        for (auto* b : w->findChildren<QAbstractButton*>())
            shown << b->text();
        for (auto* l : w->findChildren<QLabel*>())
            shown << l->text();
        for (auto* a : w->findChildren<QAction*>())
            shown << a->text();
        // The list is searched for a whole entry equal to "xxx", the mark of a text the file
        // lacks.
        QVERIFY2(!shown.contains("xxx"), qPrintable(shown.join(" / ")));
        QCOMPARE(caption("cmdFextract"), QString("Frame Extractor"));
    }

    // A second language made by the build's tool: choosing it and preparing again changes the captions.
    void switchingTheLanguageChangesTheCaptions()
    {
        QDir().mkpath(fx->program + "/Languages");
        const QString fixture = qEnvironmentVariable("MOVALO_SOURCE_DIR") + "/core/tests/fixtures/Test - Pirate.ini";
        QCOMPARE(QProcess::execute(MOVALO_LANGTOOL, {fixture, fx->program + "/Languages/Test - Pirate.ini"}), 0);
        QCOMPARE(QProcess::execute(MOVALO_LANGTOOL, {englishSource(), fx->program + "/Languages/English - UK.ini"}), 0);
        movalo::Options.Language = "Test - Pirate";
        open();
        QCOMPARE(caption("cmdSimple"), QString("Wee Cabin"));
        QCOMPARE(caption("mnuHURL"), QString("Home Port"));
        movalo::Options.Language = "English - UK";
        // The window stays open; preparing again is enough to read the newly chosen language.
        w->PrepareLanguage();
        QCOMPARE(caption("cmdSimple"), QString("Simple Mode"));
        QCOMPARE(caption("mnuHURL"), QString("Movalo Homepage"));
    }

    void missingLanguageFileWarnsAndKeepsBuiltInTexts()
    {
        QFile::remove(fx->program + "/Language.ini");
        bool warned = false;
        // Started before open(), since the warning holds open() up until somebody answers it.
        whenReady([&] {
            auto* m = topLevel<QWidget>("frmMessage");
            if (!m)
                return false;
            warned = true;
            QTest::mouseClick(m->findChild<QAbstractButton*>("cmdYes"), Qt::LeftButton);
            return true;
        });
        open();
        QVERIFY(warned);
        QCOMPARE(caption("cmdSimple"), QString("Simple Mode"));
        QCOMPARE(caption("lblTitle"), QString("Tavlo\u2122 | Movalo"));
        QCOMPARE(caption("mnuHAbout"), QString("About Movalo..."));
        // The built-in texts are used without being written out as a new language file.
        QVERIFY(!QFile::exists(fx->program + "/Language.ini"));
    }

    // An installed copy keeps the user's language in the user's folder: that copy counts, and no warning comes.
    void aLanguageFileOfTheUsersOwnCounts()
    {
        QFile::remove(fx->program + "/Language.ini");
        const QString own = fx->root.path() + "/config/movalo/Language.ini";
        QVERIFY(QDir().mkpath(QFileInfo(own).absolutePath()));
        QFile file(own);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[WelcomeDlg]\nBtnSimple=Einfach\n");
        file.close();
        // The flags are shared and not captured by reference: without a warning the check ends
        // only at a later tick, possibly after this function has returned.
        auto opened = std::make_shared<bool>(false);
        auto warned = std::make_shared<bool>(false);
        whenReady([opened, warned] {
            if (auto* m = topLevel<QWidget>("frmMessage")) {
                *warned = true;
                QTest::mouseClick(m->findChild<QAbstractButton*>("cmdYes"), Qt::LeftButton);
                return true;
            }
            return *opened;
        });
        open();
        *opened = true;
        QVERIFY(!*warned);
        QCOMPARE(caption("cmdSimple"), QString("Einfach"));
    }

    // Without a private working folder the editors stay closed; help and the small programs remain.
    void withoutAWorkingFolderOnlyHelpIsOffered()
    {
        // Keeps the messages in a list in place of showing them, so open() isn't held up by a box
        // nobody answers.
        auto recorder = std::make_shared<activex::RecordingMessageService>();
        activex::setMessageService(recorder);
        qputenv("TEMP", QFile::encodeName(fx->root.path() + "/no-such-folder"));
        // Gives up a working folder that was already in use, so that open() has to look for one
        // under the new TEMP.
        win::releaseWorkingFolder();
        fx->write("Loopet", "");
        open();
        QCOMPARE(recorder->messages().size(), std::size_t(1));
        QVERIFY(recorder->messages()[0].text.contains(fx->root.path() + "/no-such-folder"));
        for (const char* name : {"cmdSimple", "cmdAdvanced", "cmdFextract"})
            QVERIFY2(!button(name)->isEnabled(), name);
        QVERIFY(button("cmdHelp")->isEnabled());
        QVERIFY(action("mnuULoopet")->isVisible());
        ProgramFolderFixture::saveShot(*w, "launcher_no_working_folder.png");
        // The launcher reports the missing folder and does not create it.
        QVERIFY(!QFileInfo::exists(fx->root.path() + "/no-such-folder"));
        activex::setMessageService(nullptr);
    }

    void smallProgramEntriesFollowTheirFiles()
    {
        // An empty file will do, as only its being there counts. Each program's entry shows and
        // hides together with a separator: mnuHSep4 with Loopet, mnuHSep3 with mvlaexpress.
        fx->write("Loopet", "");
        open();
        QVERIFY(!action("mnuHSep3")->isVisible());
        QVERIFY(!action("mnuUMvlaExp")->isVisible());
        QVERIFY(action("mnuHSep4")->isVisible());
        QVERIFY(action("mnuULoopet")->isVisible());
        fx->write("mvlaexpress", "");
        // Looks for the files again, so a program added later gets its entry without a new
        // launcher window.
        w->Check4Express();
        QVERIFY(action("mnuHSep3")->isVisible());
        QVERIFY(action("mnuUMvlaExp")->isVisible());
    }

    void installValuesAreWrittenAtEveryLoad()
    {
        win::UserRegistry before;
        // An older number is stored first, to show that loading replaces it and doesn't only fill
        // a gap.
        before.set(movalo::kRegistryAppKey, "Version", "0.0.1");
        open();
        win::UserRegistry after;
        QCOMPARE(after.get(movalo::kRegistryAppKey, "GlobalInstallPath", ""), fx->program);
        QCOMPARE(after.get(movalo::kRegistryAppKey, "Version", ""), QString(MOVALO_VERSION_TEXT));
    }

    void bigButtonsTurnPinkUnderThePointer()
    {
        open();
        for (const char* name : {"cmdSimple", "cmdAdvanced", "cmdFextract", "cmdHelp"}) {
            auto* b = button(name);
            // The event is sent straight to the button, so the result doesn't depend on where the
            // real pointer is.
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(b, &enter);
            // An OLE colour holds blue, green and red from the high byte down: 0xFFC0FF is blue
            // 255, green 192 and red 255, the QColor(255, 192, 255) read from the drawn button
            // below.
            QCOMPARE(b->backColour(), raster::OleColour(0xFFC0FF));
            QCOMPARE(QColor(b->grab().toImage().pixel(b->width() / 2, 6)), QColor(255, 192, 255));
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(b, &leave);
            QCOMPARE(b->backColour(), raster::OleColour(0xFFFFFF));
        }
        // and white again after a click, even with the pointer still over it
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        // No leave event follows this one, so it has to be the click that turns the button white
        // again.
        QCoreApplication::sendEvent(button("cmdFextract"), &enter);
        QTest::mouseClick(button("cmdFextract"), Qt::LeftButton);
        QCOMPARE(button("cmdFextract")->backColour(), raster::OleColour(0xFFFFFF));
        QTRY_VERIFY(w->findChild<QMenu*>("mnuFFex")->isVisible());
        w->findChild<QMenu*>("mnuFFex")->close();
    }

    void helpWithoutVideosDoesNothing()
    {
        // A folder without a file in it counts as no videos.
        QDir().mkpath(fx->program + "/Help/Videos/empty-subfolder");
        open();
        QTest::keyRelease(w.get(), Qt::Key_F1);
        action("mnuVideos")->trigger();
        action("mnuUGuide")->trigger();
        QVERIFY(!w->isMinimized());
        QVERIFY(!topLevel<frmVideos>("frmVideos"));
    }

    void helpWithVideosOpensTheBrowser()
    {
        fx->write("Help/Videos/1.bmp", "x");
        open();
        // Set to true beforehand, so that the check below proves the launcher clears it.
        movalo::State.VideosFromEditor = true;
        action("mnuUGuide")->trigger();
        auto* videos = topLevel<frmVideos>("frmVideos");
        QVERIFY(videos);
        QVERIFY(w->isMinimized());
        QVERIFY(!movalo::State.VideosFromEditor);
        auto* web = videos->findChild<QTextBrowser*>("HTML1");
        QVERIFY(web->isVisible());
        QCOMPARE(web->source(), QUrl::fromLocalFile(fx->program + "/Help/Userguide/Loader.html"));
        videos->close(); // opened by the launcher: closing brings it back
        QTRY_VERIFY(!w->isMinimized());
        QTest::keyRelease(w.get(), Qt::Key_F1);
        QTRY_VERIFY(topLevel<frmVideos>("frmVideos"));
        QVERIFY(w->isMinimized());
        topLevel<frmVideos>("frmVideos")->close();
    }

    // The launcher minimises before each hand-off but the about box; it comes back by itself only after
    // the web window (the others bring it back when they end).
    void minimisesBeforeEveryHandOff_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("minimises");
        QTest::addColumn<bool>("minimisedAfter");
        // The probe does not bring the launcher back as the real editors do, so in these rows the
        // launcher is still minimised afterwards.
        QTest::newRow("simple editor") << "cmdSimple" << true << true;
        QTest::newRow("GIF extractor") << "mnuFAnimations" << true << true;
        QTest::newRow("AVI extractor") << "mnuFVideos" << true << true;
        QTest::newRow("web window") << "mnuHURL" << true << false;
        QTest::newRow("about box") << "mnuHAbout" << false << false;
    }
    void minimisesBeforeEveryHandOff()
    {
        QFETCH(QString, command);
        QFETCH(bool, minimises);
        QFETCH(bool, minimisedAfter);
        open();
        // Starts with the wrong answer, so the comparison can only succeed if the probe has noted
        // the state itself.
        bool minimisedAtShow = !minimises;
        bool shown = false;
        auto probe = [&] {
            shown = true;
            return new ProbeWindow(w.get(), &minimisedAtShow, true);
        };
        frmWelcome::WindowFactories f = frmWelcome::defaultFactories();
        f.simpleEditor = f.fexGif = f.fexAvi = f.www = f.about = probe;
        w->setWindowFactories(f);
        // Without a connection the homepage entry would give a warning and never make the web
        // window.
        w->setInternetStatus(std::make_shared<OfflineStatus>(true));
        if (auto* b = w->findChild<QAbstractButton*>(command))
            QTest::mouseClick(b, Qt::LeftButton);
        else
            action(qPrintable(command))->trigger();
        QVERIFY(shown);
        QCOMPARE(minimisedAtShow, minimises);
        QCOMPARE(w->isMinimized(), minimisedAfter);
    }

    void exitButtonAndAltF4CloseTheLauncher()
    {
        open();
        QTest::mouseClick(button("cmdExit"), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        // Closing has only hidden the window, so the same one can be shown again for the second
        // way out.
        w->show();
        QTest::keyRelease(w.get(), Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!w->isVisible());
    }

    void mainEditorIsModelessAndNotAChild()
    {
        open();
        bool minimisedAtShow = false;
        // Turns null when the editor is deleted, which is how the test sees that it outlives the
        // launcher.
        QPointer<QWidget> editor;
        frmWelcome::WindowFactories f = frmWelcome::defaultFactories();
        f.mainEditor = [&] { return editor = new ProbeWindow(w.get(), &minimisedAtShow, false); };
        w->setWindowFactories(f);
        QTest::mouseClick(button("cmdAdvanced"), Qt::LeftButton);
        QVERIFY(editor && editor->isVisible());
        QVERIFY(minimisedAtShow);
        // A child would be deleted along with the launcher.
        QVERIFY(editor->isWindow() && !editor->parent());
        w.reset(); // closing the launcher leaves the editor alone
        QVERIFY(editor);
        delete editor;
    }

    // One main editor at a time: it keeps its frames in the one working folder.
    void secondAdvancedClickShowsTheOpenEditor()
    {
        open();
        int made = 0;
        frmWelcome::WindowFactories f = frmWelcome::defaultFactories();
        f.mainEditor = [&] {
            ++made;
            auto* editor = new QWidget;
            editor->setObjectName("probe");
            return editor;
        };
        w->setWindowFactories(f);
        QTest::mouseClick(button("cmdAdvanced"), Qt::LeftButton);
        QWidget* first = topLevel<QWidget>("probe");
        QVERIFY(first);
        // Hidden, not closed: the second click has to find this window and show it, leaving made
        // at 1.
        first->hide();
        QTest::mouseClick(button("cmdAdvanced"), Qt::LeftButton);
        QCOMPARE(made, 1);
        QVERIFY(first->isVisible());
        const QPointer<QWidget> closing(first);
        first->close();
        // The window is deleted some time after it closes, so the test waits for that. Only then
        // does the next click make a new one, and made becomes 2.
        QTRY_VERIFY(!closing);
        QTest::mouseClick(button("cmdAdvanced"), Qt::LeftButton);
        QCOMPARE(made, 2);
        delete topLevel<QWidget>("probe");
    }

    // The real simple editor brings the launcher back when it closes: Yes to leaving, No to saving.
    void realWindowsRestoreTheLauncher()
    {
        open();
        // All three checks are set up before the click, which returns only when the simple editor
        // has closed. They then act in turn: the editor is closed, leaving is confirmed, saving is
        // declined.
        for (const char* question : {"frmExit", "frmSaveConfirm"})
            whenReady([question] {
                auto* dialog = topLevel<QWidget>(question);
                if (dialog)
                    dialog->findChild<QAbstractButton*>(QByteArray(question) == "frmExit" ? "cmdYes" : "cmdNo")
                        ->click();
                return dialog != nullptr;
            });
        whenReady([] {
            auto* simple = topLevel<QWidget>("frmSimpleModeII");
            // Closing starts the questions. Put off to the event loop, it lets this check return
            // and its timer end before they appear.
            if (simple)
                QTimer::singleShot(0, simple, &QWidget::close);
            return simple != nullptr;
        });
        QTest::mouseClick(button("cmdSimple"), Qt::LeftButton);
        QVERIFY(!w->isMinimized());
    }

    void offlineHomepageWarns()
    {
        open();
        w->setInternetStatus(std::make_shared<OfflineStatus>(false));
        QString text, title;
        whenReady([&] {
            auto* box = topLevel<QMessageBox>("msgInternetConnection");
            if (!box)
                return false;
            text = box->text();
            title = box->windowTitle();
            box->accept();
            return true;
        });
        // Returns after the box has been accepted, so text and title are filled in by then.
        action("mnuHURL")->trigger();
        QCOMPARE(text, QString("This requires an internet connection."));
        QCOMPARE(title, QString("Tavlo\u2122 | Movalo"));
        QVERIFY(!w->isMinimized());
        QVERIFY(!movalo::State.IsOnline);
    }

    void smallProgramRunsWhileTheLauncherIsMinimised()
    {
        fx->write("Loopet", "#!/bin/sh\nsleep 0.3\n");
        // The file has to be executable, as here it is really run.
        QFile::setPermissions(fx->program + "/Loopet", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        open();
        bool minimisedWhileRunning = false;
        // Fires 100 ms into a run of about 300 ms. It can do so only because the launcher handles
        // events while it waits for the program.
        QTimer::singleShot(100, [&] { minimisedWhileRunning = w->isMinimized(); });
        action("mnuULoopet")->trigger();
        QVERIFY(minimisedWhileRunning);
        QVERIFY(!w->isMinimized());
    }

    void shellandWaitWaitsOnEvents()
    {
        bool timerFired = false;
        QTimer::singleShot(100, [&] { timerFired = true; });
        QElapsedTimer t;
        t.start();
        // The result is zero here and also for a missing program, so the times tell the two apart:
        // at least 300 ms for the sleep, under a second for a program that can't start.
        QVERIFY(!frmWelcome::ShellandWait("/bin/sh", 0, {"-c", "sleep 0.3"}));
        QVERIFY(t.elapsed() >= 300);
        QVERIFY(timerFired);

        t.restart();
        QVERIFY(!frmWelcome::ShellandWait(fx->program + "/no such program", 0));
        QVERIFY(t.elapsed() < 1000);
    }

    void titleShowsOnlyWhenMinimised()
    {
        open();
        w->setWindowState(Qt::WindowMinimized);
        QCOMPARE(w->windowTitle(), caption("lblTitle"));
        w->setWindowState(Qt::WindowNoState);
        QCOMPARE(w->windowTitle(), QString());
        // Minimising and restoring must leave the fixed size as it was.
        QCOMPARE(w->size(), QSize(729, 268));
    }

    void minimiseButtonStopsTheLogo()
    {
        open();
        auto* logo = w->findChild<widgets::AniGifView*>("picLogo");
        QVERIFY(logo->isPlaying());
        // The window's own button is used because it stops the logo as well as minimising.
        QTest::mouseClick(button("cmdMin"), Qt::LeftButton);
        QVERIFY(!logo->isPlaying());
        QVERIFY(w->isMinimized());
    }

    void killTimeStopsTheBusyRing()
    {
        open();
        // The ring is started in the window but stopped through core's service, as the other
        // windows do it.
        w->busyCursor().start();
        movalo::launcher::KillTime();
        QVERIFY(!w->busyCursor().ring().isRunning());
    }

    // The other windows reach the launcher through core's services while it exists, and nothing after.
    void servicesFollowTheLauncherWindow()
    {
        open();
        QCOMPARE(movalo::launcher::Window(), static_cast<QWidget*>(w.get()));
        w.reset();
        QCOMPARE(movalo::launcher::Window(), nullptr);
        // With the window gone, both calls have nothing to act on and must simply return.
        movalo::launcher::KillTime();
        movalo::launcher::SetWindowStateNormal();
    }
};

QTEST_MAIN(TestFrmWelcome)
#include "test_frmWelcome.moc"
