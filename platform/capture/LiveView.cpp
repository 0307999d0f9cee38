/*
 * Turns each frame reaching the sink into an image and repaints with it, stretched to the widget
 * whatever its proportions; an invalid frame, like clear, leaves the view black.
 */
#include "platform/capture/LiveView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVideoFrame>

namespace movalo::capture {

LiveView::LiveView(QWidget* parent)
    : QWidget(parent)
{
    // Qt then erases nothing beforehand, so paintEvent must cover the whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        picture_ = frame.isValid() ? frame.toImage() : QImage();
        update();
    });
}

void LiveView::clear()
{
    picture_ = QImage();
    update();
}

void LiveView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (picture_.isNull())
        p.fillRect(rect(), Qt::black);
    else
        p.drawImage(rect(), picture_);
}

void LiveView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

}  // namespace movalo::capture
