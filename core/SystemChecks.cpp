/*
 * Answers from the platform layer, the build settings and the environment; names are compared in
 * lower case.
 */
#include "core/SystemChecks.h"

#include "platform/win/SystemInfo.h"

#include "movalo_config.h"

namespace movalo {
namespace {

const QString kNoDeveloper = QStringLiteral("none");

}  // namespace

QString GetOSName() { return win::currentOsName(); }

bool IsDeveloperMachine() {
    const QString domain = QStringLiteral(MOVALO_DEVELOPER_DOMAIN).toLower();
    // The configured domain "none" turns the check off before the environment is read, so such a
    // build answers false everywhere.
    if (domain == kNoDeveloper)
        return false;
    const QString user = qEnvironmentVariable("USERNAME").toLower();
    return qEnvironmentVariable("USERDOMAIN").toLower() == domain &&
           (user == QStringLiteral(MOVALO_DEVELOPER_USER1).toLower() ||
            user == QStringLiteral(MOVALO_DEVELOPER_USER2).toLower());
}

}  // namespace movalo
