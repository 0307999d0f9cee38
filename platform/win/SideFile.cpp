#include "platform/win/SideFile.h"

#include "platform/win/FileLocks.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>
#include <vector>

namespace win {
namespace {

const QByteArray kTag = QByteArrayLiteral(".movalo-");
constexpr int kTagHexDigits = 8;
constexpr int kUniqueLength = 6;
// Tries at new names: a name may be taken, or swept in the moment before its lock was taken.
constexpr int kNameAttempts = 16;
constexpr mode_t kNewFileMode = 0666;  // less the user's umask, as any new file of the user's
constexpr mode_t kPermissionBits = 0777;
// Where no lock tells a side file in use, one untouched for this long is taken for stale.
constexpr time_t kUnlockedStaleSeconds = 24 * 60 * 60;

const char kUniqueCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

bool isUniqueCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Eight hex digits of the target's name as the file system names it: short, whatever the name's length.
QByteArray tagOf(const QByteArray& targetName) {
    return QCryptographicHash::hash(targetName, QCryptographicHash::Sha256).toHex().left(kTagHexDigits);
}

// The stem before the tag when name is a side file's name (anything, the tag and six letters or digits).
std::optional<QByteArray> sideStem(const QByteArray& name) {
    const qsizetype stem = name.size() - kTag.size() - kUniqueLength;
    if (stem < 1 || name.mid(stem, kTag.size()) != kTag)
        return std::nullopt;
    for (qsizetype i = name.size() - kUniqueLength; i < name.size(); ++i)
        if (!isUniqueCharacter(name[i]))
            return std::nullopt;
    return name.left(stem);
}

// Whether stem names target: its tag, or the whole name as earlier versions wrote it.
bool stemOf(const QByteArray& stem, const QByteArray& target) { return stem == tagOf(target) || stem == target; }

QByteArray uniquePart() {
    QByteArray part(kUniqueLength, '\0');
    const int choices = int(sizeof kUniqueCharacters) - 1;
    for (char& c : part)
        c = kUniqueCharacters[QRandomGenerator::global()->bounded(choices)];
    return part;
}

// The file a save to target writes: a link to a file stands for that file; anything else for itself.
QString resolvedTarget(const QString& target) {
    struct stat info {};
    if (::lstat(QFile::encodeName(target).constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return target;
    const QString linked = QFileInfo(target).canonicalFilePath();
    return linked.isEmpty() ? target : linked;
}

// Whether path still names the file open as fd.
bool namesFile(const QByteArray& path, int fd) {
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// Whether an existing file may be replaced: only a plain file that its owner, and this user, may write.
bool isWritable(const QByteArray& path, const struct stat& info) {
    return S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) && ::access(path.constData(), W_OK) == 0;
}

// The new file's permissions, given the one it replaces: its own, less what a file of another owner would give
// this user's file beyond a new file's.
void takePermissions(int fd, const struct stat& old) {
    mode_t mode = old.st_mode & kPermissionBits;
    if (old.st_uid != ::geteuid() && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= kNewFileMode & ~mask;
    }
    ::fchmod(fd, mode);
}

// Renames from to to only when nothing is at to: EEXIST otherwise. Where the file system cannot say so in one
// step, a hard link does; where it takes no links either, a look just before the rename is the best there is.
int renameNoReplace(const QByteArray& from, const QByteArray& to) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return 0;
    }
    if (errno == EEXIST || (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS))
        return errno;
    struct stat there {};
    if (::lstat(to.constData(), &there) == 0)
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

// Removes the entry name of folder when it is a plain file of this user that no process writes: its lock is free,
// or, on a file system without locks, it was not touched for a day. The entry is opened without following a link
// and removed only while it is still the file that was looked at.
bool removeWhenStale(int folder, const char* name) {
    const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool removed = false;
    struct stat held {}, named {};
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::getuid()) {
        const bool stale = tryLock(fd) == 0 ||
                           (locksUnsupported(errno) && std::time(nullptr) - held.st_mtime > kUnlockedStaleSeconds);
        if (stale && ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino)
            removed = ::unlinkat(folder, name, 0) == 0;
    }
    ::close(fd);
    return removed;
}

// The stale side files in folder whose stem isSide is true for.
int removeStale(const QString& folder, const std::function<bool(const QByteArray& stem)>& isSide) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    DIR* listing = ::fdopendir(fd);
    if (!listing) {
        ::close(fd);
        return 0;
    }
    std::vector<QByteArray> names;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (const auto stem = sideStem(name); stem && isSide(*stem))
            names.push_back(name);
    }
    int removed = 0;
    for (const QByteArray& name : names)
        removed += removeWhenStale(::dirfd(listing), name.constData()) ? 1 : 0;
    ::closedir(listing);
    return removed;
}

}  // namespace

QString writeFailureReason(int error) {
    return error == ENOSPC || error == EDQUOT ? kDiskFullText : systemReason(error);
}

QString sideFilePrefix(const QString& targetName) {
    return QString::fromLatin1(tagOf(QFile::encodeName(targetName)) + kTag);
}

SideFile::SideFile(const QString& target, Placing placing)
    : target_(placing == Placing::Replace ? resolvedTarget(target) : target), placing_(placing) {
    const QByteArray targetPath = QFile::encodeName(target_);
    struct stat old {};
    if (::lstat(targetPath.constData(), &old) == 0) {
        if (placing == Placing::NewOnly) {
            appeared_ = true;
            error_ = kTargetAppearedText;
            return;
        }
        if (S_ISDIR(old.st_mode) || (!S_ISLNK(old.st_mode) && !S_ISREG(old.st_mode))) {
            error_ = systemReason(S_ISDIR(old.st_mode) ? EISDIR : EPERM);
            return;
        }
        if (!S_ISLNK(old.st_mode) && !isWritable(targetPath, old)) {
            error_ = kReadOnlyText;
            return;
        }
    }
    const QFileInfo info(target_);
    const QByteArray stem = QFile::encodeName(info.path()) + '/' + tagOf(QFile::encodeName(info.fileName())) + kTag;
    int lastError = EEXIST;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QByteArray path = stem + uniquePart();
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
        if (fd < 0) {
            lastError = errno;
            if (lastError == EEXIST)
                continue;
            break;
        }
        // A file system without locks still takes the file; only a sweep holding the new file loses it.
        const bool locked = tryLock(fd) == 0 || errno != EWOULDBLOCK;
        if (locked && namesFile(path, fd)) {
            fd_ = fd;
            path_ = QFile::decodeName(path);
            return;
        }
        ::close(fd);
    }
    error_ = writeFailureReason(lastError);
}

SideFile::~SideFile() {
    if (fd_ < 0)
        return;
    if (!committed_)
        ::unlink(QFile::encodeName(path_).constData());
    ::close(fd_);
}

bool SideFile::commit(bool flushToDisk, QString* why, qint64 writtenSize) {
    const auto failed = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (fd_ < 0)
        return failed(error_);
    if (flushToDisk && ::fsync(fd_) != 0)
        return failed(writeFailureReason(errno));
    struct stat written {};
    if (::fstat(fd_, &written) != 0)
        return failed(writeFailureReason(errno));
    // A write that was cut short on a full disk may have said nothing of it.
    if (writtenSize >= 0 && written.st_size != writtenSize)
        return failed(writeFailureReason(ENOSPC));
    const QByteArray target = QFile::encodeName(target_);
    const QByteArray side = QFile::encodeName(path_);
    if (placing_ == Placing::NewOnly) {
        if (const int error = renameNoReplace(side, target); error != 0) {
            appeared_ = error == EEXIST;
            return failed(appeared_ ? kTargetAppearedText : writeFailureReason(error));
        }
    } else {
        struct stat old {};
        if (::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode))
            takePermissions(fd_, old);
        if (::rename(side.constData(), target.constData()) != 0)
            return failed(writeFailureReason(errno));
    }
    committed_ = true;
    ::close(fd_);
    fd_ = -1;
    return true;
}

int removeStaleSideFiles(const QString& target) {
    const QFileInfo info(resolvedTarget(target));
    const QByteArray name = QFile::encodeName(info.fileName());
    if (name.isEmpty())
        return 0;
    return removeStale(info.path(), [&name](const QByteArray& stem) { return stemOf(stem, name); });
}

int removeStaleSideFiles(const QString& folder, const QStringList& targetNames) {
    QSet<QByteArray> stems;
    for (const QString& target : targetNames) {
        const QByteArray name = QFile::encodeName(target);
        stems.insert(name);
        stems.insert(tagOf(name));
    }
    if (folder.isEmpty() || targetNames.isEmpty())
        return 0;
    return removeStale(folder, [&stems](const QByteArray& stem) { return stems.contains(stem); });
}

int removeStaleSideFilesIn(const QString& folder) {
    return folder.isEmpty() ? 0 : removeStale(folder, [](const QByteArray&) { return true; });
}

}  // namespace win
