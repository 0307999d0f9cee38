#pragma once
// A horizontal black-to-blue gauge with a marker line at its value, set by pressing and dragging.
#include "controls/KitControl.h"
#include "platform/raster/OleColour.h"

#include <QImage>
#include <optional>

namespace tavpim {

class BarGauge : public KitControl {
    Q_OBJECT
public:
    explicit BarGauge(QWidget* parent = nullptr);

    float Minimum() const { return minimum_; }
    void setMinimum(float minimum);
    float Maximum() const { return maximum_; }
    void setMaximum(float maximum);
    float Value() const { return value_; }
    void setValue(float value);
    raster::OleColour ForeColor() const { return foreColor_; }
    void setForeColor(raster::OleColour colour);

    // Column of the marker as last drawn; none when it could not be drawn.
    std::optional<int> markerColumn() const { return markerColumn_; }

signals:
    void ValueScroll();
    void ValueChanged();

protected:
    void initProperties() override;
    void readProperties(const activex::PropertyBag& bag) override;
    void writeProperties(activex::PropertyBag& bag) const override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawGradient();
    void drawMarker();
    void setFromPointer(double x);

    float minimum_ = 0;
    float maximum_;
    float value_;
    raster::OleColour foreColor_;
    bool pressed_ = false;
    QImage gradient_;
    std::optional<int> markerColumn_;
};

} // namespace tavpim
