#pragma once
// Replaces a file's contents as a whole: written beside it, then renamed over it.

#include <QByteArray>
#include <QString>

namespace win {

// False when the file is read-only or the new contents cannot be written; the old file is then untouched.
bool writeFileAtomically(const QString& filePath, const QByteArray& contents);

}  // namespace win
