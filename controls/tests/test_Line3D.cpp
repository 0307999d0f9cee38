/*
 * Checks a control that draws a dark line with a light line directly after it, as an etched
 * separator. The longer side decides the direction, and LinePosition places the pair across the
 * shorter one. Tests give both lines plain colours, render the control and compare pixels with the
 * position it reports for the dark line. The rest covers change signals and the property bag,
 * including creation through the registry.
 */
#include "controls/ControlRegistry.h"
#include "controls/Line3D.h"
#include "KitTestSupport.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kittest;
using tavpim::Line3D;

class TestLine3D : public QObject {
    Q_OBJECT
private slots:
    void linePairLiesWhereThePositionSays_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("dark");
        QTest::newRow("horizontal centre") << QSize(100, 10) << int(Line3D::Center) << 5;
        // The pair is two pixels thick, so at the far edge the dark line starts at 10 - 2 = 8.
        QTest::newRow("horizontal down_Right") << QSize(100, 10) << int(Line3D::down_Right) << 8;
        QTest::newRow("horizontal Top_Left") << QSize(100, 10) << int(Line3D::Top_Left) << 0;
        // 7 is no position of the enumeration; it must be drawn like Top_Left instead of failing.
        QTest::newRow("unknown value as Top_Left") << QSize(100, 10) << 7 << 0;
        QTest::newRow("vertical centre") << QSize(10, 100) << int(Line3D::Center) << 5;
        // Width and height are equal, and a line is horizontal only when the height is smaller, so
        // this one runs down the control: 20 - 2 = 18.
        QTest::newRow("square is vertical") << QSize(20, 20) << int(Line3D::down_Right) << 18;
        QTest::newRow("2 px high, down_Right") << QSize(100, 2) << int(Line3D::down_Right) << 0;
    }
    void linePairLiesWhereThePositionSays()
    {
        QFETCH(QSize, size);
        QFETCH(int, position);
        QFETCH(int, dark);
        Line3D line;
        line.resize(size);
        line.setColorDark(raster::rgb(0, 0, 255));
        line.setColorLight(raster::rgb(255, 0, 0));
        line.setLinePosition(position);
        QCOMPARE(line.darkLinePosition(), dark);
        // The same rule as the control's own; if one changes, the other has to follow.
        const bool horizontal = size.height() < size.width();
        const QImage img = render(line);
        const int across = horizontal ? size.height() : size.width();
        // Walks over the whole shorter side at the middle of the line, so a stray line anywhere
        // else is noticed too. Apart from the pair, every pixel must have the background colour.
        for (int i = 0; i < across; ++i) {
            const int mid = (horizontal ? size.width() : size.height()) / 2;
            const unsigned px = (horizontal ? img.pixel(mid, i) : img.pixel(i, mid)) & 0xFFFFFFu;
            const unsigned want = i == dark ? 0x0000FFu : i == dark + 1 ? 0xFF0000u : rgbOf(0x8000000Fu);
            QCOMPARE(px, want);
        }
    }

    void twoPixelsHighCentreLeavesTheLightLineOutside()
    {
        Line3D line;
        line.resize(100, 2);
        line.setColorLight(raster::rgb(255, 0, 0));
        // The centre of 2 pixels is 1, so the light line would fall on row 2, outside the control.
        // The dark line stays visible and row 0 is background.
        QCOMPARE(line.darkLinePosition(), 1);
        QCOMPARE(pixelAt(line, 50, 1), rgbOf(0x80000010u));
        QCOMPARE(pixelAt(line, 50, 0), rgbOf(0x8000000Fu));
    }

    void coloursNotifyAndPositionDoesNot()
    {
        Line3D line;
        QSignalSpy spy(&line, &activex::Control::propertyChanged);
        line.setLinePosition(Line3D::down_Right);
        // Setting the position changes the drawing without a propertyChanged signal, unlike the
        // two colours.
        QCOMPARE(spy.count(), 0);
        line.setColorDark(1);
        line.setColorLight(2);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("ColorDark"));
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("ColorLight"));
    }

    void propertiesRoundTripThroughTheBag()
    {
        std::unique_ptr<tavpim::KitControl> made(tavpim::createControl(QStringLiteral("prjTavloPimora.Line3D")));
        auto* line = qobject_cast<Line3D*>(made.get());
        QVERIFY(line);
        line->initialise();
        activex::PropertyBag empty;
        line->save(empty);
        // A fresh line holds only defaults, and defaults are not written.
        QVERIFY(empty.isEmpty());
        line->setColorLight(raster::rgb(1, 2, 3));
        line->setLinePosition(Line3D::Top_Left);
        activex::PropertyBag bag;
        line->save(bag);
        QCOMPARE(bag.keys(), (QStringList{"ColorLight", "LinePosition"}));
        Line3D back;
        back.load(bag);
        QCOMPARE(back.ColorLight(), raster::rgb(1, 2, 3));
        // The dark colour was not stored, so the loaded line must have its default.
        QCOMPARE(back.ColorDark(), 0x80000010u);
        QCOMPARE(back.LinePosition(), int(Line3D::Top_Left));
    }
};

QTEST_MAIN(TestLine3D)
#include "test_Line3D.moc"
