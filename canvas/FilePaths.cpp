#include "canvas/FilePaths.h"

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
    const QString folder = joinFolder(base, QStringLiteral("movalo-%1/").arg(::getuid()));
    QDir().mkpath(base);
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), kPrivateFolderMode) != 0 && errno == EEXIST) {
        // Someone else's folder, or a file in the way, is not ours to use; the writes there will fail and say so.
        struct stat st {};
        if (::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid())
            ::chmod(native.constData(), kPrivateFolderMode);
    }
    return folder;
}

QString joinFolder(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString paddedNumber(long long number, int digits)
{
    const QString magnitude = QString::number(number < 0 ? -number : number).rightJustified(digits, QLatin1Char('0'));
    return number < 0 ? QLatin1Char('-') + magnitude : magnitude;
}

QString frameForegroundName(int index)
{
    return QStringLiteral("cFrameFore") + paddedNumber(index, kFrameDigits) + QStringLiteral(".bmp");
}

QString frameMaskName(int index)
{
    return QStringLiteral("cFrameMask") + paddedNumber(index, kFrameDigits) + QStringLiteral(".bmp");
}

} // namespace tavx
