#include "platform/win/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>

namespace win {
namespace {

constexpr mode_t kPrivateFolderMode = 0700;
constexpr mode_t kLockFileMode = 0600;
const char kLockFileName[] = ".lock";

QString& programFolderOverride() {
    static QString folder;
    return folder;
}

QString withoutTrailingSeparator(QString path) {
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Opens the shared name when it is a real folder of the user's with mode 0700 (a folder made just now is given
// that mode), and takes its lock; -1 when the name or its lock is held by anything else.
int lockSharedFolder(const QByteArray& path, bool madeNow) {
    const int folder = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return -1;
    struct stat info {};
    const bool usable = ::fstat(folder, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
                        ((info.st_mode & 0777) == kPrivateFolderMode ||
                         (madeNow && ::fchmod(folder, kPrivateFolderMode) == 0));
    int lock = -1;
    if (usable) {
        lock = ::openat(folder, kLockFileName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kLockFileMode);
        if (lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) != 0) {
            ::close(lock);
            lock = -1;
        }
    }
    ::close(folder);
    return lock;
}

struct ProcessFolder {
    std::mutex mutex;
    QString base;
    std::optional<WorkingFolder> settled;
    std::unique_ptr<PrivateFolder> held;  // removed at exit when it was made for this process alone
};

ProcessFolder& processFolder() {
    static ProcessFolder folder;
    return folder;
}

}  // namespace

QString programFolder() {
    if (!programFolderOverride().isEmpty())
        return programFolderOverride();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

void setProgramFolderOverride(const QString& folder) { programFolderOverride() = withoutTrailingSeparator(folder); }

QString userConfigFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/movalo");
}

bool canWriteFile(const QString& path) {
    // Files are replaced whole, written beside themselves: the folder must take a new file too.
    const QFileInfo info(path);
    if ((info.exists() || info.isSymLink()) &&
        (!info.isFile() || ::access(QFile::encodeName(path).constData(), W_OK) != 0))
        return false;
    return ::access(QFile::encodeName(info.absolutePath()).constData(), W_OK | X_OK) == 0;
}

QString programFileForWriting(const QString& name) {
    const QString own = userConfigFolder() + u'/' + name;
    const QString beside = programFolder() + u'/' + name;
    if (!QFileInfo::exists(own) && canWriteFile(beside))
        return beside;
    QDir().mkpath(userConfigFolder());
    return own;
}

QString programFileForReading(const QString& name) {
    const QString own = userConfigFolder() + u'/' + name;
    return QFileInfo::exists(own) ? own : programFolder() + u'/' + name;
}

QString documentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

QString userTempRoot() {
    for (const char* name : {"TEMP", "TMPDIR"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return withoutTrailingSeparator(value);
    }
    return QStringLiteral("/tmp");
}

PrivateFolder::PrivateFolder(QString path, int lockFd, QString ownFolder)
    : path_(std::move(path)), lockFd_(lockFd), ownFolder_(std::move(ownFolder)) {}

PrivateFolder::~PrivateFolder() {
    if (!ownFolder_.isEmpty())
        QDir(ownFolder_).removeRecursively();  // links inside are removed, never followed
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

std::unique_ptr<PrivateFolder> PrivateFolder::claim(const QString& base, QString* problem) {
    const QString root = withoutTrailingSeparator(base);
    if (root.isEmpty()) {
        if (problem)
            *problem = systemReason(ENOENT);
        return nullptr;
    }
    const QString shared = (root == u"/" ? QString() : root) + QStringLiteral("/movalo-") + QString::number(::getuid());
    const QByteArray sharedPath = QFile::encodeName(shared);
    const bool madeNow = ::mkdir(sharedPath.constData(), kPrivateFolderMode) == 0;
    if (const int lock = lockSharedFolder(sharedPath, madeNow); lock >= 0)
        return std::unique_ptr<PrivateFolder>(new PrivateFolder(shared + u'/', lock, {}));
    // The name is held by someone or something else: a folder of this process's own beside it.
    QByteArray pattern = sharedPath + "-XXXXXX";
    if (::mkdtemp(pattern.data())) {
        const QString own = QFile::decodeName(pattern);
        return std::unique_ptr<PrivateFolder>(new PrivateFolder(own + u'/', -1, own));
    }
    if (problem)
        *problem = systemReason(errno);
    return nullptr;
}

QString makeOwnPrivateFolder(const QString& base, const QString& prefix, QString* problem) {
    const QString root = withoutTrailingSeparator(base);
    if (root.isEmpty() || prefix.isEmpty() || prefix.contains(u'/')) {
        if (problem)
            *problem = systemReason(ENOENT);
        return {};
    }
    QByteArray pattern = QFile::encodeName((root == u"/" ? QString() : root) + u'/' + prefix + u'-' +
                                           QString::number(::getuid())) + "-XXXXXX";
    if (::mkdtemp(pattern.data()))  // a new folder of mode 0700: never an existing name or a link
        return QFile::decodeName(pattern);
    if (problem)
        *problem = systemReason(errno);
    return {};
}

void setWorkingFolderBase(const QString& base) {
    ProcessFolder& process = processFolder();
    const std::lock_guard guard(process.mutex);
    if (!process.settled)
        process.base = base;
}

const WorkingFolder& workingFolder() {
    ProcessFolder& process = processFolder();
    const std::lock_guard guard(process.mutex);
    if (!process.settled) {
        WorkingFolder folder;
        folder.base = process.base.isEmpty() ? userTempRoot() : withoutTrailingSeparator(process.base);
        process.held = PrivateFolder::claim(folder.base, &folder.problem);
        if (process.held)
            folder.path = process.held->path();
        process.settled = folder;
    }
    return *process.settled;
}

void releaseWorkingFolder() {
    ProcessFolder& process = processFolder();
    const std::lock_guard guard(process.mutex);
    process.held.reset();
    process.settled.reset();
    process.base.clear();
}

}  // namespace win
