#pragma once
// The program folder, the user's documents folder and the user's private temporary folder.

#include <QString>

namespace win {

// The folder of the running executable, without a trailing separator.
QString programFolder();
// Tests lay out a program folder of their own; an empty path goes back to the executable's folder.
void setProgramFolderOverride(const QString& folder);

// The user's documents folder, or "" when the system has none.
QString documentsFolder();

// $TEMP, else $TMPDIR, else /tmp: the folder under which the private temporary folder lies.
QString userTempRoot();
// The root followed by "movalo-<user id>/", created with mode 0700 and owned by the user; with a
// trailing separator.
QString userTempFolder();

}  // namespace win
