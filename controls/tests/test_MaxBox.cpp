/*
 * Checks a box that folds up to its caption button and opens again to a remembered height. The
 * fixture puts the box into a shown host and logs its events; clicks go to the caption button
 * inside the box, which passes them on as opening and closing. Stored sizes are in twips and
 * widget sizes in pixels, so expected values depend on the screen ratio, normally 15. In user mode
 * the open height comes from OpenSize, while in design mode resizing an open box sets it.
 */
#include "controls/MaxBox.h"
#include "controls/SwitchButton.h"
#include "KitTestSupport.h"
#include "platform/activex/ScreenUnits.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kittest;
using tavpim::MaxBox;
using tavpim::SwitchButton;

namespace {
// The box is a child of host and is deleted with it, so the raw pointer is valid as long as the
// fixture.
struct Fixture {
    QWidget host;
    MaxBox* box;
    EventLog log;
    Fixture()
    {
        box = new MaxBox(&host);
        box->initialise();
        box->setGeometry(0, 0, 200, 200); // 3000 x 3000 twips
        host.resize(400, 400);
        host.show();
        log.watch(box, &MaxBox::Expand, "Expand");
        log.watch(box, &MaxBox::Collapse, "Collapse");
        log.watch(box, &MaxBox::ButtonMouseDown, "ButtonMouseDown");
    }
    void clickCaption()
    {
        // The position is relative to the caption button, not to the box.
        press(*box->captionButton(), {20, 5});
        release(*box->captionButton(), {20, 5});
    }
};
} // namespace

class TestMaxBox : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this after each test, also after a failed one. The override is global and would
    // otherwise change the sizes in later tests.
    void cleanup() { activex::clearTwipsPerPixelOverride(); }

    void captionButtonSpansTheBoxBetweenMargins()
    {
        Fixture f;
        // Margins of 8 pixels on both sides leave 200 - 16 = 184, and 270 twips of height are 18
        // pixels.
        QCOMPARE(f.box->captionButton()->geometry(), QRect(8, 0, 184, 18));
        QCOMPARE(f.box->captionButton()->objectName(), QStringLiteral("CmdCaption"));
        f.box->resize(10, 200); // narrower than the margins: no negative width
        // Lets pending layout work run before the button is measured.
        QCoreApplication::processEvents();
        QCOMPARE(f.box->captionButton()->width(), 0);
    }

    void captionButtonFollowsTheScreenRatio()
    {
        // Set before the fixture, so that the box is laid out with this ratio from the start. The
        // 120 twips of margin become 10 pixels, which leaves 250 - 20 = 230.
        activex::setTwipsPerPixelOverride(12, 12); // 120 dots per inch
        Fixture f;
        f.box->resize(250, 200); // 3000 twips wide
        QCoreApplication::processEvents();
        QCOMPARE(f.box->captionButton()->geometry(), QRect(10, 0, 230, 22)); // 270 twips: 22.5 to the even 22
        f.clickCaption();
        QCOMPARE(f.box->height(), 51); // 615 twips: 51.25
    }

    void captionClicksCollapseAndExpand()
    {
        Fixture f;
        f.clickCaption();
        // The closed height is 615 twips, or 41 pixels at 15 twips each.
        QCOMPARE(f.box->height(), 41);
        QVERIFY(!f.box->IsOpen());
        f.clickCaption();
        QCOMPARE(f.box->height(), 200);
        QVERIFY(f.box->IsOpen());
        QCOMPARE(f.log.names, (QStringList{"ButtonMouseDown", "Collapse", "ButtonMouseDown", "Expand"}));
    }

    void isOpenWriteRaisesItsEventEvenWhenUnchanged()
    {
        Fixture f;
        f.box->resize(200, 100);
        // The box is already open, but writing the property still restores the full 3000 twips and
        // raises Expand.
        f.box->setIsOpen(true);
        QCOMPARE(f.box->height(), 200);
        QCOMPARE(f.log.names, QStringList{"Expand"});
    }

    void openSizeAtRunTimeWaitsForTheNextOpen()
    {
        Fixture f;
        f.box->setOpenSize(4500);
        // 4500 twips are 300 pixels, yet the height stays at 200 until OpenBox() applies the new
        // size.
        QCOMPARE(f.box->height(), 200);
        f.box->OpenBox();
        QCOMPARE(f.box->height(), 300);
    }

    void designerSetsTheOpenHeightByResizing()
    {
        Fixture f;
        f.box->CloseBox();
        // User mode off means the box is in a designer, where a resize counts as a change of the
        // property.
        f.box->setAmbientUserMode(false);
        f.box->resize(200, 100);
        QCoreApplication::processEvents();
        QCOMPARE(f.box->OpenSize(), 3000); // a closed box keeps its open height
        f.box->setAmbientUserMode(true);
        f.box->OpenBox();
        f.box->setAmbientUserMode(false);
        // The spy starts after the preparation, so it counts just the final resize: 300 pixels
        // become 4500 twips, with one signal.
        QSignalSpy spy(f.box, &activex::Control::propertyChanged);
        f.box->resize(200, 300);
        QCoreApplication::processEvents();
        QCOMPARE(f.box->OpenSize(), 4500);
        QCOMPARE(spy.count(), 1);
    }

    void propertiesPassThroughAndRoundTrip()
    {
        Fixture f;
        QCOMPARE(f.box->ButtonColor(), 0x80000004u); // designed look until changed
        f.box->setCaption(QStringLiteral("Tools"));
        f.box->setSwitchMode(SwitchButton::Switch);
        f.box->setButtonHeight(300);
        QCOMPARE(f.box->captionButton()->height(), 20);
        activex::PropertyBag bag;
        f.box->save(bag);
        // ButtonColor is stored although the test never sets it, so the designed look survives the
        // round trip.
        QCOMPARE(bag.keys(), (QStringList{"Caption", "SwitchMode", "ButtonHeight", "ButtonColor"}));
        MaxBox back;
        back.load(bag);
        QCOMPARE(back.Caption(), QStringLiteral("Tools"));
        QCOMPARE(back.captionButton()->Style(), int(SwitchButton::Switch));
        QCOMPARE(back.ButtonHeight(), 300);
        QCOMPARE(back.ButtonColor(), 0x80000004u);
        QVERIFY(back.IsOpen());
    }
};

QTEST_MAIN(TestMaxBox)
#include "test_MaxBox.moc"
