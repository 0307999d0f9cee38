// Draws the program's own artwork (splash, launcher buttons, logo, busy pointer, dialog button rings, the editor's
// tool-bar keys, the simple dialogs' pictures) into a program folder: movalo_artwork <program folder>.
#include "platform/gif/GifMaker.h"
#include "platform/raster/BmpFile.h"
#include "platform/raster/Surface.h"
#include "EditorToolbarArtwork.h"
#include "SimpleArtwork.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>

namespace {

const QColor kInk(0x2b, 0x2d, 0x5c);
// The drawing functions pick colours by position: 0 red, 1 amber, 2 green, 3 blue, 4 purple, 5
// pink. Reordering the list recolours pictures throughout, including the green tick and the red
// cross.
const QColor kPalette[] = {QColor(0xff, 0x5a, 0x5f), QColor(0xff, 0xb4, 0x00), QColor(0x3c, 0xc4, 0x5a),
                           QColor(0x1e, 0x9b, 0xf0), QColor(0x9b, 0x5d, 0xe5), QColor(0xff, 0x7e, 0xc8)};
// Must equal the number of colours above, because loops wrap their index with it; a larger value
// would read past the array.
constexpr int kPaletteSize = 6;

QImage canvas(int w, int h)
{
    // A new QImage is not cleared, so without the fill the untouched area would hold random pixels
    // instead of transparency.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void begin(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

QFont chunky(qreal px)
{
    QFont f("DejaVu Sans");
    f.setBold(true);
    // Pixel sizes are whole and must be above zero, hence the rounding and the floor of 1;
    // nameArt's 45.08 becomes 45.
    f.setPixelSize(qMax(1, qRound(px)));
    return f;
}

// Text with a dark outline, each letter in its own colour.
void rainbowText(QPainter& p, const QString& text, QPointF at, qreal px, qreal outline)
{
    const QFont f = chunky(px);
    QFontMetricsF fm(f);
    qreal x = at.x();
    for (int i = 0; i < text.size(); ++i) {
        QPainterPath path;
        path.addText(QPointF(x, at.y()), f, text.mid(i, 1));
        // The pen straddles the letter's edge and the fill then covers its inner half, so an
        // outline of 5 shows as 2.5 outside the letter.
        p.strokePath(path, QPen(kInk, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.fillPath(path, kPalette[i % kPaletteSize]);
        // x starts at the left end of the baseline; letters advance by their own widths without
        // kerning, which can differ slightly from the width of the whole text.
        x += fm.horizontalAdvance(text.at(i));
    }
}

void star(QPainter& p, QPointF c, qreal r, const QColor& fill)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Ten corners lie 36 degrees apart, alternating between the full radius and 0.45 of it.
        // The first is at -90 degrees, which points up because y grows downwards.
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const qreal rr = (i % 2) ? r * 0.45 : r;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    p.setPen(QPen(kInk, qMax<qreal>(1.0, r / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

// A film strip frame: dark band with sprocket holes and a bright picture window.
void filmFrame(QPainter& p, QRectF r, const QColor& picture)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawRoundedRect(r, r.width() * 0.08, r.width() * 0.08);
    // Hole size and picture inset follow the width alone, while the rows of holes are spread over
    // the height. A 64 x 40 frame has holes 6.4 wide at heights 4.8, 13.6, 22.4 and 31.2, and its
    // picture is inset 12.8 at the sides and 5.1 above and below.
    const qreal hole = r.width() * 0.1;
    p.setBrush(Qt::white);
    for (int i = 0; i < 4; ++i) {
        const qreal y = r.top() + r.height() * (0.12 + i * 0.22);
        p.drawRoundedRect(QRectF(r.left() + hole * 0.4, y, hole, hole * 0.8), 1.5, 1.5);
        p.drawRoundedRect(QRectF(r.right() - hole * 1.4, y, hole, hole * 0.8), 1.5, 1.5);
    }
    p.setBrush(picture);
    p.drawRoundedRect(r.adjusted(hole * 2, hole * 0.8, -hole * 2, -hole * 0.8), 3, 3);
}

// The mascot: a round bouncing ball face; phase 0..1 moves it through one hop.
void bouncer(QPainter& p, QRectF box, qreal phase, const QColor& body)
{
    // 0 on the ground at phase 0 and 1, and 1 at the top at phase 0.5.
    const qreal hop = std::sin(phase * M_PI);
    const qreal r = box.width() * 0.28;
    // Near the ground the ball is wider and flatter by the same factor: 1.24 at hop 0, easing to
    // 1.0 at hop 0.15 so that the shape does not jump.
    const qreal squash = hop < 0.15 ? 1.0 + (0.15 - hop) * 1.6 : 1.0;
    // Measured from the flattened radius, so that a ball on the ground keeps its underside 2 above
    // the box's bottom whatever the squash; at the top it is 0.42 of the box height higher.
    const QPointF c(box.center().x(), box.bottom() - r / squash - hop * box.height() * 0.42 - 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawEllipse(QPointF(box.center().x(), box.bottom() - 3), r * (1.1 - hop * 0.5), r * 0.18);
    QRadialGradient g(c - QPointF(r * 0.4, r * 0.4), r * 1.6);
    g.setColorAt(0, body.lighter(150));
    g.setColorAt(1, body);
    p.setPen(QPen(kInk, qMax<qreal>(1.5, r / 10)));
    p.setBrush(g);
    p.drawEllipse(c, r * squash, r / squash);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.2), r * 0.22, r * 0.26);
    p.drawEllipse(c + QPointF(r * 0.35, -r * 0.2), r * 0.22, r * 0.26);
    p.setBrush(kInk);
    p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.15), r * 0.1, r * 0.12);
    p.drawEllipse(c + QPointF(r * 0.4, -r * 0.15), r * 0.1, r * 0.12);
    p.setPen(QPen(kInk, qMax<qreal>(1.2, r / 12), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt measures arcs in sixteenths of a degree, counter-clockwise from three o'clock; 200 to 340
    // degrees passes through the bottom and makes a smile.
    p.drawArc(QRectF(c.x() - r * 0.4, c.y() - r * 0.05, r * 0.8, r * 0.55), 200 * 16, 140 * 16);
}

bool save(const QImage& img, const QString& path)
{
    return writeArtwork(img, path);
}

QImage splashBackground()
{
    QImage img(497, 346, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    begin(p);
    QLinearGradient sky(0, 0, 0, 346);
    sky.setColorAt(0, QColor(0x8e, 0xd8, 0xff));
    sky.setColorAt(1, QColor(0xe6, 0xf7, 0xff));
    p.fillRect(img.rect(), sky);
    // rainbow
    for (int i = 0; i < kPaletteSize; ++i) {
        p.setPen(QPen(kPalette[i], 9, Qt::SolidLine, Qt::FlatCap));
        // Radii fall from 230 to 185 in steps of the pen width, so the bands touch without gaps.
        // The hills painted later hide the arch's feet at height 300.
        const qreal r = 230 - i * 9;
        p.drawArc(QRectF(250 - r, 300 - r, 2 * r, 2 * r), 0, 180 * 16);
    }
    // sun
    p.setPen(QPen(QColor(0xff, 0x9f, 0x00), 3));
    p.setBrush(QColor(0xff, 0xd8, 0x3a));
    p.drawEllipse(QPointF(440, 56), 30, 30);
    // hills
    QPainterPath back;
    back.moveTo(0, 270);
    back.cubicTo(120, 210, 220, 300, 330, 250);
    back.cubicTo(400, 220, 460, 240, 497, 230);
    back.lineTo(497, 346);
    back.lineTo(0, 346);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7d, 0xd8, 0x6b));
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(0, 310);
    front.cubicTo(150, 270, 300, 330, 497, 290);
    front.lineTo(497, 346);
    front.lineTo(0, 346);
    p.setBrush(QColor(0x3c, 0xb0, 0x4a));
    p.drawPath(front);
    // film strip across the bottom
    for (int i = 0; i < 7; ++i)
        filmFrame(p, QRectF(14 + i * 68, 300, 64, 40), kPalette[i % kPaletteSize].lighter(130));
    // stars
    star(p, {40, 40}, 12, kPalette[1]);
    star(p, {90, 90}, 7, kPalette[5]);
    star(p, {380, 120}, 9, kPalette[4]);
    // frame border
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 4));
    // Half of the 4-wide pen falls on each side of the rectangle, so the inset of 2 puts the
    // border's outer edge exactly on the picture's edge.
    p.drawRect(QRectF(img.rect()).adjusted(2, 2, -2, -2));
    return img;
}

QImage nameArt(int w, int h)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    begin(p);
    const qreal px = h * 0.92;
    QFontMetricsF fm(chunky(px));
    const qreal textWidth = fm.horizontalAdvance("Movalo");
    // Only shrinks the text, never stretches it. The 8 spare pixels leave 4 at either side when
    // the text fills the width, room for the outline's 2.5.
    const qreal scale = qMin<qreal>(1.0, (w - 8) / textWidth);
    // Moving before scaling keeps the offset in picture pixels; the other way round it would be
    // scaled too and the word would sit off centre.
    p.translate((w - textWidth * scale) / 2, 0);
    p.scale(scale, scale);
    rainbowText(p, "Movalo", QPointF(0, fm.ascent() * 0.98), px, 5);
    return img;
}

QImage flashArt()
{
    // a pencil drawing a spark: 44 x 59
    QImage img = canvas(44, 59);
    QPainter p(&img);
    begin(p);
    p.translate(22, 34);
    // The pencil is drawn upright and tilted here: its point at (0, 20) lands near (13.5, 52),
    // beside the spark, which is placed in plain picture coordinates after the reset.
    p.rotate(25);
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kPalette[1]);
    p.drawRect(QRectF(-6, -26, 12, 34));
    p.setBrush(kPalette[5]);
    p.drawRoundedRect(QRectF(-6, -31, 12, 7), 2, 2);
    QPainterPath tip;
    tip.moveTo(-6, 8);
    tip.lineTo(6, 8);
    tip.lineTo(0, 20);
    tip.closeSubpath();
    p.setBrush(QColor(0xf5, 0xd6, 0xa8));
    p.drawPath(tip);
    p.resetTransform();
    star(p, {9, 52}, 6, kPalette[0]);
    return img;
}

constexpr int kLogoFrames = 12;
constexpr int kLogoSize = 96;

QImage logoStrip()
{
    QImage img = canvas(kLogoSize * kLogoFrames, kLogoSize);
    QPainter p(&img);
    begin(p);
    for (int i = 0; i < kLogoFrames; ++i) {
        const QRectF box(i * kLogoSize, 0, kLogoSize, kLogoSize);
        p.save();
        // Keeps a ball's outline or shadow from showing in the neighbouring frame's cell.
        p.setClipRect(box);
        // The phase runs from 0 to 11/12. Phase 1 would show the same pose as phase 0 and make the
        // loop pause for a frame.
        bouncer(p, box.adjusted(6, 4, -6, -2), static_cast<qreal>(i) / kLogoFrames, kPalette[3]);
        p.restore();
    }
    return img;
}

// The launcher's logo as an animated GIF, each frame laid on the launcher's background.
const QColor kLauncherBackground(0xf6, 0xf1, 0xff);
constexpr int kLogoDelay = 9; // hundredths of a second

bool saveLogoGif(const QString& path)
{
    // The GIF and its temporary bitmaps go straight into this folder without writeArtwork, so it
    // has to be made here.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QImage strip = logoStrip();
    const QString work = QFileInfo(path).absolutePath();
    gif::GifMaker maker;
    bool ok = maker.CreateGIF(path, 0);
    for (int i = 0; ok && i < kLogoFrames; ++i) {
        // An opaque frame: the strip's transparent pixels and soft edges blend into the launcher's
        // colour here, so the frames carry no transparency into the 256-colour step.
        QImage frame(kLogoSize, kLogoSize, QImage::Format_RGB32);
        frame.fill(kLauncherBackground);
        QPainter p(&frame);
        p.drawImage(0, 0, strip, i * kLogoSize, 0, kLogoSize, kLogoSize);
        p.end();
        const QString full = work + "/logo-frame.bmp";
        const QString reduced = work + "/logo-frame_256.bmp";
        // Each step runs only if the one before it worked: write the full-colour bitmap, reduce it
        // to 256 colours, append it. A failure also ends the loop and skips CloseGIF.
        ok = raster::saveBmp(raster::Surface::fromImage(frame), full) && maker.ConvertTo256(full, reduced)
             && maker.AddBmp(reduced, kLogoDelay, -1);
        // Done after a failed round too, so that the work files are not left among the artwork;
        // the next round reuses the same names.
        QFile::remove(full);
        QFile::remove(reduced);
    }
    ok = ok && maker.CloseGIF();
    if (!ok)
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(maker.errorString()));
    return ok;
}

// The simple dialogs' pictures: the button that asks for the Windows-style dialog, the save icon, the samples
// box, the empty preview, and the two dialog styles of the options.
QImage windowsDialogButton()
{
    QImage img = canvas(56, 44);
    QPainter p(&img);
    begin(p);
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3, 3, 50, 38), 4, 4);
    p.fillRect(QRectF(4, 4, 48, 8), kPalette[3]);
    p.setPen(QPen(QColor(150, 150, 160), 2));
    for (int row = 0; row < 3; ++row) {
        p.fillRect(QRectF(9, 17 + row * 7, 5, 4), kPalette[1]);
        // Each rule is level with the middle of its 4-high bullet: the bullet at 17 has its line
        // at 19, and the next pair is 7 lower.
        p.drawLine(QPointF(18, 19 + row * 7), QPointF(46, 19 + row * 7));
    }
    return img;
}

QImage saveIcon()
{
    QImage img = canvas(40, 40);
    QPainter p(&img);
    begin(p);
    p.setPen(QPen(kInk, 2));
    p.setBrush(kPalette[3]);
    p.drawRoundedRect(QRectF(4, 4, 32, 32), 4, 4);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(10, 6, 20, 11));
    p.setBrush(kPalette[1]);
    p.drawRect(QRectF(11, 23, 18, 11));
    return img;
}

// The large-button Open dialog's heading picture: an open folder, a page showing over its back.
QImage openIcon()
{
    QImage img = canvas(40, 40);
    QPainter p(&img);
    begin(p);
    p.setPen(QPen(kInk, 2));
    p.setBrush(kPalette[1]);
    p.drawPolygon(QPolygonF({QPointF(4, 8), QPointF(15, 8), QPointF(18, 12), QPointF(34, 12), QPointF(34, 34),
                             QPointF(4, 34)}));
    p.setBrush(Qt::white);
    // Painted between the folder's back and front, so the front, which begins at 18, hides the
    // page's lower edge at 22.
    p.drawRect(QRectF(9, 6, 20, 16));
    p.setBrush(kPalette[1].lighter(115));
    p.drawPolygon(QPolygonF({QPointF(4, 34), QPointF(9, 18), QPointF(38, 18), QPointF(34, 34)}));
    return img;
}

QImage samplesPicture()
{
    QImage img = canvas(48, 48);
    QPainter p(&img);
    begin(p);
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(kInk, 2));
        p.setBrush(kPalette[(i * 2) % kPaletteSize]);
        p.drawRoundedRect(QRectF(4 + i * 7, 16 - i * 6, 26, 26), 4, 4);
    }
    star(p, {34, 34}, 9, kPalette[1]);
    return img;
}

QImage noPreviewPicture()
{
    QImage img = canvas(160, 160);
    QPainter p(&img);
    begin(p);
    p.setPen(QPen(QColor(190, 184, 210), 6, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(12, 12, 136, 136), 16, 16);
    p.setFont(chunky(84));
    p.setPen(QColor(190, 184, 210));
    p.drawText(QRectF(0, 0, 160, 160), Qt::AlignCenter, QStringLiteral("?"));
    return img;
}

QImage dialogStylePicture(bool windows)
{
    QImage img(130, 95, QImage::Format_ARGB32_Premultiplied);
    img.fill(windows ? Qt::white : QColor(236, 233, 216));
    QPainter p(&img);
    begin(p);
    p.fillRect(0, 0, 130, 14, windows ? kPalette[3] : QColor(0, 0, 128));
    // The list with small bullets stands for the Windows style; the other branch shows one preview
    // and two large buttons, green above red.
    if (windows) {
        p.setPen(QColor(160, 160, 160));
        for (int row = 0; row < 5; ++row) {
            p.fillRect(8, 22 + row * 13, 8, 8, kPalette[1]);
            p.drawLine(22, 26 + row * 13, 100, 26 + row * 13);
        }
        p.drawRect(70, 80, 50, 10);
    } else {
        p.setPen(QPen(kInk, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 22, 50, 64));
        for (int i = 0; i < 2; ++i) {
            p.setBrush(kPalette[i == 0 ? 2 : 0]);
            p.drawRoundedRect(QRectF(66, 22 + i * 34, 54, 28), 6, 6);
        }
    }
    return img;
}

// Busy pointer: a pinwheel of six coloured petals that turns by 30 degrees per frame.
QImage busyPointer(int frame)
{
    QImage img = canvas(32, 32);
    QPainter p(&img);
    begin(p);
    p.translate(16, 16);
    // Six petals repeat their outline every 60 degrees, that is every second frame, but the
    // colours return only after 360. So it takes twelve frames to close the cycle.
    p.rotate(frame * 30.0);
    for (int i = 0; i < kPaletteSize; ++i) {
        QPainterPath petal;
        petal.moveTo(0, 0);
        petal.quadTo(10, -4, 13, -13);
        petal.quadTo(3, -12, 0, 0);
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(kPalette[i]);
        p.drawPath(petal);
        p.rotate(60);
    }
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), 3, 3);
    return img;
}

// buttonPicture turns the state into a scale, a small shift and, for Pressed, a dark tint; the
// drawing functions do not know it.
enum class ButtonState { Normal, Hover, Pressed };

// The four launcher pictures, 96 x 96; hover lifts and brightens, pressed sinks.
void drawSimple(QPainter& p)
{
    // a big crayon and a smiling sun it drew
    p.setPen(QPen(kInk, 3));
    p.setBrush(kPalette[1]);
    p.drawEllipse(QPointF(34, 36), 20, 20);
    p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        p.drawLine(QPointF(34 + 25 * std::cos(a), 36 + 25 * std::sin(a)),
                   QPointF(34 + 31 * std::cos(a), 36 + 31 * std::sin(a)));
    }
    p.drawArc(QRectF(24, 32, 20, 14), 200 * 16, 140 * 16);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(28, 31), 2, 2);
    p.drawEllipse(QPointF(40, 31), 2, 2);
    // save and restore, not resetTransform, because buttonPicture may already have scaled the
    // painter and a reset would lose that for whatever is drawn next.
    p.save();
    p.translate(68, 62);
    p.rotate(35);
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kPalette[0]);
    p.drawRoundedRect(QRectF(-9, -30, 18, 44), 4, 4);
    QPainterPath tip;
    tip.moveTo(-9, 14);
    tip.lineTo(9, 14);
    tip.lineTo(0, 30);
    tip.closeSubpath();
    p.setBrush(kPalette[0].lighter(130));
    p.drawPath(tip);
    p.setPen(QPen(Qt::white, 3));
    p.drawLine(QPointF(-4, -20), QPointF(-4, 4));
    p.restore();
}

void drawAdvanced(QPainter& p)
{
    // a film strip with a paint brush across it
    filmFrame(p, QRectF(8, 14, 40, 62), kPalette[3].lighter(140));
    filmFrame(p, QRectF(48, 14, 40, 62), kPalette[2].lighter(140));
    bouncer(p, QRectF(14, 24, 28, 46), 0.2, kPalette[0]);
    bouncer(p, QRectF(54, 24, 28, 46), 0.5, kPalette[0]);
    p.save();
    p.translate(62, 72);
    p.rotate(-40);
    p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kPalette[1]);
    p.drawRoundedRect(QRectF(-5, -4, 10, 34), 3, 3);
    p.setBrush(QColor(0xc0, 0xc0, 0xd0));
    p.drawRect(QRectF(-6, -12, 12, 9));
    QPainterPath bristles;
    bristles.moveTo(-6, -12);
    bristles.quadTo(-7, -24, 0, -30);
    bristles.quadTo(7, -24, 6, -12);
    bristles.closeSubpath();
    p.setBrush(kPalette[4]);
    p.drawPath(bristles);
    p.restore();
}

void drawFextract(QPainter& p)
{
    // a film strip with frames popping out of it
    p.save();
    p.translate(30, 48);
    p.rotate(-12);
    filmFrame(p, QRectF(-22, -40, 40, 80), kPalette[3].lighter(140));
    p.restore();
    for (int i = 0; i < 3; ++i) {
        // Pictures at (46, 16), (51, 38) and (56, 60): the step of 22 is less than the height of
        // 24, so each later one slightly overlaps the one above it.
        const QRectF r(46 + i * 5, 16 + i * 22, 32, 24);
        p.setPen(QPen(kInk, 2.5));
        p.setBrush(Qt::white);
        p.drawRoundedRect(r, 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(kPalette[(i * 2) % kPaletteSize]);
        p.drawEllipse(r.center(), 7, 7);
    }
    p.setPen(QPen(kPalette[1], 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(42, 30), QPointF(48, 26));
    p.drawLine(QPointF(44, 50), QPointF(50, 50));
    p.drawLine(QPointF(42, 70), QPointF(48, 74));
}

void drawHelp(QPainter& p)
{
    // a friendly question-mark balloon
    p.setPen(QPen(kInk, 3));
    QRadialGradient g(QPointF(38, 32), 50);
    g.setColorAt(0, kPalette[4].lighter(160));
    g.setColorAt(1, kPalette[4]);
    p.setBrush(g);
    p.drawEllipse(QPointF(48, 42), 34, 34);
    QPainterPath tail;
    tail.moveTo(38, 72);
    tail.lineTo(30, 90);
    tail.lineTo(54, 75);
    // The path is left open: filling closes it, but no line is drawn along the missing side, so
    // the tail runs into the balloon without a seam.
    p.drawPath(tail);
    QPainterPath q;
    q.addText(QPointF(32, 62), chunky(48), "?");
    p.strokePath(q, QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(q, Qt::white);
}

QImage buttonPicture(void (*draw)(QPainter&), ButtonState state)
{
    QImage img = canvas(96, 96);
    QPainter p(&img);
    begin(p);
    if (state == ButtonState::Hover) {
        p.translate(48, 48);
        p.scale(1.06, 1.06);
        // Painter transforms apply to a point in reverse order, so this shift comes first and the
        // scaling then works around the centre. The middle (48, 48) moves to about (48, 45.9),
        // which is the lift.
        p.translate(-48, -50);
    } else if (state == ButtonState::Pressed) {
        p.translate(48, 48);
        p.scale(0.94, 0.94);
        // The same scheme with a shift of 2 right and down: (48, 48) goes to about (49.9, 49.9).
        p.translate(-46, -46);
    }
    draw(p);
    // An image takes one painter at a time, so the first must end before the shade opens its own.
    p.end();
    if (state == ButtonState::Pressed) {
        QPainter shade(&img);
        // Tints only pixels that are already painted; normal blending would turn the transparent
        // surroundings into a dark square.
        shade.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        shade.fillRect(img.rect(), QColor(0, 0, 40, 50));
    }
    return img;
}

QImage toolPicture(bool close)
{
    QImage img = canvas(18, 18);
    QPainter p(&img);
    begin(p);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    if (close) {
        p.drawLine(QPointF(4, 4), QPointF(14, 14));
        p.drawLine(QPointF(14, 4), QPointF(4, 14));
    } else {
        p.drawLine(QPointF(4, 13), QPointF(14, 13));
    }
    return img;
}

QImage titleIcon()
{
    QImage img = canvas(24, 24);
    QPainter p(&img);
    begin(p);
    bouncer(p, QRectF(0, 0, 24, 24), 0.5, kPalette[1]);
    return img;
}

QImage panelPicture()
{
    // picBox: a strip of small coloured frames under the buttons
    QImage img = canvas(120, 120);
    QPainter p(&img);
    begin(p);
    // Three stars are the whole picture; the rest stays transparent.
    star(p, {30, 30}, 16, kPalette[1]);
    star(p, {84, 56}, 11, kPalette[5]);
    star(p, {40, 92}, 9, kPalette[2]);
    return img;
}

// Dialog button rings: A..E a green tick growing, F..J a red cross turning (32 x 32); K..O, the cancel ring, follow
// backRingPicture.
QImage ringPicture(bool affirmative, int step)
{
    QImage img = canvas(32, 32);
    QPainter p(&img);
    begin(p);
    const QColor c = affirmative ? kPalette[2] : kPalette[0];
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(c);
    // Grows from 11 to 14.6 over steps 0 to 4; with half the pen width that makes 15.35, still
    // inside the 16 available.
    const qreal r = 11 + step * 0.9;
    p.drawEllipse(QPointF(16, 16), r, r);
    p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.translate(16, 16);
    if (affirmative) {
        const qreal s = 0.8 + step * 0.08;
        // The pen scales with the tick, so the stroke thickens from 2.8 to 3.92 as the tick grows.
        p.scale(s, s);
        p.drawPolyline(QPolygonF({QPointF(-7, 0), QPointF(-2, 6), QPointF(8, -6)}));
    } else {
        p.rotate(step * 12.0);
        p.drawLine(QPointF(-6, -6), QPointF(6, 6));
        p.drawLine(QPointF(6, -6), QPointF(-6, 6));
    }
    return img;
}

// The cancel ring, K..O: an amber disc with an arrow turning back, swinging a little further each step.
QImage backRingPicture(int step)
{
    QImage img = canvas(32, 32);
    QPainter p(&img);
    begin(p);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPalette[1]);
    // The same growth as in ringPicture, so the three sets of rings match in size at each step.
    const qreal r = 11 + step * 0.9;
    p.drawEllipse(QPointF(16, 16), r, r);
    p.translate(16, 16);
    p.rotate(-step * 10.0);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // A negative span runs clockwise: from the top, through the right and the bottom, to about
    // eight o'clock.
    p.drawArc(QRectF(-6, -6, 12, 12), 90 * 16, -240 * 16);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(-5, -10), QPointF(3, -6), QPointF(-4, -1)}));
    return img;
}

QImage flagPicture()
{
    QImage img = canvas(32, 32);
    QPainter p(&img);
    begin(p);
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 3), QPointF(6, 30));
    QPainterPath cloth;
    cloth.moveTo(7, 4);
    cloth.cubicTo(14, 0, 20, 9, 28, 5);
    cloth.lineTo(28, 18);
    // The lower edge is the upper one moved down by 13 and traced backwards, which keeps the cloth
    // equally tall along its wave; change both curves together.
    cloth.cubicTo(20, 22, 14, 13, 7, 17);
    cloth.closeSubpath();
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPalette[3]);
    p.drawPath(cloth);
    star(p, {17, 11}, 4.5, kPalette[1]);
    return img;
}


// The exit question's picture: an open door with an arrow leaving through it.
QImage exitPicture()
{
    QImage img = canvas(64, 64);
    QPainter p(&img);
    begin(p);
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(0xf4, 0xe9, 0xd0));
    p.drawRect(QRectF(8, 6, 30, 52));
    QPolygonF door;
    door << QPointF(8, 6) << QPointF(24, 12) << QPointF(24, 62) << QPointF(8, 58);
    p.setBrush(kPalette[0]);
    p.drawPolygon(door);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(20, 36), 1.8, 1.8);
    p.setPen(QPen(kPalette[2], 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 32), QPointF(56, 32));
    p.drawLine(QPointF(56, 32), QPointF(47, 23));
    p.drawLine(QPointF(56, 32), QPointF(47, 41));
    return img;
}

// The save question's picture: a disk with a label and a star.
QImage savePicture()
{
    QImage img = canvas(64, 64);
    QPainter p(&img);
    begin(p);
    p.setPen(QPen(kInk, 2));
    p.setBrush(kPalette[3]);
    QPainterPath disk;
    disk.moveTo(6, 6);
    disk.lineTo(50, 6);
    disk.lineTo(58, 14);
    disk.lineTo(58, 58);
    disk.lineTo(6, 58);
    disk.closeSubpath();
    p.drawPath(disk);
    p.setBrush(QColor(0xee, 0xee, 0xee));
    p.drawRect(QRectF(16, 6, 30, 18));
    p.setBrush(kInk);
    p.drawRect(QRectF(36, 9, 6, 12));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(12, 32, 40, 26));
    star(p, {32, 45}, 8, kPalette[1]);
    return img;
}

// The busy cover's banner: a film strip with a few coloured frames.
QImage ghostPicture()
{
    QImage img = canvas(653, 120);
    QPainter p(&img);
    begin(p);
    for (int i = 0; i < 8; ++i)
        filmFrame(p, QRectF(20 + i * 78, 28, 70, 64), kPalette[i % kPaletteSize].lighter(160));
    return img;
}

// The frame navigation arrows: 0 first, 1 previous, 2 next, 3 last.
QImage navigatorPicture(int which)
{
    QImage img = canvas(24, 24);
    QPainter p(&img);
    begin(p);
    // So 0 is a left arrow with a bar, 1 a plain left one, 2 a plain right one and 3 a right one
    // with a bar; the bar touches the tip.
    const bool right = which >= 2;
    const bool end = which == 0 || which == 3;
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    QPolygonF arrow;
    if (right)
        arrow << QPointF(6, 4) << QPointF(18, 12) << QPointF(6, 20);
    else
        arrow << QPointF(18, 4) << QPointF(6, 12) << QPointF(18, 20);
    p.drawPolygon(arrow);
    if (end)
        p.drawRect(right ? QRectF(18, 4, 3, 16) : QRectF(3, 4, 3, 16));
    return img;
}

} // namespace

bool writeArtwork(const QImage& img, const QString& path)
{
    // A folder that cannot be made shows up as a failed save below, which is reported. QImage
    // picks the format from the path's suffix.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!img.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

int main(int argc, char** argv)
{
    // Text drawing needs the application object, so it exists before the first picture is made.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: movalo_artwork <program folder>\n");
        return 2;
    }
    // Ends in a slash because folder names are appended to it directly, here and in the two
    // drawing functions called last.
    const QString root = QString::fromLocal8Bit(argv[1]) + "/Artwork/";
    // &= evaluates its right side whatever ok holds, so one failed picture does not stop the
    // others; the exit code is then 1, while 2 means a missing argument.
    bool ok = true;
    ok &= save(splashBackground(), root + "Splash/background.png");
    ok &= save(nameArt(231, 49), root + "Splash/name.png");
    ok &= save(flashArt(), root + "Splash/flash.png");
    ok &= save(logoStrip(), root + "Logo/logo-strip.png");
    ok &= saveLogoGif(root + "Logo/logo.gif");
    ok &= save(windowsDialogButton(), root + "Simple/windlg.png");
    ok &= save(saveIcon(), root + "Simple/save.png");
    ok &= save(openIcon(), root + "Simple/open.png");
    ok &= save(samplesPicture(), root + "Simple/samples.png");
    ok &= save(noPreviewPicture(), root + "Simple/nopreview.png");
    ok &= save(dialogStylePicture(false), root + "Simple/style-simple.png");
    ok &= save(dialogStylePicture(true), root + "Simple/style-windows.png");
    for (int i = 1; i <= 12; ++i)
        ok &= save(busyPointer(i), root + QString("Cursor/busy%1.png").arg(i, 2, 10, QChar('0')));
    const struct { const char* name; void (*draw)(QPainter&); } buttons[] = {
        {"simple", drawSimple}, {"advanced", drawAdvanced}, {"fextract", drawFextract}, {"help", drawHelp}};
    for (const auto& b : buttons) {
        ok &= save(buttonPicture(b.draw, ButtonState::Normal), root + QString("Launcher/%1-normal.png").arg(b.name));
        ok &= save(buttonPicture(b.draw, ButtonState::Hover), root + QString("Launcher/%1-hover.png").arg(b.name));
        ok &= save(buttonPicture(b.draw, ButtonState::Pressed), root + QString("Launcher/%1-pressed.png").arg(b.name));
    }
    ok &= save(toolPicture(false), root + "Launcher/minimise.png");
    ok &= save(toolPicture(true), root + "Launcher/close.png");
    ok &= save(titleIcon(), root + "Launcher/icon.png");
    ok &= save(panelPicture(), root + "Launcher/panel.png");
    // Step i takes letters i, 5 + i and 10 + i: step 0 writes A, F and K, step 4 writes E, J and
    // O.
    const char letters[] = "ABCDEFGHIJKLMNO";
    for (int i = 0; i < 5; ++i) {
        ok &= save(ringPicture(true, i), root + QString("Dialog/ring-%1.png").arg(QChar(letters[i])));
        ok &= save(ringPicture(false, i), root + QString("Dialog/ring-%1.png").arg(QChar(letters[5 + i])));
        ok &= save(backRingPicture(i), root + QString("Dialog/ring-%1.png").arg(QChar(letters[10 + i])));
    }
    ok &= save(flagPicture(), root + "Dialog/flag.png");
    ok &= save(exitPicture(), root + "Dialog/exit.png");
    ok &= save(savePicture(), root + "Dialog/save.png");
    ok &= save(ghostPicture(), root + "Editor/ghost.png");
    // The order must match the numbers navigatorPicture understands, since the index serves for
    // both.
    const char* navigators[] = {"first", "previous", "next", "last"};
    for (int i = 0; i < 4; ++i)
        ok &= save(navigatorPicture(i), root + QString("Editor/%1.png").arg(navigators[i]));
    ok &= drawEditorToolbarArtwork(root);
    ok &= drawSimpleArtwork(root);
    return ok ? 0 : 1;
}
