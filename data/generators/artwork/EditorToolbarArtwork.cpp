// The main editor's tool-bar keys: ink outlines with a colour of their own when enabled; the disabled picture is the
// same drawing faded to a light grey, so that a key that cannot act is seen to rest.
#include "EditorToolbarArtwork.h"

#include "SimpleArtwork.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kKeySide = 36;
const QColor kInk(0x2b, 0x2d, 0x5c);
const QColor kPaper(Qt::white);
const QColor kYellow(0xff, 0xc8, 0x3c);
const QColor kBlue(0x1e, 0x9b, 0xf0);
const QColor kGreen(0x3c, 0xc4, 0x5a);
const QColor kRed(0xff, 0x5a, 0x5f);
const QColor kOrange(0xff, 0x8c, 0x1a);
const QColor kPurple(0x9b, 0x5d, 0xe5);
const QColor kSteel(0xa8, 0xb4, 0xc4);
// A disabled key: its drawing lightened this far towards white and shown at this opacity.
constexpr double kFadeToWhite = 0.6;
constexpr double kFadeOpacity = 0.55;

QPen inkPen(qreal width = 2.2)
{
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawKey(QPainter& p, const QString& key)
{
    p.setPen(inkPen());
    if (key == "keyNew") { // a sheet with a folded corner
        p.setBrush(kPaper);
        p.drawPolygon(QPolygonF({{9, 4}, {22, 4}, {28, 10}, {28, 32}, {9, 32}}));
        p.drawPolyline(QPolygonF({{22, 4}, {22, 10}, {28, 10}}));
        p.setPen(Qt::NoPen);
        p.setBrush(kYellow);
        p.drawEllipse(QPointF(18.5, 22), 4, 4);
    } else if (key == "keyOpen") { // a folder
        p.setBrush(kYellow);
        p.drawPolygon(QPolygonF({{4, 10}, {13, 10}, {16, 13}, {31, 13}, {31, 30}, {4, 30}}));
    } else if (key == "keySave") { // a disk
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(6, 6, 24, 24), 2, 2);
        p.setBrush(kPaper);
        p.drawRect(QRectF(11, 6, 13, 8));
        p.drawRect(QRectF(10, 19, 16, 11));
    } else if (key == "keyPrint") { // a printer with its paper
        p.setBrush(kPaper);
        p.drawRect(QRectF(10, 5, 16, 9));
        p.setBrush(kSteel);
        p.drawRoundedRect(QRectF(5, 13, 26, 13), 2, 2);
        p.setBrush(kPaper);
        p.drawRect(QRectF(10, 21, 16, 10));
    } else if (key == "keyUndo") { // a bent arrow back
        QPainterPath path;
        path.moveTo(10, 14);
        path.cubicTo(24, 6, 34, 18, 24, 28);
        p.setPen(QPen(kOrange, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.drawPolyline(QPolygonF({{16, 8}, {10, 14}, {17, 18}}));
    } else if (key == "keyAdd") { // a frame and a plus
        p.setBrush(kPaper);
        p.drawRect(QRectF(4, 8, 18, 20));
        p.setPen(QPen(kGreen, 3.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(28, 11), QPointF(28, 25));
        p.drawLine(QPointF(21, 18), QPointF(35, 18));
    } else if (key == "keyDelete") { // a frame and a minus
        p.setBrush(kPaper);
        p.drawRect(QRectF(4, 8, 18, 20));
        p.setPen(QPen(kRed, 3.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(21, 18), QPointF(35, 18));
    } else if (key == "keyPlay") { // a triangle
        p.setBrush(kGreen);
        p.drawPolygon(QPolygonF({{10, 5}, {31, 18}, {10, 31}}));
    } else if (key == "keyTween") { // two frames and the steps between them
        p.setBrush(kPaper);
        p.drawRect(QRectF(2, 10, 9, 16));
        p.drawRect(QRectF(25, 10, 9, 16));
        p.setPen(Qt::NoPen);
        p.setBrush(kPurple);
        for (const qreal x : {15.0, 21.0})
            p.drawEllipse(QPointF(x, 18), 2.2, 2.2);
    } else if (key == "keyCam") { // a webcam on its foot
        p.setBrush(kBlue);
        p.drawEllipse(QRectF(8, 5, 20, 20));
        p.setBrush(kPaper);
        p.drawEllipse(QRectF(13.5, 10.5, 9, 9));
        p.drawLine(QPointF(18, 25), QPointF(18, 30));
        p.drawLine(QPointF(11, 31), QPointF(25, 31));
    } else if (key == "keySound") { // a note
        p.setBrush(kPurple);
        p.drawEllipse(QRectF(7, 23, 10, 8));
        p.drawLine(QPointF(16.5, 26), QPointF(16.5, 5));
        p.drawLine(QPointF(16.5, 5), QPointF(27, 11));
    } else if (key == "keyHelp") { // a question in a round blue button
        p.setBrush(kBlue);
        p.drawEllipse(QRectF(3, 3, 30, 30));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(22);
        p.setFont(f);
        p.setPen(kPaper);
        p.drawText(QRectF(3, 3, 30, 30), Qt::AlignCenter, QStringLiteral("?"));
    }
}

QImage keyPicture(const QString& key)
{
    QImage img(kKeySide, kKeySide, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawKey(p, key);
    return img;
}

// The same drawing without its colours, lightened and half transparent.
QImage faded(const QImage& enabled)
{
    QImage img = enabled.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = line[x];
            const int grey = qGray(c);
            const int light = grey + static_cast<int>((255 - grey) * kFadeToWhite);
            line[x] = qRgba(light, light, light, static_cast<int>(qAlpha(c) * kFadeOpacity));
        }
    }
    return img;
}

} // namespace

bool drawEditorToolbarArtwork(const QString& root)
{
    bool ok = true;
    for (const char* key : {"keyNew", "keyOpen", "keySave", "keyPrint", "keyUndo", "keyAdd", "keyDelete", "keyPlay",
                            "keyTween", "keyCam", "keySound"}) {
        const QImage enabled = keyPicture(QString::fromLatin1(key));
        ok &= writeArtwork(enabled, root + QStringLiteral("Editor/%1.png").arg(QLatin1String(key)));
        ok &= writeArtwork(faded(enabled), root + QStringLiteral("Editor/%1-off.png").arg(QLatin1String(key)));
    }
    ok &= writeArtwork(keyPicture(QStringLiteral("keyHelp")), root + QStringLiteral("Editor/keyHelp.png"));
    return ok;
}
