/*
 * Drives horizontal and vertical flat scroll bars through Qt Test and compares their value,
 * target, geometry and signals. A test that uses the mouse first shows its bar at a known size,
 * because the pixel positions it presses follow from the length and thickness. Presses go to the
 * child widgets, found by object name; the repeat they start is then advanced by hand, one timer
 * step at a time, until it stops or the button is released. Each test builds its own bars, so no
 * state passes between them.
 */
#include "canvas/FlatScrollBar.h"
#include "canvas/tests/CanvasTestSupport.h"

#include "platform/activex/PropertyBag.h"

#include <QSignalSpy>
#include <QTest>

using tavx::FlatScrollBar;
using tavx::hScrollTav;
using tavx::vScrollTav;

class FlatScrollBarTest : public QObject {
    Q_OBJECT

    // 200 x 20: thickness 20, track 160, free run 140 pixels; with Max 100 one unit is 1.4 pixels.
    static bool showAt(FlatScrollBar& bar, int w, int h)
    {
        // The size is set before showing, and callers verify the result, so that geometry is read
        // from a bar that is really on screen.
        bar.resize(w, h);
        bar.show();
        return QTest::qWaitForWindowExposed(&bar);
    }
    static QWidget* track(FlatScrollBar& bar) { return bar.findChild<QWidget*>("picScrollFace"); }
    static QWidget* child(FlatScrollBar& bar, const char* name) { return bar.findChild<QWidget*>(name); }
    // Calls the repeat handler by name, so a test takes exactly one step when it wants one instead
    // of waiting for the interval.
    static void tick(FlatScrollBar& bar) { QMetaObject::invokeMethod(&bar, "tmrDown_Timer"); }

private slots:
    void minAndMaxAreClamped_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("wantMin");
        QTest::addColumn<int>("wantMax");
        // Max is set first, then Min.
        QTest::newRow("max negative") << 0 << -5 << 0 << 0;
        // Max becomes 50 first, then Min is cut from 70 down to it.
        QTest::newRow("min above max") << 70 << 50 << 50 << 50;
        QTest::newRow("min negative") << -3 << 50 << 0 << 50;
        QTest::newRow("upper bound") << 0 << 250000 << 0 << 100000;
        // Max sits on the upper bound, and Min is held to the same number.
        QTest::newRow("min above bound") << 200000 << 100000 << 100000 << 100000;
    }
    void minAndMaxAreClamped()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, wantMin);
        QFETCH(int, wantMax);
        hScrollTav bar;
        bar.setMax(max);
        bar.setMin(min);
        QCOMPARE(bar.Min(), wantMin);
        QCOMPARE(bar.Max(), wantMax);
    }

    void valueIsStoredUnclampedAndAlwaysRaisesChange()
    {
        hScrollTav bar;
        QVERIFY(showAt(bar, 200, 20));
        QSignalSpy change(&bar, &FlatScrollBar::Change);
        QSignalSpy notices(&bar, &FlatScrollBar::propertyChanged);
        bar.setValue(50);
        // Setting the same value again still raises Change, hence a count of 2 below.
        bar.setValue(50);
        QCOMPARE(change.count(), 2);
        // 50 units of 1.4 pixels put the thumb 70 pixels along its track.
        QCOMPARE(bar.ThumbPosition(), 70.0);
        QCOMPARE(child(bar, "picNub")->x(), 70);
        bar.setValue(-78);
        // A value below Min is kept as given; only user actions are limited to the range.
        QCOMPARE(bar.Value(), -78);
        // Only Enabled marks the host's property store.
        bar.setMax(60);
        bar.setSmallChange(3);
        QCOMPARE(notices.count(), 0);
        bar.setEnabled(false);
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.at(0).at(0).toString(), QString("Enabled"));
        QVERIFY(!bar.isEnabled());
    }

    void arrowRepeatStopsAtTheEnd()
    {
        hScrollTav bar;
        QVERIFY(showAt(bar, 200, 20));
        bar.setSmallChange(10);
        bar.setValue(95);
        QSignalSpy change(&bar, &FlatScrollBar::Change);
        QTest::mousePress(child(bar, "picButton1"), Qt::LeftButton);
        QVERIFY(bar.Repeating());
        QCOMPARE(change.count(), 0); // the first step comes one interval later
        // One step from 95 would reach 105; it is cut to 100, and passing the end also stops the
        // repeat while the button is still down.
        tick(bar);
        QCOMPARE(bar.Value(), 100);
        QCOMPARE(change.count(), 1);
        QVERIFY(!bar.Repeating());
        QTest::mouseRelease(child(bar, "picButton1"), Qt::LeftButton);

        // The decreasing button heads for 0, not for Min.
        bar.setMin(40);
        QTest::mousePress(child(bar, "picButton0"), Qt::LeftButton);
        QCOMPARE(bar.TargetValue(), 0);
        QTest::mouseRelease(child(bar, "picButton0"), Qt::LeftButton);
        QVERIFY(!bar.Repeating());
    }

    void trackPressStepsTowardsThePointer()
    {
        hScrollTav bar;
        QVERIFY(showAt(bar, 200, 20));
        QWidget* face = track(bar);
        // 63 px / 1.4 = 45: steps of 10, then the overshoot lands on 45 and stops.
        QTest::mousePress(face, Qt::LeftButton, {}, QPoint(63, 10));
        QList<int> seen;
        // Five steps are expected; the bound of six ends the loop even if the repeat does not
        // stop.
        for (int i = 0; i < 6 && bar.Repeating(); ++i) {
            tick(bar);
            seen << bar.Value();
        }
        QCOMPARE(seen, (QList<int>{10, 20, 30, 40, 45}));
        QVERIFY(!bar.Repeating());
        QTest::mouseRelease(face, Qt::LeftButton, {}, QPoint(63, 10));

        // Landing exactly on the target keeps the timer until release.
        bar.setValue(0);
        QTest::mousePress(face, Qt::LeftButton, {}, QPoint(28, 10)); // 20
        // The steps go 0, 10, 20 and meet the target without passing it, so the repeat is still on
        // after the second one.
        tick(bar);
        tick(bar);
        QCOMPARE(bar.Value(), 20);
        QVERIFY(bar.Repeating());
        // With the target already met, a further step leaves the value alone.
        tick(bar);
        QCOMPARE(bar.Value(), 20);
        // Moving while held retargets, within Min..Max.
        QTest::mouseMove(face, QPoint(159, 10));
        // 159 px / 1.4 is about 113, which is limited to Max.
        QCOMPARE(bar.TargetValue(), 100);
        QTest::mouseRelease(face, Qt::LeftButton, {}, QPoint(159, 10));
        QVERIFY(!bar.Repeating());
    }

    void thumbDragClampsAtBothEnds()
    {
        vScrollTav bar;
        QVERIFY(showAt(bar, 20, 200));
        bar.setValue(50); // thumb at 70
        QWidget* face = track(bar);
        QSignalSpy change(&bar, &FlatScrollBar::Change);
        // The 5 pixels between the thumb's start and the grab are taken off each later position: a
        // pointer at 89 means a thumb at 84, and 84 / 1.4 = 60.
        QTest::mousePress(face, Qt::LeftButton, {}, QPoint(10, 75)); // grabbed 5 px into the thumb
        QVERIFY(bar.DraggingThumb());
        QVERIFY(!bar.Repeating());
        QTest::mouseMove(face, QPoint(10, 89)); // 84 px -> 60
        QCOMPARE(bar.Value(), 60);
        QTest::mouseMove(face, QPoint(10, 400));
        QCOMPARE(bar.Value(), 100);
        QTest::mouseMove(face, QPoint(10, -50));
        QCOMPARE(bar.Value(), 0);
        // One Change for each of the three moves, the two clamped ones included.
        QCOMPARE(change.count(), 3);
        QTest::mouseRelease(face, Qt::LeftButton, {}, QPoint(10, -50));
        QVERIFY(!bar.DraggingThumb());
    }

    void noRoomPerUnitIgnoresPressesAndDrags()
    {
        // Exactly three times as long as thick: no free run, so one unit has no length.
        hScrollTav bar;
        // Two buttons of 20 leave a track of 20, which the thumb fills completely.
        QVERIFY(showAt(bar, 60, 20));
        QCOMPARE(bar.PixelsPerUnit(), 0.0);
        bar.setValue(7);
        QSignalSpy change(&bar, &FlatScrollBar::Change);
        QTest::mousePress(track(bar), Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(track(bar), QPoint(18, 10));
        QVERIFY(!bar.Repeating());
        QVERIFY(!bar.DraggingThumb());
        QTest::mouseRelease(track(bar), Qt::LeftButton, {}, QPoint(18, 10));
        QCOMPARE(bar.Value(), 7);
        QCOMPARE(change.count(), 0);

        // Min 10, then Max -5: clamped to 0, below Min, so a unit runs backwards; presses and drags do nothing.
        hScrollTav other;
        QVERIFY(showAt(other, 200, 20));
        // Min goes first here, so the later clamping of Max does not pull it down, unlike in the
        // table of limits above.
        other.setMin(10);
        other.setMax(-5);
        QCOMPARE(other.Max(), 0);
        QVERIFY(other.PixelsPerUnit() < 0);
        other.setValue(4);
        QTest::mousePress(track(other), Qt::LeftButton, {}, QPoint(100, 10));
        QTest::mouseMove(track(other), QPoint(120, 10));
        QTest::mouseRelease(track(other), Qt::LeftButton, {}, QPoint(120, 10));
        QCOMPARE(other.Value(), 4);
        QVERIFY(!other.Repeating());
    }

    void propertiesRoundTripThroughTheBag()
    {
        hScrollTav bar;
        bar.initialise();
        activex::PropertyBag bag;
        bar.save(bag);
        QVERIFY(bag.isEmpty()); // all at their defaults

        bar.setEnabled(false);
        bar.setMax(40);
        bar.setValue(12);
        bar.setLargeChange(5);
        bar.save(bag);
        // Only values that differ from their defaults are stored, so Min and SmallChange are
        // absent and the loaded bar falls back on its own defaults for them.
        QCOMPARE(bag.keys(), (QStringList{"Enabled", "Max", "Value", "LargeChange"}));

        hScrollTav loaded;
        QSignalSpy change(&loaded, &FlatScrollBar::Change);
        loaded.load(bag);
        // Loading raises Change once, although several properties are read.
        QCOMPARE(change.count(), 1);
        QVERIFY(!loaded.Enabled());
        QCOMPARE(loaded.Max(), 40);
        QCOMPARE(loaded.Value(), 12);
        QCOMPARE(loaded.SmallChange(), 1);
        QCOMPARE(loaded.LargeChange(), 5);
    }

    void layoutKeepsTheBarThreeTimesLongerThanThick()
    {
        hScrollTav h;
        QVERIFY(showAt(h, 50, 30));
        // The length is raised to three times the thickness, 3 x 30 = 90; the check waits because
        // the new size may arrive with a later event.
        QTRY_COMPARE(h.width(), 90);
        vScrollTav v;
        QVERIFY(showAt(v, 25, 40));
        QTRY_COMPARE(v.height(), 75);

        // Max equal to Min: one unit spans the whole free run, the thumb sits at the start for 0.
        hScrollTav eq;
        QVERIFY(showAt(eq, 200, 20));
        eq.setMax(0);
        // The free run is the length less two buttons and the thumb: 200 - 3 x 20 = 140.
        QCOMPARE(eq.PixelsPerUnit(), 140.0);
        eq.setValue(0);
        QCOMPARE(child(eq, "picNub")->x(), 0);
        // The second button takes the last 20 pixels, and the track fills what lies between the
        // two.
        QCOMPARE(child(eq, "picButton1")->geometry(), QRect(180, 0, 20, 20));
        QCOMPARE(track(eq)->geometry(), QRect(20, 0, 160, 20));

        eq.setMax(100);
        eq.setValue(30);
        canvastest::saveShot(eq, "movalo-hscroll.png");
        vScrollTav tall;
        QVERIFY(showAt(tall, 20, 200));
        tall.setValue(50);
        canvastest::saveShot(tall, "movalo-vscroll.png");
    }
};

// The test class is declared in this source file, so its generated meta-object code has to be
// included after it.
QTEST_MAIN(FlatScrollBarTest)
#include "test_FlatScrollBar.moc"
