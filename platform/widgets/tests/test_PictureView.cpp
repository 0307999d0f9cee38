#include "platform/widgets/PictureView.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
QImage numbered(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 20, y * 20, 100));
    return image;
}
} // namespace

class TestPictureView : public QObject {
    Q_OBJECT
private slots:
    void undoAndRedoStepThroughRecordedPoints()
    {
        widgets::PictureView view;
        const QImage a = numbered(6, 4);
        view.setPicture(a);
        view.recordUndoPoint();
        view.mirror();
        const QImage b = view.picture();
        view.recordUndoPoint();
        view.flip();
        const QImage c = view.picture();
        QCOMPARE(c, a.mirrored(true, true));

        view.undo();
        QCOMPARE(view.picture(), b);
        view.undo();
        QCOMPARE(view.picture(), a);
        view.undo(); // nothing left
        QCOMPARE(view.picture(), a);
        view.redo();
        view.redo();
        QCOMPARE(view.picture(), c);
        QVERIFY(!view.canRedo());

        // A new point forgets the redo branch; the history keeps only the newest points.
        view.undo();
        view.recordUndoPoint();
        QVERIFY(!view.canRedo());
        for (std::size_t i = 0; i < widgets::PictureView::kUndoDepth + 5; ++i)
            view.recordUndoPoint();
        int steps = 0;
        while (view.canUndo()) {
            view.undo();
            ++steps;
        }
        QCOMPARE(steps, int(widgets::PictureView::kUndoDepth));
    }

    void zoomStaysWithinItsBoundsAndFitToggles()
    {
        widgets::PictureView view;
        QCOMPARE(view.zoom(), 100);
        for (int i = 0; i < 10; ++i)
            view.setZoom(view.zoom() - 25);
        QCOMPARE(view.zoom(), widgets::PictureView::kMinZoom);
        view.setZoom(5000);
        QCOMPARE(view.zoom(), widgets::PictureView::kMaxZoom);
        view.setFitMode(1);
        QCOMPARE(view.fitMode(), 1);
        view.setFitMode(0);
        QCOMPARE(view.fitMode(), 0);
    }

    void dragSelectsPicturePixelsAndCropKeepsThem()
    {
        widgets::PictureView view;
        view.resize(300, 200);
        view.setPicture(numbered(10, 8));
        view.setZoom(1000); // a picture pixel is 10 view pixels
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy pressed(&view, &widgets::PictureView::pressed);
        QWidget* port = view.viewport();
        // Dragging from the lower right back to the upper left selects the same pixels.
        QTest::mousePress(port, Qt::LeftButton, {}, QPoint(55, 45));
        QTest::mouseMove(port, QPoint(25, 15));
        QTest::mouseRelease(port, Qt::LeftButton, {}, QPoint(25, 15));
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(view.selection(), QRect(2, 1, 3, 3));
        QVERIFY(view.crop());
        QCOMPARE(view.picture(), numbered(10, 8).copy(2, 1, 3, 3));
        QVERIFY(view.selection().isEmpty());
        // A click without a drag, or a band with no area, is no selection.
        QTest::mouseClick(port, Qt::LeftButton, {}, QPoint(12, 12));
        QVERIFY(view.selection().isEmpty());
        view.setSelection(QRect(1, 1, 0, 2));
        QVERIFY(view.selection().isEmpty());
        QVERIFY(!view.crop());
    }

    void savesTheShownPictureAsBmp()
    {
        QTemporaryDir dir;
        widgets::PictureView view;
        QString error;
        QVERIFY(!view.saveBmp(dir.filePath("none.bmp"), &error));
        QVERIFY(!error.isEmpty());
        view.setPicture(numbered(5, 3));
        QVERIFY(view.saveBmp(dir.filePath("p.bmp")));
        QCOMPARE(QImage(dir.filePath("p.bmp")).convertToFormat(QImage::Format_RGB32), numbered(5, 3));
    }
};

QTEST_MAIN(TestPictureView)
#include "test_PictureView.moc"
