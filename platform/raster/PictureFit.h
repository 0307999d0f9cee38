#pragma once
// Where a picture goes in a box, the one rule for thumbnails and for pictures shown in boxes: fitted with its
// proportions kept and centred; and how it is drawn there.
#include <QRect>

#include <limits>

class QImage;
class QPainter;

namespace raster {

// A picture shown in a box grows to at most this many times its own size; beyond it, it only turns into blocks.
inline constexpr int kMaxPictureEnlargement = 2;
// No limit: the picture fills its box however large, as thumbnails, prints and players do.
inline constexpr double kNoEnlargementLimit = std::numeric_limits<double>::infinity();

// Where a w x h picture goes in a box of boxW x boxH: as wide as the box, else as high, aspect kept, never more than
// maxScale times its own size, centred; halves round to even. Non-positive sizes give an empty rectangle.
QRect fitCentred(long long w, long long h, int boxW, int boxH, double maxScale);

// The place of a picture shown in box (in box's coordinates): fitted, centred, at most kMaxPictureEnlargement.
QRect pictureInBox(QSize picture, const QRect& box);

// Draws picture at its place in box. Enlarged by whole steps it keeps its pixels sharp; any other scale is smoothed.
void drawPictureInBox(QPainter& painter, const QRect& box, const QImage& picture);
// The same, growing up to maxScale times the picture's size (a player that fills its area).
void drawPictureInBox(QPainter& painter, const QRect& box, const QImage& picture, double maxScale);
// Draws picture over place by the same rule (a view that chose the place itself: zoomed, scrolled).
void drawPictureAt(QPainter& painter, const QRect& place, const QImage& picture);

// A transparent picture of the box's size holding picture at its place: for labels that show a picture as it is.
QImage pictureForBox(const QImage& picture, QSize box);

} // namespace raster
