#include "platform/win/Folders.h"

#include "platform/win/FileLocks.h"
#include "platform/win/SideFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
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
// Who works in a folder: the machine, its boot, the process and its start, so that a folder is removed only when
// its owner is known to be gone, whatever the locks say.
const char kOwnerFileName[] = ".owner";
constexpr int kMaxOwnerBytes = 4096;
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

// What taking a folder's lock came to: its descriptor when this process holds it; kLockHeldElsewhere when another
// process holds it; kLockUnknown when the file system takes no locks (some network and container file systems):
// then nobody can tell by locks whether another process, or another machine, works in the folder.
constexpr int kLockHeldElsewhere = -1;
constexpr int kLockUnknown = -2;

QByteArray readSmallFile(const char* path) {
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.read(kMaxOwnerBytes) : QByteArray();
}

// When process pid started, in clock ticks after boot (field 22 of /proc/<pid>/stat); "" when it is not running.
QByteArray processStart(qint64 pid) {
    const QByteArray stat = readSmallFile(("/proc/" + QByteArray::number(pid) + "/stat").constData());
    const qsizetype afterName = stat.lastIndexOf(')');
    if (afterName < 0)
        return {};
    const QList<QByteArray> fields = stat.mid(afterName + 2).split(' ');
    constexpr int kStartField = 22 - 3;  // fields counted from the state, the third
    return fields.size() > kStartField ? fields[kStartField] : QByteArray();
}

// This machine and boot: a process of another, or of an earlier boot, cannot be looked up here.
QByteArray machine() {
    return QSysInfo::machineHostName().toUtf8() + ' ' + readSmallFile("/proc/sys/kernel/random/boot_id").trimmed();
}

QByteArray ownerRecord() {
    return machine() + '\n' + QByteArray::number(qint64(::getpid())) + ' ' + processStart(::getpid()) + '\n';
}

// Records this process as the owner of the folder opened as folder.
void recordOwner(int folder) {
    const int fd =
        ::openat(folder, kOwnerFileName, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kLockFileMode);
    if (fd < 0)
        return;
    const QByteArray record = ownerRecord();
    const bool whole = ::write(fd, record.constData(), size_t(record.size())) == record.size();
    ::close(fd);
    if (!whole)
        ::unlinkat(folder, kOwnerFileName, 0);  // a part would name nobody
}

// What the record in a folder says of its owner.
enum class Owner {
    None,    // no whole record: the folder is being made, or an older version made it
    Ended,   // its process, on this machine and boot, is not running or is another one now
    MayRun,  // it runs, or runs on another machine or boot, where it cannot be looked up
    This,    // this process
};

// The owner recorded in the folder opened as folder.
Owner ownerOf(int folder) {
    const int fd = ::openat(folder, kOwnerFileName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return Owner::None;
    char buffer[kMaxOwnerBytes];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    ::close(fd);
    const QList<QByteArray> lines = QByteArray(buffer, got > 0 ? got : 0).split('\n');
    const QList<QByteArray> process = lines.size() >= 2 ? lines[1].split(' ') : QList<QByteArray>();
    bool number = false;
    const qint64 pid = process.size() == 2 ? process[0].toLongLong(&number) : 0;
    if (!number || pid <= 0 || process[1].isEmpty())
        return Owner::None;
    if (lines[0] != machine())
        return Owner::MayRun;
    const QByteArray start = processStart(pid);
    if (start.isEmpty())
        return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH ? Owner::Ended : Owner::MayRun;
    if (start != process[1])
        return Owner::Ended;
    return pid == ::getpid() ? Owner::This : Owner::MayRun;
}

// Takes the lock of a folder opened as folder: its lock file, made when missing (never through a link).
int lockFolder(int folder) {
    const int lock = ::openat(folder, kLockFileName, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kLockFileMode);
    if (lock < 0)
        return kLockHeldElsewhere;
    if (tryLock(lock) != 0) {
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
    int lock = usable ? lockFolder(folder) : kLockHeldElsewhere;
    // A lock is not proof enough: a process that could take none, or whose lock this one does not see (another
    // machine), may still work in the folder. Only where its recorded owner is gone is it taken over.
    if (lock >= 0) {
        const Owner owner = ownerOf(folder);
        if (owner == Owner::MayRun) {
            ::close(lock);
            lock = kLockHeldElsewhere;
        } else if (owner != Owner::This) {
            recordOwner(folder);
        }
    }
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

// The folders <root>/movalo-<user id>-XXXXXX of this user, made by processes that have provably ended: their
// recorded owner is gone, and no process holds their lock. A folder without a record, or of another machine, stays.
void removeEndedFolders(const QByteArray& root, const QByteArray& sharedName) {
    const QByteArray prefix = sharedName + '-';
    for (const QByteArray& name : namesIn(root, [&](const QByteArray& n) { return hasUniqueEnding(n, prefix); })) {
        const QByteArray path = root + '/' + name;
        const int folder = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder < 0)
            continue;
        struct stat info {};
        if (::fstat(folder, &info) == 0 && info.st_uid == ::getuid() && (info.st_mode & 0777) == kPrivateFolderMode &&
            ownerOf(folder) == Owner::Ended) {
            const int lock = lockFolder(folder);
            if (lock != kLockHeldElsewhere)
                QDir(QFile::decodeName(path)).removeRecursively();  // links inside are removed, never followed
            if (lock >= 0)
                ::close(lock);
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
        if (folder >= 0)
            recordOwner(folder);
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
            ::unlinkat(folder, kOwnerFileName, 0);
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
    else
        ::unlink(QFile::encodeName(path_ + QLatin1String(kOwnerFileName)).constData());  // while still locked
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
        removeEndedFolders(rootOrSlash, sharedName);
        return std::unique_ptr<PrivateFolder>(new PrivateFolder(shared + u'/', sharedLock, {}));
    }
    if (sharedLock == kLockUnknown && madeNow) {
        // Nobody can tell who else works in the shared name, so it is not used; made just now, it goes again.
        ::unlink((sharedPath + '/' + kLockFileName).constData());
        ::unlink((sharedPath + '/' + kOwnerFileName).constData());
        ::rmdir(sharedPath.constData());
    }
    // The name is held by someone or something else, or its lock state cannot be known (another process, or
    // another machine sharing the folder, may be working in it, and its files would be cleared at start): a
    // folder of this process's own beside it, never swept without a lock.
    QByteArray made;
    if (const int lock = makeOwnFolder(sharedPath, &made); lock != kLockHeldElsewhere) {
        removeEndedFolders(rootOrSlash, sharedName);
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

void setFolderLockFailure(int error) { setLockFailure(error); }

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
