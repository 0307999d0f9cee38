#pragma once
// The free space of the disk that holds a folder, and the reason to give for a write it refused.
#include "platform/win/SideFile.h"

#include <QFileDevice>
#include <QString>

namespace raster {

// What a write that ran out of room says, instead of the system's "Unknown error" for a short write.
using win::kDiskFullText;

// Bytes this user may still write on the file system of folder (statvfs); -1 when it cannot be asked.
qint64 freeBytes(const QString& folder);
// Why a write to file failed: kDiskFullText when its disk has no room left, else the file's own reason.
QString writeFailure(const QFileDevice& file);
// Whether the disk that holds path has no room left, after a write there failed.
bool diskIsFull(const QString& path);

} // namespace raster
