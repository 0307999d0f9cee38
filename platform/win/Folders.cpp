#include "platform/win/Folders.h"

#include "platform/win/SideFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace win {
namespace {

constexpr mode_t kPrivateFolderMode = 0700;
constexpr mode_t kLockFileMode = 0600;
const char kLockFileName[] = ".lock";
const QByteArray kStagingPrefix = QByteArrayLiteral(".opening-");
constexpr int kUniqueLength = 6;  // the letters and digits mkdtemp puts for XXXXXX
// Tries at new names for a folder of one process's own: a sweep may take a new one before its lock is held.
constexpr int kOwnFolderAttempts = 16;
// The working folder's own subfolders (simple mode's) stage files too.
constexpr int kLeftoverDepth = 1;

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

int& injectedLockError() {
    static int error = 0;
    return error;
}

// What taking a folder's lock came to: its descriptor when this process holds it; kLockHeldElsewhere when another
// process holds it; kLockUnknown when the file system takes no locks (some network and container file systems):
// then nobody can tell whether another process, or another machine, works in the folder.
constexpr int kLockHeldElsewhere = -1;
constexpr int kLockUnknown = -2;

bool locksUnsupported(int error) { return error == ENOLCK || error == EOPNOTSUPP; }

int takeLock(int fd) {
    if (injectedLockError() != 0) {
        errno = injectedLockError();
        return -1;
    }
    return ::flock(fd, LOCK_EX | LOCK_NB);
}

// Takes the lock of a folder opened as folder: its lock file, made when missing (never through a link).
int lockFolder(int folder) {
    const int lock = ::openat(folder, kLockFileName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kLockFileMode);
    if (lock < 0)
        return kLockHeldElsewhere;
    if (takeLock(lock) != 0) {
        const int error = errno;
        ::close(lock);
        return locksUnsupported(error) ? kLockUnknown : kLockHeldElsewhere;
    }
    return lock;
}

// Opens the shared name when it is a real folder of the user's with mode 0700 (a folder made just now is given
// that mode), and takes its lock (see lockFolder); kLockHeldElsewhere when the name is held by anything else.
int lockSharedFolder(const QByteArray& path, bool madeNow) {
    const int folder = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return kLockHeldElsewhere;
    struct stat info {};
    const bool usable = ::fstat(folder, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
                        ((info.st_mode & 0777) == kPrivateFolderMode ||
                         (madeNow && ::fchmod(folder, kPrivateFolderMode) == 0));
    const int lock = usable ? lockFolder(folder) : kLockHeldElsewhere;
    ::close(folder);
    return lock;
}

// Whether name is prefix followed by six letters or digits.
bool hasUniqueEnding(const QByteArray& name, const QByteArray& prefix) {
    if (name.size() != prefix.size() + kUniqueLength || !name.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// The names in folder that keep is true for.
std::vector<QByteArray> namesIn(const QByteArray& folder, const std::function<bool(const QByteArray&)>& keep) {
    std::vector<QByteArray> names;
    DIR* listing = ::opendir(folder.constData());
    if (!listing)
        return names;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (keep(name))
            names.push_back(name);
    }
    ::closedir(listing);
    return names;
}

// Whether path is a real folder (not a link) of this user.
bool isOwnFolder(const QByteArray& path) {
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid();
}

// In a private folder this process holds, and in its subfolders down to depth: the staging folders and side files
// that a stopped process left.
void removeLeftovers(const QByteArray& folder, int depth) {
    for (const QByteArray& name : namesIn(folder, [](const QByteArray& n) { return n != "." && n != ".."; })) {
        const QByteArray path = folder + '/' + name;
        if (!isOwnFolder(path))
            continue;
        if (hasUniqueEnding(name, kStagingPrefix))
            QDir(QFile::decodeName(path)).removeRecursively();  // links inside are removed, never followed
        else if (depth > 0)
            removeLeftovers(path, depth - 1);
    }
    removeStaleSideFilesIn(QFile::decodeName(folder));
}

// The folders <root>/movalo-<user id>-XXXXXX of this user, made by processes that have ended: a folder's lock
// goes with its process.
void removeUnheldFolders(const QByteArray& root, const QByteArray& sharedName) {
    const QByteArray prefix = sharedName + '-';
    for (const QByteArray& name : namesIn(root, [&](const QByteArray& n) { return hasUniqueEnding(n, prefix); })) {
        const QByteArray path = root + '/' + name;
        const int folder = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0)
            continue;
        struct stat info {};
        if (::fstat(folder, &info) == 0 && info.st_uid == ::getuid() && (info.st_mode & 0777) == kPrivateFolderMode) {
            if (const int lock = lockFolder(folder); lock >= 0) {
                QDir(QFile::decodeName(path)).removeRecursively();  // links inside are removed, never followed
                ::close(lock);
            }
        }
        ::close(folder);
    }
}

// A new folder <shared>-XXXXXX holding its own lock (or kLockUnknown where the file system takes none), or
// kLockHeldElsewhere with errno set. A folder made here and not kept is taken away again.
int makeOwnFolder(const QByteArray& shared, QByteArray* made) {
    for (int attempt = 0; attempt < kOwnFolderAttempts; ++attempt) {
        QByteArray pattern = shared + "-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            return kLockHeldElsewhere;
        const int folder = ::open(pattern.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int lock = folder >= 0 ? lockFolder(folder) : kLockHeldElsewhere;
        struct stat opened {}, named {};
        // A sweep that found the folder before its lock was taken removes it: then another one is made.
        const bool stillThere = folder >= 0 && ::fstat(folder, &opened) == 0 && ::lstat(pattern.constData(), &named) == 0 &&
                                opened.st_ino == named.st_ino && opened.st_dev == named.st_dev;
        if (stillThere && (lock >= 0 || lock == kLockUnknown)) {
            ::close(folder);
            *made = pattern;
            return lock;
        }
        if (lock >= 0)
            ::close(lock);
        if (stillThere) {
            ::unlinkat(folder, kLockFileName, 0);
            ::rmdir(pattern.constData());
        }
        if (folder >= 0)
            ::close(folder);
    }
    errno = EEXIST;
    return kLockHeldElsewhere;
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
    const QByteArray rootPath = QFile::encodeName(root == u"/" ? QString() : root);
    const QByteArray sharedName = QFile::encodeName(QStringLiteral("movalo-") + QString::number(::getuid()));
    const bool madeNow = ::mkdir(sharedPath.constData(), kPrivateFolderMode) == 0;
    const QByteArray rootOrSlash = rootPath.isEmpty() ? QByteArray("/") : rootPath;
    const int sharedLock = lockSharedFolder(sharedPath, madeNow);
    if (sharedLock >= 0) {
        removeLeftovers(sharedPath, kLeftoverDepth);
        removeUnheldFolders(rootOrSlash, sharedName);
        return std::unique_ptr<PrivateFolder>(new PrivateFolder(shared + u'/', sharedLock, {}));
    }
    if (sharedLock == kLockUnknown && madeNow) {
        // Nobody can tell who else works in the shared name, so it is not used; made just now, it goes again.
        ::unlink((sharedPath + '/' + kLockFileName).constData());
        ::rmdir(sharedPath.constData());
    }
    // The name is held by someone or something else, or its lock state cannot be known (another process, or
    // another machine sharing the folder, may be working in it, and its files would be cleared at start): a
    // folder of this process's own beside it, never swept without a lock.
    QByteArray made;
    if (const int lock = makeOwnFolder(sharedPath, &made); lock != kLockHeldElsewhere) {
        if (lock >= 0)
            removeUnheldFolders(rootOrSlash, sharedName);
        const QString own = QFile::decodeName(made);
        return std::unique_ptr<PrivateFolder>(new PrivateFolder(own + u'/', lock, own));
    }
    if (problem)
        *problem = systemReason(errno);
    return nullptr;
}

StagingFolder::StagingFolder(const QString& inside) {
    QByteArray pattern = QFile::encodeName(withoutTrailingSeparator(inside)) + '/' + kStagingPrefix + "XXXXXX";
    if (::mkdtemp(pattern.data()))  // a new folder of mode 0700: never an existing name or a link
        path_ = QFile::decodeName(pattern);
    else
        error_ = systemReason(errno);
}

StagingFolder::~StagingFolder() {
    if (!path_.isEmpty())
        QDir(path_).removeRecursively();  // links inside are removed, never followed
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

void setFolderLockFailure(int error) { injectedLockError() = error; }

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
