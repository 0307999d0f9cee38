/*
 * Works out where a picture lands in a box and paints it there. fitCentred does the arithmetic
 * relative to the box's own corner, so its callers shift the result by box.topLeft(). The drawing
 * functions end in drawPictureAt, which alone chooses between sharp and smoothed scaling.
 */
#include "platform/raster/PictureFit.h"

#include "platform/raster/Rounding.h"

#include <QImage>
#include <QPainter>

namespace raster {

QRect fitCentred(long long w, long long h, int boxW, int boxH, double maxScale)
{
    // Written as a negation so that a NaN limit is refused too; infinity passes and means no
    // limit.
    if (w <= 0 || h <= 0 || boxW <= 0 || boxH <= 0 || !(maxScale > 0))
        return {};
    // Width is tried first: 400 x 300 in a 100 x 100 box gives 100 x 75. 300 x 400 would give 100
    // x 133, too high, so the height becomes 100 and the width 75. A very flat picture can round
    // to nothing: 1000 x 1 gives height 0, an empty rectangle.
    int tw = boxW;
    int th = nearest(static_cast<double>(h * tw) / static_cast<double>(w));
    if (boxH < th) {
        th = boxH;
        tw = nearest(static_cast<double>(w * th) / static_cast<double>(h));
    }
    // 10 x 10 in a 100 x 100 box with limit 2 shrinks from 100 x 100 to 20 x 20, placed at (40,
    // 40).
    if (static_cast<double>(tw) > static_cast<double>(w) * maxScale) {
        tw = nearest(static_cast<double>(w) * maxScale);
        th = nearest(static_cast<double>(h) * maxScale);
    }
    const int x = nearest(boxW / 2.0 - tw / 2.0);
    const int y = nearest(boxH / 2.0 - th / 2.0);
    return QRect(x, y, tw, th);
}

QRect pictureInBox(QSize picture, const QRect& box)
{
    const QRect place = fitCentred(picture.width(), picture.height(), box.width(), box.height(),
                                   kMaxPictureEnlargement);
    return place.isEmpty() ? place : place.translated(box.topLeft());
}

void drawPictureInBox(QPainter& painter, const QRect& box, const QImage& picture)
{
    drawPictureInBox(painter, box, picture, kMaxPictureEnlargement);
}

void drawPictureInBox(QPainter& painter, const QRect& box, const QImage& picture, double maxScale)
{
    QRect place = fitCentred(picture.width(), picture.height(), box.width(), box.height(), maxScale);
    place.translate(box.topLeft());
    if (place.isEmpty())
        return;
    drawPictureAt(painter, place, picture);
}

void drawPictureAt(QPainter& painter, const QRect& place, const QImage& picture)
{
    if (place.isEmpty() || picture.isNull())
        return;
    // The null check above keeps these divisors from being zero. 10 x 10 over 20 x 20 stays sharp;
    // over 20 x 30 the two factors differ and it is smoothed.
    const bool wholeSteps = place.width() >= picture.width() && place.width() % picture.width() == 0
                            && place.height() % picture.height() == 0
                            && place.width() / picture.width() == place.height() / picture.height();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !wholeSteps);
    painter.drawImage(place, picture);
    painter.restore();
}

QImage pictureForBox(const QImage& picture, QSize box)
{
    if (box.isEmpty())
        return {};
    QImage shown(box, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the picture may leave margins uncovered.
    shown.fill(Qt::transparent);
    QPainter painter(&shown);
    drawPictureInBox(painter, shown.rect(), picture);
    return shown;
}

} // namespace raster
