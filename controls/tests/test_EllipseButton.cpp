/*
 * Checks an elliptical button: its geometry in twips, which points count as inside, the events it
 * raises, its outline and its stored properties. Mouse positions are given in pixels and the
 * geometry in twips, at 15 twips to a pixel. The fixture empties the caption and sets plain
 * colours that are easy to tell apart, so that outline and face can be recognised in a rendered
 * image. Events go into one log, which is cleared between steps where a test looks at several
 * clicks.
 */
#include "controls/EllipseButton.h"
#include "KitTestSupport.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kittest;
using tavpim::EllipseButton;

namespace {
// Pixel values as QImage gives them, with red in the high byte, after the alpha byte has been
// masked off.
constexpr unsigned kRed = 0xFF0000u;
constexpr unsigned kBlue = 0x0000FFu;

// Whether a run of pixels of the rendered button holds a colour.
bool runHas(const QImage& img, QPoint from, QPoint step, int count, unsigned colour)
{
    // The run is not checked against the image size, so callers must keep from + step * (count -
    // 1) inside it.
    for (int i = 0; i < count; ++i)
        if ((img.pixel(from + step * i) & 0xFFFFFFu) == colour)
            return true;
    return false;
}

struct Fixture {
    EllipseButton button;
    EventLog log;
    Fixture(QSize size = {156, 90})
    {
        button.resize(size);
        button.show();
        button.setCaption(QString());
        button.setBackColor(raster::rgb(200, 200, 200));
        button.setColorLight(raster::rgb(255, 0, 0));
        button.setColorDark(raster::rgb(0, 0, 255));
        log.watch(&button, &EllipseButton::Click, "Click");
        log.watch(&button, &EllipseButton::MouseDown, "MouseDown");
        log.watch(&button, &EllipseButton::MouseUp, "MouseUp");
        log.watch(&button, &EllipseButton::MouseMove, "MouseMove");
    }
};
} // namespace

class TestEllipseButton : public QObject {
    Q_OBJECT
private slots:
    void geometryFollowsTheSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("cx");
        QTest::addColumn<int>("cy");
        QTest::addColumn<double>("rx");
        QTest::addColumn<double>("ry");
        // 156 and 90 pixels are 2340 and 1350 twips, and the centre is half of that. The radii are
        // shorter than the half sizes, 1114 against 1170 and 643 against 675.
        QTest::newRow("2340x1350 twips") << QSize(156, 90) << 1170 << 675 << 1114.0 << 643.0;
        // Half of 375 is 187.5, which must come out as 188.
        QTest::newRow("375x375 twips") << QSize(25, 25) << 188 << 188 << 179.0 << 179.0;
    }
    void geometryFollowsTheSize()
    {
        QFETCH(QSize, size);
        EllipseButton b;
        b.resize(size);
        b.show();
        QFETCH(int, cx);
        QFETCH(int, cy);
        QFETCH(double, rx);
        QFETCH(double, ry);
        QCOMPARE(b.centreX(), cx);
        QCOMPARE(b.centreY(), cy);
        QCOMPARE(b.radiusX(), rx);
        QCOMPARE(b.radiusY(), ry);
    }

    void pointOnTheEllipseIsOutside()
    {
        Fixture f;
        QVERIFY(f.button.isInside(1170, 675));
        QVERIFY(!f.button.isInside(1170, 1318)); // exactly on: sum 1
        // One twip above the edge: 642 / 643 squared is below 1. The point (1170, 1318) lies
        // exactly 643 below the centre.
        QVERIFY(f.button.isInside(1170, 1317));
        // The point is within the bounding rectangle but in its corner: (1070 / 1114)² + (575 /
        // 643)² is about 1.72.
        QVERIFY(!f.button.isInside(100, 100));
    }

    // With no size there is no radius to divide by, and the test for a point must still answer,
    // with false.
    void degenerateEllipseHasNoInside()
    {
        EllipseButton b;
        b.resize(0, 0);
        b.show();
        QVERIFY(!b.isInside(0, 0));
    }

    void eventsComeInOrderOnlyForPointsInside()
    {
        Fixture f;
        press(f.button, {5, 5});
        release(f.button, {5, 5});
        // MouseUp is the exception to the inside rule: it is raised for a release outside as well.
        QCOMPARE(f.log.names, QStringList{"MouseUp"});
        f.log.names.clear();
        press(f.button, {78, 45});
        move(f.button, {2, 2});
        move(f.button, {80, 45});
        release(f.button, {78, 45});
        // The move to (2, 2) lies outside and is not reported. Click comes before MouseUp.
        QCOMPARE(f.log.names, (QStringList{"MouseDown", "MouseMove", "Click", "MouseUp"}));
        f.log.names.clear();
        press(f.button, {5, 5}); // outside, then released inside: the release decides
        release(f.button, {78, 45});
        QCOMPARE(f.log.names, (QStringList{"Click", "MouseUp"}));
        f.log.names.clear();
        // A right click raises the same pair of button events but no Click.
        press(f.button, {78, 45}, Qt::RightButton);
        release(f.button, {78, 45}, Qt::RightButton);
        QCOMPARE(f.log.names, (QStringList{"MouseDown", "MouseUp"}));
    }

    void rightReleaseOverTheCaptionWithAllShiftKeysShowsTheAboutBox()
    {
        Fixture f;
        f.button.setCaption(QStringLiteral("Help"));
        const auto all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
        int shown = 0;
        // The helper must be set up before the release, because the About box is modal and would
        // otherwise hold the test until someone closed it.
        closeAboutBoxWhenShown(shown);
        // This point is still inside the ellipse, 1020 twips from the centre against a radius of
        // 1114, so the mouse events are raised even though the caption is missed.
        press(f.button, {10, 45}, Qt::RightButton, all); // off the caption: no About box
        release(f.button, {10, 45}, Qt::RightButton, all);
        QCOMPARE(shown, 0);
        closeAboutBoxWhenShown(shown);
        press(f.button, {78, 45}, Qt::RightButton, all);
        release(f.button, {78, 45}, Qt::RightButton, all);
        QCOMPARE(shown, 1);
        QCOMPARE(f.log.names, (QStringList{"MouseDown", "MouseUp", "MouseDown", "MouseUp"}));
    }

    void outlineIsRaisedAndSinksOnALeftPress()
    {
        Fixture f;
        // Looks for a colour along short runs at the four ends of the axes instead of at exact
        // pixels, so the check does not depend on where within the run the outline falls. The top
        // and left share one colour, the bottom and right the other.
        auto check = [&](unsigned upperLeft, unsigned lowerRight) {
            const QImage img = render(f.button);
            QVERIFY(runHas(img, {78, 0}, {0, 1}, 7, upperLeft));
            QVERIFY(!runHas(img, {78, 0}, {0, 1}, 7, lowerRight));
            QVERIFY(runHas(img, {78, 84}, {0, 1}, 6, lowerRight));
            QVERIFY(!runHas(img, {78, 84}, {0, 1}, 6, upperLeft));
            QVERIFY(runHas(img, {0, 45}, {1, 0}, 8, upperLeft));
            QVERIFY(runHas(img, {148, 45}, {1, 0}, 8, lowerRight));
            // The centre shows the bare face, 200 or 0xC8 in each channel, because the fixture
            // emptied the caption.
            QCOMPARE(img.pixel(78, 45) & 0xFFFFFFu, 0xC8C8C8u);
        };
        check(kRed, kBlue);
        press(f.button, {78, 45});
        // A left press swaps the two colours and the release swaps them back; the right press
        // below must leave the raised look.
        check(kBlue, kRed);
        release(f.button, {78, 45});
        check(kRed, kBlue);
        press(f.button, {78, 45}, Qt::RightButton);
        check(kRed, kBlue);
    }

    void captionIsCentredAndForeColorLeavesTheOutline()
    {
        Fixture f;
        f.button.setCaption(QStringLiteral("Hi"));
        const double narrow = f.button.labelPosition().x();
        f.button.setCaption(QStringLiteral("A longer caption"));
        // A longer text that is centred has to start further left.
        QVERIFY(f.button.labelPosition().x() < narrow);
        const QImage before = render(f.button);
        press(f.button, {78, 45});
        f.button.setForeColor(raster::rgb(0, 0, 255)); // no redraw: the sunken outline stays
        const QImage img = render(f.button);
        // While the button is sunk the dark colour lies on top. Finding it there after
        // setForeColor() shows that the outline was not drawn anew as raised.
        QVERIFY(runHas(img, {78, 0}, {0, 1}, 7, kBlue));
        QVERIFY(before != img);
    }

    void propertiesRoundTripUnderTheirKeys()
    {
        EllipseButton b;
        QSignalSpy spy(&b, &activex::Control::propertyChanged);
        b.setColorDark(raster::rgb(1, 1, 1));
        QCOMPARE(spy.takeFirst().at(0).toString(), QStringLiteral("ColorDark"));
        b.setCaption(QStringLiteral("Help"));
        activex::PropertyBag bag;
        b.save(bag);
        // The change signal names the property ColorDark, but its bag key is vb3DShadow. Stored
        // data depends on that key, so the two names must not be made equal.
        QCOMPARE(bag.keys(), (QStringList{"Caption", "vb3DShadow"}));
        EllipseButton back;
        back.load(bag);
        QCOMPARE(back.Caption(), QStringLiteral("Help"));
        QCOMPARE(back.ColorDark(), raster::rgb(1, 1, 1));
        QCOMPARE(back.ColorLight(), 0x80000014u);
        // No font was stored, so the loaded button takes the ambient one.
        QCOMPARE(back.Font(), back.ambientFont());
    }
};

QTEST_MAIN(TestEllipseButton)
#include "test_EllipseButton.moc"
