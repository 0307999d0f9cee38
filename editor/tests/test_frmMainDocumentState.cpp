// The document-changed flag: the cover over the frame row and the keys and entry that need a change.
#include "EditorFixture.h"

#include "canvas/InBlitween.h"
#include "controls/Slider.h"
#include "core/AppState.h"
#include "core/Options.h"
#include "core/OptionsDevices.h"
#include "platform/activex/Units.h"
#include "tools/frmSFX.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace {
// Finds the panel by its object name. findChild gives null when no such child exists, and the
// tests use the result without checking it.
QFrame* cover(frmMain& e) { return e.findChild<QFrame*>("pnlCover"); }
// keyPrint is left out because a change alone does not switch it on; it also depends on the
// printers and is checked apart.
const QStringList kChangeKeys = {"keySave", "keyAdd", "keyDelete", "keyUndo", "keyPlay", "keyTween", "keySound"};

// The cover lies over the frame row from the first-frame button to past the window's right edge.
void verifyCoversFrameRow(frmMain& e)
{
    // A failed QCOMPARE returns from this helper only: the test is recorded as failed, but the
    // calling function still runs on.
    const QWidget* first = e.findChild<QToolButton*>("cmdfirstFrame");
    const QRect c = cover(e)->geometry();
    QCOMPARE(c.topLeft(), first->geometry().topLeft());
    // Uses left() + width() because QRect::right() is one less than that sum, which would put the
    // expected edge a pixel off.
    QCOMPARE(c.left() + c.width(), e.width() + activex::twipsToPixels(40));
    QCOMPARE(c.height(), first->height() + activex::twipsToPixels(40));
}
} // namespace

// Each test builds its own EditorFixture, so it starts with a fresh editor; what lives outside the
// fixture, such as the printer list and movalo::State, has to be reset by hand.
class TestFrmMainDocumentState : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this after each data row, also after a failed one, so a printer list set by one
    // row cannot reach the next.
    void cleanup() { movalo::resetOptionsDevices(); }

    // Unchanged: the commands that need a change are off and the frame row is covered; a change turns them on,
    // the print key only where a printer is installed.
    void flagSwitchesCommandsAndCover_data()
    {
        QTest::addColumn<int>("printers"); // -1: the system cannot tell
        QTest::newRow("no printer") << 0;
        QTest::newRow("unknown") << -1;
        QTest::newRow("a printer") << 1;
    }
    void flagSwitchesCommandsAndCover()
    {
        QFETCH(int, printers);
        // Set before the editor is opened. The lambda holds its own copy of the number, so it
        // stays valid after this function has returned and until cleanup() replaces it. The rows
        // give: -1 no answer, 0 an empty list, 1 a list of one name.
        movalo::optionsDevices().printers = [printers]() -> std::optional<QStringList> {
            if (printers < 0)
                return std::nullopt;
            return printers ? QStringList{"Office"} : QStringList{};
        };
        EditorFixture fx;
        frmMain& e = fx.open();
        auto* sfx = e.findChild<QAction*>("mnuFSFX");
        QVERIFY(!e.DirtyDoc());
        for (const QString& k : kChangeKeys + QStringList{"keyPrint"})
            QVERIFY2(!toolbarKey(e, k)->isEnabled(), qPrintable(k));
        QVERIFY(!sfx->isEnabled());
        QVERIFY(cover(e)->isVisible());
        QVERIFY(e.findChild<QLabel*>("imgGhost")->isVisible());
        verifyCoversFrameRow(e);
        // The commands that need no change stay on.
        for (const char* k : {"keyNew", "keyOpen"})
            QVERIFY(toolbarKey(e, k)->isEnabled());

        fx.draw(testcolours::kRed);
        QVERIFY(e.DirtyDoc());
        for (const QString& k : kChangeKeys)
            QVERIFY2(toolbarKey(e, k)->isEnabled(), qPrintable(k));
        // Only the row with 1 expects the key on. An unknown printer state (-1) counts the same as
        // none (0).
        QCOMPARE(toolbarKey(e, "keyPrint")->isEnabled(), printers > 0);
        QVERIFY(sfx->isEnabled());
        QVERIFY(!cover(e)->isVisible());

        // Clears the flag directly, without a save, to show that the flag by itself takes the
        // commands back, the print key included even where a printer exists.
        e.setDirtyDoc(false);
        QVERIFY(!toolbarKey(e, "keyPrint")->isEnabled());
        QVERIFY(!toolbarKey(e, "keySave")->isEnabled());
        QVERIFY(cover(e)->isVisible());
    }

    // The cover follows the window's width; the busy cover keeps the panel while it is up.
    void coverFollowsTheWindowAndGivesWayToBusyWork()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        e.resize(e.width() - 100, e.height());
        // The layout may follow the resize only once events are handled, so this retries until the
        // right edge fits; after that the remaining edges can be compared at once.
        QTRY_COMPARE(cover(e)->x() + cover(e)->width(), e.width() + activex::twipsToPixels(40));
        verifyCoversFrameRow(e);

        e.StartProgress("Busy");
        const QRect busy = cover(e)->geometry();
        // Clearing the flag would normally lay the panel over the frame row. During progress it
        // must leave the busy geometry alone and keep imgGhost hidden.
        e.setDirtyDoc(false);
        QCOMPARE(cover(e)->geometry(), busy);
        QVERIFY(!e.findChild<QLabel*>("imgGhost")->isVisible());
        e.EndProgress();
        // Ending the progress hides the panel even though the flag was cleared meanwhile; the next
        // setDirtyDoc(false) puts it back over the frame row.
        QVERIFY(!cover(e)->isVisible());
        e.setDirtyDoc(false);
        verifyCoversFrameRow(e);
        QVERIFY(cover(e)->isVisible());
    }

    // Saving clears the flag: the commands go off again and the row is covered.
    void savingClearsTheFlag()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.draw(testcolours::kBlue);
        QVERIFY(toolbarKey(e, "keySave")->isEnabled());
        // The dialog's answer has to be queued before the click, since the save asks for it while
        // the click is being handled.
        fx.files.push_back(document::FileDialogResult::confirmed(fx.root.path() + "/a.mvla"));
        QTest::mouseClick(toolbarKey(e, "keySave"), Qt::LeftButton);
        QVERIFY(QFile::exists(fx.root.path() + "/a.mvla"));
        QVERIFY(!e.DirtyDoc());
        QVERIFY(!toolbarKey(e, "keySave")->isEnabled());
        QVERIFY(cover(e)->isVisible());
    }

    // After an open or a save every change a save keeps counts: Save is offered again, and Exit asks the save
    // question before the working files go. After a save the keys that need a change are off, so those changes
    // are made where the user can still make them: the popup menu, the options, the tool box.
    void everyChangeAfterOpenOrSaveCounts_data()
    {
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("change");
        // Two starting points times five changes give 10 rows; the loop below adds 6 for "open"
        // alone, so the test runs 16 times.
        for (const char* after : {"open", "save"})
            for (const char* change :
                 {"sound chosen", "sound removed", "sound replaced", "speed in the options", "scanned background"})
                QTest::addRow("%s, %s", after, change) << after << change;
        for (const char* change : {"speed while playing", "frame added", "frame removed", "frame copied",
                                   "effects applied", "in-between run"})
            QTest::addRow("open, %s", change) << "open" << change;
    }
    void everyChangeAfterOpenOrSaveCounts()
    {
        QFETCH(QString, after);
        QFETCH(QString, change);
        // This state is global and outlives the fixture. Without the reset, a sound or speed left
        // by one row would be the starting point of the next.
        movalo::State.SoundPath.clear();
        movalo::State.HasSound = false;
        movalo::State.CurrentFrameSpeed = 40;
        movalo::Options.ShowScanner = true;
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.draw(testcolours::kRed);
        fx.write("a.wav", "RIFF a");
        fx.write("b.wav", "RIFF b");
        auto* addSound = e.findChild<QAction*>("mnuFAddSound");
        // Removing or replacing needs a sound that is already part of the saved document, so it is
        // added before the save; "sound chosen" starts without one.
        if (change == "sound removed" || change == "sound replaced") {
            fx.soundChoices.push_back({frmInsertSound::Choice::File, fx.program + "/a.wav", true});
            addSound->trigger();
            QVERIFY(movalo::State.HasSound);
        }
        const QString path = fx.root.path() + "/film.mvla";
        fx.files.push_back(document::FileDialogResult::confirmed(path));
        QTest::mouseClick(toolbarKey(e, "keySave"), Qt::LeftButton);
        QVERIFY(QFile::exists(path));
        if (after == "open") {
            fx.files.push_back(document::FileDialogResult::confirmed(path));
            QTest::mouseClick(toolbarKey(e, "keyOpen"), Qt::LeftButton);
            // An opened document has DirtyDoc() true but UnsavedChanges() false: the first
            // switches the commands, the second decides whether closing asks about saving. After a
            // save both are false.
            QVERIFY(e.DirtyDoc());
        }
        QVERIFY(!e.UnsavedChanges());
        QCOMPARE(toolbarKey(e, "keySave")->isEnabled(), after == "open");

        // A modal window of the change, worked while it is open.
        const auto whileModal = [](const std::function<void(QWidget*)>& work) {
            // A modal window blocks the call that opens it, so the work is posted first and runs
            // in that window's own event loop. If no modal window is active the work is skipped,
            // and the missing change then shows in the checks at the end.
            QTimer::singleShot(0, [work] {
                if (QWidget* w = QApplication::activeModalWidget())
                    work(w);
            });
        };
        // Moves the slider from wherever it stands, so the new value does not depend on the
        // starting one. The QVERIFY leaves only this lambda, not the test.
        const auto faster = [](QWidget* window, const char* slider) {
            auto* s = window->findChild<tavpim::Slider*>(QString::fromLatin1(slider));
            QVERIFY(s);
            s->setValue(s->Value() + 7);
        };
        if (change == "sound chosen") {
            fx.soundChoices.push_back({frmInsertSound::Choice::File, fx.program + "/a.wav", true});
            addSound->trigger();
        } else if (change == "sound removed") {
            fx.soundChoices.push_back({frmInsertSound::Choice::NoSound, QString(), false});
            addSound->trigger();
        } else if (change == "sound replaced") {
            fx.soundChoices.push_back({frmInsertSound::Choice::File, fx.program + "/b.wav", true});
            addSound->trigger();
        } else if (change == "speed in the options") {
            whileModal([&](QWidget* options) {
                faster(options, "sldSpeed");
                options->findChild<QAbstractButton*>("cmdYes")->click();
            });
            typeKey(e, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        } else if (change == "scanned background") {
            QImage page(120, 90, QImage::Format_RGB32);
            page.fill(QColor(0, 0, 0));
            fx.scans.push_back(page);
            QTest::mouseClick(e.findChild<QToolButton*>("cmdToolBox14"), Qt::LeftButton);
            QVERIFY(fx.scanAccepted);
        } else if (change == "speed while playing") {
            whileModal([&](QWidget* preview) {
                faster(preview, "Slider1");
                QTest::mouseClick(preview->findChild<QToolButton*>("cmdExit"), Qt::LeftButton);
            });
            QTest::mouseClick(toolbarKey(e, "keyPlay"), Qt::LeftButton);
        } else if (change == "frame added") {
            QTest::mouseClick(toolbarKey(e, "keyAdd"), Qt::LeftButton);
            // The document has four frames here, so adding gives 5 and deleting, below, gives 3.
            QCOMPARE(fx.strip().ImageCount(), 5);
        } else if (change == "frame removed") {
            // Answers yes to the delete question.
            fx.answers = {true};
            QTest::mouseClick(toolbarKey(e, "keyDelete"), Qt::LeftButton);
            QCOMPARE(fx.strip().ImageCount(), 3);
        } else if (change == "frame copied") {
            // Sends the strip's own signal instead of working the menu. The red drawing is in
            // frame 0, so a red thumbnail at 2 proves that the copy arrived.
            emit fx.strip().FrameCopy(0, 2);
            QCOMPARE(fx.thumbCentre(2), testcolours::qt(testcolours::kRed));
        } else if (change == "effects applied") {
            whileModal([](QWidget* window) {
                auto* effects = qobject_cast<frmSFX*>(window);
                QVERIFY(effects);
                effects->RunEffect(1);
                effects->Apply();
            });
            e.findChild<QAction*>("mnuFSFX")->trigger();
        } else if (change == "in-between run") {
            // No in-between is calculated: the test starts the progress, writes a frame file
            // itself and sends the completion signal, which is what the editor must take as a
            // change.
            auto* run = e.findChild<tavx::InBlitween*>("InBlitween1");
            e.StartProgress("In-betweening");
            fx.writeFrame(1, testcolours::kBlue);
            emit run->ProgressComplete();
        }
        QVERIFY2(e.UnsavedChanges(), qPrintable(change));
        QVERIFY(e.DirtyDoc());
        QVERIFY(toolbarKey(e, "keySave")->isEnabled());
        // Earlier steps may have recorded questions of their own; they are dropped so that the
        // exact list below holds only what closing asks.
        fx.asked.clear();
        fx.answers = {true, false}; // Exit: yes; save: no
        // Declining the save still lets the window close. The order matters too: the exit question
        // comes first, then the save question, which appears only if the change was counted.
        QVERIFY(e.close());
        QCOMPARE(fx.asked, (QStringList{"exit", "save"}));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFrmMainDocumentState)
#include "test_frmMainDocumentState.moc"
