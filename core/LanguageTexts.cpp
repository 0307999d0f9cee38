/*
 * Turns an enciphered language file into the plain Language.ini and looks texts up in it.
 * DecryptLanguage reads and deciphers in memory, so the target is touched only once a complete
 * text is at hand. LangText and Caption read through ReadINI and ask LanguageIniPath for the path
 * at each call, while Message goes through words::message instead.
 */
#include "core/LanguageTexts.h"

#include "core/IniAccess.h"
#include "core/Options.h"
#include "platform/crypt/LanguageCipher.h"
#include "platform/win/AtomicFile.h"
#include "platform/win/Folders.h"
#include "platform/words/FailureWords.h"

#include "movalo_config.h"

#include <QFile>

namespace movalo {
namespace {

const QString kLanguageIniName = QStringLiteral("Language.ini");
const QString kLanguagesFolder = QStringLiteral("Languages");
const QString kLanguageExtension = QStringLiteral(".ini");

std::optional<QByteArray> readLanguageFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > cipher::kMaxLanguageFileBytes)
        return std::nullopt;
    // One byte more than allowed is asked for, so a file that grew after the size check shows
    // itself as too long instead of being cut off silently.
    QByteArray bytes = file.read(cipher::kMaxLanguageFileBytes + 1);
    if (bytes.size() > cipher::kMaxLanguageFileBytes)
        return std::nullopt;
    return bytes;
}

}  // namespace

QString LanguageIniPath() { return win::programFileForReading(kLanguageIniName); }

QString LanguagesFolder() { return win::programFolder() + u'/' + kLanguagesFolder; }

QString LanguageSourcePath(const QString& languageName) {
    return LanguagesFolder() + u'/' + languageName + kLanguageExtension;
}

void DecryptLanguage(const QString& path) {
    const auto enciphered = readLanguageFile(path.isEmpty() ? LanguageSourcePath(Options.Language) : path);
    if (!enciphered)
        return;
    const auto plain = cipher::decipher(*enciphered, QByteArrayLiteral(MOVALO_LANGUAGE_PASSPHRASE));
    // An empty language would leave every caption without its text: the earlier file stays instead.
    if (!plain || plain->isEmpty())
        return;
    const QString target = win::programFileForWriting(kLanguageIniName);
    QFile current(target);
    // The sizes are compared first, so the old text is read only when it could be equal.
    if (current.open(QIODevice::ReadOnly) && current.size() == plain->size() && current.readAll() == *plain)
        return;
    win::writeFileAtomically(target, *plain);
}

QString LangText(const QString& section, const QString& key, const QString& defaultValue) {
    return ReadINI(LanguageIniPath(), section, key, defaultValue);
}

// A caption showing "xxx" therefore points to a key that the language file lacks.
QString Caption(const QString& section, const QString& key) { return LangText(section, key, kCaptionDefault); }

QString Message(const QString& key, const QString& englishDefault) { return words::message(key, englishDefault); }

}  // namespace movalo
