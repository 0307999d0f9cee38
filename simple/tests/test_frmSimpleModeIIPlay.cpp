#include "SimpleFixture.h"

#include "controls/Slider.h"

#include <QLabel>

class TestFrmSimpleModeIIPlay : public QObject {
    Q_OBJECT
private slots:
    // Play hides the editing parts and shows the speed; the first Play at the standard speed ticks every 490 ms;
    // Stop brings everything back.
    void playAndStop()
    {
        SimpleFixture fx;
        movalo::State.CurrentFrameSpeed = 50;
        fx.open();
        QCOMPARE(fx.window->playInterval(), 250);
        fx.child<QToolButton>("cmdPlay")->click();
        QVERIFY(fx.window->playing());
        QCOMPARE(fx.window->playInterval(), 490);
        QCOMPARE(fx.child<QLabel>("txtSlideSpeed")->text(), QString("5"));
        QVERIFY(fx.child("pnlCover")->isVisible());
        QVERIFY(!fx.child("picContainer")->isVisible());
        for (int i = 0; i < 5; ++i)
            QVERIFY(!fx.button(i)->isVisible());
        QVERIFY(fx.child("cmdStop")->isVisible());
        QVERIFY(!fx.child("cmdPlay")->isVisible());
        QVERIFY(!fx.child("cmdExit")->isVisible());
        for (const char* name : {"Slider1", "picSlow", "picFast", "txtSlideSpeed"})
            QVERIFY2(fx.child(name)->isVisible(), name);

        fx.child<QToolButton>("cmdStop")->click();
        QVERIFY(!fx.window->playing());
        QVERIFY(!fx.child("pnlCover")->isVisible());
        QVERIFY(fx.child("picContainer")->isVisible());
        QVERIFY(fx.button(0)->isVisible());
        QVERIFY(fx.child("cmdPlay")->isVisible());
        QVERIFY(fx.child("cmdExit")->isVisible());
        QVERIFY(!fx.child("cmdStop")->isVisible());
        for (const char* name : {"Slider1", "picSlow", "picFast", "txtSlideSpeed"})
            QVERIFY2(!fx.child(name)->isVisible(), name);
    }

    // The slider sets the speed: 100 keeps the old interval but is the new speed.
    void speedSlider()
    {
        SimpleFixture fx;
        movalo::State.CurrentFrameSpeed = 99;
        fx.open();
        fx.window->cmdPlay_Click();
        QCOMPARE(fx.window->playInterval(), 1);
        auto* slider = fx.child<tavpim::Slider>("Slider1");
        slider->setValue(100);
        QCOMPARE(fx.window->playInterval(), 1);
        QCOMPARE(movalo::State.CurrentFrameSpeed, 100);
        QCOMPARE(fx.child<QLabel>("txtSlideSpeed")->text(), QString("10"));
        slider->setValue(1);
        QCOMPARE(fx.window->playInterval(), 980);
        QCOMPARE(fx.child<QLabel>("txtSlideSpeed")->text(), QString("1"));
        // While editing, a resize of the slider never touches the speed.
        fx.window->cmdStop_Click();
        movalo::State.CurrentFrameSpeed = 30;
        slider->resize(slider->width() + 10, slider->height());
        QCOMPARE(movalo::State.CurrentFrameSpeed, 30);
    }

    // The speed is saved with the frames: a new speed on the slider is a change, so Exit asks to save; playing
    // at the speed in use, even one the slider cannot show, is none.
    void aNewSpeedIsAChange_data()
    {
        QTest::addColumn<int>("speed");
        QTest::newRow("standard") << 50;
        QTest::newRow("below the slider") << 0;
    }
    void aNewSpeedIsAChange()
    {
        QFETCH(int, speed);
        SimpleFixture fx;
        movalo::State.CurrentFrameSpeed = speed;
        frmSimpleModeII& w = fx.open();
        fx.child<QToolButton>("cmdPlay")->click();
        fx.child<QToolButton>("cmdStop")->click();
        QVERIFY(!w.DirtyDoc());
        fx.child<QToolButton>("cmdPlay")->click();
        fx.child<tavpim::Slider>("Slider1")->setValue(80);
        fx.child<QToolButton>("cmdStop")->click();
        QVERIFY(w.DirtyDoc());
        fx.answers = {true, false}; // Exit: yes; save: no
        QVERIFY(w.close());
        QCOMPARE(fx.asked, (QStringList{"exit", "save"}));
    }

    // The frames in order, the first shown for two intervals; one frame shows on every tick; a frame deleted
    // while playing never sends the position past the end.
    void tickOrder()
    {
        SimpleFixture fx;
        fx.open();
        widgets::FilmStrip& s = fx.strip();
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
        s.setImageCount(3);
        for (int i = 0; i < 3; ++i)
            s.setPicture(i, SimpleFixture::filled(colours[i]));
        fx.window->cmdPlay_Click();
        auto* play = fx.child<widgets::PictureCanvas>("picPlay");
        QList<QColor> seen{play->image().pixelColor(5, 5)};
        for (int i = 0; i < 4; ++i) {
            fx.window->tmrPlay_Timer();
            seen << play->image().pixelColor(5, 5);
        }
        QCOMPARE(seen, (QList<QColor>{Qt::red, Qt::red, Qt::green, Qt::blue, Qt::red}));
        // Unscaled at the top left: the rest of the picture is the back colour.
        QCOMPARE(play->image().pixelColor(200, 200), QColor(Qt::white));

        fx.window->tmrPlay_Timer(); // frame 1; frame 2 is next
        QCOMPARE(fx.window->PlayPosition(), 2);
        s.DeleteImage(2);
        fx.window->tmrPlay_Timer();
        QCOMPARE(play->image().pixelColor(5, 5), QColor(Qt::red));

        s.setImageCount(1);
        for (int i = 0; i < 3; ++i) {
            fx.window->tmrPlay_Timer();
            QCOMPARE(fx.window->PlayPosition(), 0);
            QCOMPARE(play->image().pixelColor(5, 5), QColor(Qt::red));
        }
    }
};

QTEST_MAIN(TestFrmSimpleModeIIPlay)
#include "test_frmSimpleModeIIPlay.moc"
