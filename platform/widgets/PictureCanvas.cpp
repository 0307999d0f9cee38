/*
 * Drawing goes into an off-screen image, and paintEvent copies that to the screen, so strokes
 * survive repaints. The drawing methods and image() first bring it to the widget's size through
 * fitImage(), while cls() rebuilds it from the back colour and picture. dot() and lineTo() share a
 * current position that each call moves on.
 */
#include "platform/widgets/PictureCanvas.h"

#include "platform/activex/EventGuard.h"

#include <QMouseEvent>
#include <QPainter>

namespace widgets {

PictureCanvas::PictureCanvas(QWidget* parent) : QWidget(parent)
{
    // paintEvent covers every exposed pixel from the image, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_ = cleared(size());
}

QImage PictureCanvas::cleared(QSize size) const
{
    QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    img.fill(back_);
    if (!picture_.isNull()) {
        QPainter p(&img);
        p.drawImage(0, 0, picture_);
    }
    return img;
}

const QImage& PictureCanvas::image() const
{
    fitImage();
    return image_;
}

void PictureCanvas::fitImage() const
{
    // The drawing keeps its pixels at the top left; a new area takes the back colour.
    const QSize want = size().expandedTo(QSize(1, 1));
    if (image_.size() == want)
        return;
    QImage grown(want, QImage::Format_RGB32);
    grown.fill(back_);
    QPainter p(&grown);
    p.drawImage(0, 0, image_);
    // QImage makes a full copy while a painter is active on it; ending the painter lets the
    // assignment share the pixels.
    p.end();
    image_ = grown;
}

void PictureCanvas::setBackColour(const QColor& colour)
{
    back_ = colour;
    cls();
}

void PictureCanvas::setPicture(const QImage& picture)
{
    picture_ = picture;
    cls();
}

void PictureCanvas::cls()
{
    image_ = cleared(size());
    update();
}

void PictureCanvas::paintPicture(const QImage& picture)
{
    if (picture.isNull())
        return;
    fitImage();
    QPainter p(&image_);
    // Source mode replaces the old pixels instead of blending with them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(image_.rect(), picture);
    update();
}

void PictureCanvas::dot(QPoint at)
{
    // Equal points send lineTo() into its drawPoint branch.
    current_ = at;
    lineTo(at);
}

void PictureCanvas::lineTo(QPoint to)
{
    fitImage();
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(fore_, drawWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (to == current_)
        p.drawPoint(to);
    else
        p.drawLine(current_, to);
    // A pen 5 wide gives 5 / 2 + 2 = 4 pixels of margin around both ends. The repaint area needs
    // the old position, so current_ moves last.
    const int r = drawWidth_ / 2 + 2;
    update(QRect(current_, to).normalized().adjusted(-r, -r, r, r));
    current_ = to;
}

void PictureCanvas::paintEvent(QPaintEvent* e)
{
    fitImage();
    QPainter p(this);
    p.drawImage(e->rect(), image_, e->rect());
}

void PictureCanvas::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    fitImage();
}

void PictureCanvas::mousePressEvent(QMouseEvent* e)
{
    activex::guardEvent([&] {
        emit MouseDown(e->button(), e->position().toPoint());
        return true;
    });
}

void PictureCanvas::mouseMoveEvent(QMouseEvent* e)
{
    activex::guardEvent([&] {
        emit MouseMove(e->buttons(), e->position().toPoint());
        return true;
    });
}

void PictureCanvas::mouseReleaseEvent(QMouseEvent* e)
{
    activex::guardEvent([&] {
        emit MouseUp(e->button(), e->position().toPoint());
        return true;
    });
}

} // namespace widgets
