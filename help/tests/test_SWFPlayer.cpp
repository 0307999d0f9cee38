// The movie player control over a recording engine: its stored settings, layout, load, monitor, end rule and
// seeking by dragging the knob.
#include "help/SWFPlayer.h"

#include "platform/activex/PropertyBag.h"
#include "platform/media/FakeMovieEngine.h"

#include <QTest>
#include <QToolButton>

using help::SWFPlayer;
using movalo::media::FakeMovieEngine;

namespace {
// A movie player over a fake engine, with the reported property names gathered in notified. The
// control owns the engine; the raw pointer only looks into it and is valid as long as the control
// lives. The connected lambda holds this object's address, so a Player must stay where it was
// built.
struct Player {
    FakeMovieEngine* engine = nullptr;
    std::unique_ptr<SWFPlayer> control;
    QStringList notified;
    Player()
    {
        auto e = std::make_unique<FakeMovieEngine>();
        // Taken before the move below, which leaves e empty.
        engine = e.get();
        control = std::make_unique<SWFPlayer>(nullptr, std::move(e));
        QObject::connect(control.get(), &activex::Control::propertyChanged,
                         [this](const QString& key) { notified << key; });
    }
    QWidget* part(const char* name) const { return control->findChild<QWidget*>(name); }
};
} // namespace

class TestSWFPlayer : public QObject {
    Q_OBJECT
private slots:
    void settingsReadWriteAndNotify()
    {
        Player p;
        // An empty bag holds no setting, so each one falls back to its default.
        p.control->load(activex::PropertyBag{});
        QCOMPARE(p.control->BackColor(), SWFPlayer::kDefaultBackColor);
        QCOMPARE(p.control->TimeLineColor(), SWFPlayer::kDefaultTimeLineColor);
        QCOMPARE(p.control->KnobColor(), SWFPlayer::kDefaultKnobColor);
        QCOMPARE(p.control->BorderStyle(), 0);
        QVERIFY(!p.control->AutoPlay());

        activex::PropertyBag tips;
        tips.write("StopButtonTooltipText", "S", QString());
        tips.write("PlayButtonTooltipText", "P", QString());
        // Drops what the first load reported. The second load must report all five settings
        // although its bag holds only tooltips.
        p.notified.clear();
        p.control->load(tips);
        QCOMPARE(p.part("cmdStop")->toolTip(), QString("S"));
        QCOMPARE(p.part("cmdPlay")->toolTip(), QString("P"));
        // Tooltips are never reported; every other setting is, in reading order.
        QCOMPARE(p.notified, (QStringList{"BackColor", "TimeLineColor", "BorderStyle", "KnobColor", "AutoPlay"}));

        // A fresh control with one changed setting: save writes that key alone and leaves out
        // those still at their defaults.
        Player q;
        q.control->setKnobColor(0x00123456);
        activex::PropertyBag saved;
        q.control->save(saved);
        QCOMPARE(saved.keys(), QStringList{"KnobColor"});

        // The expected keys follow the order in which save writes, not the order of the setters:
        // KnobColor was set first and comes fifth. It is not load's order either, which has
        // TimeLineColor before BorderStyle.
        q.control->setBackColor(0x00FF0000);
        q.control->setBorderStyle(1);
        q.control->setVolumeButtonTooltipText("V");
        q.control->setTimeLineColor(0x0000FF00);
        q.control->setAutoPlay(true);
        activex::PropertyBag all;
        q.control->save(all);
        QCOMPARE(all.keys(), (QStringList{"BackColor", "BorderStyle", "VolumeButtonTooltipText", "TimeLineColor",
                                          "KnobColor", "AutoPlay"}));
    }

    void backColourLeavesTimelineAndKnob()
    {
        Player p;
        // The lowest byte is red and the third is blue, so 0x000000FF must appear as QColor(255,
        // 0, 0).
        p.control->setBackColor(0x000000FF); // red
        for (const char* name : {"cmdStop", "cmdPlay", "cmdVolume", "picSliderHolder"})
            QCOMPARE(p.part(name)->palette().color(QPalette::Window), QColor(255, 0, 0));
        QCOMPARE(p.control->palette().color(QPalette::Window), QColor(255, 0, 0));
        // The time line and the knob have colours of their own and must keep them when the back
        // colour changes.
        QCOMPARE(p.part("picTimeLine")->palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(p.part("picHandle")->palette().color(QPalette::Window), QColor(128, 0, 128));
    }

    void layoutTable_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("movie");
        QTest::addColumn<int>("buttonsTop");
        QTest::addColumn<int>("volumeLeft");
        QTest::addColumn<int>("holderWidth");
        // The movie is 16 narrower and 48 lower than the control, the buttons sit 32 above the
        // bottom, the volume button starts 36 from the right and the holder is 116 narrower. For
        // 426 x 343 that gives 410, 295, 311, 390 and 310.
        QTest::newRow("design") << QSize(426, 343) << QRect(8, 8, 410, 295) << 311 << 390 << 310;
        QTest::newRow("large") << QSize(800, 600) << QRect(8, 8, 784, 552) << 568 << 764 << 684;
        // Too small: the steps that would give negative sizes keep the old values.
        QTest::newRow("tiny") << QSize(20, 20) << QRect(8, 8, 4, 295) << 311 << 390 << 310;
    }
    void layoutTable()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, movie);
        QFETCH(int, buttonsTop);
        QFETCH(int, volumeLeft);
        QFETCH(int, holderWidth);
        Player p;
        // Laying out at the design size first gives the "tiny" row known old values to keep: its
        // width of 20 - 16 = 4 is taken, while 20 - 48 is negative and leaves the height at 295.
        p.control->resize(426, 343);
        p.control->layoutParts();
        p.control->resize(size);
        // Called by hand because the control is not shown, and Qt holds back resize events for
        // hidden widgets.
        p.control->layoutParts();
        QCOMPARE(p.part("FlashPlayer")->geometry(), movie);
        for (const char* name : {"cmdStop", "cmdPlay", "cmdVolume", "picSliderHolder"})
            QCOMPARE(p.part(name)->y(), buttonsTop);
        QCOMPARE(p.part("cmdVolume")->x(), volumeLeft);
        QCOMPARE(p.part("picSliderHolder")->width(), holderWidth);
        QCOMPARE(p.part("picTimeLine")->width(), holderWidth);
    }

    // The movie picture is fitted to the area with its proportions kept and centred on the back colour; at its own
    // size and at whole steps larger every pixel stays sharp.
    void moviePictureFitsCentredAndSharp_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("shown");
        QTest::newRow("own size") << QSize(400, 300) << QSize(400, 300) << QRect(0, 0, 400, 300);
        QTest::newRow("two steps") << QSize(400, 300) << QSize(200, 150) << QRect(0, 0, 400, 300);
        // The smaller ratio decides: 400 / 40 = 10 against 400 / 30, so the picture becomes 400 x
        // 300 and the spare 100 rows are split into 50 above and 50 below.
        QTest::newRow("taller area") << QSize(400, 400) << QSize(40, 30) << QRect(0, 50, 400, 300);
        QTest::newRow("wider area") << QSize(600, 300) << QSize(40, 30) << QRect(100, 0, 400, 300);
        // 300 / 40 = 7.5 gives 300 x 225; half of the 75 spare rows is 37.5, and the top is
        // expected at 37.
        QTest::newRow("enlarged 7.5 times") << QSize(300, 300) << QSize(40, 30) << QRect(0, 37, 300, 225);
        QTest::newRow("smaller area") << QSize(200, 300) << QSize(400, 300) << QRect(0, 75, 200, 150);
    }
    void moviePictureFitsCentredAndSharp()
    {
        QFETCH(QSize, area);
        QFETCH(QSize, picture);
        QFETCH(QRect, shown);
        Player p;
        p.control->setBackColor(0x00FF0000); // blue
        // Adds back the 16 and 48 that the layout takes off, so the movie part gets exactly the
        // area of the row.
        p.control->resize(area + QSize(16, 48));
        p.control->layoutParts();
        QWidget* movie = p.part("FlashPlayer");
        QCOMPARE(movie->size(), area);
        // Red and yellow one-pixel squares: any blur mixes them.
        QImage board(picture, QImage::Format_RGB32);
        for (int y = 0; y < board.height(); ++y)
            for (int x = 0; x < board.width(); ++x)
                board.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 0) : qRgb(255, 255, 0));
        p.engine->image = board;
        const QImage shot = movie->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Outside the picture there must be pure back colour. One pixel around it is let off,
        // since an edge that falls on half a pixel, as in the 7.5 times row, may be blended.
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                if (!shown.adjusted(-1, -1, 1, 1).contains(x, y) && shot.pixel(x, y) != qRgb(0, 0, 255))
                    QFAIL(qPrintable(QString("no back colour at %1, %2").arg(x).arg(y)));
        // True only when the shown size is a multiple of the picture's. For the smaller area 200 %
        // 400 is 200, so shrinking goes to the blended branch.
        const bool wholeSteps = shown.width() % picture.width() == 0 && shown.height() % picture.height() == 0;
        if (wholeSteps) {
            // scaled() repeats pixels without smoothing by default, so any blur in the shot makes
            // the images differ.
            QCOMPARE(shot.copy(shown), board.scaled(shown.size()));
        } else {
            // Red and yellow differ only in green, so any mix of them keeps red high and blue low,
            // while the back colour would give the reverse.
            const QRgb middle = shot.pixel(shown.center());
            QVERIFY(qRed(middle) > 200 && qBlue(middle) < 60);
        }
        // Without a movie the area is black.
        p.engine->image = QImage();
        QCOMPARE(movie->grab().toImage().pixel(area.width() / 2, area.height() / 2), qRgb(0, 0, 0));
    }

    void loadSequence()
    {
        for (bool autoPlay : {false, true}) {
            Player p;
            p.control->setAutoPlay(autoPlay);
            // Setting AutoPlay may have been reported already; only what the load reports is
            // wanted.
            p.notified.clear();
            // The file need not exist, as the fake engine only records the calls it gets.
            p.control->setFileName("/nowhere/movie.swf");
            QStringList expected{"load:/nowhere/movie.swf", "setFrameNum:1", "stopPlayRequest"};
            if (autoPlay)
                expected << "play";
            QCOMPARE(p.engine->calls, expected);
            QCOMPARE(p.notified, QStringList{"FileName"});
            QCOMPARE(p.control->FileName(), QString("/nowhere/movie.swf"));
            // Without AutoPlay the load leaves the movie stopped, and the timer that follows it
            // stays off.
            QCOMPARE(p.control->monitor()->isActive(), autoPlay);
        }
    }

    void monitorFollowsAndEndRule()
    {
        Player p;
        p.control->resize(426, 343);
        p.control->layoutParts();
        // Must be set before the file name, because the fake takes its frame count when it loads.
        p.engine->totalOnLoad = 100;
        p.control->setFileName("m.swf");
        p.control->Play();
        p.engine->current = 50;
        p.engine->calls.clear();
        // The timer's slot is called directly, so the test does not depend on real time.
        p.control->tmrMonitor_Timer();
        // The knob is 14 pixels wide and its left edge travels over the rest: 310 - 14 = 296, so
        // frame 50 of 100 puts it at 148.
        const int span = p.part("picTimeLine")->width() - 14;
        QCOMPARE(p.part("picHandle")->x(), qRound(0.5 * span));
        QVERIFY(p.engine->calls.isEmpty());
        // Frame 99 is the last of 100, counted from 0. Reaching it steps back to 98 and stops the
        // movie, while the monitor goes on running.
        p.engine->current = 99;
        p.control->tmrMonitor_Timer();
        QCOMPARE(p.engine->calls, (QStringList{"setFrameNum:98", "stop"}));
        QVERIFY(p.control->monitor()->isActive());
        // Play after the end runs the movie from its start; Play after a Stop goes on where it stopped.
        p.engine->calls.clear();
        QTest::mouseClick(static_cast<QToolButton*>(p.part("cmdPlay")), Qt::LeftButton);
        QCOMPARE(p.engine->calls, (QStringList{"setFrameNum:0", "play"}));
        // Stopped at 40 by the button and not by the end rule, so the next Play must not rewind.
        p.engine->current = 40;
        QTest::mouseClick(static_cast<QToolButton*>(p.part("cmdStop")), Qt::LeftButton);
        p.engine->calls.clear();
        QTest::mouseClick(static_cast<QToolButton*>(p.part("cmdPlay")), Qt::LeftButton);
        QCOMPARE(p.engine->calls, QStringList{"play"});

        // One frame and no frame: no division by zero, no frame below 0.
        for (int total : {1, 0}) {
            // With one frame, frame 0 is already the last, and stepping back would give -1, so 0
            // is expected. With no frames the timer asks nothing of the engine.
            Player q;
            q.engine->totalOnLoad = total;
            q.control->setFileName("m.swf");
            q.engine->calls.clear();
            q.engine->current = 0;
            q.control->tmrMonitor_Timer();
            QCOMPARE(q.engine->calls, total == 1 ? (QStringList{"setFrameNum:0", "stop"}) : QStringList{});
        }
    }

    void dragSeeks_data()
    {
        QTest::addColumn<bool>("wasPlaying");
        QTest::newRow("stopped") << false;
        QTest::newRow("playing") << true;
    }
    void dragSeeks()
    {
        QFETCH(bool, wasPlaying);
        Player p;
        p.control->resize(426, 343);
        p.control->show();
        auto* holder = p.part("picSliderHolder");
        // Resized after show(), since the layout would give 310. The knob's range becomes 313 - 14
        // = 299 pixels, which is 2.99 for each of the 100 frames.
        holder->resize(313, holder->height()); // the design holder
        p.engine->totalOnLoad = 100;
        p.control->setFileName("m.swf");
        QCOMPARE(p.control->pixelsPerFrame(), 2.99);
        if (wasPlaying)
            p.control->Play();
        auto* knob = p.part("picHandle");
        p.engine->calls.clear();
        // Gripped 5 pixels inside the knob, so its left edge follows 5 behind the mouse: 2 gives
        // -3, held at 0; 312 gives 307, held at 299; 155 gives 150.
        QTest::mousePress(knob, Qt::LeftButton, {}, QPoint(5, 5));
        // The monitor rests during the drag, or its next tick would pull the knob back to the
        // playing frame.
        QVERIFY(!p.control->monitor()->isActive());
        // Past the left end, then past the right end, then to 150.
        QTest::mouseMove(knob, knob->mapFrom(holder, QPoint(2, 5)));
        QCOMPARE(knob->x(), 0);
        QTest::mouseMove(knob, knob->mapFrom(holder, QPoint(312, 5)));
        QCOMPARE(knob->x(), 313 - 14);
        QTest::mouseMove(knob, knob->mapFrom(holder, QPoint(155, 5)));
        QCOMPARE(knob->x(), 150);
        QTest::mouseRelease(knob, Qt::LeftButton, {}, knob->mapFrom(holder, QPoint(155, 5)));
        QStringList expected{"stop"};
        if (wasPlaying)
            expected << "play";
        // 150 / 2.99 is about 50.2, hence frame 50.
        expected << "gotoFrame:50" << "play";
        QCOMPARE(p.engine->calls, expected);
        QCOMPARE(p.control->monitor()->isActive(), wasPlaying);

        // A drop at the far end never asks for a frame past the movie.
        p.engine->calls.clear();
        // Gripped at its left edge, the knob ends at 299, and 299 / 2.99 = 100 is one past the
        // last frame, so 99 is expected.
        QTest::mousePress(knob, Qt::LeftButton, {}, QPoint(0, 5));
        QTest::mouseMove(knob, knob->mapFrom(holder, QPoint(312, 5)));
        QTest::mouseRelease(knob, Qt::LeftButton, {}, knob->mapFrom(holder, QPoint(312, 5)));
        QVERIFY(p.engine->calls.contains("gotoFrame:99"));
    }

    void volumeStartsTheMixerWithArguments()
    {
        Player p;
        QStringList started;
        // Stands in for the real start: it notes the program and its arguments and returns false,
        // so no mixer opens during the test.
        p.control->setStarter([&](const QString& program, const QStringList& args) {
            started << program + "|" + args.join(',');
            return false;
        });
        // Whether there is a mixer program depends on the machine, so both cases are covered;
        // without one the starter must not be called.
        if (p.control->mixerProgram().isEmpty()) {
            QTest::mouseClick(p.part("cmdVolume"), Qt::LeftButton);
            QVERIFY(started.isEmpty());
            QVERIFY(!p.control->RunControlPanelExtension("x; rm -rf /"));
        } else {
            QTest::mouseClick(p.part("cmdVolume"), Qt::LeftButton);
            QVERIFY(p.control->RunControlPanelExtension("x; rm -rf /") == false);
            // The text must arrive as one argument. Split at its blanks, it would be recorded with
            // commas, as "x;,rm,-rf,/".
            QCOMPARE(started.last(), p.control->mixerProgram() + "|x; rm -rf /");
        }
    }
};

QTEST_MAIN(TestSWFPlayer)
#include "test_SWFPlayer.moc"
