#pragma once
// Gives a test the program's English texts: a private program folder holding the English language file as the
// deciphered Language.ini.
#include "core/tests/ProgramFolderFixture.h"
#include "platform/win/Folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace toolstest {

inline bool useEnglishTexts(const QTemporaryDir& programFolder)
{
    if (!installEnglishTexts(programFolder.path()))
        return false;
    win::setProgramFolderOverride(programFolder.path());
    return true;
}

// Where to keep pictures of the windows for a person to look at, when asked for (empty: none).
inline QString screenshotFolder() { return qEnvironmentVariable("MOVALO_SCREENSHOTS"); }

} // namespace toolstest
