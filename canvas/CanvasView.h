#pragma once
// The canvas's visible parts: the grey frame with the view's shadow, and the zoomed view that shows the picture.
#include "platform/raster/Surface.h"

#include "platform/activex/Control.h"

namespace tavx {

class CanvasTavx;

// picOuter: grey, with a shadow 8 pixels right of and below the view; clips the view when it is scrolled.
class CanvasFrame : public activex::GuardedWidget {
    Q_OBJECT
public:
    static constexpr int kShadowOffset = 8;
    explicit CanvasFrame(CanvasTavx* canvas);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// picInner: the composite stretched to the zoom. It keeps a retained image (the last composition) and shows the
// live image, on which tools may draw feedback until the next composition.
class CanvasView : public activex::GuardedWidget {
    Q_OBJECT
public:
    explicit CanvasView(CanvasTavx* canvas, QWidget* parent);

    raster::Surface& live() { return live_; }
    const raster::Surface& live() const { return live_; }
    const raster::Surface& retained() const { return retained_; }
    // Both images at a new size, white.
    void resizeImages(int width, int height);
    // Forgets the retained image and shows white.
    void clearView();
    // The live image of an area becomes the retained one and is repainted.
    void retainArea(const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The mouse goes to the canvas's tools, in view pixels.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Drag states as the host sees them.
    enum DragState : short { DragEnter = 0, DragLeave = 1, DragOver = 2 };
    void dragOver(QDropEvent* event, short state);

    CanvasTavx* canvas_;
    raster::Surface live_;
    raster::Surface retained_;
};

} // namespace tavx
