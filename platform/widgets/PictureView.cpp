/*
 * Shows one picture through a single mapping: scale(), shownSize() and origin() turn picture
 * pixels into viewport pixels for painting, and toPicture() goes back for the mouse. Changes of
 * the picture, whether set, edited or taken from the history, end in pictureReplaced(), which
 * drops the selection, adjusts the scroll bars and signals. The edits record no history
 * themselves, so a caller that wants undo calls recordUndoPoint() before them.
 */
#include "platform/widgets/PictureView.h"

#include "platform/raster/BmpFile.h"
#include "platform/raster/PictureFit.h"
#include "platform/raster/Rounding.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>

namespace widgets {

namespace {
const QColor kViewBack(128, 128, 128);
} // namespace

PictureView::PictureView(QWidget* parent) : QAbstractScrollArea(parent)
{
    viewport()->setMouseTracking(false);
    viewport()->setAutoFillBackground(true);
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Window, kViewBack);
    pal.setColor(QPalette::Base, kViewBack);
    viewport()->setPalette(pal);
    // origin() reads the bar values while painting, so a new value has to repaint the viewport.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

void PictureView::setPicture(const QImage& picture)
{
    pictureReplaced(picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32));
}

void PictureView::pictureReplaced(const QImage& picture)
{
    // The picture must be in place first, because updateScrollBars() measures it through
    // shownSize(). Listeners hear of it last, when selection and ranges already match.
    picture_ = picture;
    selection_ = QRect();
    updateScrollBars();
    viewport()->update();
    emit pictureChanged();
}

void PictureView::recordUndoPoint()
{
    // QImage copies share their pixels until one is altered, so nothing is duplicated here. The
    // 21st point pushes out the oldest.
    undo_.push_back(picture_);
    if (undo_.size() > kUndoDepth)
        undo_.pop_front();
    redo_.clear();
}

void PictureView::undo()
{
    if (undo_.empty())
        return;
    // One entry leaves a stack as another joins the other, here and in redo(), so the two together
    // stay within kUndoDepth without a check.
    redo_.push_back(picture_);
    QImage previous = undo_.back();
    undo_.pop_back();
    pictureReplaced(previous);
}

void PictureView::redo()
{
    if (redo_.empty())
        return;
    undo_.push_back(picture_);
    QImage next = redo_.back();
    redo_.pop_back();
    pictureReplaced(next);
}

void PictureView::clearHistory()
{
    undo_.clear();
    redo_.clear();
}

void PictureView::setZoom(int percent)
{
    zoom_ = std::clamp(percent, kMinZoom, kMaxZoom);
    updateScrollBars();
    viewport()->update();
}

void PictureView::setFitMode(int mode)
{
    fitMode_ = mode == 1 ? 1 : 0;
    updateScrollBars();
    viewport()->update();
}

void PictureView::setSelection(const QRect& rect)
{
    // In a 100 x 100 picture, a 30 x 30 rectangle at (90, 90) is cut to 10 x 10. crop() relies on
    // the selection lying inside the picture.
    selection_ = rect.normalized().intersected(picture_.rect());
    if (selection_.width() <= 0 || selection_.height() <= 0)
        selection_ = QRect();
    viewport()->update();
}

void PictureView::clearSelection()
{
    selection_ = QRect();
    viewport()->update();
}

bool PictureView::crop()
{
    if (selection_.isEmpty() || picture_.isNull())
        return false;
    pictureReplaced(picture_.copy(selection_));
    return true;
}

void PictureView::mirror()
{
    if (!picture_.isNull())
        pictureReplaced(picture_.mirrored(true, false));
}

void PictureView::flip()
{
    if (!picture_.isNull())
        pictureReplaced(picture_.mirrored(false, true));
}

void PictureView::setViewPosition(int across, int down)
{
    // The bars clamp to their present ranges, so set the picture and zoom before the position.
    horizontalScrollBar()->setValue(across);
    verticalScrollBar()->setValue(down);
}

QPoint PictureView::viewPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

bool PictureView::saveBmp(const QString& path, QString* error) const
{
    if (picture_.isNull()) {
        if (error)
            *error = QStringLiteral("There is no picture to save.");
        return false;
    }
    return raster::saveBmp(raster::Surface::fromImage(picture_), path, error);
}

// Never zero, since toPicture() divides by it: no picture gives 1.0, and a fitted place that comes
// out empty falls back to the zoom. A picture 200 wide fitted into 100 gives 0.5.
double PictureView::scale() const
{
    if (picture_.isNull())
        return 1.0;
    if (fitMode_ == 1) {
        const QRect place = fittedPlace();
        if (!place.isEmpty())
            return double(place.width()) / picture_.width();
    }
    return zoom_ / 100.0;
}

QRect PictureView::fittedPlace() const
{
    return raster::pictureInBox(picture_.size(), QRect(QPoint(0, 0), viewport()->size()));
}

QSize PictureView::shownSize() const
{
    if (fitMode_ == 1) {
        const QRect place = fittedPlace();
        if (!place.isEmpty())
            return place.size();
    }
    return (QSizeF(picture_.size()) * scale()).toSize();
}

QPoint PictureView::origin() const
{
    // A picture smaller than the view stands in its middle; a larger one scrolls.
    const QSize shown = shownSize();
    const QSize area = viewport()->size();
    const auto axis = [](int shownLength, int areaLength, int scrolled) {
        // A length of 100 in a view of 300 starts at 150 - 50 = 100; a longer one scrolled by 40
        // starts at -40.
        return shownLength < areaLength ? raster::nearest(areaLength / 2.0 - shownLength / 2.0) : -scrolled;
    };
    return {axis(shown.width(), area.width(), horizontalScrollBar()->value()),
            axis(shown.height(), area.height(), verticalScrollBar()->value())};
}

QPoint PictureView::toPicture(const QPoint& viewportPoint) const
{
    const QPointF p = QPointF(viewportPoint - origin()) / scale();
    // The upper limit is the width itself, not the last pixel, because the result is a corner
    // between pixels; otherwise a drag could not take in the last column or row.
    return {std::clamp(int(p.x()), 0, std::max(0, picture_.width())),
            std::clamp(int(p.y()), 0, std::max(0, picture_.height()))};
}

void PictureView::updateScrollBars()
{
    const QSize shown = shownSize();
    const QSize area = viewport()->size();
    // A picture shown 500 wide in a view of 300 scrolls from 0 to 200; one that fits gets an empty
    // range.
    horizontalScrollBar()->setRange(0, std::max(0, shown.width() - area.width()));
    verticalScrollBar()->setRange(0, std::max(0, shown.height() - area.height()));
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setPageStep(area.height());
}

void PictureView::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(viewport());
    const double s = scale();
    const QRect target(origin(), shownSize());
    raster::drawPictureAt(painter, target, picture_);
    if (!selection_.isEmpty()) {
        const QRect band(origin() + (QPointF(selection_.topLeft()) * s).toPoint(),
                         (QSizeF(selection_.size()) * s).toSize());
        painter.setPen(QPen(Qt::white, 1));
        // A one-pixel pen draws a rectangle one pixel larger than its size, hence the -1. The
        // white line under the black dashes keeps the band visible on dark and light pictures.
        painter.drawRect(band.adjusted(0, 0, -1, -1));
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawRect(band.adjusted(0, 0, -1, -1));
    }
}

void PictureView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void PictureView::mousePressEvent(QMouseEvent* event)
{
    emit pressed();
    if (event->button() != Qt::LeftButton || picture_.isNull())
        return;
    selecting_ = true;
    // Kept in picture pixels, so the anchor stays on its spot if the view scrolls during the drag.
    anchor_ = toPicture(event->position().toPoint());
    clearSelection();
}

void PictureView::mouseMoveEvent(QMouseEvent* event)
{
    if (!selecting_)
        return;
    // Both points are pixel corners: the band spans the pixels between them.
    const QPoint end = toPicture(event->position().toPoint());
    // Dragging from (30, 10) to (20, 25) gives a rectangle at (20, 10), 10 wide and 15 high, so
    // any drag direction works.
    setSelection(QRect(QPoint(std::min(anchor_.x(), end.x()), std::min(anchor_.y(), end.y())),
                       QSize(std::abs(end.x() - anchor_.x()), std::abs(end.y() - anchor_.y()))));
}

void PictureView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!selecting_)
        return;
    selecting_ = false;
    mouseMoveEvent(event);
}

} // namespace widgets
