/*
 * Checks how a ScrollCntr lays out a child widget, scrolls it by dragging and draws its scroll
 * thumb. The Fixture puts one child in a 200 by 150 box, and its drag helper runs press, move and
 * release as one gesture. Child positions are in pixels, while content height and offset count 15
 * units to the pixel.
 */
#include "controls/ScrollCntr.h"
#include "KitTestSupport.h"

#include <QtTest>

using namespace kittest;
using tavpim::ScrollCntr;

namespace {
struct Fixture {
    ScrollCntr box;
    QWidget* child;
    explicit Fixture(int childHeight = 300)
    {
        box.resize(200, 150);
        // The box owns the child as its Qt parent, so the plain pointer needs no delete.
        child = new QWidget(&box);
        // The child ends at column 110, so drags at x 150 hit the bare box, and x 191 hits the
        // track.
        child->setGeometry(10, 0, 100, childHeight);
        box.show();
        QCoreApplication::processEvents();
    }
    void drag(QPointF from, QPointF to)
    {
        press(box, from);
        move(box, to);
        release(box, to);
    }
};
} // namespace

class TestScrollCntr : public QObject {
    Q_OBJECT
private slots:
    void showPlacesTheContentAndSizesTheThumb()
    {
        Fixture f;
        QCOMPARE(f.child->y(), 4);
        // (4 + 300 + 4) * 15 = 4620: the child with a 4 pixel margin above and below.
        QCOMPARE(f.box.contentHeight(), 4620.0);
        // 2250 * 2250 / 4620 is about 1095.8, and 15 more gives 1110 after truncation; that is 74
        // pixels, so row 10 is thumb and row 140 is bare track.
        QCOMPARE(f.box.thumbHeight(), 1110);
        QCOMPARE(f.box.thumbTop(), 0);
        const QImage img = render(f.box);
        QCOMPARE(img.pixel(191, 140) & 0xFFFFFFu, 0xE0E0E0u);
        QCOMPARE(img.pixel(191, 10) & 0xFFFFFFu, 0xC0C0C0u);
        QCOMPARE(img.pixel(0, 75) & 0xFFFFFFu, rgbOf(0x80000010u));
    }

    void draggingTheContentScrollsWithinItsLimits()
    {
        Fixture f;
        f.drag({150, 100}, {150, 90});
        QCOMPARE(f.child->y(), -6);
        QCOMPARE(f.box.offset(), -150.0);
        // 150 * 2250 / 4620 is about 73.05, cut to 73.
        QCOMPARE(f.box.thumbTop(), 73);
        f.drag({150, 140}, {150, 0}); // far up: stops with the bottom 4 pixels above the edge
        // The drags so far add up to 150 pixels of a possible 158, so only this second pull
        // reaches the limit.
        f.drag({150, 140}, {150, 0});
        QCOMPARE(f.child->geometry().bottom() + 1, 150 - 4);
        QCOMPARE(f.box.offset(), 2250.0 - 4620.0);
    }

    void draggingDownAtTheTopOrByLessThanAPixelMovesNothing()
    {
        Fixture f;
        f.drag({150, 50}, {150, 120});
        QCOMPARE(f.child->y(), 4);
        QCOMPARE(f.box.offset(), 0.0);
        f.drag({150, 50}, {150, 49.5});
        QCOMPARE(f.child->y(), 4);
    }

    void trackDragMovesTheContentUp()
    {
        Fixture f;
        f.drag({191, 10}, {191, 20});
        QVERIFY(f.child->y() < 4);
        QVERIFY(f.box.thumbTop() > 0);
    }

    void shortContentFillsTheTrackAndDoesNotMove()
    {
        Fixture f(50);
        // The content is 58 pixels, or 870 units, but counts as at least the box height, 150 * 15.
        QCOMPARE(f.box.contentHeight(), 2250.0);
        QCOMPARE(f.box.thumbHeight(), 2250 + 15);
        f.drag({150, 100}, {150, 50});
        QCOMPARE(f.child->y(), 4);
    }

    void hidingAControlDoesNotShrinkTheContent()
    {
        Fixture f;
        f.child->hide();
        // The new height is 2265 units, still below 4620, so the box height cannot hide a shrunken
        // content.
        f.box.resize(200, 151);
        QCoreApplication::processEvents();
        QCOMPARE(f.box.contentHeight(), 4620.0);
    }

    void designerMovesControlsOnlyAtDesignTime()
    {
        Fixture f;
        f.box.setMoveUp(QStringLiteral("x"));
        QCOMPARE(f.child->y(), 4);
        f.box.setAmbientUserMode(false);
        // The step is 20 pixels, and the text passed does not matter: the empty string below moves
        // the child too.
        f.box.setMoveUp(QStringLiteral("x"));
        QCOMPARE(f.child->y(), 4 - 20);
        f.box.setMoveDown(QString());
        QCOMPARE(f.child->y(), 4);
    }

    void onlyBackColorIsStored()
    {
        ScrollCntr box;
        activex::PropertyBag bag;
        box.save(bag);
        QVERIFY(bag.isEmpty());
        box.setBackColor(raster::rgb(1, 2, 3));
        box.save(bag);
        QCOMPARE(bag.keys(), QStringList{"BackColor"});
        ScrollCntr back;
        back.load(bag);
        QCOMPARE(back.BackColor(), raster::rgb(1, 2, 3));
    }
};

QTEST_MAIN(TestScrollCntr)
#include "test_ScrollCntr.moc"
