// A host window with a canvas, driven as a user and a host program would drive it.
#include "canvas/CanvasTavx.h"
#include "canvas/CanvasView.h"
#include "canvas/FlatScrollBar.h"
#include "canvas/tests/CanvasTestSupport.h"

#include "platform/raster/Checker.h"
#include "platform/raster/Shapes.h"

#include <QFile>
#include <QImageReader>
#include <QVBoxLayout>

using namespace canvastest;
using tavx::CanvasTavx;

namespace {


// A host form: the canvas fills it.
class HostWindow : public QWidget {
public:
    HostWindow()
    {
        setObjectName("frmHost");
        canvas = new CanvasTavx(this);
        canvas->setObjectName("Canvas");
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(canvas);
        resize(420, 320);
        canvas->initialise();
    }
    CanvasTavx* canvas;
};

const raster::Surface& view(CanvasTavx& c) { return c.findChild<tavx::CanvasView*>("picInner")->live(); }

// Two overlapping shapes painted as the tools paint: colour on the foreground, black on the mask.
void drawPair(CanvasTavx& c)
{
    auto& fore = c.layer(CanvasTavx::ForegroundLayer);
    auto& mask = c.layer(CanvasTavx::MaskLayer);
    raster::fillRect(fore, {20, 20, 120, 90}, raster::rgb(220, 40, 40));
    raster::fillRect(mask, {20, 20, 120, 90}, raster::kBlack);
    raster::fillRect(fore, {90, 60, 200, 150}, raster::rgb(40, 90, 220));
    raster::fillRect(mask, {90, 60, 200, 150}, raster::kBlack);
}

} // namespace

class CanvasHostTest : public QObject {
    Q_OBJECT
    ScratchTemp temp_;

private slots:
    void aUserSession()
    {
        HostWindow host;
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        CanvasTavx& c = *host.canvas;

        // A new picture shows the checkerboard, centred in the grey frame.
        QVERIFY(c.NewPicture(240, 180));
        const raster::Surface tile = raster::checkerTile();
        for (int y : {0, 23, 24, 179})
            for (int x : {0, 24, 47, 239})
                QCOMPARE(px(view(c), x, y), px(tile, x, y));
        saveShot(host, "movalo-host-new.png");

        // A drawn pair composes exactly over the checkerboard.
        drawPair(c);
        c.UpdateCanvas();
        QVERIFY(c.UndoAdd());
        QCOMPARE(px(view(c), 30, 30), raster::rgb(220, 40, 40));
        QCOMPARE(px(view(c), 100, 70), raster::rgb(40, 90, 220));
        QCOMPARE(px(view(c), 210, 30), px(tile, 210, 30));
        QCOMPARE(px(view(c), 20 + 24, 10), raster::rgb(247, 247, 247));
        QCOMPARE(QColor(host.grab().toImage().pixel(c.findChild<QWidget*>("picInner")->mapTo(&host, QPoint(30, 30)))),
                 QColor(220, 40, 40));
        saveShot(host, "movalo-host-drawn.png");

        // Zoomed in, the flat scroll bars move the view.
        c.setZoomMode(tavx::Custom_Zoom);
        c.setZoomLevel(300.0f);
        auto* hScr = c.findChild<tavx::FlatScrollBar*>("hScr");
        auto* vScr = c.findChild<tavx::FlatScrollBar*>("vScr");
        QVERIFY(hScr->Enabled() && vScr->Enabled());
        QWidget* right = hScr->findChild<QWidget*>("picButton1");
        QTest::mousePress(right, Qt::LeftButton);
        QTRY_VERIFY(hScr->Value() >= 3);
        QTest::mouseRelease(right, Qt::LeftButton);
        const int scrolled = hScr->Value();
        QCOMPARE(c.findChild<QWidget*>("picInner")->x(), -scrolled);
        // Drag the vertical thumb half way down its free run.
        QWidget* track = vScr->findChild<QWidget*>("picScrollFace");
        const int freeRun = track->height() - vScr->width();
        QTest::mousePress(track, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(track, QPoint(5, 5 + freeRun / 2));
        QTest::mouseRelease(track, Qt::LeftButton, {}, QPoint(5, 5 + freeRun / 2));
        QVERIFY(vScr->Value() > 0);
        QCOMPARE(c.findChild<QWidget*>("picInner")->y(), -vScr->Value());
        saveShot(host, "movalo-host-zoomed.png");
        c.setZoomMode(tavx::Auto_Zoom);

        // Saved as a pair of 24-bit BMP files that any program opens.
        QVERIFY(c.SaveFrame(0));
        for (const char* name : {"cFrameFore0000.bmp", "cFrameMask0000.bmp"}) {
            QImageReader reader(c.TempPath() + name);
            QCOMPARE(reader.format(), QByteArray("bmp"));
            QCOMPARE(reader.size(), QSize(240, 180));
            QFile f(c.TempPath() + name);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(int(f.read(30).at(28)), 24);
        }
        const QImage savedFore = c.ForegroundPicture().image();
        const QImage savedMask = c.MaskingPicture().image();

        // Another stroke, then the frame loaded back pixel for pixel.
        raster::fillRect(c.layer(CanvasTavx::ForegroundLayer), {0, 0, 10, 10}, raster::rgb(0, 200, 0));
        raster::fillRect(c.layer(CanvasTavx::MaskLayer), {0, 0, 10, 10}, raster::kBlack);
        QVERIFY(c.LoadFrame(0));
        QCOMPARE(c.ForegroundPicture().image(), savedFore);
        QCOMPARE(c.MaskingPicture().image(), savedMask);

        // Strokes revert level by level, back to the loaded frame.
        for (int i = 0; i < 3; ++i) {
            raster::fillRect(c.layer(CanvasTavx::ForegroundLayer), {10 + 30 * i, 160, 30 + 30 * i, 175},
                             raster::rgb(0, 150, 0));
            raster::fillRect(c.layer(CanvasTavx::MaskLayer), {10 + 30 * i, 160, 30 + 30 * i, 175}, raster::kBlack);
            c.UpdateCanvas();
            QVERIFY(c.UndoAdd());
        }
        saveShot(host, "movalo-host-strokes.png");
        for (int i = 2; i >= 0; --i) {
            QCOMPARE(px(c.layer(CanvasTavx::MaskLayer), 15 + 30 * i, 165), raster::kBlack);
            QVERIFY(c.UndoRevert());
            QCOMPARE(px(c.layer(CanvasTavx::MaskLayer), 15 + 30 * i, 165), raster::kWhite);
        }
        QCOMPARE(c.ForegroundPicture().image(), savedFore);
        QCOMPARE(px(view(c), 15, 165), px(tile, 15, 165));
    }
};

QTEST_MAIN(CanvasHostTest)
#include "test_CanvasHost.moc"
