/*
 * Writes new contents to a side file and lets it take the target's name only after the write
 * succeeded. The public functions share replace, which opens the side file, runs the caller's
 * writer, checks for errors and commits. They differ in whether leftovers are cleared first and
 * whether the data is flushed to disk.
 */
#include "platform/raster/ReplaceFile.h"

#include "platform/raster/DiskSpace.h"
#include "platform/win/SideFile.h"

#include <QFile>
#include <QFileInfo>

namespace raster {

namespace {

// Returns false in every case, so that a failing step can report and leave in one statement.
bool failed(QString* error, const QString& path, const QString& why)
{
    if (error)
        *error = QStringLiteral("\"%1\" cannot be written: %2").arg(path, why);
    return false;
}

bool replace(const QString& path, const FileWriter& write, QString* error, bool flushToDisk,
             win::Placing placing = win::Placing::Replace)
{
    win::SideFile side(path, placing);
    if (!side.isOpen())
        return failed(error, path, side.errorString());
    QFile file;
    // Unbuffered, so that a failing write shows in error() before the close. The handle stays open
    // after file.close() because side still has to commit through it.
    if (!file.open(side.handle(), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return failed(error, path, file.errorString());
    const bool written = write(file);
    // Error, text and position are read before close(), which resets them.
    const QFileDevice::FileError fileError = file.error();
    const QString why = file.errorString();
    // What the writer put (writers write straight on), to be found on disk before the file takes the old one's place.
    const qint64 writtenSize = file.pos();
    file.close();
    // A short write sets no error at all; a full disk is told by what is left on it.
    if (!written || fileError != QFileDevice::NoError)
        return failed(error, path, diskIsFull(path) ? kDiskFullText : why);
    QString commitWhy;
    // A target that appeared meanwhile keeps its own reason even on a full disk, so that it is not
    // mistaken for lack of room.
    if (!side.commit(flushToDisk, &commitWhy, writtenSize))
        return failed(error, path,
                      !side.targetAppeared() && diskIsFull(path) ? kDiskFullText : commitWhy);
    return true;
}

} // namespace

bool replaceFile(const QString& path, const FileWriter& write, QString* error)
{
    return replace(path, write, error, false);
}

bool replaceUserFile(const QString& path, const FileWriter& write, QString* error, win::Placing placing)
{
    win::removeStaleSideFiles(path);
    return replace(path, write, error, true, placing);
}

bool copyFilesReplacing(const QString& from, const QStringList& names, const QString& to, QString* error)
{
    win::removeStaleSideFiles(to, names);
    // Files copied before a failure stay replaced; nothing is rolled back.
    for (const QString& name : names) {
        QFile in(from + QLatin1Char('/') + name);
        if (!in.open(QIODevice::ReadOnly)) {
            if (error)
                *error = in.errorString();
            return false;
        }
        const QString target = to + QLatin1Char('/') + name;
        const auto copy = [&in](QIODevice& out) {
            char buffer[1 << 16];
            for (;;) {
                const qint64 got = in.read(buffer, sizeof buffer);
                // read() gives 0 at the end of the file and -1 on an error, so only a complete
                // copy returns true and reaches the commit.
                if (got <= 0)
                    return got == 0;
                if (out.write(buffer, got) != got)
                    return false;
            }
        };
        if (!replace(target, copy, error, QFileInfo(target).isFile()))
            return false;
    }
    return true;
}

} // namespace raster
