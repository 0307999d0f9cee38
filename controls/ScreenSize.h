#pragma once
// The screen size in pixels as the kit's controls see it, overridable for tests.
#include <QSize>

namespace tavpim {

// The primary screen's size in logical pixels (800 x 600 without a screen).
QSize screenPixelSize();
// Fixes the size (tests); an invalid size restores the real screen.
void setScreenSizeOverride(QSize size);

} // namespace tavpim
