// Draws the background pictures into a program folder: the plain colour swatches and the template scenes.
// movalo_backgrounds <program folder>. Everything is drawn from fixed numbers, so each build gives the same files.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>

namespace {

// The scene functions mix W and H with literal coordinates fitted to 640 by 480, so changing these
// two alone stretches skies and hills but leaves barns, boats and planets where they were.
constexpr int W = 640;
constexpr int H = 480;
const QColor kInk(0x2b, 0x2d, 0x5c);

// A small fixed pseudo-random sequence, so scattered things land in the same places every build.
struct Dice {
    // The whole state of the sequence. It is unsigned, so the multiplication in next() wraps
    // modulo 2^32 by definition and does not overflow.
    quint32 s;
    explicit Dice(quint32 seed) : s(seed) {}
    // Advances a linear congruential generator by one step. An extra call in the middle of a scene
    // shifts the values of everything drawn after it from the same Dice.
    qreal next()
    {
        s = s * 1664525u + 1013904223u;
        // The low bits of such a generator vary least, so the bottom 8 are dropped and the other
        // 24 become a fraction from 0 up to, but not including, 1. Seed 7 steps to 1025555898,
        // shifts to 4006077 and returns about 0.2388.
        return (s >> 8) / qreal(1 << 24);
    }
    // Maps the fraction linearly, so lo can occur and hi is the open end. With the 0.2388 above,
    // in(0, 640) gives about 152.8.
    qreal in(qreal lo, qreal hi) { return lo + (hi - lo) * next(); }
};

QImage page()
{
    // A new QImage holds uninitialised pixels, so the fill has to come before any painting. The
    // format has no alpha, so translucent colours blend into the picture itself.
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

void begin(QPainter& p)
{
    // Antialiasing is off in a new QPainter and belongs to that painter, so a scene calls this
    // once before it draws shapes.
    p.setRenderHint(QPainter::Antialiasing);
}

// Fills the page from the top down to y = to with a vertical gradient that ends exactly there.
// Anything below stays white until the scene paints over it, so ground or sea must begin at or
// above that line.
void sky(QPainter& p, QColor top, QColor bottom, qreal to = H)
{
    QLinearGradient g(0, 0, 0, to);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, W, to), g);
}

void sun(QPainter& p, QPointF c, qreal r)
{
    p.setPen(QPen(QColor(0xff, 0xa8, 0x00), 5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        // Twelve rays, 30 degrees apart. They start 8 outside the disc and are 16 long, so a sun
        // of radius 28 has rays from 36 to 52 and a visible gap around the disc.
        const qreal a = i * M_PI / 6;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * (r + 8), c + QPointF(std::cos(a), std::sin(a)) * (r + 24));
    }
    p.setPen(QPen(QColor(0xff, 0xa8, 0x00), 3));
    p.setBrush(QColor(0xff, 0xdc, 0x3c));
    p.drawEllipse(c, r, r);
}

// The point is the centre of the middle puff, not a corner. At s = 1 the cloud reaches 54 to the
// left, 58 to the right and 24 below it, and the rounded bar fills the dips between the puffs to
// give a flat base.
void cloud(QPainter& p, QPointF at, qreal s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(at, 34 * s, 22 * s);
    p.drawEllipse(at + QPointF(-30 * s, 8 * s), 24 * s, 16 * s);
    p.drawEllipse(at + QPointF(32 * s, 8 * s), 26 * s, 16 * s);
    p.drawRoundedRect(QRectF(at.x() - 52 * s, at.y() + 4 * s, 106 * s, 20 * s), 10 * s, 10 * s);
}

// A ground band whose top edge is a gentle wave.
void hill(QPainter& p, qreal y, qreal amp, qreal phase, const QColor& c)
{
    // The outline starts at the bottom left corner, follows the wave and closes along the bottom
    // edge. A hill therefore covers everything under its crest, and several must be painted from
    // the farthest to the nearest.
    QPainterPath path;
    path.moveTo(0, H);
    // W is a multiple of 8, so the last sample lands exactly on the right edge. One full wave
    // takes about 691 pixels, a little more than the page. Since y grows downwards, a positive
    // sine lowers the ground: y = 250 with amp = 30 stays between 220 and 280.
    for (int x = 0; x <= W; x += 8)
        path.lineTo(x, y + amp * std::sin(x / 110.0 + phase));
    path.lineTo(W, H);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
}

// The base is the foot of the trunk, and everything grows upwards from it to 102 * s. The crown
// goes on after the trunk so that it hides the trunk's top.
void tree(QPainter& p, QPointF base, qreal s)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8b, 0x5a, 0x2b));
    p.drawRect(QRectF(base.x() - 7 * s, base.y() - 50 * s, 14 * s, 50 * s));
    p.setBrush(QColor(0x2e, 0x9e, 0x44));
    p.drawEllipse(base + QPointF(0, -70 * s), 36 * s, 32 * s);
    p.drawEllipse(base + QPointF(-22 * s, -56 * s), 24 * s, 20 * s);
    p.drawEllipse(base + QPointF(22 * s, -56 * s), 24 * s, 20 * s);
}

void flower(QPainter& p, QPointF base, qreal h, const QColor& petals)
{
    p.setPen(QPen(QColor(0x2f, 0x8a, 0x2f), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, base - QPointF(0, h));
    p.setBrush(QColor(0x4c, 0xb8, 0x3c));
    p.setPen(Qt::NoPen);
    // The offset is subtracted, so the -9 puts the leaf to the right of the stem, at 45% of its
    // height.
    p.drawEllipse(base - QPointF(-9, h * 0.45), 9, 4);
    const QPointF c = base - QPointF(0, h);
    p.setBrush(petals);
    // Six overlapping petals sit 60 degrees apart around the stem's tip. The yellow centre is
    // drawn after them to cover the place where they meet.
    for (int i = 0; i < 6; ++i) {
        const qreal a = i * M_PI / 3;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * 10, 8, 8);
    }
    p.setBrush(QColor(0xff, 0xd8, 0x30));
    p.drawEllipse(c, 7, 7);
}

QImage arctic()
{
    QImage img = page();
    QPainter p(&img);
    begin(p);
    sky(p, QColor(0x7f, 0xc4, 0xf0), QColor(0xdd, 0xf2, 0xff), 300);
    // northern lights
    for (int i = 0; i < 3; ++i) {
        QPainterPath band;
        band.moveTo(0, 60 + i * 22);
        band.cubicTo(200, 10 + i * 25, 420, 130 + i * 15, W, 50 + i * 20);
        // The alpha of 90 lets the sky show through. No brush has been set yet, so drawPath
        // strokes the open curve; with a brush active it would also fill the area between the
        // curve and its chord.
        p.setPen(QPen(QColor(0x6c, 0xf0, 0xb0, 90), 14));
        p.drawPath(band);
    }
    // icebergs
    p.setPen(QPen(QColor(0x8c, 0xb8, 0xd8), 2));
    p.setBrush(QColor(0xf2, 0xfa, 0xff));
    p.drawPolygon(QPolygonF({{40, 300}, {110, 170}, {150, 210}, {190, 150}, {260, 300}}));
    p.drawPolygon(QPolygonF({{420, 300}, {470, 220}, {520, 240}, {560, 190}, {630, 300}}));
    // sea and ice floe
    p.fillRect(QRectF(0, 300, W, 180), QColor(0x2c, 0x7c, 0xc0));
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(0xb8, 0xd8, 0xee), 2));
    QPainterPath floe;
    // The floe runs 10 pixels past the left, right and bottom edges, which keeps its outline from
    // showing as a border there.
    floe.moveTo(-10, 360);
    floe.cubicTo(200, 330, 420, 350, 650, 340);
    floe.lineTo(650, 490);
    floe.lineTo(-10, 490);
    p.drawPath(floe);
    // igloo
    p.setBrush(QColor(0xf4, 0xfb, 0xff));
    p.setPen(QPen(QColor(0x90, 0xb4, 0xd0), 2));
    // Qt counts these angles in sixteenths of a degree, anticlockwise from three o'clock, so 0 to
    // 180 * 16 is the upper half. The flat side lies at mid-height of the rectangle, y = 375, and
    // the doorway's rectangle is chosen to end on the same line.
    p.drawChord(QRectF(380, 300, 180, 150), 0, 180 * 16);
    for (int r = 0; r < 3; ++r)
        p.drawLine(QPointF(390 + r * 8, 360 - r * 22), QPointF(550 - r * 8, 360 - r * 22));
    p.setBrush(QColor(0x2b, 0x4a, 0x6c));
    p.drawChord(QRectF(445, 335, 50, 80), 0, 180 * 16);
    // snowflakes
    Dice d(7);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int i = 0; i < 60; ++i)
        p.drawEllipse(QPointF(d.in(0, W), d.in(0, 300)), 2.5, 2.5);
    return img;
}

QImage crossSection()
{
    QImage img = page();
    QPainter p(&img);
    begin(p);
    sky(p, QColor(0x8e, 0xd4, 0xff), QColor(0xd8, 0xf0, 0xff), 150);
    sun(p, {560, 60}, 28);
    // soil layers
    const QColor layers[] = {QColor(0x9b, 0x6a, 0x3c), QColor(0x7a, 0x50, 0x2a), QColor(0x8e, 0x7a, 0x66),
                             QColor(0x5e, 0x55, 0x52)};
    // Each layer reaches the bottom of the page and the next one covers its lower part, leaving
    // bands that start near 150, 235, 320 and 405. The phase changes per layer so that the edges
    // don't run parallel.
    for (int i = 0; i < 4; ++i)
        hill(p, 150 + i * 85, 8, i * 1.7, layers[i]);
    p.fillRect(QRectF(0, 140, W, 14), QColor(0x4c, 0xb8, 0x3c));
    for (int x = 0; x < W; x += 10) {
        p.setPen(QPen(QColor(0x3a, 0x9a, 0x30), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, 142), QPointF(x + 4, 130));
    }
    // roots of a tree
    tree(p, {120, 142}, 1.2);
    p.setPen(QPen(QColor(0x6b, 0x43, 0x1e), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(120, 150), QPointF(90, 220));
    p.drawLine(QPointF(120, 150), QPointF(150, 230));
    p.drawLine(QPointF(120, 150), QPointF(122, 250));
    // a burrow with tunnels
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x24, 0x12));
    QPainterPath tunnel;
    tunnel.moveTo(330, 150);
    tunnel.cubicTo(340, 220, 420, 240, 460, 300);
    // strokePath takes its own pen and leaves the painter's state alone, so the chamber below is
    // still filled without an outline. The tunnel's end at (460, 300) lies inside that chamber,
    // which joins the two.
    p.strokePath(tunnel, QPen(QColor(0x3a, 0x24, 0x12), 26, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QPointF(470, 310), 60, 36);
    // rocks and a fossil
    Dice d(11);
    p.setPen(QPen(QColor(0x40, 0x38, 0x36), 2));
    for (int i = 0; i < 14; ++i) {
        // The random part is 0 to 39, so red runs from 160 to 199 and stays inside the valid range
        // of 0 to 255.
        p.setBrush(QColor(0xa0 + int(d.in(0, 40)), 0x98, 0x90));
        p.drawEllipse(QPointF(d.in(0, W), d.in(260, 470)), d.in(8, 20), d.in(6, 12));
    }
    p.setPen(QPen(QColor(0xf0, 0xe8, 0xd8), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Growing by 16 while moving back by 8 keeps the rings centred on (215, 405). Each spans 270
    // degrees, which leaves a quarter open.
    for (int i = 0; i < 4; ++i)
        p.drawArc(QRectF(200 - i * 8, 390 - i * 8, 30 + i * 16, 30 + i * 16), 0, 270 * 16);
    return img;
}

QImage desert()
{
    QImage img = page();
    QPainter p(&img);
    begin(p);
    sky(p, QColor(0x4a, 0xa8, 0xf0), QColor(0xff, 0xe6, 0xb0), 330);
    sun(p, {100, 80}, 36);
    // pyramids far away
    p.setPen(QPen(QColor(0xb0, 0x88, 0x40), 2));
    p.setBrush(QColor(0xe0, 0xb8, 0x68));
    p.drawPolygon(QPolygonF({{360, 300}, {440, 200}, {520, 300}}));
    p.drawPolygon(QPolygonF({{480, 300}, {540, 230}, {600, 300}}));
    // The farther dune hides the feet of the pyramids. Its edge dips to 314 at the lowest, still
    // above the end of the sky at 330, so no white page shows between them.
    hill(p, 300, 14, 0.3, QColor(0xf0, 0xc8, 0x78));
    hill(p, 360, 20, 2.0, QColor(0xe8, 0xb4, 0x5c));
    // cacti
    for (const QPointF base : {QPointF(150, 420), QPointF(560, 440)}) {
        p.setPen(QPen(QColor(0x1e, 0x6e, 0x30), 3));
        p.setBrush(QColor(0x3c, 0xa0, 0x4c));
        p.drawRoundedRect(QRectF(base.x() - 14, base.y() - 130, 28, 130), 14, 14);
        p.drawRoundedRect(QRectF(base.x() - 50, base.y() - 100, 22, 56), 11, 11);
        p.drawRoundedRect(QRectF(base.x() - 40, base.y() - 60, 40, 18), 9, 9);
        p.drawRoundedRect(QRectF(base.x() + 28, base.y() - 110, 22, 50), 11, 11);
        p.drawRoundedRect(QRectF(base.x(), base.y() - 76, 44, 18), 9, 9);
    }
    return img;
}

QImage garden()
{
    QImage img = page();
    QPainter p(&img);
    begin(p);
    sky(p, QColor(0x7c, 0xcc, 0xff), QColor(0xe0, 0xf6, 0xff), 330);
    sun(p, {80, 70}, 32);
    cloud(p, {300, 80}, 1.0);
    cloud(p, {500, 130}, 0.7);
    tree(p, {540, 320}, 1.6);
    // fence
    p.setPen(QPen(QColor(0xa0, 0x70, 0x40), 2));
    p.setBrush(QColor(0xf4, 0xe2, 0xc0));
    p.drawRect(QRectF(0, 262, W, 12));
    p.drawRect(QRectF(0, 296, W, 12));
    // Pickets are 24 wide and repeat every 40, leaving gaps of 16. The qreal casts are required
    // because braces reject a narrowing int to floating point conversion; x + 12.0 is already a
    // double. The grass painted next covers the bottom 10 pixels.
    for (int x = 8; x < W; x += 40)
        p.drawPolygon(QPolygonF({{qreal(x), 330}, {qreal(x), 248}, {x + 12.0, 236}, {x + 24.0, 248}, {x + 24.0, 330}}));
    p.fillRect(QRectF(0, 320, W, 160), QColor(0x5c, 0xc8, 0x48));
    const QColor petals[] = {QColor(0xff, 0x5a, 0x7a), QColor(0xff, 0xa0, 0x20), QColor(0xb0, 0x6c, 0xff),
                             QColor(0xff, 0x80, 0xd0), QColor(0x40, 0x9c, 0xff)};
    // Row, height and colour repeat after 3, 4 and 5 flowers, so the bed looks irregular without
    // random numbers. Flower 7 stands at (394, 416), is 102 tall and takes petals[2].
    for (int i = 0; i < 12; ++i)
        flower(p, {30.0 + i * 52, 440.0 - (i % 3) * 24}, 60 + (i % 4) * 14, petals[i % 5]);
    return img;
}

void fish(QPainter& p, QPointF c, qreal s, const QColor& body, bool left)
{
    // The shift and scale below would apply to everything drawn later, so they are undone by
    // restore(), which also brings back the caller's pen and brush.
    p.save();
    p.translate(c);
    // The fish is described facing right around its own centre, and a negative horizontal scale
    // mirrors it to face left. The outline scales with s too.
    p.scale(left ? -s : s, s);
    p.setPen(QPen(kInk, 2));
    p.setBrush(body);
    p.drawPolygon(QPolygonF({{-28, 0}, {-46, -16}, {-46, 16}}));
    p.drawEllipse(QPointF(0, 0), 32, 18);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, -5), 6, 6);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(18, -5), 3, 3);
    p.restore();
}

QImage ocean()
{
    QImage img = page();
    QPainter p(&img);
    begin(p);
    sky(p, QColor(0x3c, 0xb4, 0xe8), QColor(0x0c, 0x3c, 0x8c), H);
    // light rays
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 28));
    // The lower ends are spaced 170 apart and the upper ends 150, so the slant eases from ray to
    // ray: the first one's left edge moves 90 to the left on its way down, the last one's 30.
    for (int i = 0; i < 4; ++i)
        p.drawPolygon(QPolygonF({{60.0 + i * 150, 0}, {110.0 + i * 150, 0}, {10.0 + i * 170, 400}, {-30.0 + i * 170, 400}}));
    // sea bed
    hill(p, 420, 12, 1.0, QColor(0xe8, 0xd0, 0x90));
    // seaweed
    for (int i = 0; i < 7; ++i) {
        QPainterPath weed;
        const qreal x = 40 + i * 95;
        weed.moveTo(x, 440);
        weed.cubicTo(x - 30, 380, x + 30, 340, x - 5, 270 + (i % 3) * 30);
        p.strokePath(weed, QPen(QColor(0x1e, 0x9a, 0x50), 10, Qt::SolidLine, Qt::RoundCap));
    }
    fish(p, {200, 180}, 1.2, QColor(0xff, 0x8c, 0x20), false);
    fish(p, {460, 120}, 0.9, QColor(0xff, 0xd8, 0x30), true);
    fish(p, {380, 300}, 1.0, QColor(0xff, 0x60, 0xa0), true);
    // starfish
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten points, 36 degrees apart, alternate between the outer radius 26 and the inner radius
        // 10. Starting at -90 degrees puts the first tip straight up at (560, 414); the next point
        // is an inner corner near (565.9, 431.9).
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const qreal r = (i % 2) ? 10 : 26;
        const QPointF pt(560 + r * std::cos(a), 440 + r * std::sin(a));
        // The first point has to be a moveTo, because a lineTo on an empty path would start from
        // the origin and draw a long spike to the page corner.
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(0xb0, 0x30, 0x20), 2));
    p.setBrush(QColor(0xff, 0x60, 0x40));
    p.drawPath(star);
    // bubbles
    Dice d(5);
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    p.setBrush(QColor(255, 255, 255, 50));
    // Width and height are drawn separately, so the bubbles come out slightly oval.
    for (int i = 0; i < 18; ++i)
        p.drawEllipse(QPointF(d.in(100, 600), d.in(20, 380)), d.in(3, 9), d.in(3, 9));
    return img;
}

QImage pastoral()
{
    QImage img = page();
    QPainter p(&img);
    begin(p);
    sky(p, QColor(0x6c, 0xc0, 0xff), QColor(0xe8, 0xf8, 0xff), 300);
    sun(p, {560, 70}, 30);
    cloud(p, {150, 70}, 0.9);
    cloud(p, {380, 110}, 0.6);
    // The farther hill's edge stays between 220 and 280, above the end of the sky at 300. The
    // nearer hill must follow it, and the barn and trees come after both.
    hill(p, 250, 30, 0.0, QColor(0x8c, 0xd8, 0x60));
    hill(p, 320, 22, 2.4, QColor(0x5c, 0xbc, 0x44));
    // barn
    p.setPen(QPen(QColor(0x60, 0x10, 0x10), 3));
    p.setBrush(QColor(0xd0, 0x30, 0x2c));
    p.drawRect(QRectF(380, 240, 150, 110));
    p.setBrush(QColor(0x80, 0x20, 0x1c));
    p.drawPolygon(QPolygonF({{365, 245}, {455, 180}, {545, 245}}));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(430, 290, 50, 60));
    p.drawLine(QPointF(430, 290), QPointF(480, 350));
    p.drawLine(QPointF(480, 290), QPointF(430, 350));
    tree(p, {90, 340}, 1.3);
    tree(p, {250, 300}, 0.8);
    // field rows
    p.setPen(QPen(QColor(0x48, 0xa0, 0x38), 3));
    // Rows are 14 apart on the left and 18 on the right, so they fan out. The first climbs from
    // 400 to 380, while the last is level at 470.
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(0, 400 + i * 14), QPointF(W, 380 + i * 18));
    return img;
}

QImage seaside()
{
    QImage img = page();
    QPainter p(&img);
    begin(p);
    sky(p, QColor(0x50, 0xb8, 0xff), QColor(0xd8, 0xf2, 0xff), 240);
    sun(p, {520, 80}, 34);
    cloud(p, {200, 90}, 0.8);
    p.fillRect(QRectF(0, 240, W, 120), QColor(0x1e, 0x90, 0xd8));
    // waves
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Rows start at x = 20, 50 and 80 with a spacing of 90, which shifts each row by a third and
    // keeps the crests from lining up in columns.
    for (int row = 0; row < 3; ++row)
        for (int x = 20 + row * 30; x < W; x += 90)
            p.drawArc(QRectF(x, 260 + row * 30, 30, 14), 0, 180 * 16);
    // a sail boat
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(0xc8, 0x50, 0x30));
    p.drawPolygon(QPolygonF({{90, 250}, {190, 250}, {175, 268}, {105, 268}}));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{140, 246}, {140, 170}, {185, 246}}));
    // beach
    hill(p, 350, 10, 0.5, QColor(0xf6, 0xda, 0x90));
    // umbrella
    p.setPen(QPen(QColor(0x80, 0x60, 0x40), 5));
    p.drawLine(QPointF(420, 460), QPointF(440, 330));
    p.setPen(QPen(kInk, 2));
    const QColor stripes[] = {QColor(0xff, 0x50, 0x50), Qt::white};
    for (int i = 0; i < 6; ++i) {
        p.setBrush(stripes[i % 2]);
        // Six slices of 30 degrees fill the upper half from left to right: the first starts at 150
        // degrees, the last at 0. The pole was drawn earlier, so the canopy hides its top.
        p.drawPie(QRectF(360, 300, 160, 80), 180 * 16 - (i + 1) * 30 * 16, 30 * 16);
    }
    // bucket and spade
    p.setBrush(QColor(0x30, 0xb0, 0xff));
    p.drawPolygon(QPolygonF({{200, 400}, {250, 400}, {242, 450}, {208, 450}}));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(205, 380, 40, 40), 0, 180 * 16);
    p.setPen(QPen(QColor(0xff, 0xc0, 0x00), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(280, 450), QPointF(300, 390));
    return img;
}

QImage space()
{
    QImage img = page();
    QPainter p(&img);
    begin(p);
    sky(p, QColor(0x08, 0x06, 0x28), QColor(0x2a, 0x10, 0x50), H);
    Dice d(3);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 140; ++i) {
        // Alpha runs from 120 to 254, giving faint and bright stars without leaving the valid
        // range.
        p.setBrush(QColor(255, 255, 255, 120 + int(d.in(0, 135))));
        p.drawEllipse(QPointF(d.in(0, W), d.in(0, H)), d.in(0.8, 2.2), d.in(0.8, 2.2));
    }
    // ringed planet
    QRadialGradient g1(QPointF(440, 130), 90);
    g1.setColorAt(0, QColor(0xff, 0xd8, 0x80));
    g1.setColorAt(1, QColor(0xd0, 0x80, 0x30));
    p.setBrush(g1);
    p.drawEllipse(QPointF(470, 160), 70, 70);
    // Without clearing the brush, the ring's ellipse would be filled and would cover the middle of
    // the planet.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xf0, 0xe0, 0xc0), 6));
    p.drawEllipse(QPointF(470, 160), 120, 26);
    // blue planet and moon
    QRadialGradient g2(QPointF(110, 360), 110);
    g2.setColorAt(0, QColor(0x70, 0xc0, 0xff));
    g2.setColorAt(1, QColor(0x10, 0x50, 0xb0));
    p.setPen(Qt::NoPen);
    p.setBrush(g2);
    p.drawEllipse(QPointF(130, 380), 100, 100);
    p.setBrush(QColor(0x40, 0xb0, 0x50));
    p.drawEllipse(QPointF(100, 350), 34, 22);
    p.drawEllipse(QPointF(170, 410), 28, 18);
    p.setBrush(QColor(0xd8, 0xd8, 0xe0));
    p.drawEllipse(QPointF(290, 290), 26, 26);
    p.setBrush(QColor(0xb0, 0xb0, 0xbc));
    p.drawEllipse(QPointF(282, 282), 6, 6);
    p.drawEllipse(QPointF(298, 300), 4, 4);
    // comet
    QLinearGradient tail(80, 60, 220, 120);
    tail.setColorAt(0, QColor(255, 255, 255, 0));
    tail.setColorAt(1, QColor(255, 255, 255, 200));
    p.setBrush(tail);
    p.drawPolygon(QPolygonF({{60, 50}, {220, 114}, {214, 128}}));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(220, 121), 8, 8);
    return img;
}

// A child's map of Europe: rough coastlines drawn from a handful of (longitude, latitude) points.
QImage europeMap()
{
    QImage img = page();
    QPainter p(&img);
    begin(p);
    p.fillRect(img.rect(), QColor(0x7e, 0xc8, 0xf2));
    // Straight linear scaling, with longitude -26 at the left edge and latitude 73 at the top.
    // Latitude is subtracted because y grows downwards. The point (-9, 43) lands at (159.8, 354);
    // the page reaches to about longitude 42 and latitude 32.
    const auto map = [](qreal lon, qreal lat) { return QPointF((lon + 26) * 9.4, (73 - lat) * 11.8); };
    // Points must follow the coast in order, because consecutive ones are joined by straight
    // lines. drawPolygon joins the last to the first, so the starting point is not repeated.
    const auto land = [&](std::initializer_list<std::pair<qreal, qreal>> pts, const QColor& c) {
        QPolygonF poly;
        for (const auto& [lon, lat] : pts)
            poly << map(lon, lat);
        p.setPen(QPen(QColor(0x3c, 0x6c, 0x30), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(c);
        p.drawPolygon(poly);
    };
    const QColor greens[] = {QColor(0x9c, 0xd8, 0x6c), QColor(0xf0, 0xd8, 0x70), QColor(0xf4, 0xa8, 0x78),
                             QColor(0xc8, 0xa8, 0xe8)};
    // the main land
    land({{-9, 43}, {-2, 43.5}, {-1.5, 46}, {-4.5, 48.5}, {-1.5, 49.5}, {2, 51}, {4.5, 53}, {8.5, 54}, {8.5, 57},
          {10.5, 57.7}, {10.5, 54.5}, {14, 54}, {19, 54.5}, {21, 56}, {21.5, 57.5}, {24, 57.5}, {23.5, 59.5},
          {30, 60}, {40, 62}, {40, 45}, {35, 45}, {30, 46}, {28.5, 43.5}, {28, 41}, {26, 40.5}, {24, 40},
          {22.5, 36.5}, {21, 38}, {19.5, 41}, {19, 42}, {13.5, 45.5}, {12.5, 44}, {14, 42}, {16, 41},
          {18.5, 40}, {16, 38}, {15.5, 40}, {11, 42.5}, {10, 44}, {7.5, 43.8}, {3, 43.2}, {3.2, 42},
          {0.5, 40.5}, {-0.5, 38.5}, {-2, 36.7}, {-5.5, 36}, {-7, 37}, {-9, 37}, {-9.5, 39}},
         greens[0]);
    // Scandinavia
    land({{5, 58}, {5, 62}, {10, 64}, {15, 68}, {20, 70}, {28, 71}, {31, 70}, {29, 69}, {30, 62}, {25, 60},
          {22, 60.5}, {21.5, 63}, {25, 65}, {21.5, 65.5}, {17, 62}, {18.5, 59.5}, {16.5, 56.5}, {13, 55.5},
          {11, 59}, {8, 58}},
         greens[1]);
    // Great Britain and Ireland
    land({{-5.5, 50}, {1.5, 51}, {1.5, 53}, {0, 54}, {-2, 56}, {-1.8, 57.6}, {-3, 58.6}, {-5, 58.6},
          {-6, 57}, {-5.5, 55.5}, {-3, 54.6}, {-3, 53.5}, {-4.5, 53}, {-4.5, 51.7}, {-3, 51.4}},
         greens[2]);
    land({{-10, 51.5}, {-6, 52}, {-6, 54}, {-7.5, 55.3}, {-10, 54}}, greens[3]);
    // islands
    land({{-24, 64}, {-14, 64.5}, {-15, 66.3}, {-22, 66.4}}, greens[3]);
    land({{8.5, 39}, {9.8, 39}, {9.8, 41}, {8.5, 41}}, greens[2]);
    land({{12.5, 38}, {15.5, 38.2}, {15, 36.7}}, greens[2]);
    land({{23.5, 35.3}, {26, 35.2}, {24.5, 34.9}}, greens[3]);
    // a compass rose
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(575, 420), 30, 30);
    p.setBrush(QColor(0xff, 0x50, 0x50));
    // The two needles share a base line through the centre at y = 420, and their tips stop 28 from
    // it, inside the circle of radius 30.
    p.drawPolygon(QPolygonF({{575, 392}, {583, 420}, {567, 420}}));
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({{575, 448}, {583, 420}, {567, 420}}));
    return img;
}

void house(QPainter& p, qreal x, qreal w, qreal h, const QColor& wall, const QColor& roof)
{
    // Matches the line where street() ends its sky and starts its pavement. Moving one without the
    // other would leave the houses floating or sunken.
    const qreal ground = 330;
    p.setPen(QPen(kInk, 2));
    p.setBrush(wall);
    p.drawRect(QRectF(x, ground - h, w, h));
    p.setBrush(roof);
    // The eaves stick out 8 on both sides and the ridge rises by 0.45 of the width, so a house 120
    // wide gets a roof 54 high.
    p.drawPolygon(QPolygonF({{x - 8, ground - h}, {x + w / 2, ground - h - w * 0.45}, {x + w + 8, ground - h}}));
    p.setBrush(QColor(0xb8, 0xe4, 0xff));
    // One row of windows per full 60 of height: 170 gives two rows, 230 gives three, anything
    // under 60 none. Rows are 56 apart from the top, so the lowest ends at least 16 above the
    // ground. The w - 44 puts the right window as far from its wall as the left one, 12.
    for (int r = 0; r < int(h / 60); ++r)
        for (int c = 0; c < 2; ++c)
            p.drawRect(QRectF(x + 12 + c * (w - 44), ground - h + 16 + r * 56, 20, 24));
    p.setBrush(QColor(0x8b, 0x4a, 0x2b));
    p.drawRoundedRect(QRectF(x + w / 2 - 12, ground - 46, 24, 46), 4, 4);
}

// Here x is the left end of the body, while y is both its lower edge and the height of the wheel
// centres, so the wheels reach 13 further down.
void car(QPainter& p, qreal x, qreal y, const QColor& body)
{
    p.setPen(QPen(kInk, 2));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(x, y - 30, 120, 30), 8, 8);
    p.drawRoundedRect(QRectF(x + 24, y - 54, 66, 28), 8, 8);
    p.setBrush(QColor(0xc8, 0xec, 0xff));
    p.drawRect(QRectF(x + 32, y - 48, 22, 18));
    p.drawRect(QRectF(x + 60, y - 48, 22, 18));
    p.setBrush(QColor(0x30, 0x30, 0x38));
    p.drawEllipse(QPointF(x + 28, y), 13, 13);
    p.drawEllipse(QPointF(x + 92, y), 13, 13);
}

QImage street()
{
    QImage img = page();
    QPainter p(&img);
    begin(p);
    sky(p, QColor(0x80, 0xcc, 0xff), QColor(0xe4, 0xf6, 0xff), 330);
    cloud(p, {520, 60}, 0.8);
    house(p, 20, 120, 170, QColor(0xff, 0xd0, 0x8c), QColor(0xc0, 0x40, 0x30));
    house(p, 170, 100, 120, QColor(0xa8, 0xd8, 0xa0), QColor(0x6c, 0x4c, 0x9c));
    house(p, 300, 140, 230, QColor(0xf0, 0xa8, 0xc0), QColor(0x40, 0x60, 0xb0));
    house(p, 470, 130, 140, QColor(0xfc, 0xf0, 0xa0), QColor(0xc0, 0x40, 0x30));
    // pavement, kerb and road
    p.fillRect(QRectF(0, 330, W, 40), QColor(0xc8, 0xc4, 0xbc));
    // The kerb overlaps the last 4 pixels of the pavement and ends where the road begins, so the
    // order of these three fills matters.
    p.fillRect(QRectF(0, 366, W, 6), QColor(0x90, 0x8c, 0x88));
    p.fillRect(QRectF(0, 372, W, 108), QColor(0x50, 0x50, 0x58));
    p.setPen(QPen(Qt::white, 5));
    for (int x = 10; x < W; x += 80)
        p.drawLine(QPointF(x, 426), QPointF(x + 44, 426));
    // street lamps
    for (const qreal x : {150.0, 455.0}) {
        p.setPen(QPen(kInk, 5));
        p.drawLine(QPointF(x, 350), QPointF(x, 240));
        p.setPen(QPen(kInk, 2));
        p.setBrush(QColor(0xff, 0xe8, 0x70));
        p.drawEllipse(QPointF(x, 234), 11, 11);
    }
    car(p, 80, 410, QColor(0xff, 0x50, 0x40));
    car(p, 400, 460, QColor(0x30, 0x90, 0xf0));
    return img;
}

// The colour swatches carry exactly these values; the background maker falls back to the same table.
struct Swatch {
    // Also becomes the file name, with .bmp added, so renaming an entry renames the picture on
    // disk.
    const char* name;
    QRgb rgb;
};
const Swatch kSwatches[] = {{"white", qRgb(255, 255, 255)}, {"yellow", qRgb(255, 255, 0)}, {"brown", qRgb(170, 100, 0)},
                            {"green", qRgb(0, 255, 0)},     {"orange", qRgb(255, 128, 0)}, {"red", qRgb(255, 0, 0)},
                            {"purple", qRgb(128, 0, 128)},  {"blue", qRgb(0, 0, 255)},     {"grey", qRgb(210, 210, 210)},
                            {"black", qRgb(0, 0, 0)}};
constexpr int kSwatchSize = 64;

// Reports a failure and returns false instead of stopping, which leaves the caller free to go on
// with the other pictures. A quality of -1 selects Qt's default for the format.
bool save(const QImage& img, const QString& path, const char* format, int quality = -1)
{
    // QImage::save does not create folders. mkpath makes the missing parents as well, which
    // UK/europemap.jpg and Colours/ need, and it accepts folders that already exist.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!img.save(path, format, quality)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt removes the options it recognises from argc and argv, so the argument count is checked
    // after this line.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: movalo_backgrounds <program folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]) + "/Background/";
    bool ok = true;
    for (const Swatch& s : kSwatches) {
        // Three bytes per pixel without alpha. BMP stores them without loss, so the swatches keep
        // their exact values, which JPG would not guarantee.
        QImage swatch(kSwatchSize, kSwatchSize, QImage::Format_RGB888);
        swatch.fill(QColor::fromRgb(s.rgb));
        // The &= doesn't short-circuit: save() runs even after an earlier failure, and one false
        // result stays in ok to the end.
        ok &= save(swatch, root + "Colours/" + s.name + ".bmp", "BMP");
    }
    // Pairs each output path with the function that draws it. Adding a scene takes a new function
    // and an entry here. The capitals are part of the names on file systems that distinguish case.
    const struct {
        const char* file;
        QImage (*draw)();
    } scenes[] = {{"arctic.jpg", arctic},     {"crossSection.jpg", crossSection}, {"desert.jpg", desert},
                  {"garden.jpg", garden},     {"ocean.jpg", ocean},               {"pastoral.jpg", pastoral},
                  {"seaside.jpg", seaside},   {"space.jpg", space},               {"UK/europemap.jpg", europeMap},
                  {"Street.jpg", street}};
    for (const auto& s : scenes)
        ok &= save(s.draw(), root + s.file, "JPG", 90);
    // The exit code is 0 when everything was written, 1 when at least one picture failed, and 2
    // for a missing argument.
    return ok ? 0 : 1;
}
