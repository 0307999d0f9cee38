#pragma once
// The names of the canvas's frame files.
#include <QString>

namespace tavx {

QString frameForegroundName(int index);
QString frameMaskName(int index);

} // namespace tavx
