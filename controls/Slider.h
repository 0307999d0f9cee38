#pragma once
// A value slider: an etched rail, a cursor the user drags along it and a label showing the value.
#include "controls/KitControl.h"

#include <QFont>

namespace tavpim {

class Slider : public KitControl {
    Q_OBJECT
public:
    explicit Slider(QWidget* parent = nullptr);

    // Its rail and knob are what a user works.
    bool showsPicture() const override { return true; }

    int Value() const { return value_; }
    // Stores v unchecked, places the cursor at v / Max of the rail, shows v, raises Change.
    void setValue(int v);
    int Min() const { return min_; }
    void setMin(int v);
    int Max() const { return max_; }
    void setMax(int v);
    // The value for a cursor at X pixels from the rail's start, within Min and Max.
    int XinValue(int x) const;

    OleColour ColorLight() const { return colorLight_; }
    void setColorLight(OleColour c);
    OleColour ColorDark() const { return colorDark_; }
    void setColorDark(OleColour c);
    float CursorSize() const { return cursorSize_; }
    void setCursorSize(float points);
    OleColour BackColor() const { return backColor_; }
    void setBackColor(OleColour c);
    // ForeColor and ValueForeColor are two names of the value label's colour.
    OleColour ForeColor() const { return valueColor_; }
    void setForeColor(OleColour c);
    OleColour ValueForeColor() const { return valueColor_; }
    void setValueForeColor(OleColour c);
    OleColour CursorColor() const { return cursorColor_; }
    void setCursorColor(OleColour c);
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void setEnabled(bool enabled);
    bool ShowValue() const { return showValue_; }
    void setShowValue(bool show);

    bool isHorizontal() const { return height() < width(); }
    // The cursor's leading edge along the rail, unrounded, and its box.
    double cursorPosition() const { return cursorPos_; }
    QSize cursorSize() const;

signals:
    void Change();

protected:
    void initProperties() override;
    void readProperties(const PropertyBag& bag) override;
    void writeProperties(PropertyBag& bag) const override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void layoutControl();
    int travel() const;
    void followMouse(int buttonCode, QPointF position);
    void setColour(OleColour& field, OleColour value, const char* key);

    int value_ = 50;
    int min_ = 0;
    int max_ = 100;
    OleColour colorLight_;
    OleColour colorDark_;
    float cursorSize_;
    OleColour backColor_;
    OleColour valueColor_;
    OleColour cursorColor_;
    bool showValue_ = true;
    double cursorPos_ = 0;
    int mid_ = 0;
    QPoint labelPos_;
    int labelWidth_ = 0;
    QString labelText_;
    QFont labelFont_;
};

} // namespace tavpim
