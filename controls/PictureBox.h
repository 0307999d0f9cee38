#pragma once
// A drawing box with a sunken 3-D border, a custom scale and mouse handlers, for the kit's own dialogs.
#include "platform/activex/Control.h"
#include "platform/raster/Surface.h"

#include <QPointF>
#include <QSizeF>
#include <QWidget>
#include <functional>

namespace tavpim {

class PictureBox : public activex::GuardedWidget {
public:
    // Width of the sunken border on each side.
    static constexpr int kBorder = 2;

    PictureBox(QWidget* parent, QRect outer, raster::OleColour background);

    raster::Surface& surface() { return surface_; }
    const raster::Surface& surface() const { return surface_; }
    raster::OleColour backColour() const { return surface_.backgroundColour(); }
    void setBackColour(raster::OleColour colour) { surface_.setBackgroundColour(colour); }
    // Fills the inside with the background colour.
    void clear();
    // The inside spans scaleWidth x scaleHeight units; by default its size in pixels.
    void setScale(double scaleWidth, double scaleHeight);
    QPointF toScale(QPointF widgetPoint) const;
    double scaleToPixelsX(double x) const;

    // Mouse press and move with the buttons held, at the point in the box's scale.
    std::function<void(Qt::MouseButtons, QPointF)> onPress;
    std::function<void(Qt::MouseButtons, QPointF)> onMove;
    QString tag;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    raster::Surface surface_;
    QSizeF scale_;
};

} // namespace tavpim
