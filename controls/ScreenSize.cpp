/*
 * Answers with a fixed size once a valid one is set, otherwise with the primary screen's; the
 * static QSize starts invalid, so no override applies at first.
 */
#include "controls/ScreenSize.h"

#include <QGuiApplication>
#include <QScreen>

namespace tavpim {

namespace {

QSize& override()
{
    static QSize size;
    return size;
}

} // namespace

QSize screenPixelSize()
{
    if (override().isValid())
        return override();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(800, 600);
}

void setScreenSizeOverride(QSize size)
{
    override() = size;
}

} // namespace tavpim
