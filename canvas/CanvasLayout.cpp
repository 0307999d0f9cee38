// The view inside the frame: zoom arithmetic, layout, scrolling and the checkerboard background.
#include "canvas/CanvasTavx.h"

#include "canvas/CanvasView.h"
#include "canvas/FlatScrollBar.h"

#include "platform/raster/Blit.h"
#include "platform/raster/Checker.h"
#include "platform/raster/Rounding.h"

namespace tavx {

namespace {
// Converts between picture and view pixels and keeps the zoomed view centred or scrolled in its
// frame. LayoutView sizes the view from the picture and the zoom, redraws the checkerboard if that
// size changed, places the view, sets up the scroll bars and recomposes. From then on the bars'
// change handlers move the view.
constexpr double kPercent = 100.0;
} // namespace

double CanvasTavx::zoomFactor() const { return static_cast<double>(zoomLevel_) / kPercent; }

// The zoom level must not be zero here. Rounding makes the way back inexact: at 300 percent view
// pixel 10 is picture pixel 3, which is view pixel 9.
int CanvasTavx::ViewToPicture(int v) const { return raster::nearest(v / zoomFactor()); }
int CanvasTavx::PictureToView(int v) const { return raster::nearest(zoomFactor() * v); }
int CanvasTavx::TranslateX(int Value) const { return raster::nearest(Value / kPercent * zoomLevel_); }
int CanvasTavx::TranslateY(int Value) const { return raster::nearest(Value / kPercent * zoomLevel_); }

void CanvasTavx::LayoutView()
{
    const double z = zoomFactor();
    const int viewWidth = raster::nearest(z * pictureWidth_);
    const int viewHeight = raster::nearest(z * pictureHeight_);
    if (picInner_->width() != viewWidth || picInner_->height() != viewHeight) {
        picInner_->resize(viewWidth, viewHeight);
        picInner_->resizeImages(viewWidth, viewHeight);
        DrawCheckerboard();
    }
    const int frameWidth = picOuter_->width();
    const int frameHeight = picOuter_->height();
    // A view smaller than the frame is centred: 300 in a frame of 400 starts at 50. A larger one
    // goes back to its top left corner at 0.
    const int left = viewWidth < frameWidth ? raster::nearest(frameWidth / 2.0 - viewWidth / 2.0) : 0;
    const int top = viewHeight < frameHeight ? raster::nearest(frameHeight / 2.0 - viewHeight / 2.0) : 0;
    picInner_->move(left, top);
    hScr_->setEnabled(viewWidth > frameWidth);
    vScr_->setEnabled(viewHeight > frameHeight);
    hScr_->setMin(0);
    hScr_->setMax(viewWidth - frameWidth);
    vScr_->setMin(0);
    vScr_->setMax(viewHeight - frameHeight);
    // The bar's value is the negated position, as in hScr_Change: a view at 50 is passed on as
    // -50, which would move it to 50 again.
    hScr_->setValue(-left);
    vScr_->setValue(-top);
    applyPenWidth();
    UpdateCanvas();
    picOuter_->update();
}

void CanvasTavx::hScr_Change() { picInner_->move(-hScr_->Value(), picInner_->y()); }
void CanvasTavx::vScr_Change() { picInner_->move(picInner_->x(), -vScr_->Value()); }

void CanvasTavx::DrawCheckerboard()
{
    raster::Surface& bg = layers_[BackgroundLayer];
    const int tileStep = raster::kCheckerTileSize;
    // The loops step in view pixels while the tiles are drawn in picture pixels, so the squares
    // keep about the same size on screen at each zoom. At 200 percent a tile covers half its step
    // in the picture.
    const int tileInPicture = ViewToPicture(tileStep);
    for (int x = 0; x <= picInner_->width(); x += tileStep) {
        for (int y = 0; y <= picInner_->height(); y += tileStep) {
            raster::stretchBlt(bg, ViewToPicture(x), ViewToPicture(y), tileInPicture, tileInPicture, picCheck_, 0, 0,
                               picCheck_.width(), picCheck_.height(), raster::Rop::SrcCopy);
        }
    }
    UpdateCanvas();
}

void CanvasTavx::ClearBackground()
{
    layers_[BackgroundLayer].clear();
    UpdateCanvas();
}

} // namespace tavx
