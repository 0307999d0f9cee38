/*
 * Draws a scroll bar from plain child widgets and turns mouse input into values. A press on a
 * button or beside the thumb sets a target and a step and starts a timer, which walks the value
 * there; a press on the thumb starts a drag, which sets the value at each move. Both ways end in
 * setValue, which places the thumb and emits Change. The scale pixelsPerUnit_ links values to
 * track pixels in both directions, so it has to be current before a value is set or a pointer
 * position is read.
 */
#include "canvas/FlatScrollBar.h"

#include "platform/activex/EventGuard.h"
#include "platform/activex/Units.h"
#include "platform/raster/Rounding.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace tavx {

namespace {

const QColor kFaceColour(236, 233, 216);
const QColor kArrowColour(0, 0, 0);
const QColor kEdgeLight(255, 255, 255);
const QColor kEdgeDark(172, 168, 153);

// Default sizes at creation, in twips.
constexpr int kHorizontalWidthTwips = 4710;
constexpr int kHorizontalHeightTwips = 735;
constexpr int kVerticalWidthTwips = 750;
constexpr int kVerticalHeightTwips = 3600;

void drawRaisedFace(QPainter& p, const QRect& r)
{
    p.fillRect(r, kFaceColour);
    // The light edges come first and the dark ones second, so the corners they share at the top
    // right and bottom left end up dark.
    p.setPen(kEdgeLight);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(kEdgeDark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

// An arrow button; its glyph points the way the value moves (left/right or up/down).
class ScrollButton : public activex::GuardedWidget {
public:
    ScrollButton(FlatScrollBar* bar, int index, Qt::ArrowType arrow)
        : GuardedWidget(bar), bar_(bar), index_(index), arrow_(arrow)
    {
        setObjectName(QStringLiteral("picButton%1").arg(index));
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            bar_->pressButton(index_);
    }
    void mouseReleaseEvent(QMouseEvent*) override { bar_->release(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        drawRaisedFace(p, rect().adjusted(0, 0, -1, -1));
        // The arrow is s deep and 2 * s wide: a button of 16 x 16 gives s = 4, an arrow 4 deep and
        // 8 wide.
        const int s = std::max(2, std::min(width(), height()) / 4);
        const QPoint c = rect().center();
        QPolygon tri;
        switch (arrow_) {
        case Qt::LeftArrow: tri << QPoint(c.x() - s / 2, c.y()) << QPoint(c.x() + s / 2, c.y() - s) << QPoint(c.x() + s / 2, c.y() + s); break;
        case Qt::RightArrow: tri << QPoint(c.x() + s / 2, c.y()) << QPoint(c.x() - s / 2, c.y() - s) << QPoint(c.x() - s / 2, c.y() + s); break;
        case Qt::UpArrow: tri << QPoint(c.x(), c.y() - s / 2) << QPoint(c.x() - s, c.y() + s / 2) << QPoint(c.x() + s, c.y() + s / 2); break;
        default: tri << QPoint(c.x(), c.y() + s / 2) << QPoint(c.x() - s, c.y() - s / 2) << QPoint(c.x() + s, c.y() - s / 2); break;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(isEnabled() ? kArrowColour : kEdgeDark);
        p.drawPolygon(tri);
    }

private:
    FlatScrollBar* bar_;
    int index_;
    Qt::ArrowType arrow_;
};

// The track; it takes every press (the thumb on it lets the mouse through) and so keeps the mouse while dragging.
class ScrollTrack : public activex::GuardedWidget {
public:
    explicit ScrollTrack(FlatScrollBar* bar) : GuardedWidget(bar), bar_(bar)
    {
        setObjectName(QStringLiteral("picScrollFace"));
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        const QPoint p = e->position().toPoint();
        bar_->pressTrack(p, bar_->picNub_->geometry().contains(p));
    }
    void mouseMoveEvent(QMouseEvent* e) override { bar_->moveOnTrack(e->position().toPoint()); }
    void mouseReleaseEvent(QMouseEvent*) override { bar_->release(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), kFaceColour);
    }

private:
    FlatScrollBar* bar_;
};

namespace {

// It uses nothing private of FlatScrollBar, so it can sit in the unnamed namespace; ScrollButton
// and ScrollTrack cannot, because the header's friend declarations name them in tavx.
class ScrollThumb : public activex::GuardedWidget {
public:
    explicit ScrollThumb(QWidget* track) : GuardedWidget(track)
    {
        setObjectName(QStringLiteral("picNub"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect().adjusted(0, 0, -1, -1);
        drawRaisedFace(p, r);
        // Three grip lines in the middle.
        p.setPen(kEdgeDark);
        const QPoint c = r.center();
        for (int d = -2; d <= 2; d += 2) {
            if (width() >= height())
                p.drawLine(c.x() + d, c.y() - 3, c.x() + d, c.y() + 3);
            else
                p.drawLine(c.x() - 3, c.y() + d, c.x() + 3, c.y() + d);
        }
    }
};

} // namespace

FlatScrollBar::FlatScrollBar(Qt::Orientation orientation, QWidget* parent)
    : activex::Control(parent), orientation_(orientation)
{
    const bool h = orientation == Qt::Horizontal;
    buttons_[0] = new ScrollButton(this, 0, h ? Qt::LeftArrow : Qt::UpArrow);
    buttons_[1] = new ScrollButton(this, 1, h ? Qt::RightArrow : Qt::DownArrow);
    picScrollFace_ = new ScrollTrack(this);
    picNub_ = new ScrollThumb(picScrollFace_);
    tmrDown_ = new QTimer(this);
    tmrDown_->setObjectName(QStringLiteral("tmrDown"));
    tmrDown_->setInterval(kRepeatIntervalMs);
    connect(tmrDown_, &QTimer::timeout, this, [this] {
        activex::guardEvent([this] {
            tmrDown_Timer();
            return true;
        });
    });
    if (h)
        resize(activex::twipsToPixels(kHorizontalWidthTwips), activex::twipsToPixels(kHorizontalHeightTwips));
    else
        resize(activex::twipsToPixels(kVerticalWidthTwips), activex::twipsToPixels(kVerticalHeightTwips));
}

int FlatScrollBar::along(const QPoint& p) const { return orientation_ == Qt::Horizontal ? p.x() : p.y(); }
int FlatScrollBar::thickness() const { return orientation_ == Qt::Horizontal ? height() : width(); }
int FlatScrollBar::length() const { return orientation_ == Qt::Horizontal ? width() : height(); }
int FlatScrollBar::trackLength() const { return length() - 2 * thickness(); }

void FlatScrollBar::resizeEvent(QResizeEvent*)
{
    const int t = thickness();
    // Two square buttons and a square thumb need three times the thickness. A horizontal bar of 40
    // x 20 is resized to 60 x 20, and the resize event this causes passes the test and does the
    // layout.
    if (3 * t > length()) {
        if (orientation_ == Qt::Horizontal)
            resize(3 * t, t);
        else
            resize(t, 3 * t);
        return;
    }
    const int l = length();
    const bool h = orientation_ == Qt::Horizontal;
    buttons_[0]->setGeometry(0, 0, t, t);
    picScrollFace_->setGeometry(h ? QRect(t, 0, l - 2 * t, t) : QRect(0, t, t, l - 2 * t));
    buttons_[1]->setGeometry(h ? QRect(l - t, 0, t, t) : QRect(0, l - t, t, t));
    picNub_->setGeometry(0, 0, t, t);
    thumbPosition_ = 0.0;
    computePixelsPerUnit();
}

void FlatScrollBar::computePixelsPerUnit()
{
    // The thumb's travel is the track less the thumb itself. A bar 200 long and 20 thick has a
    // track of 160 and a travel of 140, so bounds 0 and 100 give 1.4 pixels per unit. Equal bounds
    // would divide by zero; the whole travel then counts as one unit.
    const double free = trackLength() - thickness();
    pixelsPerUnit_ = max_ == min_ ? free : free / (max_ - min_);
}

void FlatScrollBar::placeThumb()
{
    const int p = raster::nearest(thumbPosition_);
    if (orientation_ == Qt::Horizontal)
        picNub_->move(p, 0);
    else
        picNub_->move(0, p);
}

void FlatScrollBar::setMin(int v)
{
    // Out of bounds is clamped to the bounds; only a value within them is also kept below Max.
    if (v < 0 || v > kMaxBound)
        min_ = std::clamp(v, 0, kMaxBound);
    else
        min_ = std::min(v, max_);
    computePixelsPerUnit();
}

void FlatScrollBar::setMax(int v)
{
    // With Min at 20, a Max of 5 is stored as 20. Like setMin, this recomputes the scale but
    // leaves the value and the thumb alone until the next setValue.
    if (v < 0 || v > kMaxBound)
        max_ = std::clamp(v, 0, kMaxBound);
    else
        max_ = std::max(v, min_);
    computePixelsPerUnit();
}

void FlatScrollBar::setValue(int v)
{
    // At 1.4 pixels per unit, value 50 puts the thumb at 70. v is stored as given, so callers keep
    // it within the bounds. The thumb and value_ are updated before Change, so a handler that
    // reads Value() gets the new one; the signal is sent even when v equals the old value.
    thumbPosition_ = v * pixelsPerUnit_;
    placeThumb();
    value_ = v;
    emit Change();
}

void FlatScrollBar::setEnabled(bool on)
{
    // The flag is kept apart from QWidget's own state, which also turns false when a parent is
    // disabled; only the flag is written to the property bag.
    enabledFlag_ = on;
    QWidget::setEnabled(on);
    notifyPropertyChanged(QStringLiteral("Enabled"));
}

void FlatScrollBar::initProperties() { setEnabled(true); }

void FlatScrollBar::readProperties(const activex::PropertyBag& bag)
{
    setEnabled(bag.read(QStringLiteral("Enabled"), true).toBool());
    setMin(bag.read(QStringLiteral("Min"), 0).toInt());
    setMax(bag.read(QStringLiteral("Max"), kDefaultMax).toInt());
    // Value follows both bounds, because setValue multiplies by the scale that setMin and setMax
    // recompute. Loading therefore emits Change too.
    setValue(bag.read(QStringLiteral("Value"), 0).toInt());
    setSmallChange(bag.read(QStringLiteral("SmallChange"), kDefaultSmallChange).toInt());
    setLargeChange(bag.read(QStringLiteral("LargeChange"), kDefaultLargeChange).toInt());
    draggingThumb_ = false;
}

void FlatScrollBar::writeProperties(activex::PropertyBag& bag) const
{
    // Names and defaults repeat those in readProperties; change both together, so that a stored
    // bar reads back the same.
    bag.write(QStringLiteral("Enabled"), enabledFlag_, true);
    bag.write(QStringLiteral("Min"), min_, 0);
    bag.write(QStringLiteral("Max"), max_, kDefaultMax);
    bag.write(QStringLiteral("Value"), value_, 0);
    bag.write(QStringLiteral("SmallChange"), smallChange_, kDefaultSmallChange);
    bag.write(QStringLiteral("LargeChange"), largeChange_, kDefaultLargeChange);
}

void FlatScrollBar::pressButton(int which)
{
    targetValue_ = which == 1 ? max_ : 0;
    stepSize_ = smallChange_;
    tmrDown_->start();
}

void FlatScrollBar::release()
{
    tmrDown_->stop();
    draggingThumb_ = false;
}

// The reverse of the scaling in setValue: pixel 71 at 1.4 per unit is 50.7, so value 51. Callers
// must rule out a zero scale first.
int FlatScrollBar::valueAt(int pixels) const { return raster::nearest(pixels / pixelsPerUnit_); }

void FlatScrollBar::pressTrack(const QPoint& pos, bool onThumb)
{
    // A track without room per unit has no value under the pointer: the press changes nothing.
    if (pixelsPerUnit_ <= 0.0)
        return;
    if (onThumb) {
        draggingThumb_ = true;
        // Remembers where on the thumb the pointer took hold, so the thumb does not jump. With the
        // thumb at 70 and a press at 78 the offset is 8; moving to 92 puts the thumb at 84, which
        // is value 60.
        grabOffset_ = along(pos) - along(picNub_->pos());
        return;
    }
    // The track is one thumb longer than the thumb's travel, so a press near its end maps past
    // Max: pixel 159 at 1.4 per unit gives 114, cut to 100.
    targetValue_ = std::min(valueAt(along(pos)), max_);
    stepSize_ = largeChange_;
    tmrDown_->start();
}

void FlatScrollBar::moveOnTrack(const QPoint& pos)
{
    if (pixelsPerUnit_ <= 0.0)
        return;
    if (!draggingThumb_) {
        // While the timer repeats, moving the held pointer re-aims it; the step size stays.
        targetValue_ = std::clamp(valueAt(along(pos)), min_, max_);
        return;
    }
    const int free = trackLength() - thickness();
    const int p = std::clamp(along(pos) - grabOffset_, 0, std::max(free, 0));
    setValue(valueAt(p));
}

void FlatScrollBar::tmrDown_Timer()
{
    // Moves one step towards the target without passing it. From 0 to a target of 25 in steps of
    // 10, the ticks give 10, 20 and then 30 cut to 25, which stops the timer. Landing exactly on
    // the target leaves the timer running until release.
    int next = value_;
    if (targetValue_ > value_) {
        next = value_ + stepSize_;
        if (next > targetValue_) {
            next = targetValue_;
            tmrDown_->stop();
        }
    } else if (targetValue_ < value_) {
        next = value_ - stepSize_;
        if (next < targetValue_) {
            next = targetValue_;
            tmrDown_->stop();
        }
    } else {
        // Already at the target: returning here keeps a held button from emitting Change at every
        // tick.
        return;
    }
    setValue(next);
}

hScrollTav::hScrollTav(QWidget* parent) : FlatScrollBar(Qt::Horizontal, parent)
{
    setObjectName(QStringLiteral("hScrollTav"));
}

vScrollTav::vScrollTav(QWidget* parent) : FlatScrollBar(Qt::Vertical, parent)
{
    setObjectName(QStringLiteral("vScrollTav"));
}

} // namespace tavx
