#pragma once
// The two small programs that lie beside Movalo in the program folder.
#include <QString>

namespace movalo {

inline const QString kWizardProgramName = QStringLiteral("mvlaexpress");
inline const QString kViewerProgramName = QStringLiteral("Loopet");

// <program folder>/<name>, as the launcher tests for it and starts it.
QString SmallProgramPath(const QString& name);

} // namespace movalo
