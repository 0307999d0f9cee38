/*
 * Paints each scene as a pure function of the moment t, with no state kept between calls, so
 * frames can be drawn in any order and repeated exactly. drawScene maps the caller's rectangle
 * onto a fixed 320 by 240 stage, and a switch then paints the background and, if asked, the moving
 * parts. The small helpers above it draw recurring props in stage units and leave their pen and
 * brush set on the painter, so code after them must choose its own. Motion comes from t directly
 * or through wave, and several formulas rely on t staying within 0 to 1.
 */
#include "Scenes.h"

#include <QPainterPath>
#include <QtMath>
#include <cmath>

namespace helpgen {

namespace {

const QColor kSky(150, 205, 250);
const QColor kGrass(95, 180, 80);
const QColor kOutline(40, 40, 40);

// The two rectangles meet at the horizon and together cover the whole stage, so a scene that
// starts with this needs no other clearing.
void sky(QPainter& p, const QColor& top = kSky, const QColor& ground = kGrass, double horizon = 170)
{
    p.fillRect(QRectF(0, 0, 320, horizon), top);
    p.fillRect(QRectF(0, horizon, 320, 240 - horizon), ground);
}

// The body is built upwards from feet, the point midway between both feet: hip 34 above it, neck
// 64, top of the head 86. A swing of 0 closes the legs and 1 or -1 spreads them fully. Both signs
// give the same legs, so only the arm, whose end moves from 2 to 18 below the neck, tells the two
// halves of a stride apart.
void figure(QPainter& p, QPointF feet, double swing, const QColor& shirt = QColor(220, 60, 60))
{
    p.setPen(QPen(kOutline, 4, Qt::SolidLine, Qt::RoundCap));
    const QPointF hip = feet - QPointF(0, 34);
    const QPointF neck = hip - QPointF(0, 30);
    p.drawLine(hip, feet + QPointF(-12 * swing, 0));
    p.drawLine(hip, feet + QPointF(12 * swing, 0));
    p.setPen(QPen(shirt, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hip, neck);
    p.setPen(QPen(kOutline, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(neck + QPointF(0, 6), neck + QPointF(22, 10 - 8 * swing));
    p.setBrush(QColor(250, 215, 170));
    p.drawEllipse(neck - QPointF(0, 11), 11, 11);
}

// r is the wall alone. The roof rises above it by 60 percent of its height and sticks out 6 on
// both sides, so leave room for that. The door keeps its 12 by 20 size whatever the house
// measures.
void house(QPainter& p, QRectF r, const QColor& wall, const QColor& roof)
{
    p.setPen(QPen(kOutline, 2));
    p.setBrush(wall);
    p.drawRect(r);
    QPolygonF top{r.topLeft() - QPointF(6, 0), r.topRight() + QPointF(6, 0),
                  QPointF(r.center().x(), r.top() - r.height() * 0.6)};
    p.setBrush(roof);
    p.drawPolygon(top);
    p.setBrush(QColor(90, 60, 30));
    p.drawRect(QRectF(r.center().x() - 6, r.bottom() - 20, 12, 20));
}

// base is the middle of the bottom edge. Two curves meet in a tip 1.5 sizes above it, and flicker,
// from -1 to 1, moves that tip sideways by up to a quarter of the size: at size 24 the tip is 36
// up and sways by 6.
void flame(QPainter& p, QPointF base, double size, double flicker)
{
    QPainterPath path(base + QPointF(-size / 2, 0));
    path.quadTo(base + QPointF(-size / 2, -size), base + QPointF(flicker * size / 4, -size * 1.5));
    path.quadTo(base + QPointF(size / 2, -size), base + QPointF(size / 2, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 120, 20));
    p.drawPath(path);
    p.setBrush(QColor(255, 220, 60));
    p.drawEllipse(base + QPointF(0, -size * 0.35), size / 5, size / 3);
}

// base is the foot of the trunk. The crown spans 0.7 to 1.7 sizes above it and is drawn second to
// hide the trunk's top.
void tree(QPainter& p, QPointF base, double size)
{
    p.setPen(QPen(kOutline, 2));
    p.setBrush(QColor(120, 80, 40));
    p.drawRect(QRectF(base.x() - size * 0.1, base.y() - size, size * 0.2, size));
    p.setBrush(QColor(40, 140, 50));
    p.drawEllipse(QPointF(base.x(), base.y() - size * 1.2), size * 0.55, size * 0.5);
}

// A positive flap lifts both wing tips above the body point, a negative one drops them below it,
// and 0 lays them flat.
void bird(QPainter& p, QPointF at, double flap)
{
    p.setPen(QPen(kOutline, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(at, at + QPointF(-12, -8 * flap));
    p.drawLine(at, at + QPointF(12, -8 * flap));
}

// A whole number of cycles begins and ends at 0, so the motion joins up when the pass repeats.
// Callers that take the absolute value can also use halves: 1.5 cycles then give three equal
// bumps.
double wave(double t, double cycles = 1) { return std::sin(2 * M_PI * cycles * t); }

} // namespace

void drawScene(QPainter& p, const QRectF& rect, Scene scene, double t, bool withParts)
{
    // Paired with the restore after the switch. The cases must leave by break, since a return
    // would hand the caller a painter with the clip and scale still set.
    p.save();
    // Set before the translation because rect is in the caller's coordinates. It also cuts off
    // parts that move beyond the stage.
    p.setClipRect(rect);
    p.translate(rect.topLeft());
    // Each axis has its own factor: a 976 by 732 rectangle scales both by 3.05, while one that
    // isn't 4:3 stretches the scene. Pen widths grow along with the shapes.
    p.scale(rect.width() / 320.0, rect.height() / 240.0);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = wave(t, 2);
    switch (scene) {
    case Scene::Intro:
        p.fillRect(QRectF(0, 0, 320, 240), QColor(255, 245, 200));
        if (withParts) {
            p.setPen(QPen(kOutline, 3));
            p.setBrush(QColor(255, 190, 40));
            // The star moves right at a steady pace while the absolute sine makes three bounces,
            // each 90 high.
            const QPointF c(60 + 200 * t, 160 - 90 * std::abs(wave(t, 1.5)));
            QPolygonF star;
            for (int i = 0; i < 10; ++i) {
                // The last term adds one full turn over the pass, so the star ends in the pose it
                // began with.
                const double a = -M_PI / 2 + i * M_PI / 5 + t * 2 * M_PI;
                star << c + QPointF(std::cos(a), std::sin(a)) * (i % 2 ? 10 : 24);
            }
            p.drawPolygon(star);
        }
        break;
    case Scene::Pulling:
    case Scene::Pushing: {
        sky(p);
        if (!withParts)
            break;
        // Cart and figure both hang on x and so keep their distance. At t 0.5, x is 130: when
        // pulling, the cart starts at 130 with the figure ahead at 210; when pushing, it starts at
        // 170 with the figure behind at 140.
        const double x = 30 + 200 * t;
        const bool pull = scene == Scene::Pulling;
        const QPointF cart(pull ? x : x + 40, 160);
        p.setPen(QPen(kOutline, 2));
        p.setBrush(QColor(170, 110, 60));
        p.drawRect(QRectF(cart.x(), cart.y() - 30, 50, 26));
        p.setBrush(Qt::black);
        p.drawEllipse(cart + QPointF(10, 0), 7, 7);
        p.drawEllipse(cart + QPointF(40, 0), 7, 7);
        figure(p, QPointF(pull ? x + 80 : x + 10, 172), s);
        // figure has left its own pen on the painter, so the outline pen is set again for the
        // rope.
        p.setPen(QPen(kOutline, 2));
        if (pull)
            p.drawLine(cart + QPointF(50, -16), QPointF(x + 100, 140));
        break;
    }
    case Scene::Habitat:
    case Scene::HabitatBird:
        sky(p);
        p.setBrush(QColor(70, 130, 220));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(170, 180, 120, 40));
        tree(p, QPointF(80, 200), 70);
        if (withParts) {
            bird(p, QPointF(20 + 280 * t, 60 + 20 * wave(t)), s);
            // The flying bird belongs to both scenes; this one adds the small oval that sways on
            // the pond.
            if (scene == Scene::HabitatBird) {
                p.setBrush(QColor(240, 180, 40));
                p.setPen(QPen(kOutline, 1));
                p.drawEllipse(QPointF(230 + 30 * wave(t), 200), 8, 5);
            }
        }
        break;
    case Scene::Rain:
    case Scene::Cloud:
    case Scene::Evaporate: {
        sky(p, kSky, QColor(60, 120, 210), 180);
        p.setBrush(QColor(255, 210, 40));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(270, 40), 24, 24);
        if (!withParts)
            break;
        // Only the Cloud scene moves the cloud. The strokes below are placed from cx and so travel
        // with it.
        const double cx = scene == Scene::Cloud ? 40 + 180 * t : 110;
        p.setBrush(QColor(245, 245, 250));
        p.drawEllipse(QPointF(cx, 60), 40, 20);
        p.drawEllipse(QPointF(cx + 30, 50), 30, 20);
        p.setPen(QPen(QColor(40, 90, 200), 3, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 6; ++i) {
            // The 17 per stroke staggers them, and fmod wraps each one back to the top after 100.
            // At t 0.5 stroke 3 has 80 + 50 + 51 = 181, so 81; Evaporate turns that into 19 and
            // the stroke climbs instead. A pass advances by exactly 100, so its end matches its
            // start.
            double y = std::fmod(80 + (t * 100) + i * 17, 100);
            if (scene == Scene::Evaporate)
                y = 100 - y;
            p.drawLine(QPointF(cx - 30 + i * 12, 80 + y), QPointF(cx - 32 + i * 12, 88 + y));
        }
        break;
    }
    case Scene::Fire:
    case Scene::FireSpread:
        sky(p, QColor(250, 200, 150), QColor(130, 110, 90));
        for (int i = 0; i < 4; ++i)
            house(p, QRectF(20 + i * 75, 130, 55, 50), QColor(230, 220, 190), QColor(110, 70, 40));
        if (withParts) {
            // The factor stays just under 4 so that t 1 gives 1 + 3 = 4 flames, one per house. A
            // full 4 would add a fifth beyond the right edge. At t 0.5 two houses burn.
            const int burning = scene == Scene::FireSpread ? 1 + int(t * 3.99) : 1;
            for (int i = 0; i < burning; ++i)
                flame(p, QPointF(47 + i * 75, 120), 24 + 10 * std::abs(s), wave(t, 4));
        }
        break;
    case Scene::Arm: {
        p.fillRect(QRectF(0, 0, 320, 240), QColor(230, 225, 245));
        if (!withParts)
            break;
        const QPointF shoulder(160, 110);
        // Half a sine cycle takes the forearm from 60 degrees above level to 60 below at t 0.5 and
        // back. The elbow stays put, and the minus in the hand's y turns a positive angle into
        // upwards.
        const double a = qDegreesToRadians(60 - 120 * std::abs(wave(t, 0.5)));
        const QPointF elbow = shoulder + QPointF(0, 50);
        const QPointF hand = elbow + QPointF(45 * std::cos(a), -45 * std::sin(a));
        p.setPen(QPen(QColor(60, 60, 140), 14, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(shoulder, elbow);
        p.drawLine(elbow, hand);
        p.setPen(QPen(kOutline, 3));
        p.setBrush(QColor(250, 215, 170));
        p.drawEllipse(shoulder - QPointF(0, 40), 26, 26);
        break;
    }
    case Scene::Lungs: {
        p.fillRect(QRectF(0, 0, 320, 240), QColor(250, 235, 235));
        // Green and blue fall together from 200 to 60, which deepens the red. Without parts the
        // lungs are still drawn, in the same shade as at t 0.
        const int shade = withParts ? int(200 - 140 * t) : 200;
        p.setPen(QPen(kOutline, 3));
        p.setBrush(QColor(240, shade, shade));
        p.drawEllipse(QRectF(90, 50, 65, 130));
        p.drawEllipse(QRectF(165, 50, 65, 130));
        p.drawLine(QPointF(160, 20), QPointF(160, 60));
        break;
    }
    case Scene::Word: {
        p.fillRect(QRectF(0, 0, 320, 240), QColor(255, 255, 235));
        if (!withParts)
            break;
        const QString word = QStringLiteral("they");
        // The limit matters at t 1, where 1 + 4 would run past the four letters and the four
        // colours. At t 0.5 three letters show.
        const int shown = std::min(4, 1 + int(t * 4));
        QFont f(QStringLiteral("DejaVu Sans"), 56, QFont::Bold);
        // Replaces the point size given above, so the letters fit their 66-wide boxes whatever the
        // device's resolution.
        f.setPixelSize(72);
        p.setFont(f);
        const QColor colours[] = {QColor(220, 50, 50), QColor(40, 120, 220), QColor(30, 150, 60), QColor(200, 120, 0)};
        for (int i = 0; i < shown; ++i) {
            p.setPen(colours[i]);
            p.drawText(QRectF(30 + i * 66, 70, 66, 100), Qt::AlignCenter, word.mid(i, 1));
        }
        break;
    }
    case Scene::Pigs:
        sky(p);
        house(p, QRectF(30, 130, 60, 50), QColor(240, 220, 110), QColor(220, 200, 90));
        house(p, QRectF(130, 130, 60, 50), QColor(170, 120, 70), QColor(130, 90, 50));
        house(p, QRectF(230, 130, 60, 50), QColor(200, 80, 60), QColor(120, 50, 40));
        if (withParts) {
            p.setPen(QPen(QColor(150, 150, 150), 3, Qt::DashLine));
            for (int i = 0; i < 3; ++i)
                p.drawLine(QPointF(10, 100 + i * 10), QPointF(10 + 70 * t, 100 + i * 10 - 10 * t));
            p.setBrush(QColor(255, 180, 190));
            p.setPen(QPen(kOutline, 2));
            p.drawEllipse(QPointF(60 + 50 * t, 200), 14, 10);
        }
        break;
    case Scene::Jump: {
        sky(p);
        if (!withParts)
            break;
        const double h = std::abs(wave(t, 1.5));
        // Near the ground, with h below 0.15, the ball gets 1.3 times wider and flatter by the
        // same factor, about 23.4 by 13.8 in radius, which keeps its area.
        const double squash = h < 0.15 ? 1.3 : 1.0;
        p.setPen(QPen(kOutline, 2));
        p.setBrush(QColor(230, 60, 60));
        p.drawEllipse(QPointF(40 + 240 * t, 160 - 110 * h), 18 * squash, 18 / squash);
        break;
    }
    case Scene::Rub: {
        p.fillRect(QRectF(0, 0, 320, 240), QColor(120, 120, 120));
        if (!withParts)
            break;
        QPainterPath revealed;
        // The circles' places come from i and not from t, so a later moment extends the same wavy
        // track. t 0.5 gives 21 circles and t 1 gives 41, the last at u 1.
        const int steps = 1 + int(t * 40);
        for (int i = 0; i < steps; ++i) {
            const double u = i / 40.0;
            revealed.addEllipse(QPointF(40 + 240 * u, 120 + 70 * wave(u, 3)), 34, 34);
        }
        // Intersecting keeps the clip to rect set at the start; replacing it would let the circles
        // reach outside the caller's rectangle.
        p.setClipPath(revealed, Qt::IntersectClip);
        sky(p);
        tree(p, QPointF(160, 200), 80);
        break;
    }
    case Scene::Volcano:
    case Scene::VolcanoSmoke: {
        sky(p, QColor(250, 190, 140), QColor(120, 100, 80), 190);
        QPolygonF hill{QPointF(60, 190), QPointF(140, 80), QPointF(180, 80), QPointF(260, 190)};
        p.setPen(QPen(kOutline, 2));
        p.setBrush(QColor(110, 80, 60));
        p.drawPolygon(hill);
        if (!withParts)
            break;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 70, 20));
        // The flow's lower edge moves from 20 to 110 below the rim, which is the hill's foot at y
        // 190. It widens by 0.6 and 0.5 per unit of depth, less than the slopes' 0.73 or so, and
        // therefore stays on the hill.
        const double lava = 20 + 90 * t;
        p.drawPolygon(QPolygonF{QPointF(145, 80), QPointF(175, 80), QPointF(175 + lava * 0.6, 80 + lava),
                                QPointF(145 - lava * 0.5, 80 + lava)});
        if (scene == Scene::VolcanoSmoke) {
            p.setBrush(QColor(90, 90, 90, 200));
            for (int i = 0; i < 3; ++i)
                p.drawEllipse(QPointF(160 + 15 * wave(t + i * 0.2), 60 - i * 18 - 20 * t), 14 + i * 4, 10 + i * 3);
        }
        break;
    }
    case Scene::Tween: {
        p.fillRect(QRectF(0, 0, 320, 240), Qt::white);
        if (!withParts)
            break;
        p.setPen(QPen(QColor(200, 200, 200), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        // The dashed circles mark the two end positions and stay still; the filled one runs
        // straight between them and is at (160, 120) at t 0.5.
        p.drawEllipse(QPointF(60, 180), 24, 24);
        p.drawEllipse(QPointF(260, 60), 24, 24);
        p.setPen(QPen(kOutline, 2));
        p.setBrush(QColor(60, 160, 230));
        p.drawEllipse(QPointF(60 + 200 * t, 180 - 120 * t), 24, 24);
        break;
    }
    case Scene::AppleTree:
        sky(p);
        tree(p, QPointF(160, 200), 80);
        if (withParts) {
            p.setBrush(QColor(220, 30, 30));
            p.setPen(QPen(kOutline, 1));
            // Squaring t makes the apple speed up as it falls: 27.5 of the 110 units are done at
            // half time. The second apple stays on the tree.
            p.drawEllipse(QPointF(140, 90 + 110 * t * t), 7, 7);
            p.drawEllipse(QPointF(185, 80), 7, 7);
        }
        break;
    case Scene::ClayCar:
        sky(p, kSky, QColor(150, 150, 150));
        if (withParts) {
            // The body is 80 wide, so at t 0 its right 20 units already show, and at t 1 the car
            // is wholly past the right edge.
            const double x = -60 + 400 * t;
            p.setPen(QPen(kOutline, 2));
            p.setBrush(QColor(60, 110, 220));
            p.drawRoundedRect(QRectF(x, 140, 80, 28), 10, 10);
            p.drawRoundedRect(QRectF(x + 18, 120, 42, 24), 8, 8);
            p.setBrush(Qt::black);
            p.drawEllipse(QPointF(x + 18, 170), 10, 10);
            p.drawEllipse(QPointF(x + 62, 170), 10, 10);
        }
        break;
    case Scene::Clown:
        p.fillRect(QRectF(0, 0, 320, 240), QColor(255, 240, 250));
        if (withParts) {
            // A constant swing makes the figure stand still; only the balls move. The red dot
            // lands on the middle of its head at y 145.
            figure(p, QPointF(160, 220), 0.3, QColor(160, 60, 200));
            p.setBrush(QColor(255, 0, 0));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(160, 145), 4, 4);
            const QColor balls[] = {Qt::red, Qt::blue, Qt::darkGreen};
            for (int i = 0; i < 3; ++i) {
                // The balls keep a third of a turn between them and make one round per pass.
                const double a = 2 * M_PI * (t + i / 3.0);
                p.setBrush(balls[i]);
                p.drawEllipse(QPointF(180 + 40 * std::cos(a), 90 + 40 * std::sin(a)), 8, 8);
            }
        }
        break;
    case Scene::Rocket:
        p.fillRect(QRectF(0, 0, 320, 240), QColor(20, 20, 60));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (int i = 0; i < 20; ++i)
            p.drawEllipse(QPointF((i * 73) % 320, (i * 37) % 240), 1.5, 1.5);
        if (withParts) {
            // y runs from 200 to -40, which takes the whole rocket out past the top by t 1.
            const double y = 200 - 240 * t;
            p.setBrush(QColor(230, 230, 240));
            p.drawRect(QRectF(150, y - 40, 20, 50));
            p.setBrush(QColor(220, 40, 40));
            p.drawPolygon(QPolygonF{QPointF(150, y - 40), QPointF(170, y - 40), QPointF(160, y - 60)});
            flame(p, QPointF(160, y + 30), 16, wave(t, 4));
        }
        break;
    case Scene::Butterfly:
        sky(p);
        if (withParts) {
            const QPointF c(160 + 60 * wave(t), 110 + 30 * wave(t, 2));
            // Both wings narrow towards the body by the same factor, which stays between 0.3 and 1
            // so that they don't vanish.
            const double w = 0.3 + 0.7 * std::abs(wave(t, 3));
            p.setPen(QPen(kOutline, 2));
            p.setBrush(QColor(250, 150, 30));
            p.drawEllipse(QRectF(c.x() - 36 * w, c.y() - 24, 36 * w, 30));
            p.drawEllipse(QRectF(c.x(), c.y() - 24, 36 * w, 30));
            p.setBrush(kOutline);
            p.drawEllipse(c, 3, 14);
        }
        break;
    case Scene::Froggles: {
        sky(p, kSky, QColor(60, 120, 210), 170);
        p.setBrush(QColor(40, 160, 60));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(70, 190), 40, 10);
        p.drawEllipse(QPointF(250, 190), 40, 10);
        if (withParts) {
            // Half a sine wave carries the frog from one pad to the other, with its highest point
            // at (160, 80) halfway.
            const QPointF f(70 + 180 * t, 180 - 100 * std::sin(M_PI * t));
            p.setBrush(QColor(90, 200, 70));
            p.setPen(QPen(kOutline, 2));
            p.drawEllipse(f, 18, 12);
            p.setBrush(Qt::white);
            p.drawEllipse(f + QPointF(-7, -12), 5, 5);
            p.drawEllipse(f + QPointF(7, -12), 5, 5);
        }
        break;
    }
    case Scene::Pig:
        sky(p);
        if (withParts) {
            const double x = 40 + 240 * t;
            p.setPen(QPen(kOutline, 2));
            p.setBrush(QColor(255, 180, 200));
            p.drawEllipse(QPointF(x, 160), 36, 24);
            p.drawEllipse(QPointF(x + 36, 146), 18, 16);
            // The legs get opposite signs, so they swing against each other.
            p.drawLine(QPointF(x - 20, 180), QPointF(x - 20 + 6 * s, 196));
            p.drawLine(QPointF(x + 20, 180), QPointF(x + 20 - 6 * s, 196));
        }
        break;
    case Scene::Pizza: {
        p.fillRect(QRectF(0, 0, 320, 240), QColor(240, 230, 210));
        // Staying just under 8 leaves one slice at t 1; t 0.5 leaves five.
        const int slices = withParts ? 8 - int(t * 7.99) : 8;
        p.setPen(QPen(QColor(160, 100, 40), 2));
        p.setBrush(QColor(250, 200, 80));
        for (int i = 0; i < slices; ++i)
            p.drawPie(QRectF(80, 40, 160, 160), i * 45 * 16, 45 * 16);
        break;
    }
    case Scene::Stickman:
        p.fillRect(QRectF(0, 0, 320, 240), Qt::white);
        if (withParts)
            figure(p, QPointF(40 + 240 * t, 200), s, kOutline);
        break;
    }
    p.restore();
}

} // namespace helpgen
