#pragma once
// The language file: deciphering the chosen language into "Language.ini" and reading texts from it.

#include <QString>

namespace movalo {

inline const QString kCaptionDefault = QStringLiteral("xxx");
inline const QString kErrorMessagesSection = QStringLiteral("Error Messages");

// The Language.ini that texts are read from: the per-user copy when there is one, else the program folder's.
QString LanguageIniPath();
// <program folder>/Languages, where the enciphered language files lie
QString LanguagesFolder();
// <program folder>/Languages/<name>.ini
QString LanguageSourcePath(const QString& languageName);

// Deciphers a language file into Language.ini; an empty path means the file of Options.Language. It is written
// in the program folder when that can be written, else in the per-user configuration folder.
// Any failure leaves Language.ini as it was; an unchanged text is not rewritten.
void DecryptLanguage(const QString& path);

// A text of the language file, or the default.
QString LangText(const QString& section, const QString& key, const QString& defaultValue);
// A caption or tooltip: "xxx" when the key is missing.
QString Caption(const QString& section, const QString& key);
// A message of the section "Error Messages", with its English default.
QString Message(const QString& key, const QString& englishDefault);

}  // namespace movalo
