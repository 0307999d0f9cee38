/*
 * Checks a SwitchButton's double edge lines, caption placing, press and release behaviour, and
 * storage. The Fixture gives each edge line and each background its own colour, so one pixel tells
 * which line owns a place, and it logs the mouse signals by name. Position, the stored setting,
 * and the down look, what is drawn, are checked apart: a left press changes the look at once,
 * while Position changes on release. The two styles differ in what that release does.
 */
#include "controls/SwitchButton.h"
#include "KitTestSupport.h"
#include "platform/raster/Text.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kittest;
using tavpim::SwitchButton;

namespace {
// These are the Fixture's colours as rendered pixels, red in the high byte; they must match the
// setter calls below.
constexpr unsigned kTL1 = 0xFF0000u, kTL2 = 0x00FF00u, kDR1 = 0x0000FFu, kDR2 = 0xFFFF00u;

struct Fixture {
    SwitchButton button;
    EventLog log;
    Fixture()
    {
        button.resize(129, 25);
        button.show();
        // Without text nothing covers the probe at (10, 10).
        button.setCaption(QString());
        button.setColorTopLeftOne(raster::rgb(255, 0, 0));
        button.setColorTopLeftTwo(raster::rgb(0, 255, 0));
        button.setColorDownRightOne(raster::rgb(0, 0, 255));
        button.setColorDownRightTwo(raster::rgb(255, 255, 0));
        button.setBackColor(raster::rgb(200, 200, 200));
        button.setBackColorDown(raster::rgb(50, 50, 50));
        log.watch(&button, &SwitchButton::Click, "Click");
        log.watch(&button, &SwitchButton::MouseDown, "MouseDown");
        log.watch(&button, &SwitchButton::MouseUp, "MouseUp");
    }
};

// Probes of the edge: outer top/left, inner top/left, outer bottom/right, inner bottom/right owners.
void checkEdge(SwitchButton& b, unsigned tl1, unsigned tl2, unsigned dr1, unsigned dr2, unsigned back)
{
    // A failed QCOMPARE leaves only this helper, so the calling test goes on with its next step.
    const QImage img = render(b);
    auto at = [&](int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; };
    // On the 129 by 25 button the outer lines are row 0, column 0, row 24 and column 128; the
    // inner ones lie one pixel further in.
    QCOMPARE(at(64, 0), tl1);
    QCOMPARE(at(0, 12), tl1);
    QCOMPARE(at(64, 1), tl2);
    QCOMPARE(at(1, 12), tl2);
    QCOMPARE(at(64, 24), dr1);
    QCOMPARE(at(128, 12), dr1);
    QCOMPARE(at(128, 0), dr1); // top-right corner belongs to the right line
    QCOMPARE(at(0, 24), dr1);  // bottom-left corner belongs to the bottom line
    QCOMPARE(at(64, 23), dr2);
    QCOMPARE(at(127, 12), dr2);
    // The inner corners follow the same rule as the outer ones: the right and bottom lines win.
    QCOMPARE(at(127, 1), dr2);
    QCOMPARE(at(1, 23), dr2);
    QCOMPARE(at(10, 10), back);
}
} // namespace

class TestSwitchButton : public QObject {
    Q_OBJECT
private slots:
    void edgeLinesSwapOnALeftPress()
    {
        Fixture f;
        checkEdge(f.button, kTL1, kTL2, kDR1, kDR2, 0xC8C8C8u);
        press(f.button, {10, 10});
        // The press swaps each top-left colour with its bottom-right partner, outer with outer and
        // inner with inner, and shows the down background, 50 or 0x32 per channel.
        checkEdge(f.button, kDR1, kDR2, kTL1, kTL2, 0x323232u);
        QCOMPARE(f.button.Position(), int(SwitchButton::up));
        release(f.button, {10, 10});
        checkEdge(f.button, kTL1, kTL2, kDR1, kDR2, 0xC8C8C8u);
    }

    void captionIsCentredWhenAutomatic()
    {
        SwitchButton b;
        b.resize(129, 25);
        b.show();
        b.setCaption(QStringLiteral("Caption"));
        const int w = raster::textWidth(b.font(), QStringLiteral("Caption"));
        const int h = raster::textHeight(b.font(), QStringLiteral("Caption"));
        // Integer division puts an odd spare pixel on the right or at the bottom.
        QCOMPARE(b.CaptionLeft(), (129 - w) / 2);
        QCOMPARE(b.CaptionTop(), (25 - h) / 2);
        b.setCaptionTop(0); // overwritten by the centring
        QCOMPARE(b.CaptionTop(), (25 - h) / 2);
        b.setCaptionAuto(false);
        b.setCaptionTop(2);
        // With automatic placing off, neither a resize nor its queued events may move the caption.
        b.resize(200, 40);
        QCoreApplication::processEvents();
        QCOMPARE(b.CaptionTop(), 2);
    }

    void switchStyleTogglesOnInsideClicks()
    {
        Fixture f;
        f.button.setStyle(SwitchButton::Switch);
        // Attached after setStyle, so that only notices caused by the mouse could be counted.
        QSignalSpy changed(&f.button, &activex::Control::propertyChanged);
        press(f.button, {10, 10});
        release(f.button, {10, 10});
        QCOMPARE(f.button.Position(), int(SwitchButton::down));
        QVERIFY(f.button.showsDownLook());
        press(f.button, {10, 10});
        // The button was already down, so a release outside must keep Position and also bring the
        // down look back after the press.
        release(f.button, {0, 10}); // left column counts as outside
        QCOMPARE(f.button.Position(), int(SwitchButton::down));
        QVERIFY(f.button.showsDownLook());
        press(f.button, {10, 10});
        release(f.button, {10, 10});
        QCOMPARE(f.button.Position(), int(SwitchButton::up));
        QVERIFY(!f.button.showsDownLook());
        // Click comes between MouseDown and MouseUp, and the second pair has none because its
        // release was outside.
        QCOMPARE(f.log.names, (QStringList{"MouseDown", "Click", "MouseUp", "MouseDown", "MouseUp", "MouseDown",
                                           "Click", "MouseUp"}));
        QCOMPARE(changed.count(), 0); // mouse changes of Position are not reported
    }

    void normalStyleSpringsUpOnAnyLeftRelease()
    {
        Fixture f;
        f.button.setPosition(SwitchButton::down);
        press(f.button, {10, 10});
        // Well outside the button: the spring back does not depend on where the release lands, but
        // Click does and is not sent.
        release(f.button, {300, 10});
        QCOMPARE(f.button.Position(), int(SwitchButton::up));
        QCOMPARE(f.log.names, (QStringList{"MouseDown", "MouseUp"}));
    }

    void rightButtonChangesNoLook()
    {
        Fixture f;
        press(f.button, {10, 10}, Qt::RightButton);
        QVERIFY(!f.button.showsDownLook());
        release(f.button, {10, 10}, Qt::RightButton);
        // The right button still reports both mouse signals but gives no Click, even when released
        // inside.
        QCOMPARE(f.log.names, (QStringList{"MouseDown", "MouseUp"}));
    }

    void rightReleaseWithAllShiftKeysShowsTheAboutBox()
    {
        Fixture f;
        int shown = 0;
        // Set up before the release, because the box opens while that release is being handled;
        // the counter is changed through a reference and so must outlive the box.
        closeAboutBoxWhenShown(shown);
        const auto all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
        press(f.button, {10, 10}, Qt::RightButton, all);
        release(f.button, {10, 10}, Qt::RightButton, all);
        QCOMPARE(shown, 1);
        QCOMPARE(f.log.names, (QStringList{"MouseDown", "MouseUp"}));
    }

    void backColorDownShowsOnlyAtTheNextRedraw()
    {
        Fixture f;
        f.button.setPosition(SwitchButton::down);
        f.button.setBackColorDown(raster::rgb(9, 9, 9));
        // Even a fresh render still shows the old colour, 50 per channel: the setter alone does
        // not refresh the look.
        QCOMPARE(pixelAt(f.button, 10, 10), 0x323232u);
        // Setting the same Position again still redraws, which is what brings the new colour in;
        // an early return for equal values would break this.
        f.button.setPosition(SwitchButton::down);
        QCOMPARE(pixelAt(f.button, 10, 10), 0x090909u);
    }

    void propertiesRoundTripThroughTheBag()
    {
        SwitchButton b;
        b.initialise();
        b.setCaptionAuto(false); // else the centred caption place is stored as well
        // Zero is the value for which no key is written, so the bag below holds CaptionAuto alone.
        b.setCaptionTop(0);
        b.setCaptionLeft(0);
        activex::PropertyBag bag;
        b.save(bag);
        QCOMPARE(bag.keys(), QStringList{"CaptionAuto"});
        b.setStyle(SwitchButton::Switch);
        b.setPosition(SwitchButton::down);
        b.setCaption(QStringLiteral("Open"));
        b.setBackColorDown(raster::rgb(1, 2, 3));
        b.save(bag);
        QCOMPARE(bag.keys(), (QStringList{"CaptionAuto", "Position", "Style", "Caption", "BackColorDown"}));
        SwitchButton back;
        back.load(bag);
        QCOMPARE(back.Style(), int(SwitchButton::Switch));
        QCOMPARE(back.Position(), int(SwitchButton::down));
        // Loading must refresh the look as well as the stored Position.
        QVERIFY(back.showsDownLook());
        QCOMPARE(back.Caption(), QStringLiteral("Open"));
        QCOMPARE(back.BackColorDown(), raster::rgb(1, 2, 3));
    }
};

QTEST_MAIN(TestSwitchButton)
#include "test_SwitchButton.moc"
