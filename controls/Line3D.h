#pragma once
// An etched separator: a dark line with a light line beside it, across the control's length.
#include "controls/KitControl.h"
#include "platform/raster/OleColour.h"

namespace tavpim {

class Line3D : public KitControl {
    Q_OBJECT
public:
    // Where the line pair lies across the control.
    enum AlignLine { Center = 0, down_Right = 1, Top_Left = 2 };

    explicit Line3D(QWidget* parent = nullptr);

    raster::OleColour ColorLight() const { return colorLight_; }
    void setColorLight(raster::OleColour colour);
    raster::OleColour ColorDark() const { return colorDark_; }
    void setColorDark(raster::OleColour colour);
    int LinePosition() const { return linePosition_; }
    // Lays the control out again without a property-changed notice.
    void setLinePosition(int position);

    // Horizontal when lower than wide; a square control is vertical.
    bool isHorizontal() const { return height() < width(); }
    // Row (horizontal) or column (vertical) of the dark line; the light line is the next one.
    int darkLinePosition() const;

protected:
    void initProperties() override;
    void readProperties(const activex::PropertyBag& bag) override;
    void writeProperties(activex::PropertyBag& bag) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    raster::OleColour colorLight_;
    raster::OleColour colorDark_;
    int linePosition_ = Center;
};

} // namespace tavpim
