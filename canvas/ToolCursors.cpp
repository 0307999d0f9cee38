/*
 * Paints the drawing tools' mouse cursors at run time on small transparent images. One table gives
 * each listed tool its icon, hot spot and optional cross-hair; toolCursor looks the tool up,
 * paints the cross-hair and then the icon relative to the hot spot, and wraps the result in a
 * QCursor. toolHotSpot reads the same table, so both agree on the point.
 */
#include "canvas/ToolCursors.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tavx {

namespace {

constexpr int kSide = 32;
constexpr int kArm = 5; // cross-hair arm length either side of the hot spot

enum class Icon { PenNib, Line, FilledRect, HollowRect, FilledOval, HollowOval, Bucket, Spray, Dropper, Eraser,
                  DashedRect, Pencil, LetterA };

// hotSpot is both the pixel that counts as the pointer's position and the origin of the icon's
// drawing, so changing it shifts the picture too.
struct CursorSpec {
    DrawingTool_Constants tool;
    Icon icon;
    QPoint hotSpot;
    bool crossHair;
};

// Looked up by tool, so the order of rows is free, but a second row for a tool would never be
// reached. The rows without a cross-hair have icons whose own tip touches the hot spot.
constexpr CursorSpec kCursors[] = {
    {Tavx_Thick_Pen, Icon::PenNib, {14, 18}, false},
    {Tavx_Thin_Pen, Icon::PenNib, {14, 18}, false},
    {Tavx_Line_Tool, Icon::Line, {8, 8}, true},
    {Tavx_Rectangle_Tool, Icon::FilledRect, {6, 8}, true},
    {Tavx_Hollow_Rectangle_Tool, Icon::HollowRect, {6, 8}, true},
    {Tavx_Oval_Tool, Icon::FilledOval, {6, 8}, true},
    {Tavx_Hollow_Oval_Tool, Icon::HollowOval, {6, 8}, true},
    {Tavx_Fill_Tool, Icon::Bucket, {9, 25}, true},
    {Tavx_Spray_Tool, Icon::Spray, {9, 8}, true},
    {Tavx_Eye_Dropper_Tool, Icon::Dropper, {9, 22}, false},
    {Tavx_Magic_Eraser, Icon::Eraser, {8, 9}, true},
    {Tavx_Selection_Tool, Icon::DashedRect, {8, 9}, true},
    {Tavx_Pencil_Tool, Icon::Pencil, {16, 17}, false},
    {Tavx_Text_Tool, Icon::LetterA, {8, 8}, true},
};

// The result points into the static table and stays valid; it is null for a tool without a row.
const CursorSpec* specOf(DrawingTool_Constants tool)
{
    for (const CursorSpec& s : kCursors)
        if (s.tool == tool)
            return &s;
    return nullptr;
}

// Black lines with a white rim so that the pointer shows on dark and light pictures alike.
void crossHair(QPainter& p, QPoint c)
{
    // Both white lines come before both black ones, otherwise the second white line would cut
    // through the first black one. The square caps carry the rim past the ends of the arms.
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(c.x() - kArm, c.y(), c.x() + kArm, c.y());
    p.drawLine(c.x(), c.y() - kArm, c.x(), c.y() + kArm);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(c.x() - kArm, c.y(), c.x() + kArm, c.y());
    p.drawLine(c.x(), c.y() - kArm, c.x(), c.y() + kArm);
}

void drawIcon(QPainter& p, Icon icon, QPoint hot)
{
    const QPen ink(Qt::black, 1);
    // Starts 6 pixels right of and below the hot spot, just past the arms of kArm = 5: with the
    // hot spot at (8, 8) the black arms end at 13 and the box begins at 14.
    const QRect box(hot.x() + 6, hot.y() + 6, 14, 10);
    p.setPen(ink);
    p.setBrush(Qt::NoBrush);
    switch (icon) {
    case Icon::PenNib: {
        // A nib pointing down-left to the hot spot.
        QPolygon nib;
        nib << hot << QPoint(hot.x() + 4, hot.y() - 10) << QPoint(hot.x() + 12, hot.y() - 16)
            << QPoint(hot.x() + 16, hot.y() - 12) << QPoint(hot.x() + 10, hot.y() - 4);
        p.setBrush(Qt::white);
        p.drawPolygon(nib);
        p.drawLine(hot, QPoint(hot.x() + 8, hot.y() - 8));
        p.setBrush(Qt::black);
        // The pen's outline adds a pixel each way, so this 1 x 1 rectangle covers 2 x 2 pixels.
        p.drawRect(hot.x() + 7, hot.y() - 9, 1, 1);
        break;
    }
    case Icon::Line: p.drawLine(box.bottomLeft(), box.topRight()); break;
    case Icon::FilledRect: p.setBrush(Qt::black); p.drawRect(box); break;
    // Filled with white rather than left open, so the outline also shows over a dark picture.
    case Icon::HollowRect: p.setBrush(Qt::white); p.drawRect(box); break;
    case Icon::FilledOval: p.setBrush(Qt::black); p.drawEllipse(box); break;
    case Icon::HollowOval: p.setBrush(Qt::white); p.drawEllipse(box); break;
    case Icon::Bucket: {
        // A tipped bucket above the cross-hair, paint dripping from its lip.
        QPolygon bucket;
        // Reaches 20 pixels above the hot spot, so the table has to place that spot low in the
        // image: 25 - 20 leaves the top at 5.
        bucket << QPoint(hot.x() - 2, hot.y() - 20) << QPoint(hot.x() + 12, hot.y() - 14)
               << QPoint(hot.x() + 8, hot.y() - 6) << QPoint(hot.x() - 6, hot.y() - 12);
        p.setBrush(Qt::white);
        p.drawPolygon(bucket);
        p.setBrush(Qt::black);
        p.drawRect(hot.x() - 7, hot.y() - 12, 2, 5);
        break;
    }
    case Icon::Spray: {
        const QRect can(hot.x() + 8, hot.y() + 6, 8, 14);
        p.setBrush(Qt::white);
        p.drawRect(can);
        p.setBrush(Qt::black);
        p.drawRect(can.x() + 2, can.y() - 3, 3, 2);
        // Four dots in a zigzag between hot spot and nozzle: x offsets 3, 5, 7, 9 with y offsets
        // 3, 5, 3, 5.
        for (int i = 0; i < 4; ++i)
            p.drawPoint(hot.x() + 3 + 2 * i, hot.y() + 3 + (i % 2) * 2);
        break;
    }
    case Icon::Dropper: {
        // Tube from the hot spot up to the right, bulb at its end.
        p.setPen(QPen(Qt::white, 4));
        p.drawLine(hot, QPoint(hot.x() + 13, hot.y() - 13));
        // Two pixels of black over four of white leave a white rim along the tube.
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(hot, QPoint(hot.x() + 13, hot.y() - 13));
        p.setPen(ink);
        p.setBrush(Qt::black);
        p.drawEllipse(QPoint(hot.x() + 16, hot.y() - 16), 4, 4);
        break;
    }
    case Icon::Eraser: {
        QPolygon block;
        // QRect::right() and bottom() are the last pixels inside: for hot spot (8, 9) the box runs
        // from 14 to 27 across and 15 to 24 down. The 6 pixel shifts give the block its slant.
        block << QPoint(box.left(), box.bottom()) << QPoint(box.left() + 6, box.top())
              << QPoint(box.right(), box.top()) << QPoint(box.right() - 6, box.bottom());
        p.setBrush(Qt::white);
        p.drawPolygon(block);
        p.setBrush(Qt::black);
        p.drawRect(box.left() + 9, box.top(), 4, 3);
        break;
    }
    // The brush is still NoBrush here, so the picture shows through the selection frame.
    case Icon::DashedRect: p.setPen(QPen(Qt::black, 1, Qt::DashLine)); p.drawRect(box); break;
    case Icon::Pencil: {
        // A pencil lying from the top-right down to its point at the hot spot.
        QPolygon body;
        body << QPoint(hot.x() + 4, hot.y() - 8) << QPoint(hot.x() + 14, hot.y() - 18)
             << QPoint(hot.x() + 18, hot.y() - 14) << QPoint(hot.x() + 8, hot.y() - 4);
        p.setBrush(Qt::white);
        p.drawPolygon(body);
        QPolygon tip;
        // Shares two corners with the body, which closes the pencil without a gap; the black point
        // is painted last, over this tip.
        tip << hot << QPoint(hot.x() + 4, hot.y() - 8) << QPoint(hot.x() + 8, hot.y() - 4);
        p.drawPolygon(tip);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygon() << hot << QPoint(hot.x() + 2, hot.y() - 4) << QPoint(hot.x() + 4, hot.y() - 2));
        break;
    }
    case Icon::LetterA: {
        const QRect cell(box.x(), box.y() - 2, 12, 14);
        p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
        p.setBrush(QColor(0xC0, 0xC0, 0xC0));
        // The grey cell goes first as a ground for the letter's strokes.
        p.drawRect(cell);
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(cell.left() + 2, cell.bottom() - 1, cell.center().x(), cell.top() + 2);
        p.drawLine(cell.center().x(), cell.top() + 2, cell.right() - 2, cell.bottom() - 1);
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        p.drawLine(cell.left() + 4, cell.bottom() - 5, cell.right() - 4, cell.bottom() - 5);
        break;
    }
    }
}

} // namespace

// Answers (0, 0) for a tool without a row; toolCursor returns nullopt for it instead.
QPoint toolHotSpot(DrawingTool_Constants tool)
{
    const CursorSpec* s = specOf(tool);
    return s ? s->hotSpot : QPoint();
}

// Needs a running QGuiApplication, as QPixmap and QCursor do.
std::optional<QCursor> toolCursor(DrawingTool_Constants tool)
{
    const CursorSpec* s = specOf(tool);
    if (!s)
        return std::nullopt;
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    // Keeps the thin lines hard-edged, without half-transparent pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    if (s->crossHair)
        crossHair(p, s->hotSpot);
    drawIcon(p, s->icon, s->hotSpot);
    // Painting has to end before the image is converted and the painter's device goes away.
    p.end();
    return QCursor(QPixmap::fromImage(image), s->hotSpot.x(), s->hotSpot.y());
}

} // namespace tavx
