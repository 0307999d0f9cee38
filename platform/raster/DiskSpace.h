#pragma once
// The free space of the disk that holds a folder, and the reason to give for a write it refused.
#include "platform/win/SideFile.h"

#include <QFileDevice>
#include <QString>

namespace raster {

// Why a write failed, in place of the system's texts ("Unknown error" for a short write, "No such file or
// directory"); the programs say them in the user's language.
using win::kDiskFullText;
inline const QString kNoPermissionText = QStringLiteral("You may not write there.");
inline const QString kFolderInTheWayText = QStringLiteral("There is a folder of that name.");
inline const QString kNoFolderText = QStringLiteral("The folder is not there any more.");
inline const QString kBadNameText = QStringLiteral("A name cannot hold the character \"/\".");
inline const QString kNotWrittenText = QStringLiteral("The file could not be written.");

// Bytes this user may still write on the file system of folder (statvfs); -1 when it cannot be asked.
qint64 freeBytes(const QString& folder);
// Why a write to file failed: kDiskFullText when its disk has no room left, else whyNotWritten(its name).
QString writeFailure(const QFileDevice& file);
// Why a file at path could not be written, found after the fact: one of the sentences above.
QString whyNotWritten(const QString& path);
// Whether the disk that holds path has no room left, after a write there failed.
bool diskIsFull(const QString& path);

} // namespace raster
