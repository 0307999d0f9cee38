#pragma once
// What the program asks about the machine it runs on.

#include <QString>

namespace movalo {

// "Windows 98" and its kin on those systems; "Failed" here.
QString GetOSName();
// True only on the makers' development machines named in the build settings.
bool IsDeveloperMachine();

}  // namespace movalo
