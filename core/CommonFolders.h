#pragma once
// The program's folders: documents, working (temporary) and save folders, temp clean-up.

#include <QString>
#include <QStringList>

#include <optional>

namespace movalo {

inline constexpr int kCsidlPersonal = 5;  // the user's documents folder

// The path of a special folder; only the documents folder exists here; "" otherwise.
QString GetSpecialFolder(int csidl);
// The folder under which the working folder is made for a TempPath setting: "" (the user's temporary root) for
// the keyword "TEMP" (blanks and letter case aside), an empty, root or relative path; else the chosen folder.
QString WorkingFolderBase(const QString& tempPathSetting);
// The process's private working folder, with a trailing separator: <base>/movalo-<user id>/ with the base of
// Options.TempPath when the first call settles it; a changed setting counts from the next start. "" when no
// private folder can be made.
QString GetTempFolder();
// Whether the working folder exists; when not, tells the user why, once per process.
bool CheckWorkingFolder();
// The open and save dialogs' folder from Options.SavePath; the keyword "MY DOCS" is the documents folder.
QString GetSaveFolder();
// The save-folder setting as a user reads it: the documents folder's own name ("Documents") for the keyword
// "MY DOCS" (blanks and letter case aside), any other setting as it is. The setting itself keeps its keyword.
QString SaveFolderShown(const QString& setting);
// Whether a text is the keyword for the documents folder (blanks and letter case aside).
bool IsDocumentsKeyword(const QString& text);
// The working-folder setting as a user reads it: the name of the user's temporary folder ("tmp") for the keyword
// "TEMP" (blanks and letter case aside), any other setting as it is.
QString TempFolderShown(const QString& setting);
// Whether a text is the keyword for the user's temporary folder (blanks and letter case aside).
bool IsTempKeyword(const QString& text);
// SaveFolderShown read back, for an options dialog's folder box: the setting a text there means when it stands for
// the documents folder. Its shown name means the keyword (a setting that already is the keyword stays as it was
// written, else "MY DOCS"); the keyword typed is taken as typed. Nothing for any other text.
std::optional<QString> DocumentsSettingFor(const QString& shown, const QString& setting);
// Paths have no short form here: the path itself when it exists, "" otherwise.
QString GetShortPath(const QString& path);
// Whether the path's top-level folder also holds the user's temporary root.
bool IsUnderTempRoot(const QString& path);
// Sets DialogCancelled to False and deletes the working files of the working folder (see DeleteTempFiles);
// without a working folder nothing is deleted.
void KillTempFiles();
// Deletes the working files of folder (not of its subfolders), but those named in keep: the "*.bmp", "*.jpg" and
// "*.noi" files and an open document's thumbnail "anithm.gif" and record "aninfo.txt".
void DeleteTempFiles(const QString& folder, const QStringList& keep = {});

}  // namespace movalo
