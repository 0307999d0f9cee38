#include "platform/raster/Text.h"

#include <QFontMetrics>
#include <QPainter>

namespace raster {

namespace {

// Metrics as text is drawn on surfaces (whose images have 96 dots per inch), whatever the screen.
QFontMetrics surfaceMetrics(const QFont& font)
{
    static const QImage device(1, 1, QImage::Format_RGB32);
    return QFontMetrics(aliasedFont(font), &device);
}

} // namespace

QFont aliasedFont(const QFont& font)
{
    QFont f = font;
    f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::NoAntialias));
    return f;
}

void drawText(Surface& s, const QString& text)
{
    if (s.isNull() || text.isEmpty())
        return;
    const QFont font = aliasedFont(s.font());
    const OleColour c = s.penColour();
    QPainter painter(&s.paintDevice());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(QColor(oleRed(c), oleGreen(c), oleBlue(c)));
    const Point at = s.penPosition();
    // Top-left anchored: the baseline is one ascent below the pen position.
    painter.drawText(at.x, at.y + QFontMetrics(font, &s.paintDevice()).ascent(), text);
}

int textWidth(const QFont& font, const QString& text)
{
    return surfaceMetrics(font).horizontalAdvance(text);
}

int textHeight(const QFont& font, const QString& text)
{
    const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
    return lines * surfaceMetrics(font).height();
}

} // namespace raster
