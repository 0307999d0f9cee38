/*
 * Drives the selection tool with synthetic mouse strokes and checks the outline, its handles, the
 * pixels of the drawing layers and the undo levels. A first stroke draws the outline and leaves it
 * idle; a press inside it then moves the piece, while a press on a handle sizes it. The tests
 * therefore depend on that order: tool, outline, then move or size. Expected pixels come from
 * small painted blocks whose colours or gaps show where each part of the piece went.
 */
#include "canvas/tests/CanvasInputSupport.h"

#include <QFrame>

using namespace canvastest;
using tavx::CanvasInput;
using tavx::CanvasTavx;

namespace {

// Handles are numbered from 0 at the top-left; 1 is top middle, 4 right middle and 6 bottom
// middle. The lookup is not checked, so an index without a widget would dereference null.
QRect handle(CanvasTavx& c, int i) { return c.findChild<QWidget*>(QStringLiteral("picTabs%1").arg(i))->geometry(); }

// A 10 x 10 block of one colour with an unpainted pixel inside it at (x0 + 5, y0 + 5).
void block(CanvasTavx& c, int x0, int y0, raster::OleColour colour)
{
    // The bounds are half open: a block at 20 covers 20 to 29, which is why the tests outline it
    // from 20 to 30.
    for (int y = y0; y < y0 + 10; ++y)
        for (int x = x0; x < x0 + 10; ++x)
            if (x != x0 + 5 || y != y0 + 5)
                paint(c, x, y, colour);
    c.UpdateCanvas();
}

} // namespace

class CanvasSelectionTest : public QObject {
    Q_OBJECT
    ScratchTemp temp_;

private slots:
    void drawingOutAnOutline()
    {
        auto c = newInputCanvas();
        choose(*c, tavx::Tavx_Selection_Tool);
        QStringList debug;
        connect(c.get(), &CanvasTavx::DebugString, this, [&](const QString& s) { debug << s; });
        const int levels = c->UndoList().ListCount();
        // Drawn from bottom-right to top-left, so the outline has to be put in order: left 10, top
        // 10, width 40, height 30.
        stroke(viewOf(*c), {{50, 40}, {10, 10}});
        CanvasInput& in = inputOf(*c);
        QCOMPARE(in.GetSelectionState(), CanvasInput::Idle);
        QCOMPARE(in.outline(), QRectF(10, 10, 40, 30));
        QCOMPARE(c->findChild<QFrame*>("shpSelection")->geometry(), QRect(10, 10, 40, 30));
        // A handle sits outside the outline and touches it: the 17-pixel square ends at the
        // corner, so it starts at 10 - 17 = -7.
        QCOMPARE(handle(*c, 0), QRect(-7, -7, 17, 17));
        QCOMPARE(handle(*c, 4), QRect(50, 16, 17, 17)); // 16.5 goes to the even 16
        // Centred on the bottom edge: 10 + 40 / 2 - 17 / 2 = 21.5, which goes to the even 22.
        QCOMPARE(handle(*c, 6), QRect(22, 40, 17, 17));
        const int up = debug.indexOf("Mousing up with selection, anyone?  what's the state? (Drawing)");
        QVERIFY(up >= 0);
        // The list is compared whole, so any extra message after the mouse-up one fails the test.
        QCOMPARE(debug.mid(up + 1), QStringList{"cp: Idle: (150, 150)"});
        // Drawing out an outline adds an undo level although no pixel was painted.
        QCOMPARE(c->UndoList().ListCount(), levels + 1);
        const tavx::SelectionRect r = in.GetSelectionRect();
        QCOMPARE(QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom)), QRect(QPoint(10, 10), QPoint(50, 40)));
        look(c.get(), "selection-idle");

        // Choosing any tool drops the selection.
        choose(*c, tavx::Tavx_Selection_Tool);
        QCOMPARE(in.GetSelectionState(), CanvasInput::None);
        QVERIFY(!c->findChild<QWidget*>("picTabs0")->isVisible());
        const tavx::SelectionRect none = in.GetSelectionRect();
        // With no selection every edge reads -1, which cannot be mistaken for an empty outline at
        // the origin.
        QCOMPARE(QList<int>({none.Left, none.Top, none.Right, none.Bottom}), QList<int>({-1, -1, -1, -1}));
    }

    // In these rows the side is the smaller of 17 and the outline's shorter side: 10 x 50 gives
    // 10, 50 x 50 gives 17, and a click without movement gives 0.
    void handlesShrinkWithALowOrNarrowOutline_data()
    {
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("side");
        QTest::newRow("10 wide") << QPoint(110, 150) << 10;
        QTest::newRow("10 high") << QPoint(150, 110) << 10;
        QTest::newRow("50 x 50") << QPoint(150, 150) << 17;
        QTest::newRow("a click") << QPoint(100, 100) << 0;
    }
    void handlesShrinkWithALowOrNarrowOutline()
    {
        QFETCH(QPoint, to);
        QFETCH(int, side);
        auto c = newInputCanvas();
        choose(*c, tavx::Tavx_Selection_Tool);
        stroke(viewOf(*c), {{100, 100}, to});
        QCOMPARE(handle(*c, 7).size(), QSize(side, side));
    }

    void movingLiftsThePieceAndLeavesWhite()
    {
        auto c = newInputCanvas();
        block(*c, 20, 20, 0x0000CC);
        block(*c, 60, 20, 0x00CC00);
        // Fills the gap in the green block. The blue piece's own gap will land on this pixel, so
        // there must be green under it to show through.
        paint(*c, 65, 25, 0x00CC00);
        choose(*c, tavx::Tavx_Selection_Tool);
        stroke(viewOf(*c), {{20, 20}, {30, 30}});
        // Press inside; the outline's centre jumps to the pointer; release drops the piece over the green block.
        stroke(viewOf(*c), {{22, 22}, {40, 40}, {65, 25}});
        // The centre goes from (25, 25) to (65, 25), a shift of 40 to the right, so the blue pixel
        // at (21, 21) ends at (61, 21).
        const raster::Surface& fore = c->layer(CanvasTavx::ForegroundLayer);
        const raster::Surface& mask = c->layer(CanvasTavx::MaskLayer);
        QCOMPARE(px(fore, 25, 25), raster::kWhite);
        QCOMPARE(px(mask, 21, 21), raster::kWhite);
        QCOMPARE(px(fore, 61, 21), raster::OleColour(0x0000CC));
        // The piece's unpainted pixel lets the green under it show.
        QCOMPARE(px(fore, 65, 25), raster::OleColour(0x00CC00));
        QCOMPARE(layerRuleBreak(*c), QPoint(-1, -1));
        QCOMPARE(inputOf(*c).outline(), QRectF(60, 20, 10, 10));
        look(c.get(), "selection-moved");
    }

    void movingOntoItselfChangesNothing()
    {
        auto c = newInputCanvas();
        block(*c, 20, 20, 0x0000CC);
        // A deep copy, so later painting on the layer cannot change the expected image.
        const QImage before = c->layer(CanvasTavx::ForegroundLayer).image().copy();
        choose(*c, tavx::Tavx_Selection_Tool);
        stroke(viewOf(*c), {{20, 20}, {30, 30}});
        const int levels = c->UndoList().ListCount();
        // A press and release on the outline's exact centre: the jump to the pointer is then zero
        // pixels, and the piece drops where it was lifted.
        stroke(viewOf(*c), {{25, 25}});
        QCOMPARE(c->layer(CanvasTavx::ForegroundLayer).image(), before);
        // The level is added even though the picture is the same as before.
        QCOMPARE(c->UndoList().ListCount(), levels + 1);
    }

    // The top-middle handle dragged below the bottom edge: the outline is put in order and the piece stretched.
    void sizingPastTheFixedEdgeStretches()
    {
        auto c = newInputCanvas();
        // One blue row over nine green ones makes the block lopsided, so a mirrored result could
        // be told from a stretched one.
        for (int x = 20; x < 30; ++x) {
            paint(*c, x, 20, 0x0000CC); // top row blue
            for (int y = 21; y < 30; ++y)
                paint(*c, x, y, 0x00CC00);
        }
        choose(*c, tavx::Tavx_Selection_Tool);
        stroke(viewOf(*c), {{20, 20}, {30, 30}});
        QWidget* top = c->findChild<QWidget*>("picTabs1");
        QVERIFY(top->isVisible());
        // Only the press goes to the handle; the move and release are sent to the view, in view
        // coordinates.
        mouse(top, QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(inputOf(*c).GetSelectionState(), CanvasInput::Sizing);
        QWidget* view = viewOf(*c);
        mouse(view, QEvent::MouseMove, {25, 60}, Qt::NoButton, Qt::LeftButton);
        look(c.get(), "selection-sizing-preview");
        mouse(view, QEvent::MouseButtonRelease, {25, 60}, Qt::LeftButton, Qt::NoButton);
        // The bottom edge at 30 stays fixed and the dragged top edge goes to the pointer's y, 60,
        // so the ordered outline runs from 30 to 60. The grip point (2, 2) inside the handle adds
        // no offset, and the pointer's x has no effect on a top-middle handle.
        QCOMPARE(inputOf(*c).outline(), QRectF(20, 30, 10, 30));
        const raster::Surface& fore = c->layer(CanvasTavx::ForegroundLayer);
        QCOMPARE(px(fore, 25, 25), raster::kWhite);
        // Ten rows stretched to thirty make each source row about three high, so blue begins at 30
        // and the last row, 59, is green.
        QCOMPARE(px(fore, 25, 30), raster::OleColour(0x0000CC)); // not mirrored: blue stays on top
        QCOMPARE(px(fore, 25, 59), raster::OleColour(0x00CC00));
        QCOMPARE(layerRuleBreak(*c), QPoint(-1, -1));
    }
};

QTEST_MAIN(CanvasSelectionTest)
#include "test_CanvasSelection.moc"
