/*
 * Drives an OptionsButton with synthetic mouse events and checks its drawn pixels, its state and
 * the signals it sends. Tests that need a visible button build a fresh Fixture, which logs four
 * signals by name so that a test can compare the whole event order at once. Button state,
 * selection and shown look are checked apart, because a selected button shows the down look
 * whatever the pointer does. Storage is tested on buttons that are never shown.
 */
#include "controls/OptionsButton.h"
#include "KitTestSupport.h"

#include <QtTest>

using namespace kittest;
using tavpim::OptionsButton;

namespace {
struct Fixture {
    OptionsButton button;
    EventLog log;
    Fixture()
    {
        // The pixel probes rely on this size: the last column is 95 and the last row is 69.
        button.resize(96, 70);
        button.show();
        log.watch(&button, &OptionsButton::onMouseOver, "onMouseOver");
        log.watch(&button, &OptionsButton::onMouseOut, "onMouseOut");
        log.watch(&button, &OptionsButton::onMouseMove, "onMouseMove");
        log.watch(&button, &OptionsButton::Click, "Click");
    }
};
} // namespace

class TestOptionsButton : public QObject {
    Q_OBJECT
private slots:
    void looksFollowTheState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<unsigned>("border");
        QTest::addColumn<unsigned>("background");
        // Up uses one white for border and background, so this row cannot tell the two apart; the
        // other rows can.
        QTest::newRow("up") << int(OptionsButton::up) << 0xFFFFFFu << 0xFFFFFFu;
        QTest::newRow("hover") << int(OptionsButton::hover) << 0x98B4E2u << 0xE0E8F6u;
        QTest::newRow("down") << int(OptionsButton::down) << 0x316AC5u << 0xC1D2EEu;
        QTest::newRow("any other value is down") << 5 << 0x316AC5u << 0xC1D2EEu;
    }
    void looksFollowTheState()
    {
        QFETCH(int, state);
        QFETCH(unsigned, border);
        QFETCH(unsigned, background);
        Fixture f;
        // An empty caption keeps text off the probed pixels.
        f.button.setCaption(QString());
        f.button.SetState(state);
        QCOMPARE(f.button.ButtonState(), int(OptionsButton::up)); // SetState does not store
        const QImage img = render(f.button);
        // The mask drops the alpha byte that QImage::pixel returns in the top eight bits.
        QCOMPARE(img.pixel(0, 35) & 0xFFFFFFu, border);
        QCOMPARE(img.pixel(95, 35) & 0xFFFFFFu, border);
        QCOMPARE(img.pixel(48, 69) & 0xFFFFFFu, border);
        QCOMPARE(img.pixel(48, 2) & 0xFFFFFFu, background);
    }

    void iconAndCaptionAreLaidOutByThirdsAndSevenths()
    {
        Fixture f;
        QImage icon(32, 32, QImage::Format_RGB32);
        icon.fill(Qt::red);
        f.button.setPicture(icon);
        f.button.setCaption(QStringLiteral("Pen"));
        // The icon is centred across the button and around a third of its height: 96 / 2 - 16 = 32
        // and 70 / 3 - 16, about 7.33. The caption is centred at six sevenths of the height: 70 *
        // 6 / 7 = 60.
        QCOMPARE(f.button.iconRect().left(), 32.0);
        QCOMPARE(f.button.iconRect().top(), 70.0 / 3 - 16);
        const QRectF c = f.button.captionRect();
        QCOMPARE(c.left() + c.width() / 2, 48.0);
        QCOMPARE(c.top() + c.height() / 2, 60.0);
        QCOMPARE(pixelAt(f.button, 40, 15), 0xFF0000u);
    }

    void hoverTracksThePointerWithCapture()
    {
        Fixture f;
        // Entering takes the mouse capture, so the button still gets pointer events once the
        // pointer is outside and can go back to up.
        move(f.button, {10, 10}, Qt::NoButton);
        QCOMPARE(f.button.ButtonState(), int(OptionsButton::hover));
        QCOMPARE(QWidget::mouseGrabber(), &f.button);
        move(f.button, {20, 10}, Qt::LeftButton);
        QCOMPARE(f.button.ButtonState(), int(OptionsButton::down));
        move(f.button, {96, 70}, Qt::NoButton); // the right and bottom edges are still inside
        QCOMPARE(f.button.ButtonState(), int(OptionsButton::hover));
        move(f.button, {97, 10}, Qt::NoButton);
        QCOMPARE(f.button.ButtonState(), int(OptionsButton::up));
        QVERIFY(!QWidget::mouseGrabber());
        // The entering move logs only onMouseOver and the leaving move only onMouseOut, so four
        // moves give four entries.
        QCOMPARE(f.log.names, (QStringList{"onMouseOver", "onMouseMove", "onMouseMove", "onMouseOut"}));
    }

    void pressesOnTheSurfaceToggleAndClick()
    {
        Fixture f;
        // Without a caption the press cannot land on the label, whose press is tested separately
        // below.
        f.button.setCaption(QString());
        press(f.button, {5, 5});
        release(f.button, {5, 5});
        QVERIFY(f.button.Selected());
        QCOMPARE(f.button.shownState(), int(OptionsButton::down));
        press(f.button, {5, 5});
        release(f.button, {5, 5});
        QVERIFY(!f.button.Selected());
        QCOMPARE(f.button.shownState(), int(OptionsButton::up));
        QCOMPARE(f.log.names, (QStringList{"Click", "Click"}));
    }

    void captionPressTogglesAndItsClickFollowsOnRelease()
    {
        Fixture f;
        f.button.setCaption(QStringLiteral("Pen"));
        const QPointF onCaption = f.button.captionRect().center();
        press(f.button, onCaption);
        QVERIFY(f.button.Selected());
        // The selection has already changed when Click arrives, so a Click handler reads the new
        // value.
        QVERIFY(f.log.names.isEmpty());
        release(f.button, onCaption);
        QCOMPARE(f.log.names, QStringList{"Click"});
    }

    void selectingWhileHoveringDropsTheCapture()
    {
        Fixture f;
        move(f.button, {10, 10}, Qt::NoButton);
        f.button.setSelected(true);
        QCOMPARE(f.button.shownState(), int(OptionsButton::down));
        QVERIFY(!QWidget::mouseGrabber());
        // The first move logged onMouseOver; without this the check for silence below would fail.
        f.log.names.clear();
        move(f.button, {200, 10}, Qt::NoButton);
        QVERIFY(f.log.names.isEmpty());
    }

    void onlyCaptionAndPictureAreStored()
    {
        OptionsButton b;
        b.setObjectName(QStringLiteral("optPen"));
        b.initialise();
        QCOMPARE(b.Caption(), QStringLiteral("optPen"));
        activex::PropertyBag bag;
        b.setSelected(true);
        b.save(bag);
        // Neither the selection nor a caption that still equals the object name is written.
        QVERIFY(bag.isEmpty());
        QImage icon(8, 8, QImage::Format_RGB32);
        icon.fill(Qt::blue);
        b.setPicture(icon);
        b.setCaption(QStringLiteral("Pen"));
        b.save(bag);
        // The keys come in the order save writes them, not in the order of the setters: the
        // picture was set first.
        QCOMPARE(bag.keys(), (QStringList{"Caption", "Picture"}));
        OptionsButton back;
        back.load(bag);
        QCOMPARE(back.Caption(), QStringLiteral("Pen"));
        QCOMPARE(back.Picture().size(), QSize(8, 8));
        QCOMPARE(back.ButtonState(), int(OptionsButton::up));
    }
};

// The .moc include after this line must stay, because a Q_OBJECT class declared in a .cpp file
// needs its moc output compiled in the same file.
QTEST_MAIN(TestOptionsButton)
#include "test_OptionsButton.moc"
