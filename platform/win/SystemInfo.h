#pragma once
// The operating system's name as the programs report it, and the programs' version information.

#include <QString>

namespace win {

inline constexpr int kPlatformWin9x = 1;  // the Windows 9x family
inline constexpr int kPlatformNt = 2;     // the NT family
inline constexpr int kPlatformOther = 0;  // every other system, this one included

// The name for a platform id and version; "Failed" for any other platform.
QString osName(int platformId, int major, int minor);
// The name for the system the program runs on.
QString currentOsName();

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
    QString text() const;  // "M.m.r"
};
ProgramVersion programVersion();

}  // namespace win
