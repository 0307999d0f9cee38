#pragma once
// Where the canvas keeps its files: the private temporary folder and the names of frame and undo level files.
#include <QString>

namespace tavx {

// The per-user private temporary folder: $TEMP, else $TMPDIR, else /tmp, then "movalo-<uid>/"; created 0700.
QString defaultTempPath();

// folder + name, with a separator added only when the folder does not already end with one.
QString joinFolder(const QString& folder, const QString& name);

// A number written with at least `digits` digits, zero-filled, the sign before the zeros (-3 -> "-0003").
QString paddedNumber(long long number, int digits);

QString frameForegroundName(int index);
QString frameMaskName(int index);

} // namespace tavx
