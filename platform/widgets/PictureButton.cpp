/*
 * Paints a rounded button with a picture and a caption, above one another or side by side. Mouse
 * and button state choose the picture in currentPicture, parts works out where picture and caption
 * go, and paintEvent draws both there. The setters store their value and request a repaint, and a
 * new arrangement also tells the layout that the size hint has changed.
 */
#include "platform/widgets/PictureButton.h"

#include <QPainter>
#include <QPainterPath>

namespace widgets {

namespace {
constexpr int kMargin = 4;
constexpr qreal kCornerRadius = 10.0;
constexpr int kPressedShift = 1;
} // namespace

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent)
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::setPictures(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed)
{
    normal_ = normal;
    hover_ = hover;
    pressed_ = pressed;
    update();
}

void PictureButton::setPicture(const QPixmap& picture)
{
    setPictures(picture, picture, picture);
}

const QPixmap& PictureButton::currentPicture() const
{
    // Pressed wins over hovered, and a state without its own picture falls through to the next,
    // ending at the normal one.
    if (isDown() && !pressed_.isNull())
        return pressed_;
    if (hovered_ && !hover_.isNull())
        return hover_;
    return normal_;
}

void PictureButton::setArrangement(Arrangement a)
{
    arrangement_ = a;
    updateGeometry();
    update();
}

void PictureButton::setBackColour(raster::OleColour colour)
{
    backColour_ = colour;
    update();
}

QSize PictureButton::sizeHint() const
{
    // Measured from the normal picture alone, so hovering or pressing does not change the wanted
    // size.
    const QSize pic = normal_.isNull() ? QSize(0, 0) : normal_.deviceIndependentSize().toSize();
    const QSize txt = fontMetrics().size(Qt::TextSingleLine, text().trimmed());
    // A 32 x 32 picture with a 50 x 16 caption asks for 58 x 60 when stacked and 94 x 40 side by
    // side.
    if (arrangement_ == Arrangement::PictureAbove)
        return {std::max(pic.width(), txt.width()) + 2 * kMargin, pic.height() + txt.height() + 3 * kMargin};
    return {pic.width() + txt.width() + 3 * kMargin, std::max(pic.height(), txt.height()) + 2 * kMargin};
}

QRect PictureButton::captionRect() const
{
    return parts(0).caption;
}

PictureButton::Parts PictureButton::parts(int shift) const
{
    const QPixmap& pic = currentPicture();
    const QSize picSize = pic.isNull() ? QSize(0, 0) : pic.deviceIndependentSize().toSize();
    // The shift moves the whole inner area, so picture and caption move together when pressed.
    const QRect inner = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin).translated(shift, shift);
    Parts parts;
    if (arrangement_ == Arrangement::PictureAbove) {
        // Without a caption the picture gets the full height.
        const int textHeight = text().isEmpty() ? 0 : fontMetrics().height() + kMargin;
        const QRect picArea(inner.left(), inner.top(), inner.width(), inner.height() - textHeight);
        // QRect::center() rounds down for even widths, and the 1 makes up for it: an area from x =
        // 4, 100 wide, has its centre at 53, so a 32-wide picture starts at 38 with 34 pixels free
        // on either side.
        parts.picture = QRect(QPoint(picArea.center().x() - picSize.width() / 2 + 1,
                                     picArea.center().y() - picSize.height() / 2 + 1), picSize);
        // bottom() is the last row inside the rectangle, hence the 1 that makes the caption end
        // exactly on it.
        parts.caption = QRect(inner.left(), inner.bottom() - textHeight + 1, inner.width(), textHeight);
    } else {
        parts.picture = QRect(QPoint(inner.left(), inner.center().y() - picSize.height() / 2 + 1), picSize);
        parts.caption = inner.adjusted(picSize.width() + kMargin, 0, 0, 0);
    }
    return parts;
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, the antialiased outline runs along pixel centres.
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(face, kCornerRadius, kCornerRadius);
    p.fillPath(path, QColor::fromRgb(raster::oleToPixel(backColour_)));
    if (hasFocus() || isDown()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        p.drawPath(path);
    }

    const Parts where = parts(isDown() ? kPressedShift : 0);
    const QPixmap& pic = currentPicture();
    if (!pic.isNull())
        p.drawPixmap(where.picture, pic);
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : palette().color(QPalette::Disabled, QPalette::ButtonText));
    // Spaces around a caption only padded it where captions were not centred.
    p.drawText(where.caption, Qt::AlignCenter | Qt::TextSingleLine, text().trimmed());
}

void PictureButton::enterEvent(QEnterEvent* e)
{
    // Set before mouseEntered goes out, so slots already run with the hovered state.
    hovered_ = true;
    update();
    emit mouseEntered();
    QAbstractButton::enterEvent(e);
}

void PictureButton::leaveEvent(QEvent* e)
{
    hovered_ = false;
    update();
    emit mouseLeft();
    QAbstractButton::leaveEvent(e);
}

} // namespace widgets
