/*
 * Checks the canvas's undo history through its levels, its events and its files on disk. stroke()
 * paints one pixel in row 0, composes the picture and adds a level, and painted() reads the same
 * row back from the mask, so a state of the picture can be compared as a short pattern such as
 * "x.". New canvases share a folder, where a level takes two UHI*.bmp files, so the file test
 * first clears what is there.
 */
#include "canvas/CanvasTavx.h"
#include "canvas/tests/CanvasTestSupport.h"

#include <QDir>
#include <QFile>

using namespace canvastest;
using tavx::CanvasTavx;

class CanvasUndoTest : public QObject {
    Q_OBJECT
    ScratchTemp temp_;
    std::shared_ptr<QStringList> events_ = std::make_shared<QStringList>();

    void record(CanvasTavx& c) { events_ = recordHistoryEvents(c); }
    // A stroke as the tools end it: drawn, then a new level.
    static void stroke(CanvasTavx& c, int x, raster::OleColour colour)
    {
        // The level has to come last, since it stores the picture as it is then. A failed QVERIFY
        // leaves only this helper, and the calling test runs on.
        paint(c, x, 0, colour);
        c.UpdateCanvas();
        QVERIFY(c.UndoAdd());
    }
    // Which of the stroke pixels 0..n-1 are painted.
    static QString painted(const CanvasTavx& c, int n)
    {
        QString s;
        for (int x = 0; x < n; ++x)
            s += px(c.layer(CanvasTavx::MaskLayer), x, 0) == raster::kBlack ? 'x' : '.';
        return s;
    }

private slots:
    void revertsStepByStep()
    {
        auto c = newCanvas();
        record(*c);
        // Right away: the blank picture again, with both events.
        QVERIFY(c->UndoRevert());
        QCOMPARE(*events_, (QStringList{"PictureUpdated", "HistoryUndone"}));
        stroke(*c, 0, 0x0000FF);
        stroke(*c, 1, 0x00FF00);
        QCOMPARE(painted(*c, 2), QString("xx"));
        QVERIFY(c->UndoRevert());
        QCOMPARE(painted(*c, 2), QString("x."));
        QCOMPARE(px(c->layer(CanvasTavx::CompositeLayer), 0, 0), 0x0000FFu);
        QVERIFY(c->UndoRevert());
        QCOMPARE(painted(*c, 2), QString(".."));
        // The blank first level is not taken off: this third revert still succeeds, and the list
        // keeps its one entry.
        QVERIFY(c->UndoRevert());
        QCOMPARE(painted(*c, 2), QString(".."));
        QCOMPARE(c->UndoList().ListCount(), 1);
    }

    void keepsAtMostUndoLevels()
    {
        auto c = newCanvas();
        for (int i = 0; i < 6; ++i)
            stroke(*c, i, 0x0000FF);
        QCOMPARE(c->UndoList().ListCount(), 5);
        // The blank level and six strokes make seven, of which the last five stay, from two pixels
        // to six. Four reverts walk back to two pixels and the fifth finds nothing older.
        for (int i = 0; i < 5; ++i)
            QVERIFY(c->UndoRevert());
        QCOMPARE(painted(*c, 6), QString("xx...."));

        // Below two works as two; the property reads back what was set.
        c->setUndoLevels(1);
        c->UndoClear();
        stroke(*c, 2, 0x0000FF);
        stroke(*c, 3, 0x0000FF);
        QCOMPARE(c->UndoLevels(), 1);
        QCOMPARE(c->UndoList().ListCount(), 2);
        QVERIFY(c->UndoRevert());
        QCOMPARE(painted(*c, 6), QString("xxx..."));
    }

    // The working folder keeps the files of the levels the history holds, no more: the rest are deleted as they go.
    void forgottenLevelsLeaveNoFiles()
    {
        auto c = newCanvas();
        const auto levelFiles = [&] { return QDir(c->TempPath()).entryList({"UHI*.bmp"}).size(); };
        // This also deletes the canvas's own first level, so the UndoClear() after it has to write
        // a new one.
        for (const QString& f : QDir(c->TempPath()).entryList({"UHI*.bmp"}))
            QFile::remove(c->TempPath() + f);
        c->UndoClear();
        QCOMPARE(levelFiles(), 2);
        for (int i = 0; i < 30; ++i)
            stroke(*c, i % 10, 0x0000FF);
        QCOMPARE(c->UndoList().ListCount(), 5);
        // Five levels of two files each; two reverts then leave three levels, so six files.
        QCOMPARE(levelFiles(), 10);
        QVERIFY(c->UndoRevert());
        QVERIFY(c->UndoRevert());
        QCOMPARE(levelFiles(), 6);
        c->UndoClear();
        QCOMPARE(levelFiles(), 2);
    }

    void clearingRestartsTheHistory()
    {
        auto c = newCanvas();
        stroke(*c, 0, 0x0000FF);
        record(*c);
        // Must be read before the clear, as the new first level takes this number. The name pads
        // it to three digits, so 7 becomes 007 and 1234 stays.
        const long long next = CanvasTavx::nextUndoNumber();
        QVERIFY(c->UndoClear());
        QCOMPARE(*events_, (QStringList{"HistoryUpdated", "PictureUpdated", "HistoryCleared"}));
        QCOMPARE(c->UndoList().ListCount(), 1);
        QVERIFY(c->UndoList().TailValue().endsWith("[which]" + QString::number(next).rightJustified(3, '0') + ".bmp"));
    }

    void missingLevelFilesLeaveThePicture()
    {
        auto c = newCanvas();
        stroke(*c, 0, 0x0000FF);
        stroke(*c, 1, 0x0000FF);
        for (const QString& f : QDir(c->TempPath()).entryList({"UHI*.bmp"}))
            QFile::remove(c->TempPath() + f);
        record(*c);
        // Without its files the revert still returns true, but it changes no pixel and raises no
        // event.
        QVERIFY(c->UndoRevert());
        QCOMPARE(painted(*c, 2), QString("xx"));
        QVERIFY(events_->isEmpty());
    }

    void canvasesSharingAFolderKeepTheirOwnLevels()
    {
        auto a = newCanvas();
        auto b = newCanvas();
        QCOMPARE(a->TempPath(), b->TempPath());
        stroke(*a, 0, 0x0000FF);
        stroke(*b, 5, 0x00FF00);
        stroke(*a, 1, 0x0000FF);
        stroke(*b, 6, 0x00FF00);
        // The strokes alternate, so each canvas must find its own previous level and not simply
        // the newest one in the folder.
        QVERIFY(a->UndoRevert());
        QCOMPARE(painted(*a, 7), QString("x......"));
        QVERIFY(b->UndoRevert());
        QCOMPARE(painted(*b, 7), QString(".....x."));
    }

    void aFolderNamedLikeALevelStillWorks()
    {
        auto c = newCanvas();
        // The folder's name holds the same [which] mark as the level names, so replacing it over
        // the whole path would lead to a different folder.
        const QString folder = temp_.path() + "/UHIfore[which]/";
        QVERIFY(QDir().mkpath(folder));
        c->setTempPath(folder);
        c->UndoClear();
        stroke(*c, 0, 0x0000FF);
        stroke(*c, 1, 0x0000FF);
        QVERIFY(c->UndoList().TailValue().startsWith(folder));
        QVERIFY(c->UndoRevert());
        QCOMPARE(painted(*c, 2), QString("x."));
    }
};

QTEST_MAIN(CanvasUndoTest)
#include "test_CanvasUndo.moc"
