/*
 * Splits a scroll bar into a shared base, which holds the state and behaviour, and two thin
 * classes that fix its axis. The child widgets keep no value of their own: the button and track
 * classes, as friends, report presses, moves and releases to the private methods, and the host
 * learns of a new value through Change.
 */
#pragma once
// A flat scroll bar: two arrow buttons, a track and a square thumb, laid along one axis.
#include "platform/activex/Control.h"

#include <QTimer>

namespace tavx {

class FlatScrollBar : public activex::Control {
    Q_OBJECT
public:
    static constexpr int kRepeatIntervalMs = 83;
    // The ceiling for Min and Max alike; their floor is 0.
    static constexpr int kMaxBound = 100000;
    static constexpr int kDefaultMax = 100;
    static constexpr int kDefaultSmallChange = 1;
    static constexpr int kDefaultLargeChange = 10;

    int Min() const { return min_; }
    void setMin(int v);
    int Max() const { return max_; }
    void setMax(int v);
    int Value() const { return value_; }
    void setValue(int v);
    int SmallChange() const { return smallChange_; }
    void setSmallChange(int v) { smallChange_ = v; }
    int LargeChange() const { return largeChange_; }
    void setLargeChange(int v) { largeChange_ = v; }
    bool Enabled() const { return enabledFlag_; }
    void setEnabled(bool on);
    void ShowAbout() {}

    double PixelsPerUnit() const { return pixelsPerUnit_; }
    // Thumb position along the track, in pixels, before it is placed on the whole-pixel grid.
    double ThumbPosition() const { return thumbPosition_; }
    bool DraggingThumb() const { return draggingThumb_; }
    int TargetValue() const { return targetValue_; }
    // True from a press on a button or beside the thumb until release, or until a step had to be
    // cut short at the target.
    bool Repeating() const { return tmrDown_->isActive(); }

signals:
    void Change();

protected:
    explicit FlatScrollBar(Qt::Orientation orientation, QWidget* parent);
    void resizeEvent(QResizeEvent* event) override;
    void initProperties() override;
    void readProperties(const activex::PropertyBag& bag) override;
    void writeProperties(activex::PropertyBag& bag) const override;

private slots:
    void tmrDown_Timer();

private:
    friend class ScrollTrack;
    friend class ScrollButton;

    int along(const QPoint& p) const;
    int thickness() const;
    int length() const;
    int trackLength() const;
    void computePixelsPerUnit();
    void placeThumb();
    void pressButton(int which);
    void release();
    void pressTrack(const QPoint& pos, bool onThumb);
    void moveOnTrack(const QPoint& pos);
    int valueAt(int pixels) const;

    Qt::Orientation orientation_;
    QWidget* buttons_[2] = {nullptr, nullptr};
    QWidget* picScrollFace_ = nullptr;
    QWidget* picNub_ = nullptr;
    QTimer* tmrDown_ = nullptr;

    bool enabledFlag_ = true;
    int min_ = 0;
    int max_ = kDefaultMax;
    int value_ = 0;
    int smallChange_ = kDefaultSmallChange;
    int largeChange_ = kDefaultLargeChange;

    // Pixels the thumb travels per unit of value. It depends on the bar's size and both bounds, so
    // code that changes one of these must call computePixelsPerUnit.
    double pixelsPerUnit_ = 0.0;
    double thumbPosition_ = 0.0;
    // A press sets the target and the step before it starts the timer, whose ticks read both.
    int targetValue_ = 0;
    int stepSize_ = 0;
    int grabOffset_ = 0;
    bool draggingThumb_ = false;
};

// The base constructor is protected, so a bar is created through this class or vScrollTav.
class hScrollTav : public FlatScrollBar {
    Q_OBJECT
public:
    explicit hScrollTav(QWidget* parent = nullptr);
};

class vScrollTav : public FlatScrollBar {
    Q_OBJECT
public:
    explicit vScrollTav(QWidget* parent = nullptr);
};

} // namespace tavx
