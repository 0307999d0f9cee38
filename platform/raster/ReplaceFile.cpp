#include "platform/raster/ReplaceFile.h"

#include "platform/raster/DiskSpace.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace raster {

namespace {

// Tries at new temporary names: another writer may hold one a moment.
constexpr int kNameAttempts = 16;

bool failed(QString* error, const QString& path, const QString& why)
{
    if (error)
        *error = QStringLiteral("\"%1\" cannot be written: %2").arg(path, why);
    return false;
}

} // namespace

bool replaceFile(const QString& path, const FileWriter& write, QString* error)
{
    QFile temporary;
    for (int attempt = 0; attempt < kNameAttempts && !temporary.isOpen(); ++attempt) {
        temporary.setFileName(path + QStringLiteral(".%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                 QLatin1Char('0')));
        // NewOnly: never reuse a name someone else holds.
        if (!temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)
            && !temporary.exists())
            return failed(error, path, temporary.errorString());
    }
    if (!temporary.isOpen())
        return failed(error, path, temporary.errorString());
    const bool written = write(temporary);
    temporary.close();
    if (!written || temporary.error() != QFileDevice::NoError) {
        const QString why = writeFailure(temporary);
        temporary.remove();
        return failed(error, path, why);
    }
    // rename() replaces the old file in one step: readers see the old file or the new one, never a part.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        const QString why = QString::fromStdString(std::generic_category().message(errno));
        temporary.remove();
        return failed(error, path, why);
    }
    return true;
}

} // namespace raster
