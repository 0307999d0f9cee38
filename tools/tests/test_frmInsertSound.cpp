/*
 * Drives the sound chooser by clicking its named buttons, then compares the choice it gives back,
 * its label and what its sound players were told to do. A FakeSoundPlayers stands before the
 * window in each test that opens one, because players are found by the order of their making:
 * record 0 is the chooser's own, record 1 the listening panel's. The numbered clips are written
 * once into one program folder that the tests share. A test that moves or adds a file there
 * therefore undoes it before its checks, since a failed check leaves the test at once.
 */
#include "help/HelpBrowser.h"
#include "help/frmVideos.h"
#include "platform/media/FakeSoundPlayer.h"
#include "platform/widgets/tests/LayoutFaults.h"
#include "tools/frmInsertSound.h"
#include "tools/tests/EnglishTexts.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QToolButton>

using movalo::media::FakeSoundPlayers;

namespace {

// Makes the parent folders first, because opening a QFile for writing creates the file but no
// folder. A failed QVERIFY returns from this helper only: the test is marked as failed but its
// next lines still run. The data is flushed when f is destroyed at the end, so callers can read
// the file straight after.
void writeBytes(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Searches all levels of children by object name and accepts any kind of button. The check keeps
// mouseClick from getting a null widget, but it ends only this helper, not the calling test.
void click(QWidget* window, const QString& name)
{
    auto* button = window->findChild<QAbstractButton*>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

// The object name is matched letter by letter, so the spelling here has to stay the one the window
// sets.
QString labelText(QWidget* window) { return window->findChild<QLabel*>(QStringLiteral("lblSelelcted"))->text(); }

// One call of the window's error report, as recorder() stores it; the order of the fields matters
// to its brace initialisation.
struct Report {
    QString title;
    QString text;
};

} // namespace

class TestFrmInsertSound : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test and skips them all if it fails.
    void initTestCase()
    {
        QVERIFY(toolstest::useEnglishTexts(program_));
        // Clips count from 1 to kClipCount. Clip 3, for example, holds the bytes "RIFF clip 3",
        // which is no playable sound but differs from every other clip.
        for (int i = 1; i <= frmInsertSound::kClipCount; ++i)
            writeBytes(clip(i), "RIFF clip " + QByteArray::number(i));
    }

    // Runs before each test and each data row, so a count of reports covers the current test
    // alone.
    void init() { reports_.clear(); }

    void clipThenOkChoosesTheClipAndPlaysIt()
    {
        FakeSoundPlayers players;
        frmInsertSound window(false);
        window.show();
        click(&window, QStringLiteral("cmdSound3"));
        // The first player made since the fakes were set up, which is the chooser's own.
        const auto& clipPlayer = *players.records().at(0);
        QCOMPARE(clipPlayer.file, clip(3));
        QCOMPARE(clipPlayer.starts, 1);
        QCOMPARE(labelText(&window), QStringLiteral("03.wav")); // the clip's name, not where it lies
        click(&window, QStringLiteral("cmdOK"));
        QCOMPARE(window.result(), QDialog::Accepted);
        const frmInsertSound::Result r = window.chosen();
        QCOMPARE(r.choice, frmInsertSound::Choice::File);
        // The label shows only 03.wav, but the result has to carry the full path.
        QCOMPARE(r.file, clip(3));
        // The window was opened with false, so true can only come from the choice.
        QVERIFY(r.hasSound);
    }

    // The constructor's argument says whether there is a sound already. OK without a click hands
    // that value back unchanged along with Nothing, which lets the caller tell "leave it" from
    // "take it away".
    void okWithoutAChoiceKeepsTheSound()
    {
        FakeSoundPlayers players;
        frmInsertSound window(true);
        window.show();
        click(&window, QStringLiteral("cmdOK"));
        QCOMPARE(window.chosen().choice, frmInsertSound::Choice::Nothing);
        QVERIFY(window.chosen().file.isEmpty());
        QVERIFY(window.chosen().hasSound);
    }

    // A label text that happens to name a file is never taken as the choice.
    void noSoundAfterAClipChoosesNoSound()
    {
        FakeSoundPlayers players;
        frmInsertSound window(true);
        window.show();
        click(&window, QStringLiteral("cmdSound1"));
        click(&window, QStringLiteral("cmdNoSound"));
        QCOMPARE(labelText(&window), QStringLiteral("Selected Sound: None"));
        // Puts a real file under the very text the label shows, in the current folder. If the
        // window took the label as a relative path, it would now find a file and report it.
        writeBytes(QDir::current().filePath(labelText(&window)), "not a choice");
        click(&window, QStringLiteral("cmdOK"));
        // Removed before the checks, because a failing one would return and leave the file behind.
        QFile::remove(QDir::current().filePath(QStringLiteral("Selected Sound: None")));
        QCOMPARE(window.chosen().choice, frmInsertSound::Choice::NoSound);
        QVERIFY(window.chosen().file.isEmpty());
        // Opened with true, so this has to be turned off by the choice itself.
        QVERIFY(!window.chosen().hasSound);
    }

    // Enter presses OK (the dialog's default) wherever the focus is but on Cancel; the window has the keys at once.
    void enterChoosesTheSound()
    {
        // The first round leaves the focus where the click put it, the second moves it to Cancel.
        for (const bool onCancel : {false, true}) {
            FakeSoundPlayers players;
            frmInsertSound window(false);
            window.show();
            // A widget gets the keyboard focus only in an active window; without the wait
            // focusWidget() could still be null.
            QVERIFY(QTest::qWaitForWindowActive(&window));
            click(&window, QStringLiteral("cmdSound2"));
            if (onCancel)
                window.findChild<QWidget*>(QStringLiteral("cmdCancel"))->setFocus();
            // Keys go to the focused widget, as real ones do. Sending them straight to the window
            // would skip whatever the focused button does with Enter.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, Qt::Key_Return);
            QVERIFY(!window.isVisible());
            QCOMPARE(window.result(), onCancel ? QDialog::Rejected : QDialog::Accepted);
        }
    }

    void everyOtherCloseIsCancel_data()
    {
        // The number picks the branch in the test: 0 clicks Cancel, 1 presses Escape, 2 closes the
        // window.
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("window close") << 2;
    }

    void everyOtherCloseIsCancel()
    {
        QFETCH(int, how);
        FakeSoundPlayers players;
        frmInsertSound window(false);
        window.show();
        // A clip is chosen first, so the rejection holds even when there is something to lose.
        click(&window, QStringLiteral("cmdSound2"));
        if (how == 0)
            click(&window, QStringLiteral("cmdCancel"));
        else if (how == 1)
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            window.close();
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), QDialog::Rejected);
    }

    void missingClipReportsAndChangesNothing()
    {
        FakeSoundPlayers players;
        // Moves the clip away before the window is built, so the file is missing for its whole
        // life.
        QFile::rename(clip(5), clip(5) + ".away");
        frmInsertSound window(false);
        window.setErrorReport(recorder());
        window.show();
        // Read from the window rather than written out here, so the test holds whatever the first
        // text is.
        const QString before = labelText(&window);
        click(&window, QStringLiteral("cmdSound5"));
        // Put back before the checks: a failing check would otherwise leave clip 5 missing for the
        // tests that follow.
        QFile::rename(clip(5) + ".away", clip(5));
        QCOMPARE(reports_.size(), 1);
        QCOMPARE(reports_[0].title, QStringLiteral("Error"));
        QVERIFY(reports_[0].text.contains(QStringLiteral("05.wav")));
        QCOMPARE(labelText(&window), before);
        // An empty call list means that the player was not even stopped or loaded.
        QVERIFY(players.records().at(0)->calls.isEmpty());
        QCOMPARE(window.chosen().choice, frmInsertSound::Choice::Nothing);
        QVERIFY(!window.chosen().hasSound);
    }

    void listeningPlaysSoundsAndAPickedFileIsChosen()
    {
        FakeSoundPlayers players;
        QTemporaryDir elsewhere;
        // Lies outside the program folder and has a capital extension, so neither the place nor
        // the case may keep it from being chosen.
        const QString own = QDir(elsewhere.path()).filePath(QStringLiteral("Own Sound.WAV"));
        writeBytes(own, "RIFF own");
        frmInsertSound window(false);
        QString startFolder;
        // Stands in for showing the dialog: the window takes the returned number as the dialog's
        // result. QVERIFY returns nothing and cannot be used in a lambda that returns an int, so
        // failures come back as -1 or -2. Neither is Accepted, and the label check after the click
        // then fails.
        window.setDialogRunner([&](SoundListening& dialog) {
            startFolder = dialog.fileDialog()->directory().absolutePath();
            // The second player made, which belongs to the listening panel.
            const auto& panel = *players.records().at(1);
            // A file that is no sound and a path without an extension have to start nothing and
            // leave the label at kNone.
            dialog.Listen(QStringLiteral("/x/notes.txt"));
            dialog.Listen(QStringLiteral("/x"));
            if (panel.starts != 0 || dialog.label()->text() != SoundListening::kNone)
                return -1;
            // The name is cut after the last backslash and the extension counts in any case. The
            // test writes no such file, so the path itself decides.
            dialog.Listen(QStringLiteral("C:\\music\\x.Mp3"));
            if (panel.file != QStringLiteral("C:\\music\\x.Mp3") || panel.starts != 1 ||
                dialog.label()->text() != QStringLiteral("Selected Sound: x.Mp3"))
                return -2;
            dialog.Listen(own);
            // Selected before accepting, as accept() works on the current selection. It is
            // protected in QFileDialog, so it is called by name through the meta-object.
            dialog.fileDialog()->selectFile(own);
            QMetaObject::invokeMethod(dialog.fileDialog(), "accept");
            return dialog.result();
        });
        window.show();
        click(&window, QStringLiteral("cmdOpenSound"));
        QCOMPARE(startFolder, QDir(program_.path()).filePath(QStringLiteral("Clipsound")));
        QCOMPARE(labelText(&window), QFileInfo(own).fileName());
        // The panel plays on until the chooser closes.
        QVERIFY(players.records().at(1)->playing);
        click(&window, QStringLiteral("cmdOK"));
        QCOMPARE(window.chosen().choice, frmInsertSound::Choice::File);
        // The picked file keeps its full path although the label shows only its name.
        QCOMPARE(window.chosen().file, own);
        QVERIFY(window.chosen().hasSound);
    }

    void cancelledListeningStopsAndKeepsTheChoice()
    {
        FakeSoundPlayers players;
        frmInsertSound window(false);
        QString panelLabel;
        window.setDialogRunner([&](SoundListening& dialog) {
            dialog.Listen(clip(4));
            QMetaObject::invokeMethod(dialog.fileDialog(), "reject");
            // Read while the dialog still exists; the reference is good only inside the runner.
            panelLabel = dialog.label()->text();
            return dialog.result();
        });
        window.show();
        // Clip 7 is the earlier choice. Listening to clip 4 and cancelling must leave both the
        // label and the file at 07.wav.
        click(&window, QStringLiteral("cmdSound7"));
        click(&window, QStringLiteral("cmdOpenSound"));
        QVERIFY(!players.records().at(1)->playing);
        QCOMPARE(players.records().at(1)->calls.last(), QStringLiteral("stop"));
        QCOMPARE(panelLabel, QStringLiteral("Selected Sound: None"));
        QCOMPARE(labelText(&window), QStringLiteral("07.wav"));
        QCOMPARE(window.chosen().file, clip(7));
        QVERIFY(window.chosen().hasSound);
    }

    // The name is what follows the last separator of either kind. In "/x\y/z.wav" the last one is
    // the slash, which gives z.wav; a path ending in a separator gives an empty name, and one
    // without any comes back whole.
    void stripPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("backslashes") << "C:\\a\\b.wav" << "b.wav";
        QTest::newRow("slashes") << "/x/y.wav" << "y.wav";
        QTest::newRow("mixed") << "/x\\y/z.wav" << "z.wav";
        QTest::newRow("bare") << "z.wav" << "z.wav";
        QTest::newRow("folder") << "/x/" << "";
    }

    void stripPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(frmInsertSound::StripPath(path), name);
    }

    // Help shows the sound page the help generator writes in our own help window, never in another program.
    void helpOpensTheSoundPage()
    {
        const QString page = QDir(program_.path()).filePath(QStringLiteral("Help/Sound.html"));
        writeBytes(page, "<html></html>");
        QList<QUrl> outside;
        // Returning true reports the address as opened. Any entry in outside means that help left
        // the program.
        help::setExternalUrlOpener([&outside](const QUrl& url) {
            outside << url;
            return true;
        });
        QStringList shown;
        frmVideos::setHelpPageOpener([&shown](QWidget*, const QString& path) { shown << path; });
        FakeSoundPlayers players;
        frmInsertSound window(false);
        window.setErrorReport(recorder());
        click(&window, QStringLiteral("cmdHelp"));
        // Both openers are set for the whole process and hold references to locals of this test,
        // so they are reset before a check can return.
        help::setExternalUrlOpener({});
        frmVideos::setHelpPageOpener({});
        // The next test counts on this page being absent.
        QFile::remove(page);
        QCOMPARE(shown, QStringList{page});
        QVERIFY(outside.isEmpty());
        QVERIFY(reports_.isEmpty());
    }

    // Needs a program folder without Help/Sound.html, which holds because the test above removes
    // its page.
    void missingHelpSaysSo()
    {
        FakeSoundPlayers players;
        frmInsertSound window(false);
        window.setErrorReport(recorder());
        click(&window, QStringLiteral("cmdHelp"));
        QCOMPARE(reports_.size(), 1);
        QCOMPARE(reports_[0].title, QStringLiteral("Error"));
        QVERIFY(reports_[0].text.startsWith(QStringLiteral("Unable to locate the help file!")));
    }

    // The chooser and its listening dialog show every control whole, none over another, each with its caption.
    void looksRight()
    {
        const QString shots = toolstest::screenshotFolder();
        FakeSoundPlayers players;
        frmInsertSound window(false);
        window.show();
        click(&window, QStringLiteral("cmdSound3"));
        if (!shots.isEmpty())
            window.grab().save(QDir(shots).filePath(QStringLiteral("frmInsertSound.png")));
        // Each entry describes one fault, so an empty list is a pass and the joined list is the
        // failure message.
        QStringList faults = layoutcheck::layoutFaults(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));

        // Declared before the dialog that uses it, so it is destroyed after it.
        const auto panel = movalo::media::makeSoundPlayer();
        SoundListening dialog(*panel, QDir(program_.path()).filePath(QStringLiteral("Clipsound")));
        dialog.resize(640, 420);
        dialog.show();
        dialog.Listen(clip(2));
        // Runs the event loop for 200 ms so that layout and painting settle before the picture and
        // the check.
        QTest::qWait(200);
        if (!shots.isEmpty())
            dialog.grab().save(QDir(shots).filePath(QStringLiteral("SoundListening.png")));
        faults = layoutcheck::layoutFaults(dialog);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
    }

private:
    // Pads the number to two digits with zeros: 3 gives Clipsound/03.wav, the name the window's
    // label shows.
    QString clip(int i) const
    {
        return QDir(program_.path()).filePath(QStringLiteral("Clipsound/%1.wav").arg(i, 2, 10, QLatin1Char('0')));
    }
    // The returned function holds this and appends to reports_, so the window using it must not
    // outlive the test object. The parent widget is dropped.
    frmInsertSound::ErrorReport recorder()
    {
        return [this](QWidget*, const QString& title, const QString& text) { reports_.push_back({title, text}); };
    }

    // One folder for the whole run, deleted with its contents when the test object goes.
    QTemporaryDir program_;
    QList<Report> reports_;
};

QTEST_MAIN(TestFrmInsertSound)
#include "test_frmInsertSound.moc"
