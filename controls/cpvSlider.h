#pragma once
// A slider whose rail is a 3-D edge or a picture and whose thumb is a picture; values move in whole steps.
#include "controls/KitControl.h"
#include "platform/raster/Geometry.h"
#include "platform/raster/OleColour.h"
#include "platform/raster/Surface.h"

#include <QImage>

namespace tavpim {

class cpvSlider : public KitControl {
    Q_OBJECT
public:
    enum sOrientationConstants { Horizontal = 0, Vertical = 1 };
    enum sRailStyleConstants { Sunken = 0, Raised = 1, SunkenSoft = 2, RaisedSoft = 3, ByPicture = 99 };

    explicit cpvSlider(QWidget* parent = nullptr);
    ~cpvSlider() override;

    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    raster::OleColour BackColor() const { return backColor_; }
    void setBackColor(raster::OleColour colour);
    int Max() const { return max_; }
    // Refuses a maximum not above Min with PropertyError 380, changing nothing.
    void setMax(int max);
    int Min() const { return min_; }
    // Refuses a minimum not below Max with PropertyError 380; else moves Value to it.
    void setMin(int min);
    int Value() const { return value_; }
    // Refuses a value outside Min..Max with PropertyError 380, changing nothing.
    void setValue(int value);
    int Orientation() const { return orientation_; }
    void setOrientation(int orientation);
    int RailStyle() const { return railStyle_; }
    void setRailStyle(int style);
    QImage SliderIcon() const { return sliderIcon_; }
    void setSliderIcon(const QImage& picture);
    QImage RailPicture() const { return railPicture_; }
    void setRailPicture(const QImage& picture);
    bool ShowValueTip() const { return showTip_; }
    void setShowValueTip(bool show) { showTip_ = show; }

    // The thumb's place and size in pixels, and the rail rectangle, as the last layout left them.
    QPointF thumbPosition() const { return {thumbLeft_, thumbTop_}; }
    QSize thumbSize() const { return thumbSize_; }
    raster::Rect railRect() const { return rail_; }
    bool isDragging() const { return dragging_; }
    // How many times the rail was painted (a value set to itself paints nothing).
    int paintCount() const { return paintCount_; }

signals:
    void Click();
    void ArrivedFirst();
    void ArrivedLast();
    void ValueChanged();
    void MouseDown(int Shift);
    void MouseUp(int Shift);

protected:
    void initProperties() override;
    void readProperties(const activex::PropertyBag& bag) override;
    void writeProperties(activex::PropertyBag& bag) const override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool horizontal() const { return orientation_ == Horizontal; }
    bool railFromPicture() const { return railStyle_ == ByPicture && !railPicture_.isNull(); }
    double travel() const;
    void layOut();
    bool sizeControl();
    void placeThumbForValue();
    void moveThumbToRailStart();
    void paintRail();
    void dragTo(QPointF p);
    int positionThumb();
    void placeValueTip();

    bool enabled_ = true;
    raster::OleColour backColor_;
    int orientation_ = Vertical;
    int railStyle_ = Sunken;
    bool showTip_ = true;
    int min_ = 0;
    int max_ = 10;
    int value_ = 0;
    int range_ = 10;
    int previous_ = 0;
    bool dragging_ = false;
    double grabX_ = 0;
    double grabY_ = 0;
    double thumbLeft_ = 0;
    double thumbTop_ = 0;
    QImage sliderIcon_;
    QSize thumbSize_;
    QImage railPicture_;
    raster::Rect rail_;
    // The screen's twips per pixel, read once when the instance is made.
    int tx_;
    int ty_;
    raster::Surface surface_;
    int paintCount_ = 0;
    bool layingOut_ = false;
};

} // namespace tavpim
