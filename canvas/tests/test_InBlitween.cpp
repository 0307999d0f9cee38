/*
 * Runs InBlitween on small frame files in a temporary directory and reads the results back from
 * disk. A test paints a piece into the start frame, saves it as a foreground and mask pair, calls
 * FrameTransition with a start and an end rectangle, then compares the bounding rectangle of the
 * painted pixels in each frame it cares about. The other cases cover runs that have nothing to do,
 * refused sizes, missing or unreadable frames, and rectangles that shrink or turn over on the way.
 * The start frame has to be saved before the call, since the piece is taken from its file.
 */
#include "canvas/CanvasTavx.h"
#include "canvas/InBlitween.h"
#include "canvas/tests/CanvasTestSupport.h"
#include "canvas/FilePaths.h"

#include "platform/raster/BmpFile.h"
#include "platform/raster/Picture.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using tavx::InBlitween;
using tavx::SelectionRect;

namespace {

constexpr int kW = 40;
constexpr int kH = 30;
constexpr raster::OleColour kInk = 0x3366CC;
constexpr raster::OleColour kOther = 0x00AA00;

// The two layers of one frame, always the same size here. A painted pixel has its colour in the
// foreground and black in the mask; an unpainted one is white in both.
struct Frame {
    raster::Surface fore;
    raster::Surface mask;
};

Frame blank(int w = kW, int h = kH) { return {raster::Surface(w, h), raster::Surface(w, h)}; }

// Writes both layers together so that they keep agreeing. The colour must not be white, which
// paintedArea would report as a broken layer rule.
void paint(Frame& f, int x, int y, raster::OleColour c)
{
    f.fore.setPixel(x, y, c);
    f.mask.setPixel(x, y, raster::kBlack);
}

void paintBlock(Frame& f, int x0, int y0, int w, int h, raster::OleColour c)
{
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            paint(f, x, y, c);
}

void save(const QString& dir, int index, const Frame& f)
{
    QVERIFY(raster::saveBmp(f.fore, dir + "/" + tavx::frameForegroundName(index)));
    QVERIFY(raster::saveBmp(f.mask, dir + "/" + tavx::frameMaskName(index)));
}

Frame load(const QString& dir, int index)
{
    return {raster::loadPicture(dir + "/" + tavx::frameForegroundName(index)).toSurface(),
            raster::loadPicture(dir + "/" + tavx::frameMaskName(index)).toSurface()};
}

// Painted pixels of a frame, as the bounding rectangle of the black mask pixels; checks the layer rule on the way.
raster::Rect paintedArea(const Frame& f)
{
    // Left and top start past the far edges and right and bottom at -1, so the first painted pixel
    // replaces all four, and a right still at -1 means nothing was painted.
    raster::Rect r{f.mask.width(), f.mask.height(), -1, -1};
    for (int y = 0; y < f.mask.height(); ++y)
        for (int x = 0; x < f.mask.width(); ++x) {
            const bool painted = f.mask.pixel(x, y) == 0;
            // A mismatch between the layers is only logged; the rectangle is still taken from the
            // mask.
            if (painted != (f.fore.pixel(x, y) != static_cast<int>(raster::kWhite)))
                qWarning("layer rule broken at %d, %d", x, y);
            if (painted) {
                r.left = std::min(r.left, x);
                r.top = std::min(r.top, y);
                // Right and bottom lie one past the last pixel: a single pixel at 39, 29 gives 39,
                // 29, 40, 30.
                r.right = std::max(r.right, x + 1);
                r.bottom = std::max(r.bottom, y + 1);
            }
        }
    return r.right < 0 ? raster::Rect{} : r;
}

} // namespace

class InBlitweenTest : public QObject {
    Q_OBJECT

    struct Run {
        QList<QPair<int, int>> updates;
        int completes = 0;
    };
    Run runOn(InBlitween& b)
    {
        Run run;
        connect(&b, &InBlitween::ProgressUpdate, this, [&run](int s, int t) { run.updates << qMakePair(s, t); });
        connect(&b, &InBlitween::ProgressComplete, this, [&run] { ++run.completes; });
        return run;
    }

private slots:
    void keepsItsSize()
    {
        InBlitween b;
        b.resize(300, 200);
        QCOMPARE(b.size(), QSize(32, 32));
    }

    void sameStartAndEndDoesNothing()
    {
        QTemporaryDir dir;
        InBlitween b;
        QSignalSpy updates(&b, &InBlitween::ProgressUpdate);
        QSignalSpy completes(&b, &InBlitween::ProgressComplete);
        // Equal frame numbers count as success even though the rectangles differ, and neither a
        // file nor a signal results.
        QVERIFY(b.FrameTransition(2, 2, {0, 0, 5, 5}, {10, 10, 15, 15}, kW, kH, dir.path()));
        QVERIFY(QDir(dir.path()).isEmpty());
        QCOMPARE(updates.count() + completes.count(), 0);
    }

    void refusesNonPositivePictureSize()
    {
        QTemporaryDir dir;
        InBlitween b;
        // A width of zero or a negative height is refused before anything is written to the
        // directory.
        QVERIFY(!b.FrameTransition(0, 2, {0, 0, 5, 5}, {0, 0, 5, 5}, 0, kH, dir.path()));
        QVERIFY(!b.FrameTransition(0, 2, {0, 0, 5, 5}, {0, 0, 5, 5}, kW, -4, dir.path()));
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // The piece is copied onto every frame, stepping by whole pixels; halves of a step go to the even neighbour.
    void movesThePieceInSteps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("endLeft");
        QTest::addColumn<QList<int>>("lefts");
        // The step is rounded once and then multiplied, so the last frame can miss the end
        // rectangle: 10 / 3 gives 3, and the run ends at 9.
        QTest::newRow("upwards, 10 over 3") << 0 << 3 << 10 << QList<int>{0, 3, 6, 9};
        QTest::newRow("5 over 2 steps 2") << 0 << 2 << 5 << QList<int>{0, 2, 4};
        // 7 / 2 = 3.5 goes to the even 4, so the last frame lands at 8, one pixel past the end.
        QTest::newRow("7 over 2 steps 4") << 0 << 2 << 7 << QList<int>{0, 4, 8};
        // From frame 7 down to 3 there are four steps of 8 / 4 = 2, and the frame number falls
        // while the piece moves right.
        QTest::newRow("downwards") << 7 << 3 << 8 << QList<int>{0, 2, 4, 6, 8};
    }
    void movesThePieceInSteps()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, endLeft);
        QFETCH(QList<int>, lefts);
        QTemporaryDir dir;
        Frame first = blank();
        paintBlock(first, 0, 5, 4, 3, kInk);
        save(dir.path(), start, first);
        Frame outside = blank();
        paint(outside, 39, 29, kOther);
        // The frame just past the end in the direction of the run: 4 for a run from 0 to 3, but 2
        // for one from 7 to 3.
        const int beyond = end > start ? end + 1 : end - 1;
        save(dir.path(), beyond, outside);

        InBlitween b;
        const Run& run = runOn(b);
        QVERIFY2(b.FrameTransition(short(start), short(end), {0, 5, 4, 8}, {endLeft, 5, endLeft + 4, 8}, kW, kH,
                                   dir.path()),
                 qPrintable(b.lastError()));

        const int direction = end > start ? 1 : -1;
        // The start frame is reported too, so a run over 3 steps gives 4 updates.
        QCOMPARE(run.updates.size(), lefts.size());
        for (int n = 0; n < lefts.size(); ++n) {
            const int frame = start + n * direction;
            // The second number is the signed distance, so the downward run reports -4 with each
            // frame.
            QCOMPARE(run.updates[n], qMakePair(frame, end - start));
            const Frame f = load(dir.path(), frame);
            QCOMPARE(f.fore.width(), kW);
            QCOMPARE(paintedArea(f), (raster::Rect{lefts[n], 5, lefts[n] + 4, 8}));
            QCOMPARE(f.fore.pixel(lefts[n], 5), int(kInk));
        }
        QCOMPARE(run.completes, 1);
        // A completed run leaves this file behind; a run that stops early does not, as the last
        // test checks.
        QVERIFY(QFileInfo::exists(dir.path() + "/DebugScript.txt"));
        // A frame outside the run is untouched.
        QCOMPARE(paintedArea(load(dir.path(), beyond)), (raster::Rect{39, 29, 40, 30}));
    }

    // A frame's own content stays under and around the copy; unpainted piece pixels cover nothing.
    void pastesOverTheFramesOwnContent()
    {
        QTemporaryDir dir;
        Frame first = blank();
        paint(first, 10, 10, kInk); // the piece: one painted pixel in a 3 x 3 area
        save(dir.path(), 0, first);
        Frame second = blank();
        paintBlock(second, 20, 10, 3, 3, kOther);
        save(dir.path(), 1, second);

        InBlitween b;
        // The area moves right by 11, which takes the painted pixel from 10, 10 to 21, 10, inside
        // the block of the second frame. The copy covers rows 9 to 11, so row 12 of the block lies
        // outside it.
        QVERIFY(b.FrameTransition(0, 1, {9, 9, 12, 12}, {20, 9, 23, 12}, kW, kH, dir.path()));
        const Frame f = load(dir.path(), 1);
        QCOMPARE(f.fore.pixel(21, 10), int(kInk));
        QCOMPARE(f.fore.pixel(20, 10), int(kOther));
        QCOMPARE(f.fore.pixel(22, 12), int(kOther));
        QCOMPARE(f.mask.pixel(22, 12), 0);
        // The start frame keeps its piece where it was.
        QCOMPARE(paintedArea(load(dir.path(), 0)), (raster::Rect{10, 10, 11, 11}));
    }

    void scalesThePieceAndMakesMissingFrames()
    {
        QTemporaryDir dir;
        Frame first = blank(20, 15); // another size: read stretched, written at the given size
        // Stretched from 20 x 15 to 40 x 30, this 4 x 2 block becomes 8 x 4 and fills the start
        // rectangle exactly.
        paintBlock(first, 0, 0, 4, 2, kInk);
        save(dir.path(), 0, first);
        InBlitween b;
        QVERIFY(b.FrameTransition(0, 2, {0, 0, 8, 4}, {0, 0, 4, 2}, kW, kH, dir.path()));
        const Frame middle = load(dir.path(), 1);
        QCOMPARE(middle.fore.width(), kW);
        // Over two frames the right side goes 8, 6, 4 and the bottom 4, 3, 2, so the middle piece
        // is 6 x 3.
        QCOMPARE(paintedArea(middle), (raster::Rect{0, 0, 6, 3}));
        QCOMPARE(paintedArea(load(dir.path(), 2)), (raster::Rect{0, 0, 4, 2}));
        // The canvas reloads the frame with the resized piece.
        canvastest::ScratchTemp temp;
        tavx::CanvasTavx canvas;
        canvas.initialise();
        canvas.setTempPath(dir.path());
        canvas.NewPicture(kW, kH);
        QVERIFY(canvas.LoadFrame(1));
        // 5, 2 is the last pixel of the 6 x 3 piece, and 6, 3 the first one diagonally beyond it.
        QCOMPARE(canvas.layer(tavx::CanvasTavx::MaskLayer).pixel(5, 2), 0);
        QCOMPARE(canvas.layer(tavx::CanvasTavx::MaskLayer).pixel(6, 3), int(raster::kWhite));
        QCOMPARE(canvas.layer(tavx::CanvasTavx::ForegroundLayer).pixel(5, 2), int(kInk));
    }

    void missingStartFramePaintsNothing()
    {
        QTemporaryDir dir;
        Frame other = blank();
        paint(other, 1, 1, kOther);
        save(dir.path(), 1, other);
        InBlitween b;
        // A start frame with neither file is no error: it is made blank, so the piece is empty and
        // the frames after it gain nothing.
        QVERIFY(b.FrameTransition(0, 2, {0, 0, 10, 10}, {5, 5, 15, 15}, kW, kH, dir.path()));
        QCOMPARE(paintedArea(load(dir.path(), 0)), raster::Rect{});
        // The content that frame 1 already had survives the empty copy.
        QCOMPARE(paintedArea(load(dir.path(), 1)), (raster::Rect{1, 1, 2, 2}));
        QCOMPARE(load(dir.path(), 2).mask.width(), kW);
    }

    // Sides rounded apart can turn the rectangle over: that frame gets nothing rather than a mirrored piece.
    void turnedOverRectanglePastesNothing()
    {
        QTemporaryDir dir;
        Frame first = blank();
        paint(first, 0, 0, kInk);
        save(dir.path(), 0, first);
        InBlitween b;
        // Steps 3 and 2: rectangles 3-4, 6-6 (empty), 9-8 (turned over).
        QVERIFY(b.FrameTransition(0, 3, {0, 0, 2, 1}, {10, 0, 9, 1}, kW, kH, dir.path()));
        // The left side moves by 10 / 3, rounded to 3, and the right by 7 / 3, rounded to 2, so
        // the width shrinks by one per frame: 2, 1, 0, -1. The one column left here still shows
        // the painted pixel.
        QCOMPARE(paintedArea(load(dir.path(), 1)), (raster::Rect{3, 0, 4, 1}));
        QCOMPARE(paintedArea(load(dir.path(), 2)), raster::Rect{});
        QCOMPARE(paintedArea(load(dir.path(), 3)), raster::Rect{});
    }

    void unreadableFrameStopsTheRun()
    {
        QTemporaryDir dir;
        save(dir.path(), 0, blank());
        // Half a pair is an error, whereas frame 1, with neither file, is simply made.
        QVERIFY(raster::saveBmp(blank().fore, dir.path() + "/" + tavx::frameForegroundName(2))); // mask missing
        InBlitween b;
        const Run& run = runOn(b);
        QVERIFY(!b.FrameTransition(0, 3, {0, 0, 5, 5}, {0, 0, 5, 5}, kW, kH, dir.path()));
        QVERIFY(!b.lastError().isEmpty());
        // Frames 0 and 1 were finished and reported before frame 2 failed; what they wrote stays,
        // and frame 3 is never reached.
        QCOMPARE(run.updates.size(), 2);
        QCOMPARE(run.completes, 0);
        QVERIFY(QFileInfo::exists(dir.path() + "/" + tavx::frameMaskName(1)));
        QVERIFY(!QFileInfo::exists(dir.path() + "/" + tavx::frameForegroundName(3)));
        QVERIFY(!QFileInfo::exists(dir.path() + "/DebugScript.txt"));
    }
};

QTEST_MAIN(InBlitweenTest)
#include "test_InBlitween.moc"
