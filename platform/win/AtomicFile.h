#pragma once
// Replaces a file's contents as a whole: written beside it (SideFile), then renamed over it.

#include "platform/win/SideFile.h"

#include <QByteArray>
#include <QString>

namespace win {

// Writes contents beside filePath, checks them flushed to disk whole, then puts them in its place; what interrupted
// writes of filePath left beside it goes first. False with the reason in why when the file is read-only, the disk
// is full (kDiskFullText) or the contents cannot be written: the old file is then untouched.
bool writeFileAtomically(const QString& filePath, const QByteArray& contents, QString* why = nullptr,
                         Placing placing = Placing::Replace);

}  // namespace win
