#pragma once
// Splitting paths into folder, file name, title and extension; "last" means nearest the end of the text.

#include <QChar>
#include <QString>

#include "platform/raster/FileNames.h"

namespace movalo {

inline constexpr QChar kPathSeparator = u'/';

// The text between the last separator and the last dot; empty without a separator or a dot, or when the
// last dot comes before the last separator.
QString GetFileTitle(const QString& path, QChar separator = kPathSeparator);
// Everything before the last dot; empty without a dot.
QString StripExtension(const QString& path);
// Everything after the last dot; empty without a dot.
QString GetExtension(const QString& path);
// Everything before the last separator; empty without one.
QString GetFolder(const QString& path, QChar separator = kPathSeparator);
// Everything after the last separator; empty without one.
QString GetFileName(const QString& path, QChar separator = kPathSeparator);
// The name a user reads: everything after the last '/' or '\', the whole path without either.
QString StripPath(const QString& path);

// The file a save under the typed path writes, for an ending such as ".mvla" or ".gif" (the ground's rule).
using raster::WithEnding;

}  // namespace movalo
