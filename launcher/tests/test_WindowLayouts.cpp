// Every window and dialog of the editor program, as the screen it runs on shows it: nothing cut off, nothing over
// another control, every caption there, the confirming button before the cancelling one. The test runs once per
// screen size a class room has.
#include "EditorFixture.h"
#include "SimpleFixture.h"

#include "controls/EllipseButton.h"
#include "controls/frmAbout.h"
#include "controls/frmCustom.h"
#include "core/frmOptions.h"
#include "document/OpenPreviewDialog.h"
#include "document/frmFexAvi.h"
#include "document/frmFexGif.h"
#include "document/frmNew.h"
#include "document/frmPreview.h"
#include "document/frmPrint.h"
#include "document/frmPrintConfirm.h"
#include "help/ConfirmDialogs.h"
#include "help/frmAbout.h"
#include "help/frmMessage.h"
#include "help/frmVideos.h"
#include "help/frmWWW.h"
#include "launcher/frmSplash.h"
#include "platform/capture/CameraNames.h"
#include "launcher/frmWelcome.h"
#include "platform/media/FakeMovieEngine.h"
#include "platform/scan/tests/SaneTestBackend.h"
#include "platform/widgets/tests/LayoutFaults.h"
#include "simple/frmSimpleOpen.h"
#include "simple/frmSimpleOptions.h"
#include "simple/frmSimpleSave.h"
#include "tools/Backgrounds.h"
#include "tools/frmInblitweezard.h"
#include "tools/frmInsertSound.h"
#include "tools/frmMakeBG.h"
#include "tools/frmMakeBG98.h"
#include "tools/frmSFX.h"
#include "tools/frmScan.h"
#include "tools/frmTweenJobbie.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QScreen>
#include <QTabWidget>

namespace {

// Takes what the two background makers hand back and drops it, since only their layout is looked
// at. They get it by reference, so it has to be declared before them and outlive them.
struct NoTarget : movalo::BackgroundTarget {
    void NewPicture(int, int) override {}
    void SetBackground(const raster::Picture&, bool) override {}
    void setTransparent(bool) override {}
    void setDirtyDoc(bool) override {}
};

QSize screenSize() { return QGuiApplication::primaryScreen()->size(); }

// A button's caption as a user reads it.
QString readCaption(const QAbstractButton* b)
{
    // Every ampersand goes, doubled ones too: "&OK" reads "OK", and "Cut && Paste" would lose
    // both. The caption lists in orderFaults() hold plain words and match only after this.
    return b->text().remove(u'&').trimmed();
}

} // namespace

// Faults are gathered in faults_ and not reported one by one, so a single run lists all that is
// wrong in a group of windows. A test that calls look() therefore has to end with
// expectNoFaults(), or what it found would be charged to the next test.
class TestWindowLayouts : public QObject {
    Q_OBJECT

    QStringList faults_;

    // Looks at a shown window (each tab of it, when it has tabs) and keeps a picture of it.
    void look(QWidget& window, const QString& name, const QStringList& allowedOverlaps = {},
              const QStringList& scrollingThrough = {})
    {
        // A window already on the screen keeps the state its test gave it, such as maximised.
        if (!window.isVisible())
            window.show();
        // Layouts and resizes reach the controls as events; measured before these are handled, the
        // controls would still have their old places.
        QCoreApplication::processEvents();
        // This finds one tab widget at most. Should a window hold a second one, only the page it
        // happens to show is looked at.
        auto* tabs = window.findChild<QTabWidget*>();
        // A visible tab widget with three pages gives three rounds; a window without tabs, or with
        // its tab widget hidden, gives one round of the window as it stands.
        const int pages = tabs && tabs->isVisibleTo(&window) ? tabs->count() : 1;
        for (int page = 0; page < pages; ++page) {
            QString shown = name;
            if (pages > 1) {
                tabs->setCurrentIndex(page);
                QCoreApplication::processEvents();
                shown += QStringLiteral(" tab %1").arg(page + 1);
            }
            // The spaces become underscores and the screen size follows: "frmMain capturing" on
            // 1024 by 768 is kept as frmMain_capturing-1024x768.png, so runs at other sizes don't
            // overwrite it. The replacement works on a copy because the fault texts below still
            // need the name with its spaces.
            ProgramFolderFixture::saveShot(window, QStringLiteral("%1-%2x%3.png")
                                                       .arg(QString(shown).replace(u' ', u'_'))
                                                       .arg(screenSize().width())
                                                       .arg(screenSize().height()));
            for (const QString& fault : layoutcheck::layoutFaults(window, allowedOverlaps, scrollingThrough))
                faults_ << shown + QStringLiteral(": ") + fault;
            // The order is checked page by page, as the buttons of the pages behind do not count
            // as visible.
            for (const QString& fault : orderFaults(window))
                faults_ << shown + QStringLiteral(": ") + fault;
        }
    }

    // One order across the suite: the button that confirms stands before (left of, or above) the one that cancels.
    static QStringList orderFaults(const QWidget& window)
    {
        // Captions are compared whole and in English, so a test has to load the English texts
        // before it opens a window. Any other caption, "Save" for one, is left out of the order
        // check.
        const QStringList confirming{QStringLiteral("OK"), QStringLiteral("Yes"), QStringLiteral("Done")};
        const QStringList cancelling{QStringLiteral("Cancel"), QStringLiteral("No")};
        QList<const QAbstractButton*> yes, no;
        for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(&window))
                continue;
            if (confirming.contains(readCaption(b)))
                yes << b;
            else if (cancelling.contains(readCaption(b)))
                no << b;
        }
        QStringList faults;
        for (const QAbstractButton* y : yes)
            for (const QAbstractButton* n : no) {
                // Only buttons in the same parent form a pair. An OK in one panel says nothing
                // about the Cancel of another.
                if (y->parentWidget() != n->parentWidget())
                    continue;
                const QPoint a = y->mapTo(&window, QPoint(0, 0));
                const QPoint b = n->mapTo(&window, QPoint(0, 0));
                // Buttons whose tops differ by less than the first one's height count as one row.
                // OK at (10,100), 25 high, and Cancel at (90,104) differ by 4, so their x decides
                // and 10 before 90 is right. With Cancel at (10,130) the difference is 30, so they
                // are stacked and y decides. Equal positions give no fault.
                const bool sideBySide = qAbs(a.y() - b.y()) < y->height();
                if (sideBySide ? a.x() > b.x() : a.y() > b.y())
                    faults << QStringLiteral("%1 stands after %2").arg(readCaption(y), readCaption(n));
            }
        return faults;
    }

    // English texts, and the backgrounds and sounds the content windows list.
    static bool withContent(ProgramFolderFixture& fx)
    {
        const QString built = qEnvironmentVariable("MOVALO_PROGRAM_DIR");
        // The first step that fails ends the chain, and the caller's QVERIFY then stops the test
        // before windows with empty lists are judged.
        return fx.useEnglishTexts() && ProgramFolderFixture::copyTree(built + "/Background", fx.program + "/Background")
               && ProgramFolderFixture::copyTree(built + "/Clipsound", fx.program + "/Clipsound");
    }

    void expectNoFaults()
    {
        // The list is emptied before the check, so a failing test does not pass its faults on to
        // the next one. QVERIFY2 returns from this helper only; the calling test runs on.
        const QStringList faults = std::exchange(faults_, {});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

private slots:
    // Puts the screen size in the log, which tells the runs for the various sizes apart.
    void initTestCase() { qInfo() << "screen" << screenSize(); }

    void theEditors()
    {
        // The covers of an unchanged document lie over the frame row by design, their picture (a faint row of
        // frames) reaching to the cover's edge.
        const QStringList editorCover{QStringLiteral("cmdfirstFrame/imgGhost"), QStringLiteral("cmdPreviousFrame/imgGhost"),
                                      QStringLiteral("imgGhost/pnlCover")};
        QStringList simpleCover;
        // Gives four pairs, from "cmdfirstFrame/picHidy" to "cmdLastFrame/picHidy", one for each
        // button of the frame row.
        for (const char* name : {"cmdfirstFrame", "cmdPreviousFrame", "cmdNextFrame", "cmdLastFrame"})
            simpleCover << QString::fromLatin1(name) + QStringLiteral("/picHidy");
        {
            // Each editor has a block of its own, so the first one and its program folder are gone
            // before the second is set up.
            EditorFixture fx;
            QVERIFY(fx.useEnglishTexts());
            frmMain& e = fx.open();
            e.showMaximized();
            look(e, QStringLiteral("frmMain"), editorCover);
            fx.newSize = QSize(640, 480);
            // Stands in for choosing a background: it makes a picture of the given size on the
            // canvas and sets an empty one behind it. Like newSize, it has to be in place before
            // NewAnimation() is called.
            fx.background = [](frmMain& editor, QSize size) {
                editor.canvas()->NewPicture(size.width(), size.height());
                editor.SetBackground(raster::Picture(), true);
                return true;
            };
            QVERIFY(e.NewAnimation());
            look(e, QStringLiteral("frmMain with an animation"), editorCover);
            // The generated camera lets the capture view open on a machine without a real one. The
            // variable holds for the whole process, so it is set before capturing starts and taken
            // away again once the window has been looked at.
            qputenv(movalo::capture::kGeneratedCameraVariable, "1");
            movalo::Options.WebcamDriver = movalo::capture::generatedCameraName();
            e.CaptureMode();
            look(e, QStringLiteral("frmMain capturing"), editorCover);
            qunsetenv(movalo::capture::kGeneratedCameraVariable);
        }
        {
            SimpleFixture fx(screenSize());
            QVERIFY(fx.useEnglishTexts());
            frmSimpleModeII& s = fx.open();
            s.showMaximized();
            look(s, QStringLiteral("frmSimpleModeII"), simpleCover);
            qputenv(movalo::capture::kGeneratedCameraVariable, "1");
            // The panel is opened while the variable is set and closed before it is removed, so
            // that the camera is not taken away from under an open panel.
            s.ShowCapturePanel(true);
            look(s, QStringLiteral("frmSimpleModeII capturing"), simpleCover);
            s.ShowCapturePanel(false);
            qunsetenv(movalo::capture::kGeneratedCameraVariable);
        }
        expectNoFaults();
    }

    void theLauncherAndTheDialogs()
    {
        ProgramFolderFixture fx;
        QVERIFY(withContent(fx));
        // Replaces the sound players for all the windows below. It is declared before them, so it
        // is still there when the last of them is destroyed.
        movalo::media::FakeSoundPlayers sounds;
        {
            // Every window lives in its own block and is destroyed before the next one is shown;
            // none of them can lie over another or leave its controls behind.
            frmSplash w;
            look(w, QStringLiteral("frmSplash"));
        }
        {
            frmWelcome w;
            look(w, QStringLiteral("frmWelcome"));
        }
        {
            frmOptions w;
            look(w, QStringLiteral("frmOptions"));
        }
        {
            frmSimpleOptions w;
            look(w, QStringLiteral("frmSimpleOptions"));
        }
        {
            frmNew w;
            look(w, QStringLiteral("frmNew"));
        }
        {
            frmSimpleOpen w;
            look(w, QStringLiteral("frmSimpleOpen"));
        }
        {
            frmSimpleSave w;
            look(w, QStringLiteral("frmSimpleSave"));
        }
        {
            document::OpenPreviewDialog::Setup setup;
            setup.title = QStringLiteral("Open");
            setup.folder = fx.temp;
            setup.nameFilters = {QStringLiteral("Animations (*.mvla *.gif *.avi)")};
            setup.thumbnailFolder = fx.temp;
            document::OpenPreviewDialog w(setup);
            look(w, QStringLiteral("OpenPreviewDialog"));
        }
        {
            frmPrint w;
            look(w, QStringLiteral("frmPrint"));
        }
        {
            frmPrintConfirm w;
            look(w, QStringLiteral("frmPrintConfirm"));
        }
        {
            PreviewDocument doc;
            doc.picture = QSize(400, 300);
            // With no frames the preview has no picture files to read; the size alone gives it
            // something to lay out.
            doc.frameCount = 0;
            doc.folder = fx.temp + u'/';
            frmPreview w(nullptr, doc);
            look(w, QStringLiteral("frmPreview"));
        }
        {
            frmFexAvi w;
            look(w, QStringLiteral("frmFexAvi"));
        }
        {
            frmFexGif w;
            look(w, QStringLiteral("frmFexGif"));
        }
        {
            tavpim::frmAbout w;
            // The prefix keeps this picture apart from that of the help's frmAbout, which
            // theHelp() saves under the bare class name.
            look(w, QStringLiteral("tavpim-frmAbout"));
        }
        {
            tavpim::frmCustom w;
            look(w, QStringLiteral("tavpim-frmCustom"));
        }
        expectNoFaults();
    }

    void theContentTools()
    {
        ProgramFolderFixture fx;
        QVERIFY(withContent(fx));
        movalo::media::FakeSoundPlayers sounds;
        NoTarget target;
        {
            frmMakeBG w(target, QSize(640, 480));
            look(w, QStringLiteral("frmMakeBG"));
        }
        {
            frmMakeBG98 w(target, QSize(640, 480));
            look(w, QStringLiteral("frmMakeBG98"));
            // A second look after changing to the templates, under another name, so that both
            // pictures are kept.
            w.setTab(frmMakeBG98::kTemplateTab);
            look(w, QStringLiteral("frmMakeBG98 templates"));
        }
        {
            frmInblitweezard::Host host;
            host.frameCount = 4;
            host.folder = fx.temp + u'/';
            host.pictureWidth = 400;
            host.pictureHeight = 300;
            frmInblitweezard w(host);
            // Shown over the whole screen, as the editor shows it.
            w.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
            look(w, QStringLiteral("frmInblitweezard"));
        }
        {
            // Four frames to choose from, and a callback that does nothing because the tween is
            // never carried out here.
            frmTweenJobbie w(4, [](short, short, const tavx::SelectionRect&, const tavx::SelectionRect&) {});
            look(w, QStringLiteral("frmTweenJobbie"));
        }
        {
            frmInsertSound w(false);
            look(w, QStringLiteral("frmInsertSound"));
        }
        {
            frmSFX w;
            look(w, QStringLiteral("frmSFX"));
        }
        {
            // The folder holds the test scanner's files, so it is declared before the window and
            // removed after it.
            QTemporaryDir sane;
            QVERIFY(scantest::useSaneTestBackend(sane.path(), 0));
            frmScan w(fx.temp, nullptr, [](QWidget*, const QString&) {});
            look(w, QStringLiteral("frmScan"));
            // The true faults are settled here, before one is made on purpose. The checks below
            // call layoutFaults() directly, so the made fault never gets into faults_.
            expectNoFaults();
            // The check sees the kit's own buttons: the "?" moved half out of its title band is caught.
            auto* help = w.findChild<tavpim::EllipseButton*>(QStringLiteral("cmdScanHelp"));
            QVERIFY(help);
            // In a band 300 wide, a button 20 wide goes to x = 290, and its right half, 10 pixels,
            // lies outside.
            help->move(help->parentWidget()->width() - help->width() / 2, help->y());
            QVERIFY2(layoutcheck::layoutFaults(w).contains(QStringLiteral("cmdScanHelp is cut off by PanelTitle")),
                     qPrintable(layoutcheck::layoutFaults(w).join(u'\n')));
        }
        expectNoFaults();
    }

    // The two options dialogs give the settings they share one name each.
    void theOptionsDialogsNameSharedSettingsAlike()
    {
        ProgramFolderFixture fx;
        QVERIFY(fx.useEnglishTexts());
        frmOptions main;
        frmSimpleOptions simple;
        const auto captions = [](const QWidget& w, const char* group) {
            QStringList texts;
            auto* box = w.findChild<QGroupBox*>(QString::fromLatin1(group));
            // A missing box gives a single line with its name. If both dialogs lacked it the two
            // lists would be equal, but the second comparison still fails, since nothing is left
            // after mid(1).
            if (!box)
                return QStringList{QStringLiteral("no %1").arg(QString::fromLatin1(group))};
            texts << box->title();
            for (const QAbstractButton* b : box->findChildren<QAbstractButton*>())
                texts << readCaption(b);
            return texts;
        };
        QCOMPARE(captions(simple, "pnlSaveStyle"), captions(main, "pnlSaveStyle"));
        // mid(1) drops the box's title, leaving the button captions in the order the box holds
        // them.
        QCOMPARE(captions(simple, "pnlSaveStyle").mid(1), (QStringList{"Large Buttons", "Standard"}));
    }

    void theHelp()
    {
        ProgramFolderFixture fx;
        QVERIFY(fx.useEnglishTexts());
        movalo::media::FakeSoundPlayers sounds;
        {
            frmAbout w;
            // The credits scroll up through their box.
            look(w, QStringLiteral("frmAbout"), {}, {QStringLiteral("lblNames")});
        }
        {
            // The fake engine stands in for real film playback, so the window can be laid out
            // without any.
            frmVideos w(nullptr, std::make_unique<movalo::media::FakeMovieEngine>());
            look(w, QStringLiteral("frmVideos"));
        }
        {
            frmWWW w;
            look(w, QStringLiteral("frmWWW"));
        }
        {
            frmMessage w;
            look(w, QStringLiteral("frmMessage"));
        }
        {
            frmExit w;
            look(w, QStringLiteral("frmExit"));
        }
        {
            frmSaveConfirm w;
            look(w, QStringLiteral("frmSaveConfirm"));
        }
        {
            frmRemoveFrame w;
            look(w, QStringLiteral("frmRemoveFrame"));
        }
        {
            frmDone w;
            look(w, QStringLiteral("frmDone"));
        }
        expectNoFaults();
    }
};

QTEST_MAIN(TestWindowLayouts)
#include "test_WindowLayouts.moc"
