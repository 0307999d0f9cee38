/*
 * Hands single INI reads and writes to the profile-string functions, cutting whatever a read
 * returns, the default included, to kIniBufferChars - 1 characters.
 */
#include "core/IniAccess.h"

#include "platform/win/IniFile.h"

namespace movalo {

QString ReadINI(const QString& file, const QString& section, const QString& key, const QString& defaultValue) {
    return win::readProfileString(file, section, key, defaultValue).left(kIniBufferChars - 1);
}

bool WriteINI(const QString& file, const QString& section, const QString& key, const QString& value) {
    return win::writeProfileString(file, section, key, value);
}

}  // namespace movalo
