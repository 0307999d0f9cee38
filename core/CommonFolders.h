#pragma once
// The program's folders: documents, working (temporary) and save folders, temp clean-up.

#include <QString>

namespace movalo {

inline constexpr int kCsidlPersonal = 5;  // the user's documents folder

// The path of a special folder; only the documents folder exists here; "" otherwise.
QString GetSpecialFolder(int csidl);
// The document's working folder from Options.TempPath, with a trailing separator. The keyword "TEMP"
// (blanks and letter case aside) is the user's private temporary folder.
QString GetTempFolder();
// The open and save dialogs' folder from Options.SavePath; the keyword "MY DOCS" is the documents folder.
QString GetSaveFolder();
// Paths have no short form here: the path itself when it exists, "" otherwise.
QString GetShortPath(const QString& path);
// Whether the path's top-level folder also holds the user's temporary root.
bool IsUnderTempRoot(const QString& path);
// Sets DialogCancelled to False and deletes the "*.bmp", "*.jpg" and "*.noi" files of the working folder.
void KillTempFiles();
// Deletes the "*.bmp", "*.jpg" and "*.noi" files of folder (not of its subfolders).
void DeleteTempFiles(const QString& folder);

}  // namespace movalo
