#include "canvas/FilePaths.h"

#include "platform/raster/FileNames.h"

#include <QDir>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace tavx {

namespace {
constexpr int kFrameDigits = 4;
constexpr mode_t kPrivateFolderMode = 0700;
} // namespace

QString defaultTempPath()
{
    QString base = qEnvironmentVariable("TEMP");
    if (base.isEmpty())
        base = qEnvironmentVariable("TMPDIR");
    if (base.isEmpty())
        base = QStringLiteral("/tmp");
    const QString folder = raster::joinFolder(base, QStringLiteral("movalo-%1/").arg(::getuid()));
    QDir().mkpath(base);
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), kPrivateFolderMode) != 0 && errno == EEXIST) {
        // Only a folder of our own is made private again; anything else there makes the writes fail and say so.
        struct stat st {};
        if (::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid())
            ::chmod(native.constData(), kPrivateFolderMode);
    }
    return folder;
}

QString frameForegroundName(int index)
{
    return QStringLiteral("cFrameFore") + raster::formatNumber(index, kFrameDigits) + QStringLiteral(".bmp");
}

QString frameMaskName(int index)
{
    return QStringLiteral("cFrameMask") + raster::formatNumber(index, kFrameDigits) + QStringLiteral(".bmp");
}

} // namespace tavx
