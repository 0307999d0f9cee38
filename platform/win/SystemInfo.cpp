/*
 * Turns a Windows platform id and version into a display name, and gives the program's own version
 * from the configured constants.
 */
#include "platform/win/SystemInfo.h"

#include "movalo_config.h"

namespace win {

QString osName(int platformId, int major, int minor) {
    if (platformId == kPlatformWin9x) {
        switch (minor) {
        case 0: return QStringLiteral("Windows 95");
        case 10: return QStringLiteral("Windows 98");
        case 90: return QStringLiteral("Windows Mellinnium");
        // An unlisted version of a known family gives a null string, not "Failed".
        default: return {};
        }
    }
    if (platformId == kPlatformNt) {
        switch (major) {
        case 3: return QStringLiteral("Windows NT 3.51");
        case 4: return QStringLiteral("Windows NT 4.0");
        case 5: return minor == 0 ? QStringLiteral("Windows 2000") : QStringLiteral("Windows XP");
        default: return {};
        }
    }
    return QStringLiteral("Failed");
}

// Passes an id that osName has no branch for, so the result is "Failed".
QString currentOsName() { return osName(kPlatformOther, 0, 0); }

QString ProgramVersion::text() const {
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(revision);
}

ProgramVersion programVersion() {
    return {MOVALO_VERSION_MAJOR, MOVALO_VERSION_MINOR, MOVALO_VERSION_PATCH};
}

}  // namespace win
