/*
 * Scrolls by moving the child widgets themselves, with positions measured in twips. A press sets
 * an anchor, and each move has MoveCtr shift the children before the handler applies the same
 * limits to offset_, which is zero at the top and negative further down. updateThumb measures the
 * content and derives the thumb from it, so it runs after a change of offset_ or size and after
 * the first show has lined the children up under the top margin.
 */
#include "controls/ScrollCntr.h"

#include "controls/ControlRegistry.h"
#include "platform/activex/ScreenUnits.h"
#include "platform/activex/SystemColours.h"
#include "platform/raster/Rounding.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace tavpim {

namespace {
constexpr raster::OleColour kDefaultBack = 0x8000000Fu;
constexpr raster::OleColour kEdgeColour = 0x80000010u;
const QColor kTrackColour(224, 224, 224);
const QColor kThumbColour(192, 192, 192);
constexpr int kTrackPixels = 18;
constexpr int kContentMargin = 4; // pixels kept above the first and below the last control
constexpr int kDesignStep = 300;
} // namespace

ScrollCntr::ScrollCntr(QWidget* parent) : KitControl(parent), backColor_(kDefaultBack) {}

QList<QWidget*> ScrollCntr::contained() const
{
    return findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

double ScrollCntr::scaleWidth() const
{
    return activex::screenPixelsToTwipsX(width());
}

double ScrollCntr::scaleHeight() const
{
    return activex::screenPixelsToTwipsY(height());
}

double ScrollCntr::topOf(const QWidget* w) const
{
    return activex::screenPixelsToTwipsY(w->y());
}

void ScrollCntr::setTopOf(QWidget* w, double twips)
{
    w->move(w->x(), activex::screenTwipsToPixelsY(twips));
}

// Reads offset_ but leaves it to the caller, which must update it afterwards, since the limits
// here rest on the old value. With height 3000, content 5000 and offset_ -1800, lower is -2000; a
// Diff of 500 would reach -2300, so the controls move up by only 200.
void ScrollCntr::MoveCtr(int Diff)
{
    const double n = offset_ - Diff;
    const double lower = scaleHeight() - content_;
    for (QWidget* w : contained()) {
        if (n <= 0 && n >= lower)
            setTopOf(w, topOf(w) - Diff);
        else if (n <= 0)
            setTopOf(w, topOf(w) + lower - offset_); // rests at the lower limit
        else
            setTopOf(w, topOf(w) - offset_); // rests at the top
    }
}

void ScrollCntr::setBackColor(raster::OleColour colour)
{
    backColor_ = colour;
    update();
    notifyPropertyChanged(QStringLiteral("BackColor"));
}

void ScrollCntr::MoveControls(int Value)
{
    if (ambientUserMode())
        return;
    for (QWidget* w : contained())
        setTopOf(w, topOf(w) + Value);
}

void ScrollCntr::setMoveUp(const QString&)
{
    MoveControls(-kDesignStep);
}

void ScrollCntr::setMoveDown(const QString&)
{
    MoveControls(kDesignStep);
}

void ScrollCntr::updateThumb()
{
    const double tppY = activex::twipsPerPixelY();
    for (QWidget* w : contained()) {
        if (w->isHidden())
            continue;
        // Subtracting offset_ undoes the scroll, so the measured bottom does not depend on where
        // the content stands. content_ keeps its largest value and does not shrink when a control
        // is hidden.
        const double bottom = topOf(w) + activex::screenPixelsToTwipsY(w->height()) - offset_ + kContentMargin * tppY;
        content_ = std::max(content_, bottom);
    }
    const double sh = scaleHeight();
    content_ = std::max(content_, sh);
    const int content = raster::nearest(content_);
    if (content == 0) // nothing to measure against
        return;
    // With height 3000, content 5000 and offset_ -1000, the thumb starts at 600 and is 1800 tall
    // plus one pixel.
    thumbTop_ = raster::nearest(-offset_ * sh) / content;
    thumbHeight_ = raster::nearest(sh * sh) / content + raster::nearest(tppY);
    update();
}

void ScrollCntr::readProperties(const activex::PropertyBag& bag)
{
    backColor_ = bag.read(QStringLiteral("BackColor"), kDefaultBack).toUInt();
    update();
}

void ScrollCntr::writeProperties(activex::PropertyBag& bag) const
{
    bag.write(QStringLiteral("BackColor"), backColor_, kDefaultBack);
}

void ScrollCntr::resizeEvent(QResizeEvent*)
{
    updateThumb();
}

void ScrollCntr::showEvent(QShowEvent*)
{
    // Later shows keep the scroll position.
    if (shown_)
        return;
    shown_ = true;
    offset_ = 0;
    double top = scaleHeight();
    const QList<QWidget*> children = contained();
    for (const QWidget* w : children)
        top = std::min(top, topOf(w));
    for (QWidget* w : children)
        setTopOf(w, topOf(w) - top + kContentMargin * activex::twipsPerPixelY());
    updateThumb();
}

void ScrollCntr::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    const double tppY = activex::twipsPerPixelY();
    QPainter p(this);
    p.fillRect(rect(), activex::oleToQColor(backColor_));
    const QColor edge = activex::oleToQColor(kEdgeColour);
    p.fillRect(w - kTrackPixels, 0, kTrackPixels, h, kTrackColour); // LineRight, the track
    const int thumbTop = raster::nearest(thumbTop_ / tppY);
    p.fillRect(w - kTrackPixels, thumbTop, kTrackPixels, raster::nearest((thumbTop_ + thumbHeight_) / tppY) - thumbTop,
               kThumbColour);
    p.fillRect(0, 0, 1, h, edge);                  // LineLeft
    p.fillRect(0, 0, w - 1, 1, edge);              // LineTop, in front
    p.fillRect(0, h - 1, w - 1, 1, kTrackColour);  // LineBottom, in front
}

// Measuring from the bottom reverses the direction, so dragging the thumb down moves the content
// up. With height 3000 and thumb 1500, going from y 100 to 200 turns 5800 into 5600.
double ScrollCntr::trackY(double y) const
{
    // A pointer moved down the track by one pixel scrolls the content by the ratio of height to thumb.
    return thumbHeight_ == 0 ? y : (scaleHeight() - y) * scaleHeight() / thumbHeight_;
}

void ScrollCntr::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const double x = activex::screenPixelsToTwipsX(event->position().x());
    double y = activex::screenPixelsToTwipsY(event->position().y());
    // Decided at the press and kept for the drag, so leaving the track sideways does not change
    // the mode.
    trackDrag_ = x > scaleWidth() - activex::screenPixelsToTwipsX(kTrackPixels);
    if (trackDrag_)
        y = trackY(y);
    anchor_ = y;
}

void ScrollCntr::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    double y = activex::screenPixelsToTwipsY(event->position().y());
    if (trackDrag_)
        y = trackY(y);
    // A release leaves -1, so a move without a new press takes its own position as the start and
    // causes no jump.
    if (anchor_ < 0)
        anchor_ = y;
    // The anchor stays put below one pixel, so slow movement adds up until it counts.
    if (std::abs(anchor_ - y) < activex::twipsPerPixelY())
        return;
    MoveCtr(raster::nearest(anchor_ - y));
    const double before = offset_;
    // std::clamp needs a low bound that is not above the high one, hence the min with zero.
    offset_ = std::clamp(offset_ - anchor_ + y, std::min(0.0, scaleHeight() - content_), 0.0);
    anchor_ = y;
    if (offset_ != before)
        updateThumb();
}

void ScrollCntr::mouseReleaseEvent(QMouseEvent*)
{
    anchor_ = -1;
}

} // namespace tavpim

using tavpim::ScrollCntr;
TAVPIM_REGISTER_CONTROL(ScrollCntr)
