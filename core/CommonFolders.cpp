#include "core/CommonFolders.h"

#include "core/AppState.h"
#include "core/FileNames.h"
#include "core/LanguageTexts.h"
#include "core/Options.h"
#include "platform/activex/MessageService.h"
#include "platform/win/Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace movalo {
namespace {

const QString kTempKeyword = QStringLiteral("temp");
const QString kDocumentsKeyword = QStringLiteral("mydocs");
const QString kDocumentsSetting = QStringLiteral("MY DOCS");
// The working files: frames, pictures and the sound, and an open document's thumbnail and record (as the document
// room names them, kThumbnailName and kDocInfoName), so that nothing of an open stays after the editor closes.
const QStringList kTempFilePatterns = {QStringLiteral("*.bmp"), QStringLiteral("*.jpg"), QStringLiteral("*.noi"),
                                       QStringLiteral("anithm.gif"), QStringLiteral("aninfo.txt")};

bool isKeyword(const QString& setting, const QString& keyword) {
    return QString(setting).remove(u' ').toLower() == keyword;
}

QString withSeparator(QString folder) {
    if (!folder.endsWith(kPathSeparator))
        folder += kPathSeparator;
    return folder;
}

// A folder as a user reads it: its own name ("Documents"); the whole path for a root; fallback without a folder.
QString folderName(const QString& folder, const QString& fallback) {
    if (folder.isEmpty())
        return fallback;
    const QString name = QFileInfo(QDir::cleanPath(folder)).fileName();
    return name.isEmpty() ? folder : name;
}

}  // namespace

QString GetSpecialFolder(int csidl) {
    return csidl == kCsidlPersonal ? win::documentsFolder() : QString();
}

QString WorkingFolderBase(const QString& setting) {
    if (isKeyword(setting, kTempKeyword) || QDir::isRelativePath(setting) || QDir::cleanPath(setting) == QString(kPathSeparator))
        return {};
    return QDir::cleanPath(setting);
}

QString GetTempFolder() {
    win::setWorkingFolderBase(WorkingFolderBase(Options.TempPath));
    return win::workingFolder().path;
}

bool CheckWorkingFolder() {
    GetTempFolder();
    const win::WorkingFolder& folder = win::workingFolder();
    if (folder.available())
        return true;
    static bool told = false;
    if (!told) {
        told = true;
        const QString text = Message(QStringLiteral("NoWorkingFolder"),
                                     QStringLiteral("Movalo cannot make its private working folder in \"%1\" (%2). "
                                                    "The editors cannot open until it can: please ask the person who "
                                                    "looks after this computer to check that folder."))
                                 .arg(folder.base, folder.problem);
        activex::messageBox(text, activex::vbExclamation, QStringLiteral("Movalo"));
    }
    return false;
}

QString GetSaveFolder() {
    const QString& setting = Options.SavePath;
    return withSeparator(isKeyword(setting, kDocumentsKeyword) ? GetSpecialFolder(kCsidlPersonal) : setting);
}

QString SaveFolderShown(const QString& setting) {
    return IsDocumentsKeyword(setting) ? folderName(GetSpecialFolder(kCsidlPersonal), setting) : setting;
}

QString TempFolderShown(const QString& setting) {
    return IsTempKeyword(setting) ? folderName(win::userTempRoot(), setting) : setting;
}

bool IsTempKeyword(const QString& text) {
    return isKeyword(text, kTempKeyword);
}

bool IsDocumentsKeyword(const QString& text) {
    return isKeyword(text, kDocumentsKeyword);
}

std::optional<QString> DocumentsSettingFor(const QString& shown, const QString& setting) {
    if (shown == SaveFolderShown(kDocumentsSetting))
        return IsDocumentsKeyword(setting) ? setting : kDocumentsSetting;
    if (IsDocumentsKeyword(shown))
        return shown;
    return std::nullopt;
}

QString GetShortPath(const QString& path) {
    return !path.isEmpty() && QFileInfo::exists(path) ? path : QString();
}

bool IsUnderTempRoot(const QString& path) {
    // The top-level folder: up to the first separator after the leading one.
    const qsizetype separator = path.indexOf(kPathSeparator, 1);
    const QString top = GetShortPath(separator < 0 ? path : path.left(separator + 1));
    if (top.isEmpty())
        return false;
    const QString tempRoot = withSeparator(win::userTempRoot());
    return tempRoot.left(top.size()).compare(top, Qt::CaseInsensitive) == 0;
}

void KillTempFiles() {
    State.DialogCancelled = false;
    DeleteTempFiles(GetTempFolder());
}

void DeleteTempFiles(const QString& folder, const QStringList& keep) {
    // No private working folder: there is nothing of ours to delete (an empty name would be the current folder).
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    // A set: an open keeps up to 10,000 frame files, each looked up once.
    const QSet<QString> kept(keep.begin(), keep.end());
    for (const QString& pattern : kTempFilePatterns)
        for (const QString& name : dir.entryList({pattern}, QDir::Files))
            if (!kept.contains(name))
                QFile::remove(dir.filePath(name));
}

}  // namespace movalo
