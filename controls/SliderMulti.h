#pragma once
// A horizontal range slider: an axis with two or three triangular thumbs kept in order at whole positions.
#include "controls/KitControl.h"

#include <optional>

namespace tavpim {

class SliderMulti : public KitControl {
    Q_OBJECT
public:
    // Which thumb the mouse holds.
    enum HeldThumb { NoThumb = 0, MinThumb = 1, MediumThumb = 2, MaxThumb = 3 };

    explicit SliderMulti(QWidget* parent = nullptr);

    int Min() const { return min_; }
    void setMin(int min) { min_ = min; }
    int Max() const { return max_; }
    void setMax(int max) { max_ = max; }
    int MinPosition() const { return minPosition_; }
    void setMinPosition(int v);
    int MediumPosition() const { return mediumPosition_; }
    void setMediumPosition(int v);
    int MaxPosition() const { return maxPosition_; }
    void setMaxPosition(int v);
    bool ShowAxis() const { return showAxis_; }
    void setShowAxis(bool show) { showAxis_ = show; }
    bool ShowMediumSlider() const { return showMedium_; }
    void setShowMediumSlider(bool show) { showMedium_ = show; }

    int heldThumb() const { return held_; }
    // Left edge of a position's thumb in pixels; none while the geometry is unusable.
    std::optional<int> thumbLeft(int position) const;

signals:
    void Change();

protected:
    void readProperties(const activex::PropertyBag& bag) override;
    void writeProperties(activex::PropertyBag& bag) const override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int thumbArea() const;
    // Positions per pixel are undefined for an empty range or a control narrower than a thumb.
    bool usableGeometry() const;
    int positionAt(double x) const;

    int min_ = 0;
    int max_;
    int minPosition_ = 0;
    int mediumPosition_;
    int maxPosition_;
    bool showAxis_ = true;
    bool showMedium_ = false;
    int held_ = NoThumb;
};

} // namespace tavpim
