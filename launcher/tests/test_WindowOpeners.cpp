// The openers the launcher gives the help window: a sample goes into a new Advanced Mode window from the launcher,
// and into the loaded main editor, after its own save question, from inside one.
#include "launcher/WindowOpeners.h"

#include "EditorFixture.h"
#include "editor/EditorServices.h"
#include "help/HelpCatalogue.h"
#include "help/frmVideos.h"
#include "platform/gif/GifAnimation.h"
#include "platform/media/FakeMovieEngine.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

// Every test gets a fresh EditorFixture from init(), with the help files copied in before the
// openers are registered. Both tests then go through openFirstSample() and differ only in whether
// an editor is already loaded.
class TestWindowOpeners : public QObject {
    Q_OBJECT

    std::unique_ptr<EditorFixture> fx;

    // Chooses the first sample in a help window and presses its Open button.
    static void openFirstSample(frmVideos& v)
    {
        auto* combo = v.findChild<QComboBox*>("vidCombos");
        combo->setCurrentIndex(help::kSamplesCategory);
        // Qt sends activated() only for a user's choice, not for setCurrentIndex(), so it is sent
        // by hand to get the list filled.
        emit combo->activated(help::kSamplesCategory);
        auto* list = v.findChild<QListWidget*>("LstVideoList");
        // The click goes to the viewport, because item rectangles are given in its coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        auto* open = v.findChild<QToolButton*>("cmdOpenSample");
        QVERIFY(open->isVisible());
        QTest::mouseClick(open, Qt::LeftButton);
    }
    static int gifFrames(const QString& path)
    {
        gif::GifAnimation a;
        // A file that can't be read gives -1, which no film strip can count, so the comparison
        // fails instead of passing by chance.
        return a.load(path) ? a.frameCount() : -1;
    }
    static QList<frmMain*> editorWindows()
    {
        QList<frmMain*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<frmMain*>(w); e && e->isVisible())
                found << e;
        return found;
    }
    QString firstSample() const
    {
        return help::findFile(fx->program, help::categoryItems(help::kSamplesCategory).first().target);
    }

private slots:
    void init()
    {
        fx = std::make_unique<EditorFixture>();
        QVERIFY(ProgramFolderFixture::copyTree(qEnvironmentVariable("MOVALO_PROGRAM_DIR") + "/Help", fx->program + "/Help"));
        movalo::launcher::RegisterWindowOpeners();
    }
    void cleanup()
    {
        // Editors opened from the launcher belong to nobody and are deleted here. The fixture's
        // own is left out, as fx.reset() destroys it and it would otherwise be deleted twice.
        for (frmMain* e : editorWindows())
            if (e != fx->editor.get())
                delete e;
        // The opener is shared by all help windows, so it is cleared before the next test.
        frmVideos::setSampleOpener({});
        fx.reset();
    }

    void aSampleFromTheLauncherOpensAnAdvancedModeWindow()
    {
        // Whether an editor is loaded decides which way the sample goes, so the test first makes
        // sure there is none.
        QVERIFY(!movalo::editor::LoadedEditor());
        frmVideos v(nullptr, std::make_unique<movalo::media::FakeMovieEngine>());
        v.show();
        openFirstSample(v);
        QTRY_COMPARE(editorWindows().size(), 1);
        frmMain* created = editorWindows().first();
        // The window may appear before its frames are in, so this waits for more than one and then
        // compares the exact number.
        QTRY_VERIFY(created->filmStrip()->ImageCount() > 1);
        QCOMPARE(created->filmStrip()->ImageCount(), gifFrames(firstSample()));
        QVERIFY(!v.isVisible());
    }

    void aSampleFromInsideAnEditorAsksThenReplacesItsAnimation()
    {
        frmMain& e = fx->open();
        QTRY_VERIFY(movalo::editor::LoadedEditor() == &e);
        fx->draw(testcolours::kRed);
        const int before = fx->strip().ImageCount();
        fx->answers = {false}; // "Save it?": No, the drawing goes
        frmVideos v(&e, std::make_unique<movalo::media::FakeMovieEngine>());
        v.show();
        openFirstSample(v);
        QTRY_VERIFY(fx->asked.contains("save"));
        const int frames = gifFrames(firstSample());
        // If the sample had as many frames as the old animation, the next wait would succeed
        // without anything having been replaced.
        QVERIFY(frames > 1 && frames != before);
        QTRY_COMPARE(fx->strip().ImageCount(), frames);
        QVERIFY(fx->canvasPixel() != testcolours::kRed);
        QCOMPARE(editorWindows(), QList<frmMain*>{&e});
    }
};

QTEST_MAIN(TestWindowOpeners)
#include "test_WindowOpeners.moc"
