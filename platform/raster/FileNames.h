#pragma once
// The naming rules shared by frame, undo and trace files: folder joining and zero-filled numbers.
#include <QString>

namespace raster {

// folder + "/" + name, the separator added only when folder does not already end with one.
QString joinFolder(const QString& folder, const QString& name);

// At least minDigits digits, zero-filled, the sign before the zeros: (7, 4) -> "0007", (-3, 4) -> "-0003".
QString formatNumber(long long value, int minDigits);

} // namespace raster
