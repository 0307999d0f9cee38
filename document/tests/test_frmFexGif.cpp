/*
 * Tests the GIF frame extractor window with small animations made by the program's own writer, and
 * takes the expected pictures from its own decoder. A test usually opens a GIF, ticks rows and
 * saves, then compares the list, the preview, the written files and the messages the fixture
 * recorded. The fixture's file, folder and message answers have to be set before the call that
 * asks for them. The tests of keys that open other windows run a polling timer, which notices the
 * window and closes it.
 */
#include "document/frmFexGif.h"
#include "platform/gif/GifAnimation.h"
#include "platform/raster/PictureFit.h"
#include "platform/widgets/AniGifView.h"
#include "help/HelpBrowser.h"
#include "help/frmVideos.h"

#include "ExtractorFixture.h"
#include "platform/gif/GifMaker.h"
#include "platform/raster/BmpFile.h"

#include <QApplication>
#include <QPointer>
#include <QTabWidget>
#include <QSignalSpy>
#include <QTimer>

namespace {

// The hue moves on by 29 degrees a frame: frame 1 has 29, frame 12 has 348 and frame 13 wraps to
// 17. As 29 and 360 share no factor, no hue comes back within 360 frames, so a wrong frame shows
// up in a comparison.
QColor frameColour(int i)
{
    return QColor::fromHsv((i * 29) % 360, 200, 230);
}

// An animation of count frames, each one colour with a black square at a place of its own, made by our writer.
// With transparentGreen the first frame's left half is green and transparent.
QString makeGif(const QString& folder, const QString& name, int count, bool transparentGreen = false)
{
    gif::GifMaker maker;
    const QString path = folder + '/' + name;
    maker.CreateGIF(path, 0);
    for (int i = 0; i < count; ++i) {
        QImage img(20, 16, QImage::Format_RGB32);
        img.fill(frameColour(i));
        // The square covers columns i % 14 to i % 14 + 3 and rows 2 to 5. The last start, 13, ends
        // at column 16, inside the 20 pixels. In frame 4 it covers columns 4 to 7.
        for (int y = 2; y < 6; ++y)
            for (int x = i % 14; x < i % 14 + 4; ++x)
                img.setPixel(x, y, qRgb(0, 0, 0));
        // Painted after the square, so in this frame the green covers the square at columns 0 to 3
        // as well.
        if (i == 0 && transparentGreen)
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < 10; ++x)
                    img.setPixel(x, y, qRgb(0, 255, 0));
        // The writer takes pictures as files, so each frame goes through two: the full picture,
        // then the one reduced to a palette, which is added to the GIF.
        const QString full = folder + QStringLiteral("/full%1.bmp").arg(i);
        const QString reduced = folder + QStringLiteral("/small%1.bmp").arg(i);
        raster::saveBmp(raster::Surface::fromImage(img), full);
        maker.ConvertTo256(full, reduced);
        maker.AddBmp(reduced, 10, -1);
        // Walks the first frame's palette until getPaletteColour answers -1. Red is in the low
        // byte, green in the next and blue above. The reduction may shift the colour a little, so
        // anything near pure green matches, not just 0x00FF00.
        if (i == 0 && transparentGreen)
            for (int k = 0, c; (c = maker.getPaletteColour(0, k)) != -1; ++k)
                if ((c & 0xFF) < 20 && ((c >> 8) & 0xFF) > 200 && (c >> 16) < 20) // green, as reduced
                    maker.setTransparentColour(0, k);
        // Removed at once, so that the work folder does not fill up with two files for each frame.
        QFile::remove(full);
        QFile::remove(reduced);
    }
    maker.CloseGIF();
    return path;
}

// Gives the picture a test expects to see or to find saved. The second argument is opaque white,
// which fills the transparent parts, and RGB32 makes the result comparable with bmp() and the
// preview.
QImage decoded(const QString& path, int frame)
{
    gif::GifAnimation a;
    a.load(path);
    return a.framePicture(frame, 0xFFFFFFFF).convertToFormat(QImage::Format_RGB32);
}

QImage bmp(const QString& path)
{
    // A file that is missing or unreadable gives a null image, so a comparison with a decoded
    // frame fails instead of passing by accident.
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestFrmFexGif : public QObject {
    Q_OBJECT

    std::unique_ptr<ExtractorFixture> fx;

private slots:
    // Each test starts with no messages, prompts or shown folders, which the checks on exact
    // counts rely on.
    void init() { fx = std::make_unique<ExtractorFixture>(); }
    void cleanup() { fx.reset(); }

    void opensListsAndSavesTheTickedFrames()
    {
        const QString gif = makeGif(fx->work.path(), "twelve.gif", 12);
        frmFexGif w;
        w.show();
        // With no animation open there is nothing to save or tick, so these three start disabled.
        for (int b : {FrameExtractor::kSave, FrameExtractor::kTickAll, FrameExtractor::kUntickAll})
            QVERIFY(!fx->toolButton(&w, b)->isEnabled());

        fx->fileAnswer = gif;
        fx->click(&w, FrameExtractor::kOpen);
        QStringList expected;
        for (int n = 1; n <= 12; ++n)
            expected << QStringLiteral("Frame %1").arg(n);
        QCOMPARE(fx->items(&w), expected);
        for (int b : {FrameExtractor::kOpen, FrameExtractor::kSave, FrameExtractor::kTickAll,
                      FrameExtractor::kUntickAll})
            QVERIFY(fx->toolButton(&w, b)->isEnabled());
        QCOMPARE(fx->preview(&w), decoded(gif, 0));
        // Sent to the viewport, because that is the widget that gets a list's mouse events and
        // visualItemRect answers in its coordinates. Item 4 is Frame 5.
        QTest::mouseClick(fx->list(&w)->viewport(), Qt::LeftButton, {},
                          fx->list(&w)->visualItemRect(fx->list(&w)->item(4)).center());
        QCOMPARE(fx->preview(&w), decoded(gif, 4));
        // The Frame tab shows the frame in the middle of its page, the corners left white.
        auto* page = w.findChild<QWidget*>("picPrev");
        const QImage shown = page->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.pixel(1, 1), qRgb(255, 255, 255));
        // The middle of the page falls on the middle of the 20 x 16 frame, pixel 10, 8. Frame 4's
        // black square ends at column 7 and row 5, so a pixel of rounding still hits the plain
        // colour.
        QCOMPARE(shown.pixel(shown.width() / 2, shown.height() / 2), decoded(gif, 4).pixel(10, 8));
        // A pixel either way is allowed for halving odd widths. The top above 1 means a strip of
        // the page stays free there, so the corner read above really lies outside the picture.
        const QRect place = raster::pictureInBox(QSize(20, 16), page->rect());
        QVERIFY(qAbs(place.center().x() - page->width() / 2) <= 1 && place.top() > 1);

        // The first and the last row: the names must carry the frame's own number, 1 and 12, and
        // not a running count of saved files.
        fx->tick(&w, {0, 11});
        fx->folderAnswer = fx->makeFolder("out");
        fx->click(&w, FrameExtractor::kSave);
        QCOMPARE(fx->filesIn(fx->folderAnswer), QStringList({"Frame1.bmp", "Frame12.bmp"}));
        QCOMPARE(bmp(fx->folderAnswer + "/Frame1.bmp"), decoded(gif, 0));
        QCOMPARE(bmp(fx->folderAnswer + "/Frame12.bmp"), decoded(gif, 11));
        QCOMPARE(fx->prompts, QStringList("Please select a location for your frames to be saved..."));
        QCOMPARE(fx->messages->messages().size(), size_t(1));
        QCOMPARE(fx->messages->messages()[0].text, QString("Frame(s) Extracted!"));
        // Plain OK without an icon, unlike the video window, which closes with vbInformation.
        QCOMPARE(fx->messages->messages()[0].style, int(activex::vbOKOnly));
        QCOMPARE(fx->messages->messages()[0].title, QStringLiteral("Movalo Frame Extractor - Animations"));
        QCOMPARE(fx->shownFolders, QStringList(fx->folderAnswer));
        QCOMPARE(w.savedFolder(), fx->folderAnswer);
    }

    void transparentPixelsAreSavedWhite()
    {
        const QString gif = makeGif(fx->work.path(), "clear.gif", 2, true);
        frmFexGif w;
        w.OpenAnimation(gif);
        fx->tick(&w, {0});
        fx->folderAnswer = fx->makeFolder("out");
        w.SaveFrames();
        const QImage saved = bmp(fx->folderAnswer + "/Frame1.bmp");
        // Column 3 is in the transparent green half and column 15 in the coloured half, so white
        // has to come from the transparency and not from a blank picture.
        QCOMPARE(saved.pixel(3, 10), qRgb(255, 255, 255));
        QVERIFY(saved.pixel(15, 10) != qRgb(255, 255, 255));
        QCOMPARE(saved, decoded(gif, 0));
    }

    void tickAllAndUntickAll()
    {
        frmFexGif w;
        w.show();
        fx->fileAnswer = makeGif(fx->work.path(), "three.gif", 3);
        fx->click(&w, FrameExtractor::kOpen);
        // One row is ticked beforehand, so the button has to set every row; one that flipped the
        // ticks would clear this row.
        fx->tick(&w, {1});
        QCOMPARE(fx->list(&w)->item(1)->checkState(), Qt::Checked);
        fx->click(&w, FrameExtractor::kTickAll);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(fx->list(&w)->item(i)->checkState(), Qt::Checked);
        fx->click(&w, FrameExtractor::kUntickAll);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(fx->list(&w)->item(i)->checkState(), Qt::Unchecked);
    }

    void saveRefusalsAndFailures()
    {
        frmFexGif w;
        w.OpenAnimation(makeGif(fx->work.path(), "one.gif", 1));
        QCOMPARE(fx->items(&w), QStringList("Frame 1"));
        fx->folderAnswer = fx->makeFolder("out");

        // Nothing ticked: a notice and no folder browser.
        w.SaveFrames();
        QCOMPARE(fx->messages->messages().size(), size_t(1));
        QCOMPARE(fx->messages->messages()[0].text, QString("You Must Select At Least One Frame!"));
        QCOMPARE(fx->messages->messages()[0].style, int(activex::vbExclamation));
        QCOMPARE(fx->messages->messages()[0].title, QString("Notice"));
        QVERIFY(fx->prompts.isEmpty());

        // The browser cancelled: nothing written, nothing said.
        fx->messages->clear();
        w.toggleTicks(true);
        const QString chosen = fx->folderAnswer;
        // An empty answer plays the cancelled browser. The path is kept aside because the later
        // steps need the same folder.
        fx->folderAnswer.clear();
        w.SaveFrames();
        QVERIFY(fx->messages->messages().empty());
        QVERIFY(fx->shownFolders.isEmpty());

        // A picture of the same name is asked about first: No and Cancel keep it (and write nothing else here).
        fx->folderAnswer = chosen;
        QFile old(chosen + "/Frame1.bmp");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        // With one frame ticked, No and Cancel end alike: the old file stays, and as nothing was
        // written no success notice follows. They part only when other frames could still be
        // saved.
        for (int answer : {int(activex::vbNo), int(activex::vbCancel)}) {
            // Cleared in each round, so that message 0 is this round's question.
            fx->messages->clear();
            fx->messages->queueAnswer(answer);
            w.SaveFrames();
            QCOMPARE(fx->messages->messages().size(), size_t(1));
            QCOMPARE(fx->messages->messages()[0].text,
                     QString("\"Frame1.bmp\" is already in this folder. Do you want to replace it?"));
            QCOMPARE(fx->messages->messages()[0].style, activex::vbYesNoCancel | activex::vbQuestion);
            QFile kept(chosen + "/Frame1.bmp");
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("old"));
        }

        // Yes replaces it; a file manager that cannot start is reported, not fatal.
        fx->messages->clear();
        fx->messages->queueAnswer(activex::vbYes);
        // The frame is written before the file manager is started, so the picture has to be there
        // in spite of the failure. Three messages come in order: the question, the success notice
        // and the failure, which names the folder.
        fx->fileManagerStarts = false;
        w.SaveFrames();
        // The old content was three letters and no picture, so a readable 20 x 16 image proves the
        // replacement.
        QCOMPARE(bmp(chosen + "/Frame1.bmp").size(), QSize(20, 16));
        QCOMPARE(fx->messages->messages().size(), size_t(3));
        QCOMPARE(fx->messages->messages()[1].text, QString("Frame(s) Extracted!"));
        QVERIFY(fx->messages->messages()[2].text.contains(chosen));
        QCOMPARE(fx->messages->messages()[2].title, w.windowTitle());

        // A folder that cannot take the files: the message says why, by the folder's name; no success message.
        fx->messages->clear();
        fx->folderAnswer = fx->work.path() + "/missing";
        w.SaveFrames();
        QCOMPARE(fx->messages->messages().size(), size_t(1));
        QCOMPARE(fx->messages->messages()[0].text, QString("Unable to Save!\nmissing\nThe folder is not there any more."));
        QCOMPARE(fx->messages->messages()[0].style, int(activex::vbCritical));
        // Saving must not make the missing folder on its own.
        QVERIFY(!QFile::exists(fx->folderAnswer));
    }

    // Pictures of another GIF in the chosen folder: one question for all of them. No keeps them and writes the
    // other frames; closing the question (Cancel) writes nothing.
    void picturesAlreadyThereAreAskedAboutTogether()
    {
        frmFexGif w;
        w.OpenAnimation(makeGif(fx->work.path(), "three.gif", 3));
        fx->folderAnswer = fx->makeFolder("out");
        for (const char* name : {"Frame1.bmp", "Frame2.bmp"}) {
            QFile other(fx->folderAnswer + '/' + name);
            QVERIFY(other.open(QIODevice::WriteOnly));
            other.write("another GIF's frame");
        }
        w.toggleTicks(true);
        fx->messages->queueAnswer(activex::vbCancel);
        w.SaveFrames();
        // Frame3.bmp had no older file in its way and is still not written: Cancel ends the whole
        // saving.
        QCOMPARE(fx->filesIn(fx->folderAnswer), QStringList({"Frame1.bmp", "Frame2.bmp"}));
        QCOMPARE(fx->messages->messages().size(), size_t(1));
        // From two files on, the question gives their number and names; for a single file the
        // shorter wording tested above is used.
        QCOMPARE(fx->messages->messages()[0].text,
                 QString("2 pictures with these names are already in this folder: Frame1.bmp, Frame2.bmp. Do you want "
                         "to replace them all? Click No to keep them and save the other frames."));

        fx->messages->clear();
        fx->messages->queueAnswer(activex::vbNo);
        w.SaveFrames();
        QCOMPARE(fx->filesIn(fx->folderAnswer), QStringList({"Frame1.bmp", "Frame2.bmp", "Frame3.bmp"}));
        // Frame3.bmp was added next to them, so the contents are read to show that No left these
        // two untouched.
        for (const char* name : {"Frame1.bmp", "Frame2.bmp"}) {
            QFile other(fx->folderAnswer + '/' + name);
            QVERIFY(other.open(QIODevice::ReadOnly));
            QCOMPARE(other.readAll(), QByteArray("another GIF's frame"));
        }
        QCOMPARE(fx->messages->messages().size(), size_t(2));
        QCOMPARE(fx->messages->messages()[1].text, QString("Frame(s) Extracted!"));

        fx->messages->clear();
        // Frame3.bmp from the round before is there too by now, so the one Yes stands for three
        // files. Frame2.bmp is the decoder's frame 1, counted from 0.
        fx->messages->queueAnswer(activex::vbYes);
        w.SaveFrames();
        QCOMPARE(bmp(fx->folderAnswer + "/Frame2.bmp"), decoded(fx->work.path() + "/three.gif", 1));
    }

    void anotherOpenReplacesTheListAndABrokenFileEmptiesIt()
    {
        frmFexGif w;
        // Five frames before two, so that rows left over from the longer list would show.
        w.OpenAnimation(makeGif(fx->work.path(), "five.gif", 5));
        w.OpenAnimation(makeGif(fx->work.path(), "two.gif", 2));
        QCOMPARE(fx->items(&w), QStringList({"Frame 1", "Frame 2"}));

        QFile broken(fx->work.path() + "/broken.gif");
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // Only the signature and one byte of the width that follows it, so the data ends inside
        // the header.
        broken.write("GIF89a\x10");
        broken.close();
        w.OpenAnimation(broken.fileName());
        // Neither the rows nor the picture of two.gif may stay, since they would belong to an
        // animation that is no longer open.
        QVERIFY(fx->items(&w).isEmpty());
        QVERIFY(fx->preview(&w).isNull());
        QCOMPARE(fx->messages->messages().size(), size_t(1));
        QCOMPARE(fx->messages->messages()[0].text, QString("Unable to Open!\nbroken.gif\nThe GIF is damaged."));
        QCOMPARE(fx->messages->messages()[0].style, int(activex::vbCritical));
        QCOMPARE(fx->messages->messages()[0].title, QString("Error"));

        // Past the animation's limits: refused with the limit named, before a frame is decoded.
        const auto write = [&](const QString& name, const QByteArray& bytes) {
            // The file closes when the lambda returns, so the bytes are on disk before the window
            // opens the path.
            QFile f(fx->work.path() + '/' + name);
            f.open(QIODevice::WriteOnly);
            f.write(bytes);
            return f.fileName();
        };
        const QByteArray header = QByteArray::fromHex("474946383961" "1000" "1000" "80" "00" "00" "000000" "ffffff");
        const QByteArray pixel = QByteArray::fromHex("2c" "0000" "0000" "0100" "0100" "00" "02" "024401" "00");
        QByteArray huge = header;
        // Width and height sit at bytes 6 to 9, low byte first: 00 20 is 0x2000, the 8192 that the
        // message names.
        huge.replace(6, 4, QByteArray::fromHex("0020" "0020"));
        huge += QByteArray::fromHex("2c" "0000" "0000" "0020" "0020" "00" "08" "0100" "00" "3b");
        // One frame more than the 5,000 allowed, which is the smallest count that must be refused.
        const QByteArray many = header + pixel.repeated(5001) + ';';
        const struct {
            QString path;
            QString text;
        } refused[] = {
            {write("huge.gif", huge), "Unable to Open!\nhuge.gif\nThe pictures are 8192 x 8192 pixels. Movalo works "
                                      "with pictures of at most 4096 pixels a side and 8,388,608 pixels in all."},
            {write("many.gif", many), "Unable to Open!\nmany.gif\nThe animation has more than 5,000 frames. Movalo "
                                      "works with at most 5,000 frames."},
        };
        for (const auto& r : refused) {
            fx->messages->clear();
            // A good animation is opened before each refused one, so the empty list is the
            // refusal's doing and not left from the round before.
            w.OpenAnimation(makeGif(fx->work.path(), "two.gif", 2));
            w.OpenAnimation(r.path);
            QVERIFY(fx->items(&w).isEmpty());
            QCOMPARE(fx->messages->messages().size(), size_t(1));
            QCOMPARE(fx->messages->messages()[0].text, r.text);
        }

        // The open dialog cancelled: nothing changes.
        fx->messages->clear();
        w.OpenAnimation(makeGif(fx->work.path(), "two.gif", 2));
        // An empty file answer plays the cancelled dialog. The two frames opened just above have
        // to survive it.
        fx->fileAnswer.clear();
        w.OpenDocs();
        QCOMPARE(fx->items(&w).size(), 2);
        QVERIFY(fx->messages->messages().empty());
    }

    void animationTabPlaysTheGifAndStopsWhenHidden()
    {
        frmFexGif w;
        w.resize(800, 600);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.OpenAnimation(makeGif(fx->work.path(), "three.gif", 3));
        auto* view = w.findChild<widgets::AniGifView*>("AniGIF1");
        QVERIFY(view);
        // Opening an animation while the Frame tab is in front must not start it.
        QVERIFY(!view->isPlaying());
        auto* tabs = w.findChild<QTabWidget*>("Tab1");
        tabs->setCurrentIndex(1);
        QVERIFY(view->isPlaying());
        // isPlaying could be true while the picture stands still, so a real frame change is
        // awaited as well, for up to 2 seconds.
        QSignalSpy moved(view, &widgets::AniGifView::frameChanged);
        QVERIFY(moved.wait(2000));
        // Only when the variable names a folder is a picture of the window saved there; no check
        // depends on it.
        if (const QByteArray shots = qgetenv("MOVALO_TEST_SHOTS"); !shots.isEmpty())
            w.grab().save(QString::fromLocal8Bit(shots) + "/frmFexGif-animation.png");
        tabs->setCurrentIndex(0);
        QVERIFY(!view->isPlaying());
    }

    void textsComeFromTheLanguageFile()
    {
        frmFexGif w;
        auto* tabs = w.findChild<QTabWidget*>("Tab1");
        QCOMPARE(tabs->tabText(0), QString(" Frame"));
        QCOMPARE(tabs->tabText(1), QString(" Animation"));
        for (int b : {FrameExtractor::kOpen, FrameExtractor::kSave, FrameExtractor::kTickAll,
                      FrameExtractor::kUntickAll})
            QVERIFY(!w.toolbarAction(FrameExtractor::ToolbarButton(b))->toolTip().contains("xxx"));
        QCOMPARE(w.findChild<QWidget*>("cmdExit")->toolTip(), QString("Close"));
    }

    void helpKeyOpensTheUserGuideAndExitCloses()
    {
        // On the heap because WA_DeleteOnClose deletes the window when it closes; one on the stack
        // would be destroyed twice.
        auto* w = new frmFexGif;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        bool helpShown = false;
        // The result is checked right after the key click without a wait, so this timer has to
        // fire while the key is still being handled, inside the guide's own event loop.
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* videos = qobject_cast<frmVideos*>(t); videos && videos->isVisible()) {
                    // The guide's page about the extractors, in the pages view.
                    helpShown = videos->view() == frmVideos::View::Web &&
                                videos->HTML1()->requested().toLocalFile().endsWith("Help/Userguide/extractors.html");
                    // Closing the guide is what lets the key click return; without it the test
                    // would hang there.
                    t->close();
                }
        });
        poll.start();
        // Where the desktop sends it: to the focused widget.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_F1);
        QVERIFY(helpShown);
        // The deletion comes through the event loop after the close, so the test waits until the
        // guarded pointer turns null.
        QPointer<QWidget> guard(w);
        QTest::mouseClick(w->findChild<QAbstractButton*>("cmdExit"), Qt::LeftButton);
        QTRY_VERIFY(!guard);
    }

    // A fast typist lets go of Ctrl and Shift before the letter: the command reads the keys held as it went down.
    void aQuickCtrlShiftOOpensTheAbout()
    {
        auto* w = new frmFexGif;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // A counter and not a flag, so that one key press opening the window twice would fail the
        // test.
        int aboutShown = 0;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->objectName() == "frmAbout" && t->isVisible()) {
                    ++aboutShown;
                    t->close();
                }
        });
        poll.start();
        QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : w;
        const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::keyPress(keys, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyPress(keys, Qt::Key_Shift, both);
        QTest::keyPress(keys, Qt::Key_O, both);
        // Both modifiers are up before the letter is. A command that read the keyboard only at the
        // release of O would see a plain letter and do nothing.
        QTest::keyRelease(keys, Qt::Key_Control, Qt::ShiftModifier);
        QTest::keyRelease(keys, Qt::Key_Shift, Qt::NoModifier);
        QTest::keyRelease(keys, Qt::Key_O, Qt::NoModifier);
        QTRY_COMPARE(aboutShown, 1);
        // The letter alone opens nothing.
        QTest::keyClick(keys, Qt::Key_O);
        // 100 ms is about five rounds of the 20 ms timer, enough for a window opened by mistake to
        // be counted.
        QTest::qWait(100);
        QCOMPARE(aboutShown, 1);
        QPointer<QWidget> guard(w);
        QTest::mouseClick(w->findChild<QAbstractButton*>("cmdExit"), Qt::LeftButton);
        QTRY_VERIFY(!guard);
    }
};

QTEST_MAIN(TestFrmFexGif)
#include "test_frmFexGif.moc"
