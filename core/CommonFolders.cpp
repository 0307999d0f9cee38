#include "core/CommonFolders.h"

#include "core/AppState.h"
#include "core/FileNames.h"
#include "core/Options.h"
#include "platform/win/Folders.h"

#include <QDir>
#include <QFileInfo>

namespace movalo {
namespace {

const QString kTempKeyword = QStringLiteral("temp");
const QString kDocumentsKeyword = QStringLiteral("mydocs");
const QStringList kTempFilePatterns = {QStringLiteral("*.bmp"), QStringLiteral("*.jpg"), QStringLiteral("*.noi")};

bool isKeyword(const QString& setting, const QString& keyword) {
    return QString(setting).remove(u' ').toLower() == keyword;
}

QString withSeparator(QString folder) {
    if (!folder.endsWith(kPathSeparator))
        folder += kPathSeparator;
    return folder;
}

}  // namespace

QString GetSpecialFolder(int csidl) {
    return csidl == kCsidlPersonal ? win::documentsFolder() : QString();
}

QString GetTempFolder() {
    const QString& setting = Options.TempPath;
    // An empty setting would make the working folder the root, whose pictures KillTempFiles would delete.
    if (isKeyword(setting, kTempKeyword) || setting.isEmpty() || setting == kPathSeparator)
        return win::userTempFolder();
    return withSeparator(setting);
}

QString GetSaveFolder() {
    const QString& setting = Options.SavePath;
    return withSeparator(isKeyword(setting, kDocumentsKeyword) ? GetSpecialFolder(kCsidlPersonal) : setting);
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

void DeleteTempFiles(const QString& folder) {
    const QDir dir(folder);
    for (const QString& pattern : kTempFilePatterns)
        for (const QString& name : dir.entryList({pattern}, QDir::Files))
            QFile::remove(dir.filePath(name));
}

}  // namespace movalo
