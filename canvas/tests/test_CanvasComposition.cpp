/*
 * Checks how background, mask and foreground become the composite, the zoomed view and the
 * thumbnail. The tests write straight into the layers, then let UpdateCanvas, composeArea or a
 * zoom setter carry the pixels on, and read the results back. Expected values are exact pixels,
 * except for the photo thumbnail, which is allowed a tolerance.
 */
#include "canvas/CanvasTavx.h"
#include "canvas/CanvasView.h"
#include "canvas/tests/CanvasTestSupport.h"

#include "platform/raster/Checker.h"

#include <QSignalSpy>

using namespace canvastest;
using tavx::CanvasTavx;

class CanvasCompositionTest : public QObject {
    Q_OBJECT
    ScratchTemp temp_;

    // The surface the view widget holds, in zoomed coordinates: at 200 percent, picture pixel 5 is
    // found at 10 and 11.
    static const raster::Surface& view(CanvasTavx& c)
    {
        return c.findChild<tavx::CanvasView*>("picInner")->live();
    }

private slots:
    void composesEachPixelFromItsThreeLayers()
    {
        auto c = newCanvas();
        c->NewPicture(4, 1);
        auto& bg = c->layer(CanvasTavx::BackgroundLayer);
        auto& mask = c->layer(CanvasTavx::MaskLayer);
        auto& fore = c->layer(CanvasTavx::ForegroundLayer);
        const raster::OleColour back = raster::rgb(200, 150, 100);
        const raster::OleColour colour = raster::rgb(60, 90, 250);
        for (int x = 0; x < 4; ++x)
            bg.setPixel(x, 0, back);
        // x: 0 unpainted, 1 painted, 2 colour over an unpainted mask, 3 white over a painted mask.
        fore.setPixel(1, 0, colour);
        mask.setPixel(1, 0, raster::kBlack);
        fore.setPixel(2, 0, colour);
        mask.setPixel(3, 0, raster::kBlack);
        c->UpdateCanvas();
        // All four results fit (background OR NOT mask) AND foreground, taken bit by bit. An
        // unpainted pixel has a white foreground, which leaves the background alone; a black mask
        // turns the background white, which leaves the foreground alone. Pixel 2 breaks the layer
        // rule on purpose and mixes both: (200, 150, 100) AND (60, 90, 250) is (8, 18, 96).
        const auto& comp = c->layer(CanvasTavx::CompositeLayer);
        QCOMPARE(px(comp, 0, 0), back);
        QCOMPARE(px(comp, 1, 0), colour);
        QCOMPARE(px(comp, 2, 0), back & colour);
        QCOMPARE(px(comp, 3, 0), raster::kWhite);
        for (int x = 0; x < 4; ++x)
            QCOMPARE(px(view(*c), x, 0), px(comp, x, 0));
    }

    void theViewStretchesWithTheZoom()
    {
        auto c = newCanvas();
        c->NewPicture(20, 20);
        // Without transparency the background is plain white, so unpainted view pixels can be
        // compared with white instead of a checkerboard.
        c->setTransparent(false);
        for (int y = 0; y < 20; ++y)
            paint(*c, 5, y, 0x010000);
        c->setZoomMode(tavx::Custom_Zoom);
        c->setZoomLevel(200.0f);
        QCOMPARE(view(*c).width(), 40);
        QCOMPARE(px(view(*c), 9, 3), raster::kWhite);
        QCOMPARE(px(view(*c), 10, 3), 0x010000u);
        QCOMPARE(px(view(*c), 11, 3), 0x010000u);
        QCOMPARE(px(view(*c), 12, 3), raster::kWhite);
        // Halved, the one-pixel line survives: dark wins.
        c->setZoomLevel(50.0f);
        // Source columns 4 and 5 share view column 2, and only column 5 is dark.
        QCOMPARE(view(*c).width(), 10);
        QCOMPARE(px(view(*c), 2, 3), 0x010000u);
    }

    void anAreaIsComposedAlone()
    {
        auto c = newCanvas();
        c->setTransparent(false);
        paint(*c, 10, 10, 0x0000FF);
        paint(*c, 200, 200, 0x00FF00);
        // Covers pixels 8 to 11 both ways, so it takes in the first dot and leaves the second one
        // stale in the view.
        c->composeArea(QRect(8, 8, 4, 4));
        QCOMPARE(px(view(*c), 10, 10), 0x0000FFu);
        QCOMPARE(px(c->layer(CanvasTavx::CompositeLayer), 10, 10), 0x0000FFu);
        QCOMPARE(px(view(*c), 200, 200), raster::kWhite); // outside the area: not yet
        c->composeArea(QRect(-5, -5, 1000, 1000));        // clipped to the picture
        QCOMPARE(px(view(*c), 200, 200), 0x00FF00u);
        // Zoomed, the area's pixels are the ones a full composition gives.
        c->setZoomMode(tavx::Custom_Zoom);
        c->setZoomLevel(300.0f);
        paint(*c, 11, 10, 0xFF0000);
        c->composeArea(QRect(11, 10, 1, 1));
        // At 300 percent pixel (11, 10) fills view columns 33 to 35 and rows 30 to 32. Column 36
        // already belongs to pixel 12, so the redraw must not spill into it.
        QCOMPARE(px(view(*c), 33, 30), 0xFF0000u);
        QCOMPARE(px(view(*c), 35, 32), 0xFF0000u);
        QCOMPARE(px(view(*c), 36, 30), raster::kWhite);
    }

    void thumbnailFitsThePictureCentred()
    {
        auto c = newCanvas();
        QImage wide(640, 480, QImage::Format_RGB32);
        wide.fill(QColor(0, 0, 255));
        QSignalSpy notices(c.get(), &activex::Control::propertyChanged);
        c->setThumbPicture(raster::Picture(wide));
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.at(0).at(0).toString(), QString("ThumbPicture"));
        // The thumbnail is always 102 x 64 here, whatever the shape of the source. For 640 x 480
        // the height limits the scale: 64 / 480 gives a width of 85, and half of the 17 spare
        // columns, rounded down, is 8.
        const raster::Surface thumb = c->ThumbPicture().toSurface();
        QCOMPARE(thumb.width(), 102);
        QCOMPARE(thumb.height(), 64);
        const raster::OleColour blue = raster::rgb(0, 0, 255);
        // 85 x 64 at x 8: columns 0-7 and 93-101 stay white.
        QCOMPARE(px(thumb, 7, 30), raster::kWhite);
        QCOMPARE(px(thumb, 8, 0), blue);
        QCOMPARE(px(thumb, 92, 63), blue);
        QCOMPARE(px(thumb, 93, 30), raster::kWhite);

        QImage tall(100, 400, QImage::Format_RGB32);
        tall.fill(QColor(0, 0, 255));
        c->setThumbPicture(raster::Picture(tall));
        const raster::Surface t2 = c->ThumbPicture().toSurface();
        QCOMPARE(px(t2, 51, 0), blue); // 16 wide, centred: columns 43-58
        QCOMPARE(px(t2, 42, 10), raster::kWhite);
        QCOMPARE(px(t2, 59, 10), raster::kWhite);

        notices.clear();
        // A null picture wipes the thumbnail, as (51, 30) was blue a moment ago, but sends no
        // notice.
        c->setThumbPicture(raster::Picture());
        QCOMPARE(notices.count(), 0);
        QCOMPARE(px(c->ThumbPicture().toSurface(), 51, 30), raster::kWhite);
    }

    // A photo-like picture (a webcam's, a video's) of fine unlike colours shrinks to their mix in the thumbnail,
    // drawn on the canvas or given as its thumbnail picture: no black or magenta speckles.
    void theThumbnailOfAPhotoIsSmooth()
    {
        auto c = newCanvas();
        c->NewPicture(320, 240);
        c->setTransparent(false);
        auto& mask = c->layer(CanvasTavx::MaskLayer);
        auto& fore = c->layer(CanvasTavx::ForegroundLayer);
        QImage photo(320, 240, QImage::Format_RGB32);
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x) {
                // Magenta and green share no bits, so joining neighbours with AND would give
                // black, and picking single pixels would give pure magenta or green. Only
                // averaging gives about 128 in each channel.
                const QRgb colour = (x + y) % 2 ? qRgb(255, 0, 255) : qRgb(0, 255, 0);
                photo.setPixel(x, y, colour);
                mask.setPixel(x, y, raster::kBlack);
                fore.setPixel(x, y, raster::rgb(qRed(colour), qGreen(colour), qBlue(colour)));
            }
        c->UpdateCanvas();
        // Counts the samples that stray more than 16 from mid-grey in some channel. The sampled
        // columns 20 to 79 lie well inside the picture, clear of the white side margins at 0 to 7
        // and 93 to 101.
        const auto mixed = [](const raster::Surface& s) {
            int off = 0;
            for (int y = 10; y < 54; y += 3)
                for (int x = 20; x < 80; x += 3) {
                    const QColor q = s.image().pixelColor(x, y);
                    off += std::abs(q.red() - 128) > 16 || std::abs(q.green() - 128) > 16
                           || std::abs(q.blue() - 128) > 16;
                }
            return off;
        };
        QCOMPARE(mixed(c->ThumbPicture().toSurface()), 0);
        c->setThumbPicture(raster::Picture(photo));
        QCOMPARE(mixed(c->ThumbPicture().toSurface()), 0);
    }

    void transparentEmptyPictureShowsTheCheckerboard()
    {
        auto c = newCanvas(600, 600);
        c->NewPicture(500, 500);
        c->setTransparent(true);
        const raster::Surface tile = raster::checkerTile();
        const raster::Surface& v = view(*c);
        for (int y : {0, 23, 24, 479})
            for (int x : {0, 24, 48, 479})
                QCOMPARE(px(v, x, y), px(tile, x, y));
        // The tile repeats every 480 pixels, so view pixel 499 shows tile column 19. The picture
        // is 500 wide to reach past that seam.
        QCOMPARE(px(v, 480, 480), px(tile, 0, 0));
        QCOMPARE(px(v, 480, 480 + 19), px(tile, 0, 19));
        QCOMPARE(px(v, 499, 480), px(tile, 19, 0));
        QCOMPARE(px(v, 480, 0), px(tile, 0, 0));
        QCOMPARE(px(v, 0, 24), px(tile, 0, 24));
    }
};

// The test class has Q_OBJECT inside a .cpp file, so its moc output must be included here for the
// slots to be found.
QTEST_MAIN(CanvasCompositionTest)
#include "test_CanvasComposition.moc"
