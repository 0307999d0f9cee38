// The simple editor's Open, Save, Print, webcam and options commands, driven through the window with scripted
// file dialogs, the generated camera and the PDF printer.
#include "SimpleFixture.h"

#include "platform/capture/CameraNames.h"
#include "platform/gif/GifAnimation.h"
#include "platform/printing/Printers.h"
#include "simple/SimpleDocumentCommands.h"
#include "simple/SimpleFolder.h"
#include "simple/SimplePrinting.h"
#include "controls/Slider.h"
#include "simple/tests/SimpleDialogFixture.h"

#include <QApplication>
#include <QTimer>

using document::FileDialogResult;

// Each test sets the dialog answers in these members and then clicks or calls a command; the
// lambdas read the members at that moment, so an answer may be changed between two commands.
// answer_ is not cleared between tests, so a test that opens or saves has to set it first.
class TestFrmSimpleModeIICommands : public QObject {
    Q_OBJECT
    FileDialogResult answer_;
    std::optional<FileDialogResult> saveAnswer_; // the save dialog's own answer, when it differs
    int notices_ = 0;

    // The file dialogs answer what the test says (after the fixture, which makes them cancel).
    void scriptDialogs()
    {
        // Taken by reference: the functions must be replaced in the shared table that the commands
        // use, not in a copy.
        movalo::simple::SimpleDialogs& d = movalo::simple::simpleDialogs();
        d.openFile = [this](QWidget*, bool) { return answer_; };
        d.saveFile = [this](QWidget*, bool) { return saveAnswer_ ? *saveAnswer_ : answer_; };
        d.savedNotice = [this](QWidget*) { ++notices_; };
    }

private slots:
    // Runs before every test and every data row, so the notice count and the separate save answer
    // never carry over.
    void init()
    {
        notices_ = 0;
        saveAnswer_.reset();
    }

    // New and Open of a changed document ask the save question once, after the chosen file was read: a cancelled
    // or unreadable open asks nothing, Yes with a cancelled save keeps the frames, Yes writes them before they go,
    // No lets them go only after the question.
    void replacingAChangedDocumentAsksToSaveFirst_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("New key") << "new";
        QTest::newRow("Open key, simple dialog, a document") << "open";
        QTest::newRow("Open key, system-style dialog, a GIF") << "open-gif";
    }
    void replacingAChangedDocumentAsksToSaveFirst()
    {
        QFETCH(QString, road);
        SimpleFixture fx;
        scriptDialogs();
        // Chooses between the two dialog styles, so the GIF row also goes through the system-style
        // one.
        movalo::Options.WindowsStyleDialogs = road == "open-gif";
        frmSimpleModeII& w = fx.open();
        QVERIFY(!w.DirtyDoc());
        const QString file = fx.temp + (road == "open-gif" ? "/two.gif" : "/two.mvla");
        SimpleDialogFixture::writeDocument(fx.temp + "/two.mvla", {0, 1}, 30);
        QVERIFY(SimpleDialogFixture::writeGif(fx.temp + "/two.gif", std::vector<QImage>(2, SimpleFixture::filled(Qt::blue)),
                                              fx.temp));
        const bool opens = road != "new";
        // The list of questions is emptied before each click, so every comparison below sees only
        // what that click asked.
        auto run = [&] {
            fx.asked.clear();
            fx.button(opens ? 1 : 0)->click();
        };
        // The point (60, 40) lies halfway along the stroke from (40, 40) to (80, 40), so it is red
        // for as long as the drawn frame is still there.
        auto red = [&] {
            const QImage first = w.framePicture(0);
            return first.valid(60, 40) && first.pixelColor(60, 40) == QColor(255, 0, 0);
        };
        fx.stroke({40, 40}, {80, 40});
        QVERIFY(red() && w.DirtyDoc());

        // New has no file to choose, so cancelled and unreadable files concern only the Open rows.
        if (opens) {
            answer_ = FileDialogResult::cancelled();
            run();
            // Only the signature of a GIF, with no picture after it, so reading has to fail.
            SimpleDialogFixture::touch(fx.temp + "/broken.gif", "GIF89a");
            answer_ = FileDialogResult::confirmed(fx.temp + "/broken.gif");
            run();
            QVERIFY(fx.asked.isEmpty());
            QVERIFY(red());
            answer_ = FileDialogResult::confirmed(file);
        }

        // Yes to saving, then Cancel in the save dialog: the new contents must not come in, and
        // the document still counts as changed.
        fx.answers = {true};
        saveAnswer_ = FileDialogResult::cancelled();
        run();
        QCOMPARE(fx.asked, QStringList{"save"});
        QVERIFY(red() && w.DirtyDoc());
        QCOMPARE(w.frameCount(), 4);

        const QString kept = fx.temp + "/kept.gif";
        fx.answers = {true};
        saveAnswer_ = FileDialogResult::confirmed(kept);
        run();
        QCOMPARE(fx.asked, QStringList{"save"});
        QCOMPARE(w.frameCount(), opens ? 2 : 4);
        QVERIFY(!red() && !w.DirtyDoc());
        gif::GifAnimation written;
        QVERIFY(written.load(kept));
        // The saved file has the four old frames, not the two opened ones, which shows that saving
        // came before replacing.
        QCOMPARE(written.frameCount(), 4);

        fx.stroke({40, 40}, {80, 40});
        bool redAtQuestion = false;
        // Looks at the frame while the question is still open; checking afterwards could not tell
        // whether the drawing went before or after the answer.
        fx.whileAsked = [&](const QString&) { redAtQuestion = red(); };
        fx.answers = {false};
        run();
        QCOMPARE(fx.asked, QStringList{"save"});
        QVERIFY(redAtQuestion);
        QVERIFY(!red() && !w.DirtyDoc());
        // An unchanged document is replaced without a question.
        run();
        QVERIFY(fx.asked.isEmpty());
    }

    void opensADocumentIntoTheStripWithItsSpeed()
    {
        SimpleFixture fx;
        scriptDialogs();
        fx.open();
        // Starts from a different speed, so the 30 found later can only have come from the
        // document.
        movalo::State.CurrentFrameSpeed = 50;
        // Frames 0, 1 and 3 are written and 2 is left out; the highest number, 3, makes the strip
        // four frames long.
        SimpleDialogFixture::writeDocument(fx.temp + "/doc.mvla", {0, 1, 3}, 30);
        answer_ = FileDialogResult::confirmed(fx.temp + "/doc.mvla");
        fx.window->cmdToolButtons_Click("keyOpen");
        // The frame the document lacks is blank, as the main editor opens it.
        QCOMPARE(fx.window->frameCount(), 4);
        QCOMPARE(fx.window->framePicture(2).pixel(3, 3), qRgb(255, 255, 255));
        QCOMPARE(fx.window->selectedFrame(), 0);
        QCOMPARE(movalo::State.CurrentFrameSpeed, 30);
        QVERIFY(!fx.window->stripCovered());
        const QImage second = fx.window->framePicture(1);
        // The colour is read at the centre, where scaling to the canvas cannot have left a border.
        QCOMPARE(second.pixel(second.width() / 2, second.height() / 2), qRgb(200, 20, 0));
        QVERIFY(fx.child("Toolbar1")->isEnabled());
    }

    void opensEveryFrameOfAGifWhateverTheLimitAndKeepsTheStripOnFailure()
    {
        SimpleFixture fx;
        scriptDialogs();
        // A limit below the file's five frames: opening must not cut the animation short.
        movalo::Options.SimpleMaxFrames = 3;
        fx.open();
        std::vector<QImage> frames(5, SimpleDialogFixture::filled(120, 90, qRgb(0, 0, 255)));
        QVERIFY(SimpleDialogFixture::writeGif(fx.temp + "/five.gif", frames, fx.temp));
        answer_ = FileDialogResult::confirmed(fx.temp + "/five.gif");
        fx.window->cmdToolButtons_Click("keyOpen");
        QCOMPARE(fx.window->frameCount(), 5);
        // The frames were 120 by 90, so the strip holds them already brought to the canvas size.
        QCOMPARE(fx.window->framePicture(4).size(), fx.window->canvasPixelSize());

        SimpleDialogFixture::touch(fx.temp + "/broken.gif", "GIF89a");
        answer_ = FileDialogResult::confirmed(fx.temp + "/broken.gif");
        fx.window->cmdToolButtons_Click("keyOpen");
        // The broken file is read before anything is replaced, so the five frames are still there.
        // The single message also shows that the first open was silent.
        QCOMPARE(fx.window->frameCount(), 5);
        QCOMPARE(fx.messages->messages().size(), std::size_t(1));
    }

    // A GIF made on a 1280 x 1024 screen opened on 1920 x 1080: its frames keep their proportions on the canvas,
    // white beside them, and so does what is saved from them.
    void aGifOfAnotherScreenKeepsItsProportions_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1280x1024") << QSize(1280, 1024);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void aGifOfAnotherScreenKeepsItsProportions()
    {
        QFETCH(QSize, screen);
        SimpleFixture fx(screen);
        scriptDialogs();
        fx.open();
        fx.window->setGeometry(QRect(QPoint(0, 0), screen));
        // The canvas gets its size from the window's layout, so the window has to be shown and its
        // resize handled before a file is opened into it.
        QVERIFY(QTest::qWaitForWindowExposed(fx.window.get()));
        QCoreApplication::processEvents();
        // 1163 by 794 is the canvas of a full 1280 x 1024 window: (19200 - 1750) / 15 and (15360 -
        // 3450) / 15.
        std::vector<QImage> frames(2, SimpleDialogFixture::filled(1163, 794, qRgb(0, 0, 255)));
        QVERIFY(SimpleDialogFixture::writeGif(fx.temp + "/other.gif", frames, fx.temp));
        answer_ = FileDialogResult::confirmed(fx.temp + "/other.gif");
        fx.window->cmdToolButtons_Click("keyOpen");
        const QImage shown = fx.canvas().image();
        // The blue's extent along the middle row and column.
        auto extent = [&shown](bool across) {
            int n = 0;
            const int length = across ? shown.width() : shown.height();
            for (int i = 0; i < length; ++i)
                n += qBlue(across ? shown.pixel(i, shown.height() / 2) : shown.pixel(shown.width() / 2, i)) > 200
                     && qRed(across ? shown.pixel(i, shown.height() / 2) : shown.pixel(shown.width() / 2, i)) < 60;
            return n;
        };
        const double ratio = double(extent(true)) / extent(false);
        // The two lengths are whole pixels, so the ratio may be off a little. Without any blue it
        // is not a number, and the comparison fails then too.
        QVERIFY2(std::abs(ratio - 1163.0 / 794.0) < 0.02, qPrintable(QString::number(ratio)));
        // A full 1920 x 1080 window has a canvas of about 1803 by 850; at a height of 850 the
        // picture is about 1245 wide, which leaves broad white sides.
        QVERIFY(extent(true) < shown.width() - 20 || extent(false) < shown.height() - 20);
        // Both frames of the file are alike, so the second one in the strip must match the first
        // on the canvas, white sides included.
        QCOMPARE(fx.window->framePicture(1), shown);
        SimpleFixture::saveShot(*fx.window, QStringLiteral("opened-gif-%1x%2.png").arg(screen.width()).arg(screen.height()));
    }

    void savesTheStripAsAGifAtTheCanvasSize()
    {
        SimpleFixture fx;
        scriptDialogs();
        fx.open();
        QVERIFY(QTest::qWaitForWindowExposed(fx.window.get()));
        QTest::qWait(100);
        const QSize canvas = fx.window->canvasPixelSize();
        // The dialog hands back a document name; the command has to turn its ending into .gif, as
        // the load below expects.
        answer_ = FileDialogResult::confirmed(fx.temp + "/My Animation.mvla");
        fx.window->cmdToolButtons_Click("keySave");
        gif::GifAnimation read;
        QVERIFY(read.load(fx.temp + "/My Animation.gif"));
        QCOMPARE(read.frameCount(), fx.window->frameCount());
        QCOMPARE(QSize(read.width(), read.height()), canvas);
        // One saved notice, so success is reported once and not for each frame.
        QCOMPARE(notices_, 1);
    }

    // No camera chosen in the settings yet (simple mode has no list of them): the first camera serves, and the
    // setting stays unchosen. The button says what it does.
    void photographsIntoTheSelectedFrameAndMovesOn_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1280x1024") << QSize(1280, 1024);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void photographsIntoTheSelectedFrameAndMovesOn()
    {
        QFETCH(QSize, screen);
        // Puts a generated camera in place of a real one; set before the window opens, since the
        // camera button's state is already checked before the first click.
        qputenv(movalo::capture::kGeneratedCameraVariable, "1");
        SimpleFixture fx(screen);
        QVERIFY(fx.useEnglishTexts());
        scriptDialogs();
        movalo::Options.ShowWebcam = true;
        fx.open();
        fx.window->setGeometry(QRect(QPoint(0, 0), screen));
        QVERIFY(QTest::qWaitForWindowExposed(fx.window.get()));
        QTest::qWait(100);
        const QSize canvas = fx.window->canvasPixelSize();
        QVERIFY(fx.window->TBarBIsEnabled("keyCam"));
        fx.window->cmdToolButtons_Click("keyCam");
        // The camera panel stands where the canvas was, and the tool buttons are off, so no other
        // command can run while it is open.
        QVERIFY(fx.child("picCam")->isVisible());
        QVERIFY(!fx.window->canvas()->isVisible());
        QVERIFY(!fx.child("Toolbar1")->isEnabled());
        QCOMPARE(qobject_cast<QAbstractButton*>(fx.child("cmdYes"))->text(), QString("Take Picture"));
        const QImage before = fx.window->framePicture(0);
        QVERIFY(!fx.window->DirtyDoc());
        QTest::mouseClick(fx.child("cmdYes"), Qt::LeftButton);
        // The picture may arrive some time after the click, so the selection is polled; once it
        // has moved on, frame 0 is finished and can be compared.
        QTRY_COMPARE(fx.window->selectedFrame(), 1);
        QVERIFY(fx.window->DirtyDoc());
        QVERIFY(fx.window->framePicture(0) != before);
        QCOMPARE(fx.window->framePicture(0).size(), canvas);
        // The live view takes the room of the panel that stands in the canvas's place.
        const QSize view = fx.child("VideoCam")->size();
        QVERIFY(view.width() > 480 && view.height() > 360);
        // Guards the share as well as the size: a small view in a large panel would pass the check
        // above on a big screen.
        QVERIFY(view.height() > fx.child("picCam")->height() * 3 / 4);
        fx.window->grab().save(qEnvironmentVariable("MOVALO_TEST_SHOTS")
                               + QStringLiteral("/capture-%1x%2.png").arg(screen.width()).arg(screen.height()));
        // Enter takes a picture and Escape leaves, as in a dialog; so does the close button.
        fx.window->activateWindow();
        // Key presses reach the buttons through the active window, so the test waits until it is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(fx.window.get()));
        QTest::keyClick(fx.window.get(), Qt::Key_Return);
        // The second picture went into frame 1, so each photograph moves the selection on by one.
        QTRY_COMPARE(fx.window->selectedFrame(), 2);
        QTest::keyClick(fx.window.get(), Qt::Key_Escape);
        QVERIFY(!fx.child("picCam")->isVisible());
        fx.window->cmdToolButtons_Click("keyCam");
        QVERIFY(fx.child("picCam")->isVisible());
        QTest::mouseClick(fx.child("cmdExitCapMode"), Qt::LeftButton);
        QVERIFY(!fx.child("picCam")->isVisible());
        QVERIFY(fx.window->canvas()->isVisible());
        QVERIFY(fx.child("Toolbar1")->isEnabled());
        // The camera was used without being written into the settings, so the choice stays open
        // for another time.
        QVERIFY(movalo::Options.WebcamDriver.isEmpty());
        qunsetenv(movalo::capture::kGeneratedCameraVariable);
    }

    // A camera named in the settings that is not there is no camera, even when another one is.
    void aChosenCameraThatIsGoneLeavesTheButtonOff()
    {
        // A camera is present, so only the name that does not match can turn the button off.
        qputenv(movalo::capture::kGeneratedCameraVariable, "1");
        SimpleFixture fx;
        movalo::Options.WebcamDriver = QStringLiteral("Unplugged Camera");
        movalo::Options.ShowWebcam = true;
        fx.open();
        QVERIFY(movalo::State.NoCamera);
        QVERIFY(!fx.window->TBarBIsEnabled("keyCam"));
        qunsetenv(movalo::capture::kGeneratedCameraVariable);
    }

    void printsIntoThePdfPrinterAndHidesTheButtonForAWhile()
    {
        SimpleFixture fx;
        scriptDialogs();
        const QString pdf = fx.temp + "/frames.pdf";
        // The printer variable and the settings come before the window is opened, because the
        // Print button is expected to be visible from the start.
        qputenv(movalo::printing::kPdfPrinterVariable, pdf.toLocal8Bit());
        movalo::Options.SelectedPrinter = movalo::printing::pdfPrinterName();
        movalo::Options.PrinterMode = 2;
        // Shows the camera button too, which gives the row a button to the right of Print that has
        // to move.
        movalo::Options.ShowWebcam = true;
        fx.open();
        QVERIFY(fx.window->TBarBIsVisible("keyPrint"));
        QWidget* print = fx.child("cmdToolButtons3");
        QWidget* camera = fx.child("cmdToolButtons4");
        // Remembered before printing, because hiding Print changes where the camera button stands.
        const int printLeft = print->x();
        const int cameraLeft = camera->x();
        // With No, nothing is printed and no wait begins, so the button stays.
        fx.answers = {false};
        fx.window->cmdToolButtons_Click("keyPrint");
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(fx.window->TBarBIsVisible("keyPrint"));
        fx.answers = {true};
        fx.window->cmdToolButtons_Click("keyPrint");
        QVERIFY(QFile::exists(pdf));
        QVERIFY(!fx.window->TBarBIsVisible("keyPrint"));
        // The camera button closes the gap, and gives the place back when the wait is over.
        QCOMPARE(camera->x(), printLeft);
        SimpleFixture::saveShot(*fx.window, QStringLiteral("print-waiting.png"));
        // The wait is found among the window's children and ticked by hand, so the test does not
        // depend on the clock; a length of one tick ends it at once.
        auto* wait = fx.window->findChild<movalo::simple::PrintButtonWait*>();
        QVERIFY(wait && wait->isWaiting());
        wait->tick(1);
        QVERIFY(fx.window->TBarBIsVisible("keyPrint"));
        QCOMPARE(print->x(), printLeft);
        QCOMPARE(camera->x(), cameraLeft);
        qunsetenv(movalo::printing::kPdfPrinterVariable);
    }

    void theOptionsChangeTheFrameLimit()
    {
        SimpleFixture fx;
        scriptDialogs();
        fx.open();
        // The options open as a modal dialog that holds up the key call below until it closes, so
        // the answer is queued first and runs inside the dialog's own event loop.
        QTimer::singleShot(0, [] {
            QWidget* options = QApplication::activeModalWidget();
            QVERIFY(options);
            options->findChild<tavpim::Slider*>("sldMaxFrames")->setValue(4);
            QTest::mouseClick(options->findChild<QWidget*>("cmdYes"), Qt::LeftButton);
        });
        // The command belongs to the key's release, with Control and Shift held. The call returns
        // after the dialog has closed, so the new limit can be read straight away.
        fx.keyUp(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(int(movalo::Options.SimpleMaxFrames), 4);
    }
};

// As the test class has no header, moc's code for it is included below; without it the slots would
// not be found.
QTEST_MAIN(TestFrmSimpleModeIICommands)
#include "test_frmSimpleModeIICommands.moc"
