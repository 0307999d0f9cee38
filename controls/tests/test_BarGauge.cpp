/*
 * Drives a gauge with simulated mouse input and setters, then checks its pixels, its marker column
 * and the order of its events. The fixture makes the gauge 100 pixels wide for a range of 0 to
 * 100, so one pixel stands for one unit and mouse positions read directly as values. Both scroll
 * events go into one log, which shows their order relative to each other. The marker column is a
 * result of the last drawing, so a property that does not redraw leaves it as it was.
 */
#include "controls/BarGauge.h"
#include "KitTestSupport.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kittest;
using tavpim::BarGauge;

namespace {
struct Fixture {
    BarGauge gauge;
    EventLog log;
    Fixture()
    {
        gauge.initialise();
        gauge.resize(100, 20);
        gauge.show();
        log.watch(&gauge, &BarGauge::ValueScroll, "ValueScroll");
        log.watch(&gauge, &BarGauge::ValueChanged, "ValueChanged");
    }
};
} // namespace

class TestBarGauge : public QObject {
    Q_OBJECT
private slots:
    void newGaugeShowsGradientAndWhiteMarker()
    {
        Fixture f;
        const QImage img = render(f.gauge);
        QCOMPARE(qBlue(img.pixel(0, 10)), 0);
        // Blue grows by 256 over the width: 30 * 256 / 100 is 76.8 and rounds to 77, and column 99
        // gives 253.44, so 253.
        QCOMPARE(qBlue(img.pixel(30, 10)), 77);
        QCOMPARE(qBlue(img.pixel(50, 10)), 128);
        QCOMPARE(qBlue(img.pixel(99, 10)), 253);
        QCOMPARE(img.pixel(36, 10) & 0xFFFFFFu, 92u);
        // The marker covers columns 39 and 40; at 41 the gradient is back with 104.96, rounded to
        // 105.
        QCOMPARE(img.pixel(39, 10) & 0xFFFFFFu, 0xFFFFFFu);
        QCOMPARE(img.pixel(40, 10) & 0xFFFFFFu, 0xFFFFFFu);
        QCOMPARE(img.pixel(41, 10) & 0xFFFFFFu, 105u);
    }

    // The press and both moves report ValueScroll, and the release reports ValueChanged once.
    // Positions outside the gauge, 150 and -5, end at 100 and 0.
    void draggingSetsValuesClampedAtTheEnds()
    {
        Fixture f;
        press(f.gauge, {75, 10});
        QCOMPARE(f.gauge.Value(), 75.0f);
        move(f.gauge, {150, 10});
        QCOMPARE(f.gauge.Value(), 100.0f);
        move(f.gauge, {-5, 10});
        QCOMPARE(f.gauge.Value(), 0.0f);
        release(f.gauge, {-5, 10});
        move(f.gauge, {50, 10}); // released: moves change nothing
        QCOMPARE(f.gauge.Value(), 0.0f);
        QCOMPARE(f.log.names, (QStringList{"ValueScroll", "ValueScroll", "ValueScroll", "ValueChanged"}));
    }

    // A value set by the mouse is announced by the scroll events alone; propertyChanged belongs to
    // writes through the setter.
    void mouseWritesAreNotReportedAsPropertyChanges()
    {
        Fixture f;
        QSignalSpy spy(&f.gauge, &activex::Control::propertyChanged);
        press(f.gauge, {10, 10});
        release(f.gauge, {10, 10});
        QCOMPARE(spy.count(), 0);
        f.gauge.setValue(20);
        QCOMPARE(spy.count(), 1);
    }

    void emptyRangeDrawsNoMarkerAndOutOfRangeValuesAreKept()
    {
        Fixture f;
        f.gauge.setMaximum(0);
        f.gauge.setValue(5);
        // Minimum and Maximum are both 0 here, so there is no scale to place a marker on and the
        // optional is empty.
        QVERIFY(!f.gauge.markerColumn());
        f.gauge.setMaximum(100);
        f.gauge.setValue(150);
        QCOMPARE(f.gauge.Value(), 150.0f);
        // The setter does not clamp as the mouse does: 150 maps to column 150, beyond the right
        // edge of the 100 pixels.
        QCOMPARE(*f.gauge.markerColumn(), 150);
        f.gauge.setValue(40);
        f.gauge.setMinimum(20); // not redrawn until the next change
        QCOMPARE(*f.gauge.markerColumn(), 40);
        f.gauge.setForeColor(raster::rgb(255, 0, 0));
        // The new colour forces a redraw, which takes up the new minimum: (40 - 20) / (100 - 20) *
        // 100 = 25.
        QCOMPARE(*f.gauge.markerColumn(), 25);
        QCOMPARE(pixelAt(f.gauge, 25, 5), 0xFF0000u);
    }

    // Without a width no position can be turned into a value, so the press reports nothing, while
    // the release still ends the drag with ValueChanged.
    void zeroWidthSurvives()
    {
        Fixture f;
        f.gauge.resize(0, 20);
        QCoreApplication::processEvents();
        press(f.gauge, {0, 0});
        release(f.gauge, {0, 0});
        QCOMPARE(f.log.names, QStringList{"ValueChanged"});
    }

    void propertiesRoundTripThroughTheBag()
    {
        Fixture f;
        activex::PropertyBag bag;
        f.gauge.save(bag);
        QVERIFY(bag.isEmpty());
        f.gauge.setMaximum(50);
        f.gauge.setValue(12.5f);
        f.gauge.save(bag);
        QCOMPARE(bag.keys(), (QStringList{"Maximum", "Value"}));
        BarGauge back;
        back.load(bag);
        QCOMPARE(back.Maximum(), 50.0f);
        QCOMPARE(back.Value(), 12.5f);
        // ForeColor was not in the bag, so load() must fall back to its default.
        QCOMPARE(back.ForeColor(), 0xFFFFFFu);
    }
};

QTEST_MAIN(TestBarGauge)
#include "test_BarGauge.moc"
