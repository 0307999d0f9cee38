/*
 * Logs the failure before showing it, and swallows what the message box throws, because guarded
 * calls this from its catch blocks.
 */
#include "core/UnexpectedError.h"

#include "platform/activex/MessageService.h"

#include <QString>

namespace movalo {

void reportUnexpected(const char* what)
{
    qWarning("Command failed: %s", what);
    try {
        activex::messageBox(QStringLiteral("Movalo could not finish that: %1").arg(QString::fromLocal8Bit(what)),
                            activex::vbOKOnly | activex::vbExclamation, QStringLiteral("Movalo"));
    } catch (...) {
    }
}

} // namespace movalo
