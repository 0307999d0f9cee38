// Draws the starter clip art that the editor's picture import opens in: movalo-clipartgen <program folder>.
// Plain pictures on white, without smoothed edges, so that they paste onto a frame pixel for pixel.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>

namespace {

// The drawing functions place their shapes with literal coordinates made for this size, with 80 as
// the middle, so changing it crops or pads the pictures instead of scaling them.
constexpr int kSize = 160;
const QColor kInk(0x20, 0x20, 0x40);

// A QImage made from a size starts with undefined pixels, so the fill has to come before any
// painting.
QImage blank()
{
    QImage image(kSize, kSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Outline and fill are painter state and last until the next change, so a shape drawn without its
// own call takes both from the one before. A bare setBrush afterwards keeps the ink outline.
void pen(QPainter& p, const QColor& fill, int width = 3)
{
    p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
}

QImage sun()
{
    QImage image = blank();
    QPainter p(&image);
    pen(p, QColor(0xff, 0xd0, 0x20));
    // Twelve rays, 30 degrees apart, run from radius 44 to 70. They start outside the disc of
    // radius 38, which leaves a white gap even with the round line ends. Ray 0 goes from (124, 80)
    // to (150, 80).
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        p.drawLine(QPointF(80 + 44 * qCos(a), 80 + 44 * qSin(a)), QPointF(80 + 70 * qCos(a), 80 + 70 * qSin(a)));
    }
    p.drawEllipse(QPoint(80, 80), 38, 38);
    p.setBrush(kInk);
    p.drawEllipse(QPoint(67, 72), 4, 4);
    p.drawEllipse(QPoint(93, 72), 4, 4);
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. From
    // 200 over 140 degrees the arc passes 270, the bottom of its box, and so curves as a smile.
    p.drawArc(QRect(60, 70, 40, 28), 200 * 16, 140 * 16);
    return image;
}

QImage tree()
{
    QImage image = blank();
    QPainter p(&image);
    pen(p, QColor(0x8b, 0x5a, 0x2b));
    p.drawRect(70, 100, 20, 52);
    pen(p, QColor(0x3c, 0xb0, 0x4a));
    p.drawEllipse(QPoint(80, 62), 52, 48);
    p.setBrush(QColor(0xe0, 0x30, 0x30));
    for (const QPoint& apple : {QPoint(60, 50), QPoint(98, 44), QPoint(84, 80), QPoint(52, 82)})
        p.drawEllipse(apple, 7, 7);
    return image;
}

QImage house()
{
    QImage image = blank();
    QPainter p(&image);
    pen(p, QColor(0xf2, 0xe2, 0xb0));
    p.drawRect(30, 70, 100, 80);
    pen(p, QColor(0xd0, 0x40, 0x30));
    // The roof's base at y 74 lies below the wall's top at 70, so it must be drawn after the wall
    // to cover that edge.
    p.drawPolygon(QPolygon({QPoint(18, 74), QPoint(80, 16), QPoint(142, 74)}));
    pen(p, QColor(0x7a, 0x4a, 0x20));
    p.drawRect(68, 104, 26, 46);
    pen(p, QColor(0x90, 0xd0, 0xff));
    p.drawRect(40, 84, 22, 22);
    p.drawRect(100, 84, 22, 22);
    return image;
}

QImage car()
{
    QImage image = blank();
    QPainter p(&image);
    pen(p, QColor(0x20, 0x80, 0xe0));
    QPainterPath body;
    body.moveTo(10, 110);
    body.lineTo(10, 82);
    body.lineTo(44, 80);
    body.lineTo(62, 52);
    body.lineTo(110, 52);
    body.lineTo(128, 80);
    body.lineTo(150, 84);
    body.lineTo(150, 110);
    body.closeSubpath();
    p.drawPath(body);
    pen(p, QColor(0xc8, 0xe8, 0xff));
    p.drawPolygon(QPolygon({QPoint(68, 60), QPoint(84, 60), QPoint(84, 80), QPoint(54, 80)}));
    p.drawPolygon(QPolygon({QPoint(92, 60), QPoint(106, 60), QPoint(120, 80), QPoint(92, 80)}));
    pen(p, QColor(0x30, 0x30, 0x30));
    // The wheels come after the body because they overlap its lower edge: they reach up to y 96,
    // and the body ends at 110.
    p.drawEllipse(QPoint(44, 112), 16, 16);
    p.drawEllipse(QPoint(118, 112), 16, 16);
    return image;
}

QImage flower()
{
    QImage image = blank();
    QPainter p(&image);
    pen(p, QColor(0x3c, 0xb0, 0x4a));
    p.drawLine(80, 80, 80, 152);
    p.drawEllipse(QRect(82, 112, 30, 14));
    pen(p, QColor(0xff, 0x70, 0xc0));
    // Neighbouring petals have centres 26 apart and a radius of 16, so they overlap. Their inner
    // crossings lie about 13 from the middle, which the disc of radius 15 drawn last covers.
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        p.drawEllipse(QPointF(80 + 26 * qCos(a), 58 + 26 * qSin(a)), 16, 16);
    }
    pen(p, QColor(0xff, 0xd0, 0x20));
    p.drawEllipse(QPoint(80, 58), 15, 15);
    return image;
}

QImage fish()
{
    QImage image = blank();
    QPainter p(&image);
    pen(p, QColor(0xff, 0x90, 0x20));
    p.drawPolygon(QPolygon({QPoint(112, 80), QPoint(150, 52), QPoint(150, 108)}));
    // Drawn after the tail, whose point at x 112 disappears under the body's right end at 124.
    p.drawEllipse(QRect(14, 46, 110, 68));
    p.setBrush(Qt::white);
    p.drawEllipse(QPoint(46, 72), 10, 10);
    p.setBrush(kInk);
    p.drawEllipse(QPoint(48, 72), 4, 4);
    return image;
}

QImage star()
{
    QImage image = blank();
    QPainter p(&image);
    pen(p, QColor(0xff, 0xc8, 0x00));
    QPolygonF shape;
    for (int i = 0; i < 10; ++i) {
        // Screen y grows downwards, so starting at -90 degrees puts the first point on top, at
        // (80, 12). Even points are tips and odd ones notches, 36 degrees apart.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? 72 : 30;
        shape << QPointF(80 + r * qCos(a), 84 + r * qSin(a));
    }
    p.drawPolygon(shape);
    return image;
}

QImage cloud()
{
    QImage image = blank();
    QPainter p(&image);
    pen(p, QColor(0xe8, 0xf0, 0xff));
    QPainterPath puff;
    puff.setFillRule(Qt::WindingFill); // one outline around the overlapping puffs
    for (const QRect& r : {QRect(14, 70, 56, 50), QRect(44, 40, 70, 66), QRect(92, 62, 56, 56), QRect(34, 84, 100, 40)})
        puff.addEllipse(r);
    // simplified() works by the fill rule set above. Under the default odd-even rule, places
    // covered by two ellipses would count as outside and become holes.
    p.drawPath(puff.simplified());
    return image;
}

} // namespace

// Returns 2 when the folder argument is missing, 1 when the folder or a picture could not be
// written, and 0 otherwise.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: movalo-clipartgen <program folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + "/Clipart/";
    if (!QDir().mkpath(folder))
        return 1;
    // The name becomes the file name, so {"Sun", sun} ends up as Clipart/Sun.bmp. A new picture
    // needs a function and an entry here.
    const struct {
        const char* name;
        QImage (*draw)();
    } pictures[] = {{"Sun", sun},       {"Tree", tree}, {"House", house}, {"Car", car},
                    {"Flower", flower}, {"Fish", fish}, {"Star", star},   {"Cloud", cloud}};
    bool ok = true;
    for (const auto& picture : pictures) {
        const QString path = folder + picture.name + ".bmp";
        // A failed save is reported and remembered, but the remaining pictures are still tried.
        if (!picture.draw().save(path, "BMP")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
