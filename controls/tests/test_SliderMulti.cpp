/*
 * Checks a slider with a minimum, a medium and a maximum thumb: how setting one position moves the
 * others, which pixels are drawn and which thumb a press picks. Setting a position from code sends
 * no propertyChanged, while mouse work on a held thumb sends Change. A press chooses the held
 * thumb, later moves act on it, and the release lets go. Each test builds its own slider, whose
 * medium thumb is hidden at first.
 */
#include "controls/SliderMulti.h"
#include "KitTestSupport.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kittest;
using tavpim::SliderMulti;

class TestSliderMulti : public QObject {
    Q_OBJECT
private slots:
    void positionLetsKeepOrderAndSpacing_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<int>>("expected"); // min, medium, max
        // The minimum must leave room for the medium thumb, so it stops two below the maximum: 99
        // becomes 98, and the medium moves to 99.
        QTest::newRow("min near max") << "min" << 99 << QList<int>{98, 99, 100};
        QTest::newRow("min pushes medium") << "min" << 60 << QList<int>{60, 61, 100};
        // A value outside the scale takes another path: it is set to the end of the scale, and the
        // other two positions stay as they were.
        QTest::newRow("min above Max") << "min" << 150 << QList<int>{100, 50, 100};
        QTest::newRow("min below Min") << "min" << -5 << QList<int>{0, 50, 100};
        // The mirror of the first row: the maximum stops two above the minimum, so 1 becomes 2 and
        // the medium goes to 1.
        QTest::newRow("max near min") << "max" << 1 << QList<int>{0, 1, 2};
        QTest::newRow("max pulls medium") << "max" << 40 << QList<int>{0, 39, 40};
        // The medium thumb never pushes its neighbours; it stops one short of them.
        QTest::newRow("medium at max") << "medium" << 100 << QList<int>{0, 99, 100};
        QTest::newRow("medium at min") << "medium" << 0 << QList<int>{0, 1, 100};
        QTest::newRow("medium between") << "medium" << 30 << QList<int>{0, 30, 100};
    }
    void positionLetsKeepOrderAndSpacing()
    {
        QFETCH(QString, which);
        QFETCH(int, value);
        QFETCH(QList<int>, expected);
        SliderMulti s;
        QSignalSpy spy(&s, &activex::Control::propertyChanged);
        if (which == "min")
            s.setMinPosition(value);
        else if (which == "max")
            s.setMaxPosition(value);
        else
            s.setMediumPosition(value);
        QCOMPARE((QList<int>{s.MinPosition(), s.MediumPosition(), s.MaxPosition()}), expected);
        // The spy was attached before the call, so this covers the pushed neighbours as well as
        // the position that was set.
        QCOMPARE(spy.count(), 0);
    }

    void newInstanceDrawsAxisAndTwoThumbs()
    {
        SliderMulti s;
        s.resize(214, 20);
        s.show();
        QCOMPARE(*s.thumbLeft(0), 0);
        // 214 - 16 = 198 pixels of travel for positions 0 to 100.
        QCOMPARE(*s.thumbLeft(100), 198);
        const QImage img = render(s);
        const unsigned fore = rgbOf(0x80000012u);
        const unsigned back = rgbOf(0x8000000Fu);
        auto at = [&](int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; };
        QCOMPARE(at(6, 1), back);
        // The axis runs between the thumbs' centres, 0 + 7 and 198 + 7, not from edge to edge.
        QCOMPARE(at(7, 1), fore);
        QCOMPARE(at(205, 1), fore);
        QCOMPARE(at(206, 1), back);
        QCOMPARE(at(205, 5), fore); // the maximum thumb is solid
        QCOMPARE(at(7, 5), back);   // the minimum thumb is an outline
        // At row 8 the maximum thumb covers 15 columns, 198 to 212, so column 213 is background
        // again.
        for (int x = 198; x <= 212; ++x)
            QCOMPARE(at(x, 8), fore);
        QCOMPARE(at(213, 8), back);
    }

    void pressPicksTheFirstThumbInReach()
    {
        SliderMulti s;
        s.resize(214, 20);
        s.show();
        QSignalSpy change(&s, &SliderMulti::Change);
        press(s, {120, 5}); // position 60: no thumb within 3.5 positions
        QCOMPARE(s.heldThumb(), int(SliderMulti::NoThumb));
        QCOMPARE(change.count(), 0);
        release(s, {120, 5});
        press(s, {107, 5}); // position 51: the hidden medium thumb is never picked
        QCOMPARE(s.heldThumb(), int(SliderMulti::NoThumb));
        release(s, {107, 5});
        // The thumbs now stand at 0 and 3. The press at x 11 is (11 - 7) / 198 of 100, about
        // position 2, within reach of both.
        s.setMaxPosition(3);
        press(s, {11, 5}); // both outer thumbs in reach: the minimum wins
        QCOMPARE(s.heldThumb(), int(SliderMulti::MinThumb));
        QCOMPARE(change.count(), 1);
        move(s, {11, 5});
        move(s, {11, 5});
        QCOMPARE(change.count(), 3); // each move while held, changed or not
        release(s, {11, 5});
        // After the release a move finds no held thumb, so the count stays at 3.
        move(s, {50, 5});
        QCOMPARE(change.count(), 3);
    }

    void mediumThumbFollowsTheMouseWhenShown()
    {
        SliderMulti s;
        s.setShowMediumSlider(true);
        s.resize(214, 20);
        s.show();
        press(s, {108, 5});
        QCOMPARE(s.heldThumb(), int(SliderMulti::MediumThumb));
        move(s, {68, 5});
        // (68 - 7) / 198 of 100 is 30.8, which rounds to 31.
        QCOMPARE(s.MediumPosition(), 31);
    }

    void unusableGeometryDrawsAndPicksNothing()
    {
        SliderMulti s;
        s.setMax(-1); // Max = Min - 1
        s.resize(214, 20);
        s.show();
        // No position can be placed on such a scale, so thumbLeft gives no value; test it before
        // dereferencing.
        QVERIFY(!s.thumbLeft(0));
        render(s);
        press(s, {7, 5});
        QCOMPARE(s.heldThumb(), int(SliderMulti::NoThumb));
        // The scale is good again, so only the width can stop the pick now: 10 pixels are fewer
        // than the 16 a thumb takes up.
        s.setMax(100);
        s.resize(10, 20);
        press(s, {7, 5});
        QCOMPARE(s.heldThumb(), int(SliderMulti::NoThumb));
    }

    void propertiesRoundTripInOrder()
    {
        SliderMulti s;
        s.setMax(10);
        s.setMinPosition(3);
        s.setMaxPosition(8);
        s.setShowMediumSlider(true);
        activex::PropertyBag bag;
        s.save(bag);
        // MediumPosition is stored though it was never set here: a maximum of 8 pulled it down to
        // 7.
        QCOMPARE(bag.keys(), (QStringList{"Max", "MinPosition", "MediumPosition", "MaxPosition", "ShowMediumSlider"}));
        SliderMulti back;
        back.load(bag);
        QCOMPARE((QList<int>{back.Max(), back.MinPosition(), back.MediumPosition(), back.MaxPosition()}),
                 (QList<int>{10, 3, 7, 8}));
        QVERIFY(back.ShowMediumSlider());
    }
};

QTEST_MAIN(TestSliderMulti)
#include "test_SliderMulti.moc"
