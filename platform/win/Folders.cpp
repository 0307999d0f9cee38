#include "platform/win/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace win {
namespace {

QString& programFolderOverride() {
    static QString folder;
    return folder;
}

QString withoutTrailingSeparator(QString path) {
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

// A folder we made for this user alone: a real folder (no link), owned by the user, mode 0700.
bool isPrivateFolder(const QByteArray& path) {
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    return (info.st_mode & 0777) == 0700 || ::chmod(path.constData(), 0700) == 0;
}

constexpr mode_t kPrivateFolderMode = 0700;

}  // namespace

QString programFolder() {
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

void setProgramFolderOverride(const QString& folder) { programFolderOverride() = withoutTrailingSeparator(folder); }

QString documentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

QString userTempRoot() {
    for (const char* name : {"TEMP", "TMPDIR"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return withoutTrailingSeparator(value);
    }
    return QStringLiteral("/tmp");
}

QString userTempFolder() {
    const QString root = userTempRoot();
    const QString base = (root == u"/" ? QString() : root) + QStringLiteral("/movalo-") + QString::number(::getuid());
    const QByteArray path = QFile::encodeName(base);
    QDir().mkpath(root);
    ::mkdir(path.constData(), kPrivateFolderMode);
    if (isPrivateFolder(path))
        return base + u'/';
    // Someone else holds the name: take a fresh private folder beside it instead.
    QByteArray pattern = path + "-XXXXXX";
    if (::mkdtemp(pattern.data()))
        return QFile::decodeName(pattern) + u'/';
    return base + u'/';
}

}  // namespace win
