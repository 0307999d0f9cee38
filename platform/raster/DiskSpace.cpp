#include "platform/raster/DiskSpace.h"

#include <QFile>
#include <QFileInfo>

#include <sys/statvfs.h>
#include <unistd.h>

namespace raster {

namespace {
// A write that failed with less than this left ran out of room: a block or two is all a full disk shows.
constexpr qint64 kNearlyFull = 1024 * 1024;
} // namespace

qint64 freeBytes(const QString& folder)
{
    struct statvfs s {};
    if (statvfs(QFile::encodeName(folder).constData(), &s) != 0)
        return -1;
    return static_cast<qint64>(s.f_bavail) * static_cast<qint64>(s.f_frsize);
}

bool diskIsFull(const QString& path)
{
    const QFileInfo info(path);
    const qint64 free = freeBytes(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
    return free >= 0 && free < kNearlyFull;
}

QString writeFailure(const QFileDevice& file)
{
    // A short write sets no error at all; a full disk is told by what is left on it.
    if (file.error() == QFileDevice::ResourceError)
        return kDiskFullText;
    return whyNotWritten(file.fileName());
}

QString whyNotWritten(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return kFolderInTheWayText;
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return kNoFolderText;
    if (diskIsFull(folder.absoluteFilePath()))
        return kDiskFullText;
    const QByteArray where = QFile::encodeName(info.exists() ? info.absoluteFilePath() : folder.absoluteFilePath());
    if (::access(where.constData(), W_OK) != 0)
        return kNoPermissionText;
    return kNotWrittenText;
}

} // namespace raster
