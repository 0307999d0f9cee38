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
        view.setPicture(numbered(40, 30));
        view.setZoom(1000); // a picture pixel is 10 view pixels, the picture larger than the view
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
        QCOMPARE(view.picture(), numbered(40, 30).copy(2, 1, 3, 3));
        QVERIFY(view.selection().isEmpty());
        // A click without a drag, or a band with no area, is no selection.
        QTest::mouseClick(port, Qt::LeftButton, {}, QPoint(12, 12));
        QVERIFY(view.selection().isEmpty());
        view.setSelection(QRect(1, 1, 0, 2));
        QVERIFY(view.selection().isEmpty());
        QVERIFY(!view.crop());
    }

    // A picture smaller than the view stands in its middle; fitted, it grows by the shared rule (at most twice its
    // size) and a drag still selects the pixels under the pointer.
    void aSmallPictureIsCentredAndFitted()
    {
        widgets::PictureView view;
        view.setFrameShape(QFrame::NoFrame);
        view.resize(400, 300);
        QImage red(100, 50, QImage::Format_RGB32);
        red.fill(Qt::red);
        view.setPicture(red);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto shown = [&view] { return view.viewport()->grab().toImage(); };
        auto isRed = [](const QImage& img, int x, int y) { return img.pixelColor(x, y) == QColor(Qt::red); };
        // At 100 %: 100 x 50 at (150, 125).
        QImage at100 = shown();
        QVERIFY(isRed(at100, 151, 126) && isRed(at100, 248, 173));
        QVERIFY(!isRed(at100, 148, 126) && !isRed(at100, 151, 123) && !isRed(at100, 252, 173));
        // Fitted: 200 x 100 (twice, not the 400 x 200 the width would allow) at (100, 100).
        view.setFitMode(1);
        QImage fitted = shown();
        QVERIFY(isRed(fitted, 101, 101) && isRed(fitted, 298, 198));
        QVERIFY(!isRed(fitted, 98, 150) && !isRed(fitted, 302, 150) && !isRed(fitted, 200, 97));
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(120, 110));
        QTest::mouseMove(view.viewport(), QPoint(160, 150));
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(160, 150));
        QCOMPARE(view.selection(), QRect(10, 5, 20, 20));
        // Larger than the view: fitted into it, centred the other way.
        QImage black(800, 200, QImage::Format_RGB32);
        black.fill(Qt::black);
        view.setPicture(black);
        view.setFitMode(1);
        QImage wide = shown();
        QCOMPARE(wide.pixelColor(200, 150), QColor(Qt::black));
        QCOMPARE(wide.pixelColor(200, 90), QColor(128, 128, 128));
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
