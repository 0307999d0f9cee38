// The preview window: the speed table, frames in order with the sound started again at each first frame, the fit,
// the frames over the background, and frames whose files are missing.
#include "document/frmPreview.h"

#include "controls/Slider.h"
#include "core/AppState.h"
#include "core/tests/ProgramFolderFixture.h"
#include "platform/media/FakeSoundPlayer.h"
#include "platform/raster/BmpFile.h"

#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using movalo::State;

namespace {

// Searches all descendants by object name and ends the test program with qFatal when there is no
// match, so callers use the pointer without a check.
template <class T> T* find(QWidget& d, const char* name)
{
    auto* w = d.findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

QTimer* timer(frmPreview& d) { return d.findChild<QTimer*>(QStringLiteral("tmrPlay")); }

// Fires the timer's timeout signal by name, because QTimer lets no other class emit it directly.
// The step runs at once, whatever the interval, and also on a stopped timer, so a test can stop
// playing and then count exact steps.
void tick(frmPreview& d) { QVERIFY(QMetaObject::invokeMethod(timer(d), "timeout")); }

// A window of the size whose playing area is inner.width() x inner.height() inside its 1-pixel rim.
void resizeForArea(frmPreview& d, QSize inner)
{
    // The area is 16 pixels narrower than the window, starts 64 pixels down and ends 7 above the bottom.
    d.resize(inner.width() + 2 + 16, inner.height() + 2 + 64 + 7);
}

} // namespace

// Each test gets a new program folder and new fake sound players from init. State is global and
// outlives a test, so the tests that look at the sound set HasSound and SoundPath themselves.
class TestFrmPreview : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFolderFixture> fx_;
    // Has to exist before a window is built. The counts read through last() belong to the newest
    // window's player: the quiet windows expect 0 starts although the window before them reached
    // 3.
    std::unique_ptr<movalo::media::FakeSoundPlayers> sounds_;

    // Ends with a slash so that file names can be appended directly.
    QString folder() const { return fx_->temp + QLatin1Char('/'); }

    // Frame index: red over its left half (mask painted there) in a w x h picture.
    void writeFrame(int index, int w, int h, bool withMask = true) const
    {
        // Both pictures start white. White in the mask lets the background through and black shows
        // the foreground, so the right half of such a frame is transparent.
        raster::Surface fore(w, h, raster::kWhite);
        raster::Surface mask(w, h, raster::kWhite);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w / 2; ++x) {
                // Red is the low byte of a colour here, so 0x0000FF is red and the 0xFF0000 of
                // document() is blue.
                fore.setPixel(x, y, 0x0000FF);
                mask.setPixel(x, y, raster::kBlack);
            }
        // The index is padded to four digits: 2 gives cFrameFore0002.bmp.
        const QString n = QStringLiteral("%1").arg(index, 4, 10, QLatin1Char('0'));
        QVERIFY(raster::saveBmp(fore, folder() + "cFrameFore" + n + ".bmp"));
        if (withMask)
            QVERIFY(raster::saveBmp(mask, folder() + "cFrameMask" + n + ".bmp"));
    }

    // Only describes the frames and writes no file, so a frame that writeFrame has not made counts
    // as missing. The 2 x 2 background is still expected to cover the whole picture.
    PreviewDocument document(int frames, QSize picture = {40, 20}) const
    {
        PreviewDocument doc;
        doc.picture = picture;
        doc.background = raster::Surface(2, 2, 0xFF0000); // blue
        doc.frameCount = frames;
        doc.folder = folder();
        return doc;
    }

private slots:
    void init()
    {
        fx_ = std::make_unique<ProgramFolderFixture>();
        // The tests compare labels and tooltips with English words, so the language is set before
        // a window exists.
        QVERIFY(fx_->useEnglishTexts());
        sounds_ = std::make_unique<movalo::media::FakeSoundPlayers>();
        State.CurrentFrameSpeed = 50;
    }
    void cleanup()
    {
        sounds_.reset();
        fx_.reset();
    }

    // The rows fit an interval of 1000 - 10 * value milliseconds, held to at least 1, so 100 gives
    // 1 and not 0. The label is value / 10 rounded half to even and held to at least 1: 25 gives
    // 2.5 and so 2, 35 gives 3.5 and so 4, 4 gives 0 and so 1.
    void theSliderSetsTheIntervalTheLabelAndTheSpeed_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("label");
        QTest::newRow("50") << 50 << 500 << "5";
        QTest::newRow("100") << 100 << 1 << "10";
        QTest::newRow("0") << 0 << 1000 << "1";
        QTest::newRow("25, half to even") << 25 << 750 << "2";
        QTest::newRow("35, half to even") << 35 << 650 << "4";
        QTest::newRow("4, at least 1") << 4 << 960 << "1";
        QTest::newRow("99") << 99 << 10 << "10";
    }
    void theSliderSetsTheIntervalTheLabelAndTheSpeed()
    {
        QFETCH(int, value);
        QFETCH(int, interval);
        QFETCH(QString, label);
        frmPreview d(nullptr, document(4));
        // The window is never shown: setting the slider alone has to update the timer, the label
        // and State.
        find<tavpim::Slider>(d, "Slider1")->setValue(value);
        QCOMPARE(timer(d)->interval(), interval);
        QCOMPARE(find<QLabel>(d, "txtSlideSpeed")->text(), label);
        QCOMPARE(State.CurrentFrameSpeed, value);
    }

    void opensPlayingAtTheDocumentsSpeedHeldToTheSlidersRange()
    {
        // A speed outside the range is also written back to State: 150 opens at 100 and leaves 100
        // there, -5 leaves 0.
        for (const auto& [speed, value] : {std::pair{35, 35}, {150, 100}, {-5, 0}}) {
            State.CurrentFrameSpeed = speed;
            frmPreview d(nullptr, document(4));
            QCOMPARE(find<tavpim::Slider>(d, "Slider1")->Value(), value);
            QCOMPARE(State.CurrentFrameSpeed, value);
            QVERIFY(timer(d)->isActive());
            // The timer is already active, but no event loop has run and the window is not shown,
            // so no frame has been chosen yet.
            QCOMPARE(d.currentFrame(), -1);
        }
        frmPreview d(nullptr, document(4));
        QCOMPARE(find<QToolButton>(d, "btnPlay")->toolTip(), QStringLiteral("Play"));
        QCOMPARE(find<QToolButton>(d, "btnStop")->toolTip(), QStringLiteral("Stop"));
        QCOMPARE(find<QToolButton>(d, "cmdExit")->toolTip(), QStringLiteral("Close"));
        QCOMPARE(find<QLabel>(d, "lblSpeed")->text(), QStringLiteral("Speed"));
    }

    void framesRunInOrderAndTheSoundStartsAgainAtTheFirst()
    {
        State.HasSound = true;
        State.SoundPath = folder() + "currSound.noi";
        frmPreview d(nullptr, document(4));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Shown: the first frame at once.
        QCOMPARE(d.currentFrame(), 0);
        // With the timer stopped, only tick moves the frames, and the event loop can't add steps
        // of its own.
        QTest::mouseClick(find<QToolButton>(d, "btnStop"), Qt::LeftButton);
        QVERIFY(!timer(d)->isActive());
        QList<int> shown;
        for (int i = 0; i < 8; ++i) {
            tick(d);
            shown << d.currentFrame();
        }
        QCOMPARE(shown, QList<int>({1, 2, 3, 0, 1, 2, 3, 0}));
        const movalo::media::SoundPlayerRecord& sound = *sounds_->last();
        // One start when the window appeared and two more when the fourth and the eighth step came
        // back to frame 0.
        QCOMPARE(sound.starts, 3);
        QCOMPARE(sound.calls.count(QStringLiteral("play")), 3);
        QCOMPARE(sound.file, State.SoundPath);
        QTest::mouseClick(find<QToolButton>(d, "btnPlay"), Qt::LeftButton);
        QVERIFY(timer(d)->isActive());
        // Play goes on from where it stopped.
        QCOMPARE(d.currentFrame(), 0);

        // Without a sound the player is stopped at each first frame; an empty sound path plays nothing.
        for (const auto& [has, path] : {std::pair{false, State.SoundPath}, {true, QString()}}) {
            State.HasSound = has;
            State.SoundPath = path;
            frmPreview quiet(nullptr, document(2));
            quiet.show();
            QVERIFY(QTest::qWaitForWindowExposed(&quiet));
            for (int i = 0; i < 4; ++i)
                tick(quiet);
            QCOMPARE(quiet.currentFrame(), 0);
            QCOMPARE(sounds_->last()->starts, 0);
            // With two frames, frame 0 comes up three times: on showing and at steps 2 and 4.
            // Without a sound each of them stops the player; with HasSound set, stop is not
            // called.
            QCOMPARE(sounds_->last()->calls.count(QStringLiteral("stop")), has ? 0 : 3);
        }
    }

    void framesAreFittedCentredAndDrawnOverTheBackground()
    {
        State.HasSound = false;
        // The files are 40 x 20 while the picture is 440 x 380, so the frames have to be stretched
        // to the picture's rectangle.
        writeFrame(0, 40, 20);
        writeFrame(2, 40, 20, false); // a foreground without its mask
        // The height limits the fit: 440 * 400 / 380 is 463 wide, and half of the 137 pixels left
        // over puts the left edge at 68.
        frmPreview d(nullptr, document(3, {440, 380}));
        resizeForArea(d, {600, 400});
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::mouseClick(find<QToolButton>(d, "btnStop"), Qt::LeftButton);
        // 440 x 380 in 600 x 400: as high as the area, 463 wide, centred.
        QCOMPARE(d.frameArea(), QRect(68, 0, 463, 400));
        ProgramFolderFixture::saveShot(d, QStringLiteral("frmPreview.png"));

        // The painted half ends about 231 pixels into the 463, so the point at 100 is inside it
        // and the one at 400 is past it.
        const QImage first = d.shownPicture();
        QCOMPARE(first.size(), QSize(600, 400));
        QCOMPARE(first.pixelColor(68 + 100, 200), QColor(Qt::red));   // the frame's painted half
        QCOMPARE(first.pixelColor(68 + 400, 200), QColor(Qt::blue));  // the background around it
        QCOMPARE(first.pixelColor(20, 200), QColor(Qt::white));       // outside the picture
        // Frame 1 has no files: the background alone. Frame 2 has no mask: its whole foreground.
        for (const auto& [frame, colour] : {std::pair{1, QColor(Qt::blue)}, std::pair{2, QColor(Qt::red)}}) {
            tick(d);
            QCOMPARE(d.currentFrame(), frame);
            QCOMPARE(d.shownPicture().pixelColor(68 + 100, 200), colour);
        }
    }

    void withoutABackgroundFramesShowOnTheAreasWhite()
    {
        writeFrame(0, 40, 20);
        PreviewDocument doc = document(1);
        // A default Surface stands for no background.
        doc.background = raster::Surface();
        frmPreview d(nullptr, doc);
        // 400 x 200 has the picture's own 2:1 shape, so there are no margins. The white at x = 300
        // is therefore seen through the frame's unpainted half, not beside the picture.
        resizeForArea(d, {400, 200});
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.frameArea(), QRect(0, 0, 400, 200));
        QCOMPARE(d.shownPicture().pixelColor(100, 100), QColor(Qt::red));
        QCOMPARE(d.shownPicture().pixelColor(300, 100), QColor(Qt::white));
    }

    void exitClosesAndKeepsTheSpeed()
    {
        frmPreview d(nullptr, document(2));
        // exec blocks until the window closes, so the actions are queued first and run inside its
        // event loop.
        QTimer::singleShot(0, &d, [&] {
            find<tavpim::Slider>(d, "Slider1")->setValue(80);
            QTest::mouseClick(find<QToolButton>(d, "cmdExit"), Qt::LeftButton);
        });
        d.exec();
        QVERIFY(!d.isVisible());
        QVERIFY(!timer(d)->isActive());
        QCOMPARE(State.CurrentFrameSpeed, 80);
    }
};

QTEST_MAIN(TestFrmPreview)
#include "test_frmPreview.moc"
