// The simple editor's artwork: felt tips (capped and uncapped, two sizes), the rubber, the canvas cursors, the
// add-place pointers, the big tool-bar pictures and the speed pictures.
#include "SimpleArtwork.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kPenInk(0x2b, 0x2d, 0x5c);
const QColor kBarrel(0xf4, 0xf4, 0xf0);
const QColor kBarrelShade(0xc8, 0xc8, 0xc0);

// A new QImage holds undefined pixels, so the fill has to come before a painter blends onto it.
// Callers get a transparent picture unless they pass another colour, as the felt tips and the
// rubber do with white.
QImage blank(int w, int h, const QColor& fill = Qt::transparent)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(fill);
    return img;
}

// A felt tip lying across its box, nib to the right. The pen's own colour is the box's background: the picture
// is white around the pen and transparent where the pen shows its colour (the back plug and the cap or the nib).
QImage feltTip(int w, int h, bool capped)
{
    QImage img = blank(w, h, Qt::white);
    QPainter p(&img);
    // Without smoothing, the pixels cut out below are either fully transparent or untouched;
    // smoothed edges would leave a half-white fringe around the pen's colour.
    p.setRenderHint(QPainter::Antialiasing, false);
    // The thin pens get the smaller margin: 32 high gives a barrel from 4 to 28, 12 high gives one
    // from 2 to 10.
    const qreal margin = h >= 24 ? 4 : 2;
    const qreal top = margin;
    const qreal bottom = h - margin;
    const qreal mid = h / 2.0;
    const qreal barrelEnd = capped ? w * 0.62 : w * 0.72;
    // The barrel starts where the plug ends, so the two meet without a gap: at width 72 the plug
    // runs from 1 to 6.76 and a capped barrel goes on to 44.64, an uncapped one to 51.84.
    const QRectF plug(1, top + 1, w * 0.08, bottom - top - 2);
    const QRectF barrel(plug.right(), top, barrelEnd - plug.right(), bottom - top);
    QPainterPath coloured;
    coloured.addRect(plug);
    if (capped) {
        coloured.addRoundedRect(QRectF(barrelEnd, top - (h >= 24 ? 1 : 0), w - 2 - barrelEnd, bottom - top), 3, 3);
    } else {
        QPolygonF nib;
        nib << QPointF(barrelEnd, top + 1) << QPointF(w - 8, mid - 2) << QPointF(w - 2, mid)
            << QPointF(w - 8, mid + 2) << QPointF(barrelEnd, bottom - 1);
        coloured.addPolygon(nib);
    }
    // Clear the coloured parts so the box's colour shows through them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // Source mode replaces the white with transparency; with normal blending a transparent fill
    // would change nothing.
    p.fillPath(coloured, Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QLinearGradient shade(0, top, 0, bottom);
    shade.setColorAt(0, kBarrel);
    shade.setColorAt(1, kBarrelShade);
    p.fillRect(barrel, shade);
    p.setPen(QPen(kPenInk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(barrel);
    p.drawPath(coloured);
    return img;
}

QImage rubber()
{
    QImage img = blank(70, 32, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF body;
    // The three faces share corners, (50, 22) being common to all of them, so a corner moved in
    // one polygon has to move in the others that use it.
    body << QPointF(6, 22) << QPointF(20, 6) << QPointF(64, 6) << QPointF(50, 22);
    QPolygonF front;
    front << QPointF(6, 22) << QPointF(50, 22) << QPointF(50, 28) << QPointF(6, 28);
    QPolygonF side;
    side << QPointF(50, 22) << QPointF(64, 6) << QPointF(64, 12) << QPointF(50, 28);
    p.setPen(QPen(kPenInk, 1.2));
    p.setBrush(QColor(0xff, 0x9a, 0xb0));
    p.drawPolygon(body);
    p.setBrush(QColor(0x6a, 0x9c, 0xf0));
    p.drawPolygon(front);
    p.setBrush(QColor(0x4a, 0x7c, 0xd0));
    p.drawPolygon(side);
    return img;
}

// The canvas cursors: a pen or a rubber whose working point is the hot spot.
QImage penCursor(QPoint hot, int nibRadius)
{
    QImage img = blank(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // With the origin on the hot spot and the axes turned, positive x runs up and to the right, so
    // the coordinates below are distances along the pen. The PNG does not record the hot spot, so
    // a changed point has to be passed on to the code that makes the cursor.
    p.translate(hot);
    p.rotate(-45);
    // The pen reaches up and to the right from its nib.
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(QPointF(nibRadius + 1, 0), QPointF(24, 0));
    p.setPen(QPen(kPenInk, 1.5));
    p.setBrush(kBarrel);
    p.drawRect(QRectF(nibRadius + 5, -4, 18, 8));
    QPolygonF nib;
    // The nib narrows to a width of 2 just beyond the hot spot, from x 11 to 1 for radius 6 and
    // from x 8 to 1 for radius 3.
    nib << QPointF(nibRadius + 5, -4) << QPointF(1, -1) << QPointF(1, 1) << QPointF(nibRadius + 5, 4);
    p.setBrush(QColor(0x70, 0x70, 0x70));
    p.drawPolygon(nib);
    // Back to picture coordinates, because hot is given in those. The wide white ring goes under
    // the thin black one so that the mark shows on dark and light drawings alike.
    p.resetTransform();
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(hot), 2.5, 2.5);
    p.setPen(QPen(Qt::black, 1));
    p.drawEllipse(QPointF(hot), 2.5, 2.5);
    return img;
}

QImage eraserCursor()
{
    QImage img = blank(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The rubber's bottom left corner is the hot spot (12, 29).
    QPolygonF block;
    block << QPointF(12, 29) << QPointF(12, 17) << QPointF(26, 3) << QPointF(30, 7) << QPointF(30, 15)
          << QPointF(16, 29);
    p.setPen(QPen(Qt::white, 3));
    p.drawPolygon(block);
    p.setPen(QPen(kPenInk, 1.3));
    p.setBrush(QColor(0xff, 0x9a, 0xb0));
    p.drawPolygon(block);
    p.setBrush(QColor(0x6a, 0x9c, 0xf0));
    // The fourth point lies on the line between the third and the first, so the blue part is a
    // triangle over the working corner.
    p.drawPolygon(QPolygonF() << QPointF(12, 29) << QPointF(12, 21) << QPointF(20, 29) << QPointF(16, 29));
    return img;
}

// The add place's pointer pictures: 0 a frame may be added, 1 the strip is full.
QImage tailPicture(bool allowed)
{
    QImage img = blank(40, 40);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kPenInk, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(4, 8, 28, 24), 3, 3);
    if (allowed) {
        p.setPen(QPen(QColor(0x2e, 0xa8, 0x4a), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(30, 22), QPointF(30, 36));
        p.drawLine(QPointF(23, 29), QPointF(37, 29));
    } else {
        p.setPen(QPen(QColor(0xd8, 0x30, 0x30), 3.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(29, 28), 8, 8);
        // The stroke's ends are 5.5 across and 5.5 up or down from the centre, about 7.8 away, so
        // it stops on the ring of radius 8.
        p.drawLine(QPointF(23.5, 33.5), QPointF(34.5, 22.5));
    }
    return img;
}

// The big tool-bar pictures, 48 x 48.
QImage toolPicture(const char* which)
{
    QImage img = blank(48, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen ink(kPenInk, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(ink);
    // Wrapped so that == compares the text; two const char pointers would compare addresses. A
    // name without a branch below gives an empty, transparent picture and no error.
    const QByteArray w(which);
    if (w == "new") {
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF() << QPointF(10, 4) << QPointF(30, 4) << QPointF(40, 14) << QPointF(40, 44)
                                  << QPointF(10, 44));
        p.drawPolyline(QPolygonF() << QPointF(30, 4) << QPointF(30, 14) << QPointF(40, 14));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xd0, 0x30));
        p.drawEllipse(QPointF(25, 30), 6, 6);
    } else if (w == "open") {
        p.setBrush(QColor(0xff, 0xc8, 0x40));
        p.drawPolygon(QPolygonF() << QPointF(4, 12) << QPointF(18, 12) << QPointF(22, 16) << QPointF(44, 16)
                                  << QPointF(44, 40) << QPointF(4, 40));
        p.setBrush(QColor(0xff, 0xe0, 0x80));
        p.drawPolygon(QPolygonF() << QPointF(4, 40) << QPointF(12, 22) << QPointF(46, 22) << QPointF(44, 40));
    } else if (w == "save") {
        p.setBrush(QColor(0x3c, 0x8c, 0xe0));
        p.drawRoundedRect(QRectF(6, 6, 36, 36), 3, 3);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(14, 6, 20, 12));
        p.drawRect(QRectF(12, 26, 24, 16));
    } else if (w == "print") {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(14, 4, 20, 14));
        p.setBrush(QColor(0x9a, 0x9a, 0xa8));
        p.drawRoundedRect(QRectF(4, 18, 40, 18), 3, 3);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(14, 30, 20, 14));
    } else if (w == "camera") {
        p.setBrush(QColor(0x50, 0x50, 0x60));
        p.drawRoundedRect(QRectF(4, 14, 40, 26), 4, 4);
        p.drawRect(QRectF(16, 8, 14, 6));
        p.setBrush(QColor(0x6a, 0xc0, 0xff));
        p.drawEllipse(QPointF(24, 27), 8, 8);
    } else if (w == "play") {
        p.setBrush(QColor(0x2e, 0xa8, 0x4a));
        p.drawPolygon(QPolygonF() << QPointF(12, 6) << QPointF(42, 24) << QPointF(12, 42));
    } else if (w == "stop") {
        p.setBrush(QColor(0xd8, 0x30, 0x30));
        p.drawRoundedRect(QRectF(8, 8, 32, 32), 4, 4);
    } else if (w == "slow" || w == "fast") {
        // One arrow for slow, three for fast.
        p.setPen(Qt::NoPen);
        p.setBrush(w == "slow" ? QColor(0x3c, 0x8c, 0xe0) : QColor(0xff, 0x7a, 0x20));
        const int n = w == "slow" ? 1 : 3;
        for (int i = 0; i < n; ++i) {
            // The fast arrows start at 4, 17 and 30 and are 16 wide, so neighbours overlap by 3
            // and the last tip ends at 46; the single slow arrow spans 16 to 32, the middle of the
            // picture.
            const qreal x = w == "slow" ? 16 : 4 + i * 13;
            p.drawPolygon(QPolygonF() << QPointF(x, 12) << QPointF(x + 16, 24) << QPointF(x, 36));
        }
    }
    return img;
}

bool save(const QImage& img, const QString& path)
{
    return writeArtwork(img, path);
}

} // namespace

bool drawSimpleArtwork(const QString& root)
{
    // The &= below does not short-circuit: after a failed picture the rest are still tried, and
    // the result tells only that something failed. root must end in a slash, as the folder name is
    // appended directly.
    bool ok = true;
    const QString s = root + "Simple/";
    // Size 0 for every screen but 800 x 600, size 1 for that one.
    ok &= save(feltTip(72, 32, true), s + "capped0.png");
    ok &= save(feltTip(70, 32, false), s + "notcapped0.png");
    ok &= save(feltTip(72, 24, true), s + "capped1.png");
    ok &= save(feltTip(72, 24, false), s + "notcapped1.png");
    ok &= save(feltTip(72, 16, true), s + "capped-thin0.png");
    ok &= save(feltTip(72, 16, false), s + "notcapped-thin0.png");
    ok &= save(feltTip(72, 12, true), s + "capped-thin1.png");
    ok &= save(feltTip(72, 12, false), s + "notcapped-thin1.png");
    ok &= save(rubber(), s + "rubber.png");
    ok &= save(penCursor(QPoint(14, 18), 6), s + "cursor-felttip.png");
    ok &= save(penCursor(QPoint(15, 16), 3), s + "cursor-felttip-thin.png");
    ok &= save(eraserCursor(), s + "cursor-eraser.png");
    ok &= save(tailPicture(true), s + "tail0.png");
    ok &= save(tailPicture(false), s + "tail1.png");
    // The same word picks the branch in toolPicture and names the file, so a new entry needs a
    // branch there.
    for (const char* t : {"new", "open", "save", "print", "camera", "play", "stop", "slow", "fast"})
        ok &= save(toolPicture(t), s + QString::fromLatin1(t) + ".png");
    return ok;
}
