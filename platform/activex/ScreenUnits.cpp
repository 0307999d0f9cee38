/*
 * Converts between twips and pixels with a ratio looked up at each call: the override if set, else
 * 1440 over the primary screen's logical DPI, else the fixed fallback. At 96 DPI the ratio is 15,
 * at 144 DPI it is 10.
 */
#include "platform/activex/ScreenUnits.h"

#include "platform/activex/Units.h"
#include "platform/raster/Rounding.h"

#include <QGuiApplication>
#include <QScreen>

namespace activex {

namespace {

struct Override {
    double x;
    double y;
};
std::optional<Override> g_override;

QScreen* screen()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}

} // namespace

double twipsPerPixelX()
{
    if (g_override)
        return g_override->x;
    const QScreen* s = screen();
    return s && s->logicalDotsPerInchX() > 0 ? kTwipsPerInch / s->logicalDotsPerInchX() : kTwipsPerPixel;
}

double twipsPerPixelY()
{
    if (g_override)
        return g_override->y;
    const QScreen* s = screen();
    return s && s->logicalDotsPerInchY() > 0 ? kTwipsPerInch / s->logicalDotsPerInchY() : kTwipsPerPixel;
}

// The values are used unchecked and the pixel conversions divide by them, so neither may be zero.
void setTwipsPerPixelOverride(double x, double y)
{
    g_override = Override{x, y};
}

void clearTwipsPerPixelOverride()
{
    g_override.reset();
}

int screenTwipsToPixelsX(double twips)
{
    return raster::nearest(twips / twipsPerPixelX());
}

int screenTwipsToPixelsY(double twips)
{
    return raster::nearest(twips / twipsPerPixelY());
}

// The result is not rounded, but a round trip can still shift: at 15 twips per pixel, 100 twips
// become 7 pixels, which give 105.
double screenPixelsToTwipsX(double pixels)
{
    return pixels * twipsPerPixelX();
}

double screenPixelsToTwipsY(double pixels)
{
    return pixels * twipsPerPixelY();
}

} // namespace activex
