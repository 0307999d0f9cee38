/*
 * Drives the canvas's drawing tools with mouse and key events on its view and checks the picture
 * layers, the undo list and the signals a host would get. A typical test builds a fresh canvas,
 * picks a tool, sends a stroke (press at the first point, release at the last) and reads back
 * single pixels or the count of painted ones. The message service and the random source are set
 * through free functions, not on the canvas, so they outlast one test: init() renews the service
 * each time, and the spray test takes its scripted source out at its end.
 */
#include "canvas/tests/CanvasInputSupport.h"

#include "canvas/ToolCursors.h"

#include "platform/activex/MessageService.h"
#include "platform/activex/Mouse.h"
#include "platform/activex/Random.h"
#include "platform/raster/Rounding.h"

#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>

using namespace canvastest;
using tavx::CanvasTavx;
using tavx::DrawingTool_Constants;

namespace {

constexpr raster::OleColour kRed = 0x0000FF;

// Answers a fixed sequence of numbers over and over.
class ScriptedRandom : public activex::RandomSource {
public:
    explicit ScriptedRandom(QList<double> values) : values_(std::move(values)) {}
    // next_ only counts up and the remainder picks the value, so {0.05, 0.5} gives 0.05, 0.5, 0.05
    // and so on. The list must hold at least one value, as a remainder by zero is undefined.
    double next() override { return values_[next_++ % values_.size()]; }

private:
    QList<double> values_;
    qsizetype next_ = 0;
};

} // namespace

class CanvasToolsTest : public QObject {
    Q_OBJECT
    ScratchTemp temp_;

private slots:
    // Qt Test calls this before each test function and again before each data row, so messages
    // recorded in one do not show up in the next.
    void init() { activex::setMessageService(std::make_shared<activex::RecordingMessageService>()); }

    // Every tool keeps the layers consistent, and every release ends with PictureUpdated and then one level.
    void everyToolKeepsTheLayerRule_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QList<QPoint>>("points");
        const QList<QPoint> zigzag{{40, 40}, {80, 60}, {120, 40}, {160, 90}};
        const QList<QPoint> corners{{60, 50}, {100, 80}, {200, 150}};
        QTest::newRow("thick pen") << int(tavx::Tavx_Thick_Pen) << zigzag;
        QTest::newRow("thin pen") << int(tavx::Tavx_Thin_Pen) << zigzag;
        QTest::newRow("pencil") << int(tavx::Tavx_Pencil_Tool) << zigzag;
        // The eraser follows the first leg of the stroke that the test lays down beforehand: that
        // leg passes near (100, 97) and (150, 133), so there is paint under the path and the count
        // can fall.
        QTest::newRow("magic eraser") << int(tavx::Tavx_Magic_Eraser) << QList<QPoint>{{100, 100}, {150, 130}};
        QTest::newRow("line") << int(tavx::Tavx_Line_Tool) << corners;
        QTest::newRow("rectangle") << int(tavx::Tavx_Rectangle_Tool) << corners;
        QTest::newRow("hollow rectangle") << int(tavx::Tavx_Hollow_Rectangle_Tool) << corners;
        QTest::newRow("oval") << int(tavx::Tavx_Oval_Tool) << corners;
        QTest::newRow("hollow oval") << int(tavx::Tavx_Hollow_Oval_Tool) << corners;
        QTest::newRow("fill") << int(tavx::Tavx_Fill_Tool) << QList<QPoint>{{20, 200}};
        QTest::newRow("spray") << int(tavx::Tavx_Spray_Tool) << zigzag;
        QTest::newRow("eye dropper") << int(tavx::Tavx_Eye_Dropper_Tool) << zigzag;
        // The press at (120, 120) falls inside the 80 to 170 selection made beforehand, so the
        // drag moves it, by (80, 30). With a pen ten wide the earlier stroke reaches only from
        // about 85 to 165, so all the paint travels along and the count stays the same.
        QTest::newRow("selection move") << int(tavx::Tavx_Selection_Tool) << QList<QPoint>{{120, 120}, {150, 130}, {200, 150}};
    }
    void everyToolKeepsTheLayerRule()
    {
        QFETCH(int, tool);
        QFETCH(QList<QPoint>, points);
        auto c = newInputCanvas();
        c->setColour(kRed);
        // Something already on the picture for the eraser, the fill and the selection to work on.
        stroke(viewOf(*c), {{90, 90}, {160, 140}, {90, 160}});
        choose(*c, DrawingTool_Constants(tool));
        // The selection must exist before the counts and the history length are read, or the
        // measured stroke would draw a selection instead of moving one.
        if (tool == tavx::Tavx_Selection_Tool)
            stroke(viewOf(*c), {{80, 80}, {170, 170}});
        const int before = paintedCount(*c);

        QList<int> levelsSeenByHost;
        connect(c.get(), &CanvasTavx::PictureUpdated, this, [&] { levelsSeenByHost << c->UndoList().ListCount(); });
        const int levels = c->UndoList().ListCount();
        stroke(viewOf(*c), points);

        // One entry means a single PictureUpdated for the whole stroke, and the old length in it
        // shows that the level was not yet added when the host heard of it.
        QCOMPARE(levelsSeenByHost, QList<int>{levels});
        // A history already at its limit drops its oldest level as the new one comes in, so the
        // length then stays as it was.
        QCOMPARE(c->UndoList().ListCount(), std::min(levels + 1, c->UndoLevels()));
        QCOMPARE(layerRuleBreak(*c), QPoint(-1, -1));
        const int after = paintedCount(*c);
        // The eraser must take paint away, the eye dropper and a moved selection must leave the
        // count alone, and the other tools must add to it. The strict comparisons make a tool that
        // draws nothing fail.
        if (tool == tavx::Tavx_Magic_Eraser)
            QVERIFY(after < before);
        else if (tool == tavx::Tavx_Eye_Dropper_Tool || tool == tavx::Tavx_Selection_Tool)
            QCOMPARE(after, before);
        else
            QVERIFY(after > before);
        look(c.get(), QStringLiteral("tool-%1").arg(QTest::currentDataTag()).replace(' ', '-'));
    }

    // A picture drawn with the user's mouse through the window system, one tool after another.
    void drawsAPictureWithRealMouseEvents()
    {
        auto c = newInputCanvas();
        QWidget* view = viewOf(*c);
        // Sends a press, a move to the midpoint, a move to the end and the release. Tool and
        // colour are set before the press so that the whole drag uses them.
        const auto drag = [&](tavx::DrawingTool_Constants tool, raster::OleColour colour, QPoint from, QPoint to) {
            c->setSelectedTool(tool);
            c->setColour(colour);
            QTest::mousePress(view, Qt::LeftButton, {}, from);
            QTest::mouseMove(view, (from + to) / 2);
            QTest::mouseMove(view, to);
            QTest::mouseRelease(view, Qt::LeftButton, {}, to);
        };
        // The order of the drags matters, since later paint covers earlier paint and some steps
        // need what is there already: the fill needs its closed outline and the eraser the big
        // box.
        drag(tavx::Tavx_Rectangle_Tool, 0xCC8800, {20, 180}, {280, 280});
        drag(tavx::Tavx_Oval_Tool, 0x00DDFF, {200, 20}, {270, 90});
        drag(tavx::Tavx_Hollow_Rectangle_Tool, 0x000000, {40, 120}, {120, 180});
        drag(tavx::Tavx_Line_Tool, 0x2020A0, {40, 120}, {80, 80});
        drag(tavx::Tavx_Line_Tool, 0x2020A0, {80, 80}, {120, 120});
        drag(tavx::Tavx_Thick_Pen, 0x22AA22, {20, 60}, {150, 40});
        drag(tavx::Tavx_Fill_Tool, 0x3030E0, {60, 150}, {60, 150});
        // The path runs along y 230, the middle of the box from 180 to 280. The colour 0 leaves no
        // trace, as the pixels come out white.
        drag(tavx::Tavx_Magic_Eraser, 0, {20, 230}, {280, 230});
        drag(tavx::Tavx_Spray_Tool, 0xAA00AA, {160, 140}, {190, 150});
        look(c.get(), "picture-drawn");
        QCOMPARE(layerRuleBreak(*c), QPoint(-1, -1));
        const raster::Surface& fore = c->layer(CanvasTavx::ForegroundLayer);
        QCOMPARE(px(fore, 60, 150), raster::OleColour(0x3030E0)); // filled inside the outline
        QCOMPARE(px(fore, 20, 60), raster::OleColour(0x22AA22));
        QCOMPARE(px(fore, 150, 230), raster::kWhite);             // erased across the box
        QCOMPARE(px(fore, 120, 160), raster::OleColour(0x010000)); // black drawn as the reserved stand-in
    }

    void clickLeavesOneRoundDotOfThePenWidth()
    {
        auto c = newInputCanvas();
        c->setColour(kRed);
        stroke(viewOf(*c), {{50, 50}});
        const raster::Surface& fore = c->layer(CanvasTavx::ForegroundLayer);
        QCOMPARE(px(fore, 50, 50), kRed);
        int across = 0;
        // Each comparison adds 0 or 1, so this counts the black mask pixels in the row through the
        // dot's middle.
        for (int x = 0; x < 100; ++x)
            across += px(c->layer(CanvasTavx::MaskLayer), x, 50) == raster::kBlack;
        QCOMPARE(across, 10); // the pen width across, and no corners
        // The dot fits in the square from 45 to 54. Its corners must stay white; a square pen
        // would paint them.
        QCOMPARE(px(fore, 45, 45), raster::kWhite);
        QCOMPARE(px(fore, 54, 54), raster::kWhite);
    }

    // At zoom 200 a view point is halved into the picture (halves to even), and the selection reports picture pixels.
    void zoomedViewDrawsAtPicturePixels()
    {
        auto c = newCanvas(700, 700, true);
        c->setZoomMode(tavx::Custom_Zoom);
        c->setZoomLevel(200.0f);
        c->setSelectedTool(tavx::Tavx_Pencil_Tool);
        // 101 / 2 = 50.5 goes to 50 and 103 / 2 = 51.5 goes to 52, each to the even neighbour;
        // rounding halves up would give 51 for the first.
        stroke(viewOf(*c), {{101, 103}});
        QCOMPARE(px(c->layer(CanvasTavx::MaskLayer), 50, 52), raster::kBlack);
        QCOMPARE(paintedCount(*c), 1);
        c->setSelectedTool(tavx::Tavx_Selection_Tool);
        // The first corner halves exactly to (10, 20); the second, (30.5, 40.5), goes to the even
        // (30, 40).
        stroke(viewOf(*c), {{20, 40}, {61, 81}});
        const tavx::SelectionRect r = c->GetSelectionRect();
        QCOMPARE(QList<int>({r.Left, r.Top, r.Right, r.Bottom}), QList<int>({10, 20, 30, 40}));
    }

    void lineEndsWhereTheButtonWasReleased()
    {
        auto c = newInputCanvas();
        choose(*c, tavx::Tavx_Line_Tool);
        c->setThinPenWidth(1);
        choose(*c, tavx::Tavx_Line_Tool);
        QWidget* view = viewOf(*c);
        // No move is sent between press and release, so the end point can come only from the
        // release itself.
        mouse(view, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
        mouse(view, QEvent::MouseButtonRelease, {50, 20}, Qt::LeftButton, Qt::NoButton);
        const raster::Surface& mask = c->layer(CanvasTavx::MaskLayer);
        for (QPoint p : {QPoint(10, 10), QPoint(30, 15), QPoint(50, 20)})
            QCOMPARE(px(mask, p.x(), p.y()), raster::kBlack);
        // From x 10 to 50 there are 41 columns, and a flat line one pixel wide has one pixel in
        // each, both ends counted.
        QCOMPARE(paintedCount(*c), 41);
    }

    // The preview is drawn on the view only; the layers get the shape at the release.
    void shapePreviewStaysOnTheView()
    {
        auto c = newInputCanvas();
        choose(*c, tavx::Tavx_Rectangle_Tool);
        QWidget* view = viewOf(*c);
        mouse(view, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
        // The first move previews a larger rectangle than the second, so a preview left behind
        // would show at (100, 80). A move names no changed button, only the left one as still
        // held, as Qt does.
        mouse(view, QEvent::MouseMove, {120, 90}, Qt::NoButton, Qt::LeftButton);
        mouse(view, QEvent::MouseMove, {60, 50}, Qt::NoButton, Qt::LeftButton);
        look(c.get(), "rectangle-preview");
        QCOMPARE(paintedCount(*c), 0);
        const QImage shown = view->grab().toImage();
        QCOMPARE(shown.pixelColor(40, 40), QColor(255, 0, 0));
        QCOMPARE(shown.pixelColor(100, 80), QColor(255, 255, 255)); // the earlier, larger preview is gone
        mouse(view, QEvent::MouseButtonRelease, {60, 50}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(px(c->layer(CanvasTavx::MaskLayer), 40, 40), raster::kBlack);
    }

    void fillStaysInsideItsOutline()
    {
        auto c = newInputCanvas();
        c->setColour(kRed);
        choose(*c, tavx::Tavx_Hollow_Rectangle_Tool);
        stroke(viewOf(*c), {{10, 10}, {60, 60}});
        // A wall that touches only at corners lets no fill through.
        for (int i = 0; i < 20; ++i)
            paint(*c, 100 + i, 100 + i, kRed);
        c->setColour(0x00FF00);
        choose(*c, tavx::Tavx_Fill_Tool);
        stroke(viewOf(*c), {{30, 30}});
        const raster::Surface& fore = c->layer(CanvasTavx::ForegroundLayer);
        QCOMPARE(px(fore, 30, 30), raster::OleColour(0x00FF00));
        QCOMPARE(px(fore, 5, 5), raster::kWhite);
        QCOMPARE(px(fore, 10, 30), kRed);
        // A click on paint recolours only the connected pixels of that colour, and the mask stays black.
        stroke(viewOf(*c), {{10, 30}});
        QCOMPARE(px(fore, 10, 30), raster::OleColour(0x00FF00));
        // The diagonal wall has the same red as the outline but does not touch it, so a fill
        // limited to connected pixels leaves it alone.
        QCOMPARE(px(fore, 110, 110), kRed);
        QCOMPARE(layerRuleBreak(*c), QPoint(-1, -1));
    }

    void sprayPutsItsDotsFromTheGenerator()
    {
        auto c = newInputCanvas();
        c->setColour(kRed);
        c->setThickPenWidth(10);
        choose(*c, tavx::Tavx_Spray_Tool);
        // dx = int(0.05 * 11) = 0, dy = int(0.5 * 11) = 5 ten times; the stamp's left-top is (95, 95).
        activex::setRandomSource(std::make_shared<ScriptedRandom>(QList<double>{0.05, 0.5}));
        stroke(viewOf(*c), {{100, 100}});
        // All ten dots land on one pixel, x 95 + 0 and y 95 + 5, hence a count of one.
        QCOMPARE(paintedCount(*c), 1);
        QCOMPARE(px(c->layer(CanvasTavx::ForegroundLayer), 95, 100), kRed);
        // A dot that falls on the stamp's far edge is lost.
        activex::setRandomSource(std::make_shared<ScriptedRandom>(QList<double>{0.99}));
        // int(0.99 * 11) = 10, one past the last column 9 of a stamp ten wide, so both offsets
        // miss and the count stays at one.
        stroke(viewOf(*c), {{200, 200}});
        QCOMPARE(paintedCount(*c), 1);
        activex::setRandomSource(nullptr);
    }

    // A width from damaged settings is kept as read, but pens and the spray stamp draw at most 1024 wide.
    void penWidthsAreCappedWhenDrawing()
    {
        auto c = newInputCanvas();
        // Both widths lie above the cap. The properties must give back the stored number while the
        // layer's pen and the spray stamp get the capped one; the strokes then draw at that width.
        for (const int stored : {8000, 2000000}) {
            c->setThickPenWidth(stored);
            choose(*c, tavx::Tavx_Spray_Tool);
            QCOMPARE(c->ThickPenWidth(), stored);
            QCOMPARE(c->DrawWidth(), stored);
            QCOMPARE(c->layer(CanvasTavx::ForegroundLayer).penWidth(), CanvasTavx::kMaxPenWidth);
            QCOMPARE(c->sprayStamp().width(), CanvasTavx::kMaxPenWidth);
            stroke(viewOf(*c), {{100, 100}});
            choose(*c, tavx::Tavx_Thick_Pen);
            stroke(viewOf(*c), {{50, 50}, {60, 60}});
        }
        // The thick pen is still chosen from the loop's last round, so a new width reaches the
        // layer's pen at once. 1024 is the largest width that passes unchanged, and 7 shows that
        // the cap does not stick.
        c->setThickPenWidth(1024);
        QCOMPARE(c->layer(CanvasTavx::ForegroundLayer).penWidth(), 1024);
        c->setThickPenWidth(7);
        QCOMPARE(c->layer(CanvasTavx::ForegroundLayer).penWidth(), 7);
    }

    void eyeDropperReportsTheComposedColour()
    {
        auto c = newInputCanvas();
        paint(*c, 30, 30, 0x123456);
        // The dropper reads the composed picture, so the painted pixel has to be composed before
        // the stroke.
        c->UpdateCanvas();
        choose(*c, tavx::Tavx_Eye_Dropper_Tool);
        QSignalSpy hovered(c.get(), &CanvasTavx::ColourHovered);
        QSignalSpy picked(c.get(), &CanvasTavx::ColourPicked);
        stroke(viewOf(*c), {{30, 30}, {31, 31}, {30, 30}});
        QCOMPARE(hovered.count(), 3);
        QCOMPARE(hovered.at(0).at(0).toInt(), 0x123456);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.at(0).at(0).toInt(), 0x123456);
        // The release lies left of the view, where there is no pixel, and -1 says so.
        stroke(viewOf(*c), {{20, 20}, {-40, 20}});
        QCOMPARE(picked.last().at(0).toInt(), -1);
    }

    void textIsCommittedByEnterOnBothLayers()
    {
        auto c = newInputCanvas();
        c->setColour(kRed);
        choose(*c, tavx::Tavx_Text_Tool);
        stroke(viewOf(*c), {{40, 60}});
        auto* box = c->findChild<QLineEdit*>("txtInput");
        QVERIFY(box->isVisible());
        QCOMPARE(box->pos(), QPoint(40, 60));
        box->setText("Hi");
        const int levels = c->UndoList().ListCount();
        QSignalSpy updates(c.get(), &CanvasTavx::PictureUpdated);
        // Return with Shift must not commit; the plain Return below does.
        QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(paintedCount(*c), 0);
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(!box->isVisible());
        QVERIFY(box->text().isEmpty());
        QCOMPARE(updates.count(), 1);
        QCOMPARE(c->UndoList().ListCount(), std::min(levels + 1, c->UndoLevels()));
        // The number of pixels depends on the font, so only a lower bound is checked.
        QVERIFY(paintedCount(*c) > 10);
        QCOMPARE(layerRuleBreak(*c), QPoint(-1, -1));
        look(c.get(), "tool-text");
    }

    // Pressing the box drags it centred on the pointer until the release; a second press on the view only moves it.
    void textBoxIsDraggedByItself()
    {
        auto c = newInputCanvas();
        choose(*c, tavx::Tavx_Text_Tool);
        stroke(viewOf(*c), {{40, 60}});
        auto* box = c->findChild<QLineEdit*>("txtInput");
        box->setText("typed");
        // The press goes to the box, but the move and the release go to the view, so their points
        // are view coordinates.
        mouse(box, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(inputOf(*c).TextDragging());
        mouse(viewOf(*c), QEvent::MouseMove, {150, 100}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(box->pos(), QPoint(raster::nearest(150 - box->width() / 2.0), raster::nearest(100 - box->height() / 2.0)));
        mouse(viewOf(*c), QEvent::MouseButtonRelease, {150, 100}, Qt::LeftButton, Qt::NoButton);
        QVERIFY(!inputOf(*c).TextDragging());
        // A grab left in place would keep sending the mouse events to one widget.
        QVERIFY(QWidget::mouseGrabber() == nullptr);
        stroke(viewOf(*c), {{10, 20}});
        QCOMPARE(box->pos(), QPoint(10, 20));
        QCOMPARE(box->text(), QString("typed"));
        // Choosing another tool commits what was typed.
        choose(*c, tavx::Tavx_Thick_Pen);
        QVERIFY(!box->isVisible());
        QVERIFY(paintedCount(*c) > 10);
    }

    void rightButtonMenuAndCombinations()
    {
        auto c = newInputCanvas();
        c->setRightMenu(true);
        QSignalSpy menus(c.get(), &CanvasTavx::MenuRequest);
        stroke(viewOf(*c), {{37, 21}, {60, 60}}, Qt::RightButton);
        QCOMPARE(menus.count(), 1);
        // 60 is the x of the release, not the 37 of the press, so the menu is asked for where the
        // button came up.
        QCOMPARE(menus.at(0).at(0).toInt(), 60);
        QCOMPARE(paintedCount(*c), 0);
        // Still the level the canvas started with: a stroke that asks for the menu adds none.
        QCOMPARE(c->UndoList().ListCount(), 1);
        stroke(viewOf(*c), {{37, 21}}, Qt::MiddleButton);
        QVERIFY(paintedCount(*c) > 0);
    }

    void keysActOnRelease()
    {
        auto c = newInputCanvas();
        stroke(viewOf(*c), {{50, 50}});
        QWidget* view = viewOf(*c);
        QTest::keyPress(view, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(paintedCount(*c) > 0);
        // Shift held as well makes this a different key, so nothing is undone; only Ctrl alone at
        // the release takes the dot back.
        QTest::keyRelease(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(paintedCount(*c) > 0);
        QTest::keyRelease(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(paintedCount(*c), 0);
    }

    // Each tool has its own 32 x 32 pointer, and its hot spot sits on the drawing (a tip or the cross-hair).
    void everyToolHasAPointer()
    {
        const tavx::DrawingTool_Constants tools[] = {
            tavx::Tavx_Thick_Pen, tavx::Tavx_Thin_Pen, tavx::Tavx_Line_Tool, tavx::Tavx_Rectangle_Tool,
            tavx::Tavx_Hollow_Rectangle_Tool, tavx::Tavx_Oval_Tool, tavx::Tavx_Hollow_Oval_Tool,
            tavx::Tavx_Fill_Tool, tavx::Tavx_Spray_Tool, tavx::Tavx_Eye_Dropper_Tool, tavx::Tavx_Magic_Eraser,
            tavx::Tavx_Selection_Tool, tavx::Tavx_Pencil_Tool, tavx::Tavx_Text_Tool};
        // 14 must match the number of tools above. Each cell is 36 wide, a 32 wide pointer with a
        // margin of 2 on both sides, so the pointers start at x 2, 38, 74 and so on.
        QImage strip(14 * 36, 36, QImage::Format_ARGB32);
        strip.fill(QColor(200, 220, 240));
        QPainter p(&strip);
        int i = 0;
        for (auto tool : tools) {
            const std::optional<QCursor> cursor = tavx::toolCursor(tool);
            QVERIFY(cursor.has_value());
            const QImage image = cursor->pixmap().toImage();
            QCOMPARE(image.size(), QSize(32, 32));
            QCOMPARE(cursor->hotSpot(), tavx::toolHotSpot(tool));
            // A fully transparent pixel here would mean that the hot spot lies beside the drawing.
            // The tool's number is the failure text, since the loop hides which one it was.
            QVERIFY2(qAlpha(image.pixel(cursor->hotSpot())) != 0, qPrintable(QString::number(tool)));
            p.drawImage(2 + 36 * i++, 2, image);
        }
        p.end();
        QVERIFY(!tavx::toolCursor(tavx::DrawingTool_Constants(3)).has_value());
        // Choosing a tool gives the view its pointer; a value that is no tool leaves it.
        auto c = newInputCanvas();
        c->setSelectedTool(tavx::Tavx_Fill_Tool);
        // (9, 25) is the fill tool's hot spot; finding it again after the unknown value shows that
        // the pointer was left alone.
        QCOMPARE(viewOf(*c)->cursor().hotSpot(), QPoint(9, 25));
        activex::setMessageService(std::make_shared<activex::RecordingMessageService>());
        c->setSelectedTool(tavx::DrawingTool_Constants(3));
        QCOMPARE(viewOf(*c)->cursor().hotSpot(), QPoint(9, 25));
        strip.scaled(strip.size() * 3).save(QDir::temp().filePath("movalo-look/pointers.png"));
    }

    void unknownToolSaysItsNumber()
    {
        auto recorder = std::make_shared<activex::RecordingMessageService>();
        activex::setMessageService(recorder);
        auto c = newInputCanvas();
        c->setSelectedTool(DrawingTool_Constants(3));
        QCOMPARE(int(c->SelectedTool()), 3);
        QCOMPARE(recorder->messages().back().text, QString("Unknown tool: 3"));
        QCOMPARE(recorder->messages().back().title, QString("What is it?"));
        recorder->clear();
        const int levels = c->UndoList().ListCount();
        // A move with no button held counts too: this hover and the one-point stroke after it
        // together give the three messages.
        mouse(viewOf(*c), QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::NoButton);
        stroke(viewOf(*c), {{5, 5}});
        QCOMPARE(recorder->messages().size(), size_t(3));
        QCOMPARE(recorder->messages().front().text, QString("3"));
        QCOMPARE(recorder->messages().front().title, QString("Selected Tool"));
        QCOMPARE(c->UndoList().ListCount(), levels + 1);
        // The right button with the menu on asks for the menu and says nothing, not even while it moves.
        recorder->clear();
        c->setRightMenu(true);
        QSignalSpy menus(c.get(), &CanvasTavx::MenuRequest);
        // These calls go straight to the input handlers, past the Qt events, with the right button
        // named during the move as well.
        inputOf(*c).viewMouseDown(activex::kRightButton, 0, 5, 5);
        inputOf(*c).viewMouseMove(activex::kRightButton, 0, 9, 9);
        inputOf(*c).viewMouseUp(activex::kRightButton, 0, 9, 9);
        QCOMPARE(menus.count(), 1);
        QCOMPARE(recorder->messages().size(), size_t(0));
    }
};

QTEST_MAIN(CanvasToolsTest)
#include "test_CanvasTools.moc"
