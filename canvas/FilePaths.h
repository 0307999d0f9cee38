#pragma once
// Where the canvas keeps its files: the private temporary folder and the names of frame and undo level files.
#include <QString>

namespace tavx {

// The per-user private temporary folder: $TEMP, else $TMPDIR, else /tmp, then "movalo-<uid>/"; created 0700.
QString defaultTempPath();

QString frameForegroundName(int index);
QString frameMaskName(int index);

} // namespace tavx
