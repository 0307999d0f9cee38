/*
 * Checks the window that plays a GIF, in its two variants: Viewer starts empty and opens files
 * through a dialog, while Wizard plays the path given to its constructor. Tests queue file names
 * in the fake dialogs, click the buttons, then read the path box, the player and the recorded
 * messages. A window takes its texts from Language.ini in the program folder when it is made, so a
 * test has to write that file first. The INI reader, the version line and the About box are
 * checked here too.
 */
#include "gifwizard/frmPreview.h"

#include "TestPictures.h"
#include "platform/gif/AnimationLimits.h"
#include "gifwizard/SmallShell.h"
#include "gifwizard/frmAbout.h"
#include "platform/widgets/AniGifView.h"
#include "platform/win/Folders.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace smallprogs;

namespace {

// Gives the caption with its trailing blanks, which some checks depend on. The name must be that
// of a button inside w, as the search result is used at once.
QString buttonText(QWidget& w, const char* name)
{
    return w.findChild<QAbstractButton*>(QLatin1String(name))->text();
}

// A failed QVERIFY returns from this helper alone: the test is marked as failed, but the caller
// goes on. The file is closed when f goes out of scope, so the bytes are there for the next
// reader.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class TestFrmPreview : public QObject {
    Q_OBJECT
    QTemporaryDir program;

private slots:
    void initTestCase() { win::setProgramFolderOverride(program.path()); }
    // Qt Test runs this after each test, also after a failed one, so the texts written by one test
    // do not change the captions in the next.
    void cleanup() { QFile::remove(program.filePath(QStringLiteral("Language.ini"))); }

    void readIniRules()
    {
        QTemporaryDir dir;
        const QString ini = dir.filePath(QStringLiteral("t.ini"));
        // Puts the hard cases into one file: a section name in other letter case, blanks around a
        // key, a quoted value, a value of 1000 characters and a key that comes twice.
        writeFile(ini, "[mvlaEXPRESS]\r\nEmpty=\r\n  Spaced  =  \"quoted value\"  \r\nLong=" + QByteArray(1000, 'x') +
                           "\r\nSpaced=second\r\n");
        // A missing file, section or key gives the fallback without the blanks at its end, but a
        // key that is present and empty gives an empty text. Of the two Spaced lines the first
        // wins and loses its quotes, and the 1000 characters come back as 899.
        struct Case {
            QString file, section, key, fallback, expected;
        } cases[] = {
            {dir.filePath("missing.ini"), "Mvlaexpress", "Empty", "d", "d"},
            {ini, "Other", "Empty", "d", "d"},
            {ini, "Mvlaexpress", "Missing", "d  ", "d"},
            {ini, "Mvlaexpress", "Empty", "d", ""},
            {ini, "MVLAEXPRESS", "spaced", "d", "quoted value"},
            {ini, "Mvlaexpress", "Long", "d", QString(899, u'x')},
        };
        for (const Case& c : cases)
            QCOMPARE(ReadINI(c.file, c.section, c.key, c.fallback), c.expected);
        // The numbers are joined without padding, so 2, 0 and 76 give 2.0.76.
        QCOMPARE(versionLine(2, 0, 76, QStringLiteral("Built today")), QStringLiteral("Version 2.0.76 - Built today"));
    }

    void viewerStartsEmptyWithItsTexts()
    {
        frmPreview viewer(frmPreview::Variant::Viewer);
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Loopet"));
        QCOMPARE(buttonText(viewer, "cmdOpen"), QStringLiteral("Open "));
        QCOMPARE(buttonText(viewer, "cmdPlay"), QStringLiteral("Play"));
        QCOMPARE(buttonText(viewer, "cmdPause"), QStringLiteral("Pause"));
        QCOMPARE(viewer.pathBox()->text(), QString());
        QVERIFY(!viewer.player()->isLoaded());

        // Texts from the language file; a key present but empty gives an empty caption, and the blank is added.
        writeFile(program.filePath(QStringLiteral("Language.ini")),
                  "[Mvlaexpress]\nPreviewDlg=Schleife\nBtnOpen=\nBtnPlay=Abspielen\n");
        frmPreview translated(frmPreview::Variant::Viewer);
        QCOMPARE(translated.windowTitle(), QStringLiteral("Schleife"));
        QCOMPARE(buttonText(translated, "cmdOpen"), QStringLiteral(" "));
        QCOMPARE(buttonText(translated, "cmdPlay"), QStringLiteral("Abspielen"));
        frmPreview wizardCopy(frmPreview::Variant::Wizard);
        // The same empty BtnOpen gives no blank here: the Viewer variant adds one after the text,
        // the Wizard variant does not.
        QCOMPARE(buttonText(wizardCopy, "cmdOpen"), QString());
        // BtnPause is not in the file, so the built-in text stays.
        QCOMPARE(buttonText(wizardCopy, "cmdPause"), QStringLiteral("Pause"));
    }

    void openLoadsPlaysAndCancelKeepsTheGif()
    {
        QTemporaryDir dir;
        const QString first = testpics::gif(QDir(dir.path()), QStringLiteral("first.gif"), 3);
        const QString second = testpics::gif(QDir(dir.path()), QStringLiteral("second.gif"), 5);
        testpics::FakeDialogs fake;
        // One answer for each click on cmdOpen: a file, a cancelled dialog, another file. The
        // frame counts 3 and 5 tell the two GIFs apart.
        fake.files = {first, QString(), second};
        frmPreview viewer(frmPreview::Variant::Viewer);
        viewer.show();
        QAbstractButton* open = viewer.findChild<QAbstractButton*>(QStringLiteral("cmdOpen"));
        QTest::mouseClick(open, Qt::LeftButton);
        QCOMPARE(fake.asked.size(), 1);
        QCOMPARE(fake.asked[0].title, QStringLiteral("Open"));
        QVERIFY(fake.asked[0].filter.contains(QStringLiteral("*.GIF")));
        QCOMPARE(fake.asked[0].folder, smallprogs::picturesFolder());
        // The comparison above would also pass if both folders were empty, so that is ruled out
        // here.
        QVERIFY(!fake.asked[0].folder.isEmpty() && fake.asked[0].folder != program.path());
        QCOMPARE(viewer.pathBox()->text(), QStringLiteral("first.gif")); // by its name, not its folder
        QCOMPARE(viewer.player()->frameCount(), 3);
        QVERIFY(viewer.player()->isPlaying());
        testpics::shot(viewer, QStringLiteral("loopet-playing"));

        QTest::mouseClick(viewer.findChild<QAbstractButton*>(QStringLiteral("cmdPause")), Qt::LeftButton);
        QVERIFY(!viewer.player()->isPlaying());
        QTest::mouseClick(viewer.findChild<QAbstractButton*>(QStringLiteral("cmdPlay")), Qt::LeftButton);
        QVERIFY(viewer.player()->isPlaying());

        // Marks the box, so that any rewriting after the cancelled dialog would show.
        viewer.pathBox()->setText(QStringLiteral("typed, not opened"));
        QTest::mouseClick(open, Qt::LeftButton); // cancelled
        QCOMPARE(viewer.pathBox()->text(), QStringLiteral("typed, not opened"));
        // The player holds the whole path of the file it loaded; text put into the box does not
        // change that.
        QCOMPARE(viewer.player()->fileName(), first);
        QVERIFY(viewer.player()->isPlaying());

        QTest::mouseClick(open, Qt::LeftButton);
        QCOMPARE(viewer.player()->frameCount(), 5);
        QVERIFY(viewer.player()->isPlaying());
        QVERIFY(fake.errors.isEmpty());
    }

    // A GIF that cannot be shown is said, with why; the one on show keeps playing under its name.
    void aGifThatCannotBeShownIsSaidAndTheEarlierStays()
    {
        QTemporaryDir dir;
        const QString first = testpics::gif(QDir(dir.path()), QStringLiteral("first.gif"), 3);
        QFile broken(dir.filePath(QStringLiteral("broken.gif")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // A GIF signature and a single byte more, so the file ends before its screen size is
        // complete.
        broken.write("GIF89a\x10");
        broken.close();
        // A screen of 8192 x 8192 pixels, past what the programs read.
        QFile huge(dir.filePath(QStringLiteral("huge.gif")));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // 8192 is past the 4096 allowed for a side, and 8192 x 8192 = 67,108,864 is past the
        // 8,388,608 allowed in all.
        huge.write(QByteArray::fromHex("474946383961" "0020" "0020" "80" "00" "00" "000000" "ffffff"
                                       "2c" "0000" "0000" "0020" "0020" "00" "08" "0100" "00" "3b"));
        huge.close();
        QFile cut(dir.filePath(QStringLiteral("cut.gif")));
        QFile whole(first);
        QVERIFY(whole.open(QIODevice::ReadOnly) && cut.open(QIODevice::WriteOnly));
        const QByteArray bytes = whole.readAll();
        // The two bytes open an 8-byte control block that stands before a frame, so the last one
        // found belongs to frame 3. Keeping 12 bytes from there ends the file 4 bytes into that
        // frame's image header, with frames 1 and 2 whole.
        cut.write(bytes.left(bytes.lastIndexOf("\x21\xF9") + 12));
        cut.close();

        testpics::FakeDialogs fake;
        fake.files = {first, broken.fileName(), huge.fileName(), cut.fileName()};
        frmPreview viewer(frmPreview::Variant::Viewer);
        viewer.show();
        QAbstractButton* open = viewer.findChild<QAbstractButton*>(QStringLiteral("cmdOpen"));
        QTest::mouseClick(open, Qt::LeftButton);
        QTest::mouseClick(open, Qt::LeftButton);
        QTest::mouseClick(open, Qt::LeftButton);
        // The first click loads first.gif without a message; the second and third add one error
        // apiece, in the order of the clicks.
        QCOMPARE(fake.errors, QStringList({QStringLiteral("Loopet: Unable to Open!\nbroken.gif\nThe GIF is damaged."),
                                           QStringLiteral("Loopet: Unable to Open!\nhuge.gif\nThe pictures are 8192 "
                                                          "x 8192 pixels. Movalo works with pictures of at most 4096 "
                                                          "pixels a side and 8,388,608 pixels in all.")}));
        QCOMPARE(viewer.pathBox()->text(), QStringLiteral("first.gif"));
        QCOMPARE(viewer.player()->fileName(), first);
        QCOMPARE(viewer.player()->frameCount(), 3);
        QVERIFY(viewer.player()->isPlaying());
        QVERIFY(!viewer.player()->grab().toImage().isNull());

        // Cut in its last frame: it plays what could be read, and a notice (not an error) says so.
        QTest::mouseClick(open, Qt::LeftButton);
        QCOMPARE(viewer.player()->frameCount(), 2);
        // Still the two errors from before: a GIF that can be read in part counts as opened, and
        // its message goes to the notices.
        QCOMPARE(fake.errors.size(), 2);
        QCOMPARE(fake.notices, QStringList(QStringLiteral("Loopet: cut.gif\nThe GIF is damaged. Only its first 2 "
                                                          "frames could be read.")));
    }

    void opensAGifOfAnotherEncoder()
    {
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        // Without ffmpeg the test fails instead of being skipped, so the check cannot drop out
        // unnoticed.
        QVERIFY2(!ffmpeg.isEmpty(), "ffmpeg is not installed (scripts/setup installs it)");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("other.gif"));
        QProcess run;
        // Ten frames a second for 0.5 seconds make the 5 frames expected below.
        run.start(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                           QStringLiteral("-i"), QStringLiteral("testsrc=size=64x48:rate=10"), QStringLiteral("-t"),
                           QStringLiteral("0.5"), path});
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitCode(), 0);
        testpics::FakeDialogs fake;
        fake.files = {path};
        frmPreview viewer(frmPreview::Variant::Viewer);
        QTest::mouseClick(viewer.findChild<QAbstractButton*>(QStringLiteral("cmdOpen")), Qt::LeftButton);
        QCOMPARE(viewer.player()->frameCount(), 5);
        QCOMPARE(QSize(viewer.player()->gifWidth(), viewer.player()->gifHeight()), QSize(64, 48));
        QVERIFY(viewer.player()->isPlaying());
        viewer.show();
        // At ten frames a second a frame lasts 100 ms, so 150 ms give the window time to paint and
        // to move on from the first one.
        QTest::qWait(150);
        testpics::shot(viewer, QStringLiteral("loopet-other-encoder"));
    }

    void pathBoxFollowsTheWidth()
    {
        frmPreview viewer(frmPreview::Variant::Viewer);
        viewer.show();
        viewer.resize(700, 400);
        // 9030 twips at 15 to a pixel are 602 pixels. The box gets the window's width less 4300
        // twips, here 4730, which comes to 315 pixels.
        viewer.resize(9030 / 15, 400);
        QCOMPARE(viewer.pathBox()->width(), 315); // 4730 twips
        // 4200 twips are less than the 4300 to be taken off, so the box would get a negative
        // width.
        viewer.resize(4200 / 15, 400);            // too narrow: the box keeps its width
        QCOMPARE(viewer.pathBox()->width(), 315);
    }

    // The GIF's box is the window under the strip: a larger window shows the GIF larger, centred.
    void thePlayerFillsTheWindowUnderTheStrip()
    {
        QTemporaryDir dir;
        const QString saved = testpics::gif(QDir(dir.path()), QStringLiteral("small.gif"), 1);
        for (const auto variant : {frmPreview::Variant::Viewer, frmPreview::Variant::Wizard}) {
            frmPreview window(variant, saved);
            // Loaded here for both variants, so the check does not depend on what the constructor
            // does with the path.
            window.player()->load(saved, gif::animationGifLimits());
            window.show();
            // The strip keeps its height when the window grows, so this one value serves for both
            // sizes.
            const int top = window.player()->y();
            for (const QSize size : {QSize(602, 430), QSize(1280, 990)}) {
                window.resize(size);
                QCOMPARE(window.player()->geometry(), QRect(0, top, size.width(), size.height() - top));
                const QImage shown = window.player()->grab().toImage();
                // Taken from the player's own frame, so the test need not know what colour
                // testpics::gif paints. It counts on the corner and the middle of the picture
                // having the same colour.
                const QColor gif = window.player()->framePicture(0).pixelColor(0, 0);
                const QPoint middle = window.player()->rect().center();
                QCOMPARE(shown.pixelColor(middle), gif);
                // A picture 16 pixels wide reaches 8 to either side of the middle, so 9 to the
                // right must be background, in the 1280 pixel window too.
                QVERIFY(shown.pixelColor(middle + QPoint(9, 0)) != gif); // 16 x 16 at most
            }
        }
    }

    void wizardCopyPlaysTheSavedGif()
    {
        QTemporaryDir dir;
        const QString saved = testpics::gif(QDir(dir.path()), QStringLiteral("saved.gif"), 2);
        // The constructor alone loads the file and starts it: no dialog and no click is needed,
        // and the checks hold before the window is shown.
        frmPreview preview(frmPreview::Variant::Wizard, saved);
        QCOMPARE(preview.pathBox()->text(), QStringLiteral("saved.gif"));
        QCOMPARE(preview.player()->frameCount(), 2);
        QVERIFY(preview.player()->isPlaying());
        QCOMPARE(buttonText(preview, "cmdOpen"), QStringLiteral("Load File..."));
        preview.show();
        testpics::shot(preview, QStringLiteral("wizard-preview"));
    }

    void aboutEntryOpensTheAboutBox()
    {
        testpics::FakeDialogs fake;
        frmPreview viewer(frmPreview::Variant::Viewer);
        QAction* about = viewer.aboutHook()->action();
        QCOMPARE(about->text(), QStringLiteral("About Loopet..."));
        bool seen = false;
        // trigger() below does not return while the box is open, so the checks are queued
        // beforehand and run inside the box's own event loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
            // A failure here leaves just the lambda. seen then stays false, and the check after
            // trigger() reports that too.
            QVERIFY(box);
            // A failed check returns early, and an open box would then hold up the test for good.
            // With box as the context, the timer is dropped if the box is destroyed first.
            QTimer::singleShot(0, box, &QDialog::reject); // closes it whatever the checks find
            seen = true;
            QCOMPARE(box->windowTitle(), QStringLiteral("About..."));
            QVERIFY(box->findChild<QLabel*>(QStringLiteral("lblVersion"))->text().startsWith(QStringLiteral("Version ")));
            QLabel* link = box->link();
            // The moves are made by hand, so the result does not depend on where the real pointer
            // is. One over the link underlines it, and one over the box takes the line away.
            QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(link, &move);
            QVERIFY(link->font().underline());
            QMouseEvent away(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(box, &away);
            QVERIFY(!link->font().underline());
            QTest::mouseClick(link, Qt::LeftButton);
            QCOMPARE(fake.urls.size(), 1);
            testpics::shot(*box, QStringLiteral("about-loopet"));
        });
        about->trigger();
        QVERIFY(seen);
        // Other events reach the window as before: a resize still moves the path box.
        viewer.show();
        viewer.resize(800, 400);
        // 800 pixels are 12000 twips, less 4300 is 7700. Adding 7 before the whole-number division
        // rounds to the nearest pixel: 7707 / 15 gives 513.
        QCOMPARE(viewer.pathBox()->width(), (800 * 15 - 4300 + 7) / 15);
    }
};

QTEST_MAIN(TestFrmPreview)
#include "test_frmPreview.moc"
