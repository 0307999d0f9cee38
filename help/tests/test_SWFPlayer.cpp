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
struct Player {
    FakeMovieEngine* engine = nullptr;
    std::unique_ptr<SWFPlayer> control;
    QStringList notified;
    Player()
    {
        auto e = std::make_unique<FakeMovieEngine>();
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
        p.control->load(activex::PropertyBag{});
        QCOMPARE(p.control->BackColor(), SWFPlayer::kDefaultBackColor);
        QCOMPARE(p.control->TimeLineColor(), SWFPlayer::kDefaultTimeLineColor);
        QCOMPARE(p.control->KnobColor(), SWFPlayer::kDefaultKnobColor);
        QCOMPARE(p.control->BorderStyle(), 0);
        QVERIFY(!p.control->AutoPlay());

        activex::PropertyBag tips;
        tips.write("StopButtonTooltipText", "S", QString());
        tips.write("PlayButtonTooltipText", "P", QString());
        p.notified.clear();
        p.control->load(tips);
        QCOMPARE(p.part("cmdStop")->toolTip(), QString("S"));
        QCOMPARE(p.part("cmdPlay")->toolTip(), QString("P"));
        // Tooltips are never reported; every other setting is, in reading order.
        QCOMPARE(p.notified, (QStringList{"BackColor", "TimeLineColor", "BorderStyle", "KnobColor", "AutoPlay"}));

        Player q;
        q.control->setKnobColor(0x00123456);
        activex::PropertyBag saved;
        q.control->save(saved);
        QCOMPARE(saved.keys(), QStringList{"KnobColor"});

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
        p.control->setBackColor(0x000000FF); // red
        for (const char* name : {"cmdStop", "cmdPlay", "cmdVolume", "picSliderHolder"})
            QCOMPARE(p.part(name)->palette().color(QPalette::Window), QColor(255, 0, 0));
        QCOMPARE(p.control->palette().color(QPalette::Window), QColor(255, 0, 0));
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
        p.control->resize(426, 343);
        p.control->layoutParts();
        p.control->resize(size);
        p.control->layoutParts();
        QCOMPARE(p.part("FlashPlayer")->geometry(), movie);
        for (const char* name : {"cmdStop", "cmdPlay", "cmdVolume", "picSliderHolder"})
            QCOMPARE(p.part(name)->y(), buttonsTop);
        QCOMPARE(p.part("cmdVolume")->x(), volumeLeft);
        QCOMPARE(p.part("picSliderHolder")->width(), holderWidth);
        QCOMPARE(p.part("picTimeLine")->width(), holderWidth);
    }

    void loadSequence()
    {
        for (bool autoPlay : {false, true}) {
            Player p;
            p.control->setAutoPlay(autoPlay);
            p.notified.clear();
            p.control->setFileName("/nowhere/movie.swf");
            QStringList expected{"load:/nowhere/movie.swf", "setFrameNum:1", "stopPlayRequest"};
            if (autoPlay)
                expected << "play";
            QCOMPARE(p.engine->calls, expected);
            QCOMPARE(p.notified, QStringList{"FileName"});
            QCOMPARE(p.control->FileName(), QString("/nowhere/movie.swf"));
            QCOMPARE(p.control->monitor()->isActive(), autoPlay);
        }
    }

    void monitorFollowsAndEndRule()
    {
        Player p;
        p.control->resize(426, 343);
        p.control->layoutParts();
        p.engine->totalOnLoad = 100;
        p.control->setFileName("m.swf");
        p.control->Play();
        p.engine->current = 50;
        p.engine->calls.clear();
        p.control->tmrMonitor_Timer();
        const int span = p.part("picTimeLine")->width() - 14;
        QCOMPARE(p.part("picHandle")->x(), qRound(0.5 * span));
        QVERIFY(p.engine->calls.isEmpty());
        p.engine->current = 99;
        p.control->tmrMonitor_Timer();
        QCOMPARE(p.engine->calls, (QStringList{"setFrameNum:98", "stop"}));
        QVERIFY(p.control->monitor()->isActive());

        // One frame and no frame: no division by zero, no frame below 0.
        for (int total : {1, 0}) {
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
        holder->resize(313, holder->height()); // the design holder
        p.engine->totalOnLoad = 100;
        p.control->setFileName("m.swf");
        QCOMPARE(p.control->pixelsPerFrame(), 2.99);
        if (wasPlaying)
            p.control->Play();
        auto* knob = p.part("picHandle");
        p.engine->calls.clear();
        QTest::mousePress(knob, Qt::LeftButton, {}, QPoint(5, 5));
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
        expected << "gotoFrame:50" << "play";
        QCOMPARE(p.engine->calls, expected);
        QCOMPARE(p.control->monitor()->isActive(), wasPlaying);

        // A drop at the far end never asks for a frame past the movie.
        p.engine->calls.clear();
        QTest::mousePress(knob, Qt::LeftButton, {}, QPoint(0, 5));
        QTest::mouseMove(knob, knob->mapFrom(holder, QPoint(312, 5)));
        QTest::mouseRelease(knob, Qt::LeftButton, {}, knob->mapFrom(holder, QPoint(312, 5)));
        QVERIFY(p.engine->calls.contains("gotoFrame:99"));
    }

    void volumeStartsTheMixerWithArguments()
    {
        Player p;
        QStringList started;
        p.control->setStarter([&](const QString& program, const QStringList& args) {
            started << program + "|" + args.join(',');
            return false;
        });
        if (p.control->mixerProgram().isEmpty()) {
            QTest::mouseClick(p.part("cmdVolume"), Qt::LeftButton);
            QVERIFY(started.isEmpty());
            QVERIFY(!p.control->RunControlPanelExtension("x; rm -rf /"));
        } else {
            QTest::mouseClick(p.part("cmdVolume"), Qt::LeftButton);
            QVERIFY(p.control->RunControlPanelExtension("x; rm -rf /") == false);
            QCOMPARE(started.last(), p.control->mixerProgram() + "|x; rm -rf /");
        }
    }
};

QTEST_MAIN(TestSWFPlayer)
#include "test_SWFPlayer.moc"
