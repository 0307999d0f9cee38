#include "canvas/tests/CanvasInputSupport.h"

#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>

using namespace canvastest;
using tavx::CanvasInput;
using tavx::CanvasTavx;

namespace {

QRect rectOf(const tavx::SelectionRect& r) { return QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom)); }

// Paints a 10 x 6 piece at (x0, y0) with an unpainted pixel at its (2, 2).
void piece(CanvasTavx& c, int x0, int y0)
{
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            if (x != 2 || y != 2)
                paint(c, x0 + x, y0 + y, raster::rgb(10 * x, 20 * y, 99));
    c.UpdateCanvas();
}

void select(CanvasTavx& c, QPoint from, QPoint to)
{
    choose(c, tavx::Tavx_Selection_Tool);
    stroke(viewOf(c), {from, to});
}

QImage outsidePicture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixelColor(0, 0, QColor(254, 254, 254));
    image.setPixelColor(w - 1, h - 1, QColor(200, 0, 0));
    return image;
}

} // namespace

class CanvasClipboardTest : public QObject {
    Q_OBJECT
    ScratchTemp temp_;

private slots:
    void cutAndPasteBringsThePieceBackWithItsMask()
    {
        auto c = newInputCanvas();
        piece(*c, 100, 100);
        const QImage original = c->layer(CanvasTavx::ForegroundLayer).image().copy(100, 100, 10, 6);
        select(*c, {100, 100}, {110, 106});
        QStringList debug;
        connect(c.get(), &CanvasTavx::DebugString, this, [&](const QString& s) { debug << s; });
        const int levels = c->UndoList().ListCount();
        QSignalSpy updates(c.get(), &CanvasTavx::PictureUpdated);
        inputOf(*c).Cut();
        QCOMPARE(updates.count(), 1);
        QCOMPARE(c->UndoList().ListCount(), levels + 1);
        QVERIFY(debug.contains("cp: cut : (5, 3)"));
        QCOMPARE(paintedCount(*c), 0); // exactly the copied pixels went
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(10, 6));

        inputOf(*c).Paste();
        QCOMPARE(rectOf(inputOf(*c).GetSelectionRect()), QRect(QPoint(0, 0), QPoint(10, 6)));
        QCOMPARE(inputOf(*c).GetSelectionState(), CanvasInput::Idle);
        QCOMPARE(c->layer(CanvasTavx::ForegroundLayer).image().copy(0, 0, 10, 6), original);
        QCOMPARE(px(c->layer(CanvasTavx::MaskLayer), 2, 2), raster::kWhite);
        QCOMPARE(paintedCount(*c), 59);
        QCOMPARE(layerRuleBreak(*c), QPoint(-1, -1));
        look(c.get(), "clipboard-cut-paste");
    }

    void copyChangesNothingAndPastesTwiceAtTheCorner()
    {
        auto c = newInputCanvas();
        piece(*c, 100, 100);
        select(*c, {100, 100}, {110, 106});
        const int levels = c->UndoList().ListCount();
        QSignalSpy updates(c.get(), &CanvasTavx::PictureUpdated);
        inputOf(*c).Copy();
        QCOMPARE(updates.count(), 0);
        QCOMPARE(c->UndoList().ListCount(), levels);
        QCOMPARE(paintedCount(*c), 59);
        inputOf(*c).Paste();
        inputOf(*c).Paste();
        QCOMPARE(rectOf(inputOf(*c).GetSelectionRect()), QRect(QPoint(0, 0), QPoint(10, 6)));
        QCOMPARE(paintedCount(*c), 2 * 59);
    }

    void emptySelectionCutsAndCopiesNothing()
    {
        auto c = newInputCanvas();
        piece(*c, 100, 100);
        QGuiApplication::clipboard()->setText("keep");
        select(*c, {105, 103}, {105, 103});
        const int levels = c->UndoList().ListCount();
        inputOf(*c).Cut();
        inputOf(*c).Copy();
        QCOMPARE(c->UndoList().ListCount(), levels);
        QCOMPARE(paintedCount(*c), 59);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("keep"));
    }

    void emptyClipboardPastesTheHeldPixel()
    {
        auto c = newInputCanvas();
        inputOf(*c).clearClipboard();
        QStringList debug;
        connect(c.get(), &CanvasTavx::DebugString, this, [&](const QString& s) { debug << s; });
        inputOf(*c).Paste();
        QCOMPARE(debug.front(), QString("cp: picTemp is Nothing"));
        QCOMPARE(rectOf(inputOf(*c).GetSelectionRect()), QRect(QPoint(150, 150), QPoint(151, 151)));
        QCOMPARE(paintedCount(*c), 0);
        // Text is never pasted: the held piece comes instead.
        QGuiApplication::clipboard()->setText("words");
        debug.clear();
        inputOf(*c).Paste();
        QCOMPARE(debug.front(), QString("cp: picTemp is Nothing"));
    }

    // A picture from outside: its pure white is unpainted, it is never enlarged, and it lies against the right and
    // bottom edges, selected.
    void outsidePictureIsFittedAndSelected_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("100 x 50") << QSize(100, 50) << QRect(QPoint(200, 250), QPoint(300, 300));
        QTest::newRow("600 x 400") << QSize(600, 400) << QRect(QPoint(0, 100), QPoint(300, 300));
    }
    void outsidePictureIsFittedAndSelected()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, placed);
        auto c = newInputCanvas();
        inputOf(*c).clearClipboard();
        QGuiApplication::clipboard()->setImage(outsidePicture(size.width(), size.height()));
        inputOf(*c).Paste();
        QCOMPARE(rectOf(inputOf(*c).GetSelectionRect()), placed);
        QCOMPARE(inputOf(*c).GetSelectionState(), CanvasInput::Idle);
        const raster::Surface& mask = c->layer(CanvasTavx::MaskLayer);
        QCOMPARE(px(mask, placed.left(), placed.top()), raster::kBlack); // near-white is painted
        QCOMPARE(px(mask, placed.left() + 5, placed.top() + 5), raster::kWhite);
        QCOMPARE(px(c->layer(CanvasTavx::ForegroundLayer), placed.right() - 1, placed.bottom() - 1),
                 raster::rgb(200, 0, 0));
        QCOMPARE(layerRuleBreak(*c), QPoint(-1, -1));
        QCOMPARE(inputOf(*c).selectionPicture().width(), size.width()); // the held piece keeps its full size
        look(c.get(), QStringLiteral("clipboard-outside-%1x%2").arg(size.width()).arg(size.height()));
    }

    // A picture larger than any picture may be is refused whole: nothing of it is held or drawn.
    void pictureBeyondTheLimitsIsRefused_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("pasted");
        QTest::newRow("4096 x 2048") << QSize(4096, 2048) << true;
        QTest::newRow("4097 x 1") << QSize(4097, 1) << false;
        QTest::newRow("4096 x 2049") << QSize(4096, 2049) << false;
    }
    void pictureBeyondTheLimitsIsRefused()
    {
        QFETCH(QSize, size);
        QFETCH(bool, pasted);
        auto c = newInputCanvas();
        inputOf(*c).clearClipboard();
        const long long levels = CanvasTavx::nextUndoNumber();
        QGuiApplication::clipboard()->setImage(outsidePicture(size.width(), size.height()));
        QCOMPARE(c->Paste(), pasted);
        QCOMPARE(inputOf(*c).selectionPicture().width(), pasted ? size.width() : 1);
        QCOMPARE(px(c->layer(CanvasTavx::MaskLayer), 299, 299), pasted ? raster::kBlack : raster::kWhite);
        QCOMPARE(CanvasTavx::nextUndoNumber(), pasted ? levels + 1 : levels);
    }

    // Another picture of the held piece's size is pasted as itself, not swapped for the held piece.
    void sameSizedOutsidePictureIsNotTheHeldPiece()
    {
        auto c = newInputCanvas();
        piece(*c, 100, 100);
        select(*c, {100, 100}, {110, 106});
        inputOf(*c).Copy();
        QGuiApplication::clipboard()->setImage(outsidePicture(10, 6));
        inputOf(*c).Paste();
        QCOMPARE(rectOf(inputOf(*c).GetSelectionRect()), QRect(QPoint(290, 294), QPoint(300, 300)));
        QCOMPARE(px(c->layer(CanvasTavx::ForegroundLayer), 299, 299), raster::rgb(200, 0, 0));
    }

    // A pasted picture moves, and is sized, alone: what it covered comes back where it was, each time.
    void pastedPieceMovesAlone()
    {
        auto c = newInputCanvas();
        piece(*c, 285, 285); // the frame's drawing, under the paste to come
        const auto frameDrawingIsWhole = [&] {
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 10; ++x)
                    if (px(c->layer(CanvasTavx::ForegroundLayer), 285 + x, 285 + y) !=
                        (x == 2 && y == 2 ? raster::kWhite : raster::rgb(10 * x, 20 * y, 99)))
                        return false;
            return true;
        };
        choose(*c, tavx::Tavx_Selection_Tool);
        QImage pasted = outsidePicture(20, 20);
        pasted.fill(QColor(0, 0, 200));
        pasted.setPixelColor(19, 19, QColor(200, 0, 0));
        QGuiApplication::clipboard()->setImage(pasted);
        inputOf(*c).Paste();
        QVERIFY(!frameDrawingIsWhole());
        stroke(viewOf(*c), {{290, 290}, {100, 100}});
        const raster::Surface& mask = c->layer(CanvasTavx::MaskLayer);
        QVERIFY(frameDrawingIsWhole());
        QCOMPARE(px(mask, 280, 280), raster::kWhite);
        QCOMPARE(px(mask, 90, 90), raster::kBlack);
        QCOMPARE(px(c->layer(CanvasTavx::ForegroundLayer), 96, 96), raster::rgb(0, 0, 200));
        QCOMPARE(px(c->layer(CanvasTavx::ForegroundLayer), 109, 109), raster::rgb(200, 0, 0));
        // Moved again, onto the frame's drawing and off it, and sized by a handle.
        stroke(viewOf(*c), {{100, 100}, {290, 290}});
        QVERIFY(!frameDrawingIsWhole());
        stroke(viewOf(*c), {{290, 290}, {150, 150}});
        QVERIFY(frameDrawingIsWhole());
        QCOMPARE(px(mask, 90, 90), raster::kWhite);
        QCOMPARE(px(mask, 140, 140), raster::kBlack);
        QWidget* corner = c->findChild<QWidget*>("picTabs7");
        mouse(corner, QEvent::MouseButtonPress, {2, 2}, Qt::LeftButton, Qt::LeftButton);
        mouse(viewOf(*c), QEvent::MouseMove, {200, 200}, Qt::NoButton, Qt::LeftButton);
        mouse(viewOf(*c), QEvent::MouseButtonRelease, {200, 200}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(px(mask, 140, 140), raster::kBlack);
        QCOMPARE(px(c->layer(CanvasTavx::ForegroundLayer), 199, 199), raster::rgb(200, 0, 0));
        QVERIFY(frameDrawingIsWhole());
        QCOMPARE(layerRuleBreak(*c), QPoint(-1, -1));
        look(c.get(), "clipboard-moved-alone");
    }

    // A pasted piece floats only over the picture it was pasted on: storing the frame puts it down, loading
    // another frame or Undo ends its selection (Undo right after the paste takes the piece away too). A drag
    // afterwards draws a new outline and moves nothing, so no pixels of the old picture come back.
    void floatingPieceNeverOutlivesItsPicture_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("frame stored") << "store";
        QTest::newRow("other frame loaded") << "load";
        QTest::newRow("undo key") << "undo";
    }
    void floatingPieceNeverOutlivesItsPicture()
    {
        QFETCH(QString, step);
        auto c = newInputCanvas();
        // Frame 1: green where the piece will float on frame 0.
        for (int y = 270; y < 300; ++y)
            for (int x = 270; x < 300; ++x)
                paint(*c, x, y, raster::rgb(0, 200, 0));
        QVERIFY(c->SaveFrame(1));
        for (const char* name : {"cFrameFore0000.bmp", "cFrameMask0000.bmp"})
            QFile::remove(c->TempPath() + name);
        QVERIFY(c->LoadFrame(0)); // no files: blank
        piece(*c, 285, 285);       // frame 0's drawing, under the paste to come
        choose(*c, tavx::Tavx_Selection_Tool);
        QImage pasted = outsidePicture(20, 20);
        pasted.fill(QColor(0, 0, 200));
        QGuiApplication::clipboard()->setImage(pasted);
        QVERIFY(inputOf(*c).Paste());
        QCOMPARE(inputOf(*c).GetSelectionState(), CanvasInput::Idle);
        const raster::Surface& fore = c->layer(CanvasTavx::ForegroundLayer);
        const raster::Surface& mask = c->layer(CanvasTavx::MaskLayer);

        if (step == "store") {
            QVERIFY(c->SaveFrame(0));
        } else if (step == "load") {
            QVERIFY(c->SaveFrame(0));
            QVERIFY(c->LoadFrame(1));
        } else {
            QWidget* view = viewOf(*c);
            QTest::keyPress(view, Qt::Key_Z, Qt::ControlModifier);
            QTest::keyRelease(view, Qt::Key_Z, Qt::ControlModifier);
        }
        QCOMPARE(inputOf(*c).GetSelectionState(), CanvasInput::None);
        QVERIFY(!c->findChild<QFrame*>("shpSelection")->isVisible());
        QVERIFY(!c->findChild<QWidget*>("picTabs7")->isVisible());
        const QImage before = fore.image().copy();
        const QImage beforeMask = mask.image().copy();
        if (step == "store")
            QCOMPARE(px(fore, 295, 295), raster::rgb(0, 0, 200)); // put down where it was
        else if (step == "load")
            QCOMPARE(px(fore, 295, 295), raster::rgb(0, 200, 0)); // frame 1 as it was stored
        else
            QCOMPARE(px(mask, 297, 297), raster::kWhite); // the piece went with the undo

        // A drag where the piece was only draws an outline: both layers stay as they are.
        stroke(viewOf(*c), {{290, 290}, {100, 100}});
        QCOMPARE(fore.image(), before);
        QCOMPARE(mask.image(), beforeMask);
        QCOMPARE(layerRuleBreak(*c), QPoint(-1, -1));
    }
};

QTEST_MAIN(CanvasClipboardTest)
#include "test_CanvasClipboard.moc"
