/*
 * Drives a cpvSlider with synthetic mouse input and direct property lets, then checks its value,
 * thumb position, pixels, value tip and the order of its signals. Apart from the new-instance
 * test, each test builds a Fixture, which puts a slider on a shown host and logs six signals by
 * name, so one list comparison covers both which events came and in what order. The usual
 * horizontal size is 116 by 16: less the 16-pixel thumb that leaves 100 pixels of travel, or 10
 * pixels a step over the default range 0 to 10.
 */
#include "controls/PropertyError.h"
#include "controls/cpvSlider.h"
#include "controls/frmValueTip.h"
#include "KitTestSupport.h"
#include "platform/raster/Rounding.h"

#include <QLabel>
#include <QtTest>

using namespace kittest;
using tavpim::cpvSlider;
using tavpim::PropertyError;

namespace {
struct Fixture {
    QWidget host;
    cpvSlider* slider;
    EventLog log;
    Fixture(int orientation, QSize size)
    {
        host.resize(300, 300);
        host.move(50, 60);
        slider = new cpvSlider(&host);
        slider->initialise();
        // The orientation goes first because an upright slider holds its width at 16, so a
        // geometry of 116 by 16 set while it is still vertical would not keep its width.
        slider->setOrientation(orientation);
        slider->setGeometry(20, 30, size.width(), size.height());
        host.show();
        QCoreApplication::processEvents();
        // The braced list has a single element type, so it can hold only signals of one signature.
        // Watching starts after the set-up, which keeps the set-up's own events out of the log.
        for (auto [signal, name] : {std::pair{&cpvSlider::Click, "Click"}, {&cpvSlider::ArrivedFirst, "ArrivedFirst"},
                                    {&cpvSlider::ArrivedLast, "ArrivedLast"},
                                    {&cpvSlider::ValueChanged, "ValueChanged"}})
            log.watch(slider, signal, name);
        log.watch(slider, &cpvSlider::MouseDown, "MouseDown");
        log.watch(slider, &cpvSlider::MouseUp, "MouseUp");
    }
};

const unsigned kShadow = 0xACA899u, kDark = 0x716F64u, kLight = 0xF1EFE2u, kHighlight = 0xFFFFFFu;
} // namespace

class TestcpvSlider : public QObject {
    Q_OBJECT
private slots:
    // The tip is reached through a static call and not through its slider. A test may end with the
    // button still down, as the one for the tip above the thumb does, so the tip is dropped after
    // each test.
    void cleanup() { tavpim::frmValueTip::unload(); }

    void newInstanceIsAVerticalSunkenSliderAtTheBottom()
    {
        QWidget host;
        auto* s = new cpvSlider(&host);
        s->initialise();
        s->setGeometry(0, 0, 40, 200);
        host.show();
        QCoreApplication::processEvents();
        QCOMPARE(s->Orientation(), int(cpvSlider::Vertical));
        QCOMPARE(s->RailStyle(), int(cpvSlider::Sunken));
        QCOMPARE(s->Min(), 0);
        QCOMPARE(s->Max(), 10);
        QVERIFY(s->ShowValueTip());
        // Asked for a width of 40, the upright slider takes 16 and keeps the height. At the
        // minimum the thumb top is then 200 - 16 = 184.
        QCOMPARE(s->size(), QSize(16, 200));
        QCOMPARE(s->thumbPosition(), QPointF(0, 184));
        s->setValue(10);
        QCOMPARE(s->thumbPosition(), QPointF(0, 0)); // a larger value sits higher
    }

    void sunkenRailIsDrawnAsAnEdge_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::newRow("vertical") << int(cpvSlider::Vertical) << QSize(16, 200);
        QTest::newRow("horizontal") << int(cpvSlider::Horizontal) << QSize(116, 16);
    }
    void sunkenRailIsDrawnAsAnEdge()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, size);
        Fixture f(orientation, size);
        const bool vertical = orientation == cpvSlider::Vertical;
        // The rail is 4 pixels thick in the middle of the 16 and stops 6 pixels short of each end:
        // 200 - 6 = 194 and 116 - 6 = 110.
        QCOMPARE(f.slider->railRect(), vertical ? (raster::Rect{6, 6, 10, 194}) : (raster::Rect{6, 6, 110, 10}));
        const QImage img = render(*f.slider);
        // Samples a line across the rail clear of the thumb, which at value 0 covers y 184 to 199
        // when vertical and x 0 to 15 when horizontal.
        auto across = [&](int i) { return (vertical ? img.pixel(i, 100) : img.pixel(60, i)) & 0xFFFFFFu; };
        const unsigned back = rgbOf(0x8000000Fu);
        QCOMPARE((QList<unsigned>{across(5), across(6), across(7), across(8), across(9), across(10)}),
                 (QList<unsigned>{back, kShadow, kDark, kLight, kHighlight, back}));
    }

    void dragSnapsToWholeStepsHalvesToEven()
    {
        Fixture f(cpvSlider::Horizontal, {116, 16});
        // Centred on x 33 the thumb would start at 25, which is 2.5 steps; the half goes to the
        // even 2 and the thumb snaps to 20. At x 83 it is 7.5 steps, which goes to 8.
        press(*f.slider, {33, 8}); // off the thumb: it centres on the pointer
        QCOMPARE(f.slider->Value(), 2);
        QCOMPARE(f.slider->thumbPosition().x(), 20.0);
        move(*f.slider, {83, 8});
        QCOMPARE(f.slider->Value(), 8);
        QCOMPARE(f.slider->thumbPosition().x(), 80.0);
        move(*f.slider, {500, 8});
        QCOMPARE(f.slider->Value(), 10);
        // The release at x 50 does not set the value again, but it lies inside the control, so
        // Click comes, ahead of MouseUp.
        release(*f.slider, {50, 8});
        QCOMPARE(f.log.names, (QStringList{"ValueChanged", "MouseDown", "ValueChanged", "ValueChanged", "ArrivedLast",
                                           "Click", "MouseUp"}));
        QVERIFY(!tavpim::frmValueTip::loaded());
    }

    void verticalDragCountsFromTheBottomWithTheTipAtTheLeft()
    {
        Fixture f(cpvSlider::Vertical, {16, 116});
        press(*f.slider, {8, 33}); // thumb top 25 of 100: 7.5 rounds to 8
        QCOMPARE(f.slider->Value(), 8);
        // Steps count from the bottom, so 8 of them leave the thumb top at 100 - 80 = 20.
        QCOMPARE(f.slider->thumbPosition().y(), 20.0);
        tavpim::frmValueTip* tip = tavpim::frmValueTip::loaded();
        QVERIFY(tip);
        const int lw = tip->lblTip()->width();
        const int lh = tip->lblTip()->height();
        const QPoint r = f.slider->mapToGlobal(QPoint(0, 0));
        QCOMPARE(tip->pos(), QPoint(r.x() - lw - 6, raster::nearest(r.y() + 20 + (16 - lh - 4) * 0.5)));
        move(*f.slider, {8, 200});
        QCOMPARE(f.slider->Value(), 0);
        QCOMPARE(f.slider->thumbPosition().y(), 100.0);
        release(*f.slider, {8, 200});
        QCOMPARE(f.log.names, (QStringList{"ValueChanged", "MouseDown", "ValueChanged", "ArrivedFirst", "MouseUp"}));
    }

    void pressOnTheThumbKeepsTheGrabPoint()
    {
        Fixture f(cpvSlider::Horizontal, {116, 16});
        // The point lies on the thumb, 3 pixels in, so the thumb does not jump; the move to 33
        // takes those 3 off again.
        press(*f.slider, {3, 8});
        QCOMPARE(f.slider->Value(), 0);
        move(*f.slider, {33, 8}); // thumb at 30: 3 rounds to 3
        QCOMPARE(f.slider->Value(), 3);
        release(*f.slider, {300, 8}); // outside: no Click
        QCOMPARE(f.log.names, (QStringList{"MouseDown", "ValueChanged", "MouseUp"}));
    }

    void rightOrDisabledPressStartsNoDrag()
    {
        Fixture f(cpvSlider::Horizontal, {116, 16});
        // Had a drag begun here, the thumb would start at 52 and the value would go to 5 with a
        // ValueChanged. The two press and release pairs together log one Click and nothing else.
        press(*f.slider, {60, 8}, Qt::RightButton);
        release(*f.slider, {60, 8}, Qt::RightButton);
        f.slider->setEnabled(false);
        press(*f.slider, {60, 8});
        QVERIFY(!f.slider->isDragging());
        release(*f.slider, {60, 8});
        QCOMPARE(f.log.names, QStringList{"Click"});
    }

    void valueLetRaisesItsEventsInOrder()
    {
        Fixture f(cpvSlider::Horizontal, {116, 16});
        f.slider->setValue(10);
        f.slider->setValue(0);
        const int paints = f.slider->paintCount();
        // Setting the value it already has neither repaints nor raises ArrivedFirst a second time.
        f.slider->setValue(0);
        QCOMPARE(f.slider->paintCount(), paints);
        QCOMPARE(f.log.names, (QStringList{"ValueChanged", "ArrivedLast", "ValueChanged", "ArrivedFirst"}));
    }

    void refusedValuesChangeNothing()
    {
        Fixture f(cpvSlider::Horizontal, {116, 16});
        f.slider->setValue(5);
        f.log.names.clear();
        // Min must stay below Max, and equal is refused as well: 10 fails against Max 10, and 0
        // against Min 0.
        QVERIFY_THROWS_EXCEPTION(PropertyError, f.slider->setMin(10));
        QVERIFY_THROWS_EXCEPTION(PropertyError, f.slider->setMax(0));
        QVERIFY_THROWS_EXCEPTION(PropertyError, f.slider->setValue(11));
        try {
            f.slider->setValue(-1);
        } catch (const PropertyError& e) {
            QCOMPARE(e.number(), 380);
        }
        QCOMPARE(f.slider->Min(), 0);
        QCOMPARE(f.slider->Max(), 10);
        QCOMPARE(f.slider->Value(), 5);
        QVERIFY(f.log.names.isEmpty());
        f.slider->setMax(4); // the value stays above the maximum
        QCOMPARE(f.slider->Value(), 5);
        // The value 5, now above the range 3 to 4, goes to the new minimum and not to the nearer
        // maximum.
        f.slider->setMin(3);
        QCOMPARE(f.slider->Value(), 3);
        QCOMPARE(f.log.names, (QStringList{"ValueChanged", "ArrivedFirst"}));
    }

    void dragWithoutTravelOrRangeStaysInRange()
    {
        Fixture f(cpvSlider::Horizontal, {16, 16}); // the thumb fills the control: no travel
        // Travel is 16 - 16 = 0, so a position cannot be turned into a value by dividing by it.
        press(*f.slider, {8, 8});
        move(*f.slider, {12, 8});
        QCOMPARE(f.slider->Value(), 0);
        release(*f.slider, {12, 8});
        activex::PropertyBag bag; // a stored empty range is taken unchecked
        bag.write(QStringLiteral("Min"), 5, 0);
        bag.write(QStringLiteral("Max"), 5, 10);
        bag.write(QStringLiteral("Value"), 5, 0);
        bag.write(QStringLiteral("Orientation"), 0, 1);
        f.slider->load(bag);
        // Gives the thumb 100 pixels of travel again, so now only the range, 5 to 5, is empty.
        f.slider->resize(116, 16);
        press(*f.slider, {80, 8});
        move(*f.slider, {90, 8});
        QCOMPARE(f.slider->Value(), 5);
    }

    // Stored bounds the lets would refuse (Min above Max): a drag is skipped instead of ending the program.
    void dragWithBoundsTheLetsRefuseIsSkipped()
    {
        Fixture f(cpvSlider::Horizontal, {116, 16});
        activex::PropertyBag bag;
        bag.write(QStringLiteral("Min"), 10, 0);
        bag.write(QStringLiteral("Max"), 0, 10);
        bag.write(QStringLiteral("Value"), 5, 0);
        bag.write(QStringLiteral("Orientation"), 0, 1);
        f.slider->load(bag);
        press(*f.slider, {20, 8});
        move(*f.slider, {90, 8});
        release(*f.slider, {90, 8});
        QCOMPARE(f.slider->Value(), 5);
        f.slider->repaint();
    }

    void pictureRailSizesTheControl()
    {
        Fixture f(cpvSlider::Horizontal, {116, 16});
        QImage rail(40, 24, QImage::Format_RGB32);
        rail.fill(Qt::red);
        f.slider->setRailPicture(rail);
        f.slider->setRailStyle(cpvSlider::ByPicture);
        // The height is the picture's 24 and the width its 40 plus 4. The 16-pixel thumb is
        // centred across it, at (24 - 16) / 2 = 4.
        QCOMPARE(f.slider->size(), QSize(44, 24));
        QCOMPARE(f.slider->thumbPosition().y(), 4.0);
        QCOMPARE(pixelAt(*f.slider, 30, 2), 0xFF0000u);
        f.slider->setRailPicture(QImage()); // no picture: sized by the thumb, no rail
        QCOMPARE(f.slider->height(), 16);
    }

    void valueTipSitsAboveTheThumbWithItsFrame()
    {
        Fixture f(cpvSlider::Horizontal, {116, 16});
        press(*f.slider, {33, 8});
        tavpim::frmValueTip* tip = tavpim::frmValueTip::loaded();
        QVERIFY(tip && tip->isVisible());
        QCOMPARE(tip->lblTip()->text(), QStringLiteral("2"));
        const int lw = tip->lblTip()->width();
        const int lh = tip->lblTip()->height();
        const QPoint r = f.slider->mapToGlobal(QPoint(0, 0));
        // The tip is lw + 4 wide and centred over the thumb at 20. Its top is lh + 5 above the
        // control and its height lh + 3, so 2 pixels stay free between them.
        QCOMPARE(tip->geometry(), QRect(raster::nearest(r.x() + 20 + (16 - lw - 4) * 0.5), r.y() - lh - 5, lw + 4,
                                        lh + 3));
        const QImage img = render(*tip);
        QCOMPARE(img.pixel(1, 0) & 0xFFFFFFu, kLight);
        QCOMPARE(img.pixel(0, 2) & 0xFFFFFFu, kLight);
        QCOMPARE(img.pixel(tip->width() - 1, 2) & 0xFFFFFFu, kDark);
        QCOMPARE(img.pixel(1, tip->height() - 1) & 0xFFFFFFu, kDark);
        move(*f.slider, {83, 8});
        QCOMPARE(tip->lblTip()->text(), QStringLiteral("8"));
    }

    void propertiesRoundTripThroughTheBag()
    {
        Fixture f(cpvSlider::Horizontal, {116, 16});
        f.slider->setMax(20);
        f.slider->setValue(7);
        f.slider->setRailStyle(cpvSlider::RaisedSoft);
        activex::PropertyBag bag;
        f.slider->save(bag);
        // Min is absent because it still has its default, while SliderIcon is written although the
        // test never set it.
        QCOMPARE(bag.keys(), (QStringList{"SliderIcon", "Orientation", "RailStyle", "Max", "Value"}));
        cpvSlider back;
        // The bag holds no size, so the copy is given the same one by hand. With 100 pixels of
        // travel, 7 of 20 puts the thumb at 35.
        back.resize(116, 16);
        back.load(bag);
        QCOMPARE(back.Orientation(), int(cpvSlider::Horizontal));
        QCOMPARE(back.Max(), 20);
        QCOMPARE(back.Value(), 7);
        QCOMPARE(back.SliderIcon(), f.slider->SliderIcon());
        QCOMPARE(back.thumbPosition().x(), 35.0);
    }
};

QTEST_MAIN(TestcpvSlider)
#include "test_cpvSlider.moc"
