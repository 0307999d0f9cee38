#pragma once
// The naming rules shared by every file the programs write: folder joining, zero-filled numbers, the ending of a save.
#include <QString>

namespace raster {

// folder + "/" + name, the separator added only when folder does not already end with one.
QString joinFolder(const QString& folder, const QString& name);

// At least minDigits digits, zero-filled, the sign before the zeros: (7, 4) -> "0007", (-3, 4) -> "-0003".
QString formatNumber(long long value, int minDigits);

// The file a save under the typed path writes, for an ending such as ".mvla" or ".gif": the path as it is when it
// ends so (any case), a typed animation ending (".mvla" or ".gif") swapped for it, else the ending added:
// "my.dog" -> "my.dog.mvla", "robot.gif" -> "robot.mvla". A swap never leaves two animation endings behind it:
// "x.mvla.gif" -> "x.mvla.gif.mvla". "" when the file's name is no name: empty, or empty or a dot before its
// ending (".gif", "..mvla", ".cat"), which would be a hidden file that no Open list shows.
QString WithEnding(const QString& path, const QString& ending);

} // namespace raster
