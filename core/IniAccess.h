#pragma once
// Reading and writing single INI values the way every window does it.

#include <QString>

namespace movalo {

inline constexpr int kIniBufferChars = 900;  // a value read comes back with at most 899 characters

// The value, or the default when the file, section or key is missing; an empty value comes back empty.
QString ReadINI(const QString& file, const QString& section, const QString& key, const QString& defaultValue);
// Writes one value, creating the file, section and key as needed. False when the file cannot be written or
// the value holds a line break (it would make lines of its own); the file is then left as it was.
bool WriteINI(const QString& file, const QString& section, const QString& key, const QString& value);

}  // namespace movalo
