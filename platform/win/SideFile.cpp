#include "platform/win/SideFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <vector>

namespace win {
namespace {

const QByteArray kTag = QByteArrayLiteral(".movalo-");
constexpr int kUniqueLength = 6;
// Tries at new names: a name may be taken, or swept in the moment before its lock was taken.
constexpr int kNameAttempts = 16;
constexpr mode_t kNewFileMode = 0666;  // less the user's umask, as any new file of the user's
constexpr mode_t kPermissionBits = 0777;

const char kUniqueCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

bool isUniqueCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Compared byte by byte, as the file system names them.
bool isSideName(const QByteArray& name, const QByteArray& target) {
    const qsizetype stem = name.size() - kTag.size() - kUniqueLength;
    if (stem < 1 || (!target.isEmpty() && name.left(stem) != target) || name.mid(stem, kTag.size()) != kTag)
        return false;
    for (qsizetype i = name.size() - kUniqueLength; i < name.size(); ++i)
        if (!isUniqueCharacter(name[i]))
            return false;
    return true;
}

QByteArray uniquePart() {
    QByteArray part(kUniqueLength, '\0');
    const int choices = int(sizeof kUniqueCharacters) - 1;
    for (char& c : part)
        c = kUniqueCharacters[QRandomGenerator::global()->bounded(choices)];
    return part;
}

// Whether path still names the file open as fd.
bool namesFile(const QByteArray& path, int fd) {
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// Removes the entry name of folder when it is a plain file of this user whose lock no process holds; the entry
// is opened without following a link and removed only while it is still the file that was locked.
bool removeWhenUnlocked(int folder, const char* name) {
    const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool removed = false;
    struct stat locked {}, named {};
    if (::fstat(fd, &locked) == 0 && S_ISREG(locked.st_mode) && locked.st_uid == ::getuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == locked.st_dev && named.st_ino == locked.st_ino)
        removed = ::unlinkat(folder, name, 0) == 0;
    ::close(fd);
    return removed;
}

// The side files in folder whose target keep is true for ("" for any target), whose lock no process holds.
int removeUnlocked(const QString& folder, const std::function<bool(const QByteArray& name)>& isSide) {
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
        if (isSide(name))
            names.push_back(name);
    }
    int removed = 0;
    for (const QByteArray& name : names)
        removed += removeWhenUnlocked(::dirfd(listing), name.constData()) ? 1 : 0;
    ::closedir(listing);
    return removed;
}

}  // namespace

SideFile::SideFile(const QString& target) : target_(target) {
    const QByteArray stem = QFile::encodeName(target) + kTag;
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
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
        if (locked && namesFile(path, fd)) {
            fd_ = fd;
            path_ = QFile::decodeName(path);
            return;
        }
        ::close(fd);
    }
    error_ = systemReason(lastError);
}

SideFile::~SideFile() {
    if (fd_ < 0)
        return;
    if (!committed_)
        ::unlink(QFile::encodeName(path_).constData());
    ::close(fd_);
}

bool SideFile::commit(bool flushToDisk, QString* why) {
    const auto failed = [why](int error) {
        if (why)
            *why = systemReason(error);
        return false;
    };
    if (fd_ < 0) {
        if (why)
            *why = error_;
        return false;
    }
    if (flushToDisk && ::fsync(fd_) != 0)
        return failed(errno);
    const QByteArray target = QFile::encodeName(target_);
    struct stat old {};
    if (::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd_, old.st_mode & kPermissionBits);
    if (::rename(QFile::encodeName(path_).constData(), target.constData()) != 0)
        return failed(errno);
    committed_ = true;
    ::close(fd_);
    fd_ = -1;
    return true;
}

int removeStaleSideFiles(const QString& target) {
    const QFileInfo info(target);
    const QByteArray name = QFile::encodeName(info.fileName());
    if (name.isEmpty())
        return 0;
    return removeUnlocked(info.path(), [&name](const QByteArray& n) { return isSideName(n, name); });
}

int removeStaleSideFiles(const QString& folder, const QStringList& targetNames) {
    QSet<QByteArray> targets;
    for (const QString& target : targetNames)
        targets.insert(QFile::encodeName(target));
    if (folder.isEmpty() || targets.isEmpty())
        return 0;
    return removeUnlocked(folder, [&targets](const QByteArray& n) {
        return isSideName(n, {}) && targets.contains(n.left(n.size() - kTag.size() - kUniqueLength));
    });
}

int removeStaleSideFilesIn(const QString& folder) {
    return folder.isEmpty() ? 0 : removeUnlocked(folder, [](const QByteArray& n) { return isSideName(n, {}); });
}

}  // namespace win
