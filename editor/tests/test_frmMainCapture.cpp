#include "EditorFixture.h"

#include "core/AppState.h"
#include "core/Options.h"
#include "platform/capture/CameraNames.h"
#include "platform/capture/LiveView.h"
#include "platform/raster/Picture.h"
#include "platform/widgets/PictureButton.h"
#include "platform/widgets/tests/LayoutFaults.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace {
using namespace testcolours;

// The generated camera is listed and chosen in the settings, as a teacher would choose a webcam.
struct CameraChoice {
    explicit CameraChoice(bool fake, const QString& driver = movalo::capture::generatedCameraName())
    {
        if (fake)
            qputenv(movalo::capture::kGeneratedCameraVariable, "1");
        else
            qunsetenv(movalo::capture::kGeneratedCameraVariable);
        movalo::Options.WebcamDriver = driver;
    }
    ~CameraChoice()
    {
        qunsetenv(movalo::capture::kGeneratedCameraVariable);
        movalo::Options.WebcamDriver.clear();
    }
};

QImage frameFile(const QString& path) { return raster::loadPicture(path).toSurface().image(); }

// Any almost-white pixel in the top left, where the date stamp is written.
bool stampedTopLeft(const QImage& picture)
{
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 120; ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.red() > 230 && c.green() > 230 && c.blue() > 230)
                return true;
        }
    return false;
}
} // namespace

class TestFrmMainCapture : public QObject {
    Q_OBJECT

    template <class W = QWidget>
    static W* child(frmMain& e, const char* name)
    {
        W* w = e.findChild<W*>(name);
        if (!w)
            qFatal("no %s", name);
        return w;
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // One photo with the Done button; true once the foreground of frame n is written.
    static bool photograph(EditorFixture& fx, int n)
    {
        QFile::remove(fx.tempFile(QStringLiteral("cFrameFore%1.bmp").arg(n, 4, 10, QChar('0'))));
        click(child(*fx.editor, "cmdDone"));
        return QTest::qWaitFor(
            [&] { return QFile::exists(fx.tempFile(QStringLiteral("cFrameFore%1.bmp").arg(n, 4, 10, QChar('0')))); },
            3000);
    }

private slots:
    // The settings' driver name decides whether a camera is offered: none chosen yet means the first camera
    // listed, a name only that camera; entering the mode says so when there is none, and the setting stays as
    // the user left it.
    void noCameraFollowsTheChosenDriver_data()
    {
        QTest::addColumn<bool>("fake");
        QTest::addColumn<QString>("driver");
        QTest::addColumn<bool>("noCamera");
        QTest::newRow("generated camera chosen") << true << movalo::capture::generatedCameraName() << false;
        QTest::newRow("name not installed") << true << QStringLiteral("Other Camera") << true;
        QTest::newRow("nothing chosen") << true << QString() << false;
    }
    void noCameraFollowsTheChosenDriver()
    {
        QFETCH(bool, fake);
        QFETCH(QString, driver);
        QFETCH(bool, noCamera);
        EditorFixture fx;
        CameraChoice camera(fake, driver);
        frmMain& e = fx.open();
        QCOMPARE(movalo::State.NoCamera, noCamera);
        QCOMPARE(toolbarKey(e, "keyCam")->isEnabled(), !noCamera);

        e.CaptureMode();
        QCOMPARE(movalo::State.NoCamera, noCamera);
        QCOMPARE(fx.messages->messages().size(), size_t(noCamera ? 1 : 0));
        if (!noCamera)
            QTRY_VERIFY(!child<movalo::capture::LiveView>(e, "VideoCam")->picture().isNull());
        QCOMPARE(movalo::Options.WebcamDriver, driver);
    }

    // Four frames, the last selected: the photo becomes frame 3 at picture size with an all-black mask, the
    // selection wraps to 0 and the canvas holds frame 0, so the next store cannot copy the photo over it.
    void photoFillsTheSelectedFrameAndWraps()
    {
        EditorFixture fx;
        CameraChoice camera(true);
        frmMain& e = fx.open();
        fx.writeFrame(0, kRed);
        e.RefreshFilmStrip();
        click(child<QToolButton>(e, "cmdLastFrame"));
        QCOMPARE(fx.strip().SelectedImage(), 3);

        e.CaptureMode();
        QVERIFY(movalo::State.InCaptureMode);
        QVERIFY(child(e, "picCaptureContainer")->isVisible());
        QVERIFY(!fx.canvas().isVisible());
        QVERIFY(!child(e, "Toolbar1")->isEnabled());
        QTRY_VERIFY(!child<movalo::capture::LiveView>(e, "VideoCam")->picture().isNull());

        QVERIFY(photograph(fx, 3));
        const QImage fore = frameFile(fx.tempFile("cFrameFore0003.bmp"));
        const QImage mask = frameFile(fx.tempFile("cFrameMask0003.bmp"));
        QCOMPARE(fore.size(), QSize(480, 480));
        QCOMPARE(mask.size(), QSize(480, 480));
        QCOMPARE(mask.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(mask.pixelColor(479, 479), QColor(Qt::black));
        QVERIFY(fore.pixelColor(240, 10) != QColor(Qt::white));
        QCOMPARE(QImage(fx.tempFile("~tmpcap.jpg")).size(), QSize(640, 480));
        QVERIFY(fx.thumbCentre(3) != qt(kWhite));
        QCOMPARE(fx.strip().SelectedImage(), 0);
        QCOMPARE(fx.canvasPixel(), std::int32_t(kRed));
        QVERIFY(e.DirtyDoc());

        // The next photo goes to frame 0, and the one after to frame 1.
        QVERIFY(photograph(fx, 0));
        QCOMPARE(fx.strip().SelectedImage(), 1);
        QCOMPARE(fx.canvasPixel(), std::int32_t(kWhite));
    }

    // The date stamp is in the photos taken while it is ticked, and in none after.
    void dateStampGoesIntoPhotosWhileTicked()
    {
        EditorFixture fx;
        CameraChoice camera(true);
        frmMain& e = fx.open();
        e.CaptureMode();
        QTRY_VERIFY(!child<movalo::capture::LiveView>(e, "VideoCam")->picture().isNull());
        auto* date = child<QCheckBox>(e, "chkDate");
        // On the tick box itself: how long the caption is depends on the language.
        const auto tick = [date] { QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(6, date->height() / 2)); };
        tick();
        QVERIFY(date->isChecked());
        QVERIFY(photograph(fx, 0));
        tick();
        QVERIFY(photograph(fx, 1));
        QVERIFY(stampedTopLeft(frameFile(fx.tempFile("cFrameFore0000.bmp"))));
        QVERIFY(!stampedTopLeft(frameFile(fx.tempFile("cFrameFore0001.bmp"))));
    }

    // No usable camera: the mode says so and marks it, and Done does nothing; no step waits for a device.
    void noCameraIsReportedNeverAwaited()
    {
        EditorFixture fx;
        CameraChoice camera(false, QString());
        if (!movalo::capture::deviceNames().isEmpty())
            QSKIP("this machine has a camera");
        frmMain& e = fx.open();
        e.CaptureMode();
        QVERIFY(movalo::State.NoCamera);
        QCOMPARE(fx.messages->messages().size(), size_t(1));
        QVERIFY(fx.messages->messages().front().text.contains("webcam"));
        click(child(e, "cmdDone"));
        QTest::qWait(400);
        QVERIFY(!QFile::exists(fx.tempFile("cFrameFore0001.bmp")));
        QCOMPARE(fx.strip().SelectedImage(), 0);
        click(child<QToolButton>(e, "cmdExitCapMode"));
        QVERIFY(!movalo::State.InCaptureMode);
    }

    // The panel shows its controls whole, the button's caption included, none over another.
    void panelLooksRight()
    {
        EditorFixture fx;
        QVERIFY(fx.useEnglishTexts());
        CameraChoice camera(true);
        frmMain& e = fx.open();
        e.CaptureMode();
        QWidget* panel = child(e, "picCaptureContainer");
        QTRY_VERIFY(!child<movalo::capture::LiveView>(e, "VideoCam")->picture().isNull());
        fx.saveShot(*panel, "capture-panel.png");
        const QStringList faults = layoutcheck::layoutFaults(*panel);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
    }

    // Take Picture's caption sits under its ring, across the button's width, and fits there.
    void theCaptionSitsUnderTheRing()
    {
        EditorFixture fx;
        QVERIFY(fx.useEnglishTexts());
        CameraChoice camera(true);
        frmMain& e = fx.open();
        e.CaptureMode();
        auto* done = child<widgets::PictureButton>(e, "cmdDone");
        const QSize ring = done->currentPicture().deviceIndependentSize().toSize();
        QVERIFY(!ring.isEmpty());
        const QRect caption = done->captionRect();
        QVERIFY2(caption.top() >= ring.height(), qPrintable(QString::number(caption.top())));
        QVERIFY(caption.left() < done->width() / 4 && caption.right() > done->width() * 3 / 4);
        QVERIFY(done->fontMetrics().horizontalAdvance(done->text()) <= caption.width());
    }

    // As in the simple editor's webcam panel: Enter takes a picture and Escape leaves, wherever the focus is.
    void enterPhotographsAndEscapeLeaves()
    {
        EditorFixture fx;
        CameraChoice camera(true);
        frmMain& e = fx.open();
        e.CaptureMode();
        QTRY_VERIFY(!child<movalo::capture::LiveView>(e, "VideoCam")->picture().isNull());
        e.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&e));
        QFile::remove(fx.tempFile("cFrameFore0000.bmp"));
        QTest::keyClick(&e, Qt::Key_Return);
        QTRY_VERIFY(QFile::exists(fx.tempFile("cFrameFore0000.bmp")));
        QTRY_COMPARE(fx.strip().SelectedImage(), 1);
        QTest::keyClick(&e, Qt::Key_Escape);
        QVERIFY(!movalo::State.InCaptureMode);
        QVERIFY(!child(e, "picCaptureContainer")->isVisible());
        // Out of the mode the keys are the editor's again.
        QTest::keyClick(&e, Qt::Key_Return);
        QVERIFY(!movalo::State.InCaptureMode);
        QCOMPARE(fx.strip().SelectedImage(), 1);
    }

    // Entering stores the drawing; leaving reloads the selected frame and gives the canvas back.
    void enteringStoresAndLeavingReloads()
    {
        EditorFixture fx;
        CameraChoice camera(true);
        frmMain& e = fx.open();
        fx.draw(kRed);
        e.CaptureMode();
        QCOMPARE(frameFile(fx.tempFile("cFrameFore0000.bmp")).pixelColor(150, 150), qt(kRed));
        // Whatever the hidden canvas holds now, leaving shows the frame as its files have it.
        fx.canvas().layer(tavx::CanvasTavx::ForegroundLayer).setPixel(150, 150, kGreen);
        click(child<QToolButton>(e, "cmdExitCapMode"));
        QVERIFY(!movalo::State.InCaptureMode);
        QVERIFY(!child(e, "picCaptureContainer")->isVisible());
        QVERIFY(fx.canvas().isVisible());
        QVERIFY(child(e, "Toolbar1")->isEnabled());
        QCOMPARE(fx.canvasPixel(), std::int32_t(kRed));

        // Closed in the mode, the window does not leave the next one believing it is on.
        e.CaptureMode();
        fx.answers = {true};
        QVERIFY(e.close());
        QVERIFY(!movalo::State.InCaptureMode);
    }

    // Leaving the mode shows the canvas exactly as before it: the document's background, or the checkerboard of
    // a document without one, with the frame over it; what a save writes is what it was.
    void leavingShowsTheCanvasAsBefore_data()
    {
        QTest::addColumn<bool>("background");
        QTest::newRow("a background") << true;
        QTest::newRow("no background") << false;
    }
    void leavingShowsTheCanvasAsBefore()
    {
        QFETCH(bool, background);
        EditorFixture fx;
        CameraChoice camera(true);
        frmMain& e = fx.open();
        e.SetBackground(background ? raster::Picture(EditorFixture::twoToneBackground({480, 480})) : raster::Picture(),
                        false);
        fx.draw(kRed, QRect(10, 10, 40, 40));
        tavx::CanvasTavx& c = fx.canvas();
        QCOMPARE(c.Transparent(), !background);
        const QImage shown = c.layer(tavx::CanvasTavx::CompositeLayer).image().copy();
        const QImage view = c.findChild<QWidget*>("picInner")->grab().toImage();

        click(toolbarKey(e, "keyCam"));
        QVERIFY(movalo::State.InCaptureMode);
        QTRY_VERIFY(!child<movalo::capture::LiveView>(e, "VideoCam")->picture().isNull());
        click(child<QToolButton>(e, "cmdExitCapMode"));
        QVERIFY(!movalo::State.InCaptureMode);
        QCOMPARE(c.Transparent(), !background);
        QCOMPARE(c.layer(tavx::CanvasTavx::CompositeLayer).image(), shown);
        QCOMPARE(c.findChild<QWidget*>("picInner")->grab().toImage(), view);
        fx.saveShot(e, background ? "capture-left-background.png" : "capture-left-transparent.png");
    }

    // A drawing that cannot be stored keeps the editor out of the mode, and the user is told.
    void failedStoreKeepsTheCanvas()
    {
        EditorFixture fx;
        CameraChoice camera(true);
        frmMain& e = fx.open();
        fx.draw(kRed);
        fx.canvas().setTempPath(fx.root.path() + "/gone/");
        e.CaptureMode();
        QVERIFY(!movalo::State.InCaptureMode);
        QVERIFY(!child(e, "picCaptureContainer")->isVisible());
        QVERIFY(fx.canvas().isVisible());
        QCOMPARE(fx.messages->messages().size(), size_t(1));
        QCOMPARE(fx.canvasPixel(), std::int32_t(kRed));
    }

    // The preview plays the frames on disk, stays one tick on the last while it starts again, and holds
    // still while the mouse is down on it.
    void previewLoopsAndFreezesWhileHeld()
    {
        EditorFixture fx;
        CameraChoice camera(true);
        frmMain& e = fx.open();
        fx.writeFrame(0, kRed);
        fx.writeFrame(1, kGreen);
        fx.writeFrame(2, kBlue);
        e.RefreshFilmStrip();
        e.CaptureMode();
        auto* player = e.findChild<QTimer*>("tmrCapturePlayer");
        QVERIFY(player && player->isActive());
        player->stop();
        auto* preview = child<QLabel>(e, "picCapPreview");
        auto tick = [&] {
            if (!QMetaObject::invokeMethod(player, "timeout"))
                qFatal("no tick");
            return preview->pixmap().toImage().pixelColor(5, 5);
        };
        QCOMPARE(tick(), qt(kRed));
        QCOMPARE(tick(), qt(kGreen));
        QCOMPARE(tick(), qt(kBlue));
        QCOMPARE(tick(), qt(kBlue));
        QCOMPARE(tick(), qt(kRed));

        player->start();
        QTest::mousePress(preview, Qt::LeftButton);
        QVERIFY(!player->isActive());
        QTest::mouseRelease(preview, Qt::LeftButton);
        QVERIFY(player->isActive());
    }
};

QTEST_MAIN(TestFrmMainCapture)
#include "test_frmMainCapture.moc"
