/*
 * Copies, shifts and replaces the numbered foreground and mask files of one folder so that a
 * failed operation can be taken back. An operation calls begin(), works through move, copy and
 * remove, which log each step in done_, and ends with finish(). On success finish() deletes the
 * files set aside; on failure it undoes the log from its end. writeFrame does without the log: it
 * writes both files under temporary names and renames them into place.
 */
#include "document/FrameStore.h"

#include "canvas/FilePaths.h"
#include "document/DocumentFile.h"
#include "platform/raster/BmpFile.h"
#include "platform/raster/DiskSpace.h"
#include "platform/raster/FileNames.h"
#include "platform/raster/Surface.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <utility>

namespace movalo {

namespace {
// Files set aside keep the ".bmp" ending so that a crash leaves them to the working folder's clean-up.
QString asideName(int n, const QString& path)
{
    return QStringLiteral("~aside%1-").arg(n) + QFileInfo(path).fileName();
}

// Writes picture as a new file beside path under a random name, given back in temporaryName.
bool writeBeside(const QString& path, const raster::Surface& picture, QString& temporaryName, QString* error)
{
    QFile file;
    // NewOnly refuses a name already in use, and the loop then tries another, up to 16 times. If
    // opening failed though no such file exists, another name would not help, so it stops at once.
    for (int attempt = 0; attempt < 16 && !file.isOpen(); ++attempt) {
        file.setFileName(path + QStringLiteral(".%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                             QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) && !file.exists())
            break;
    }
    if (!file.isOpen()) {
        *error = QStringLiteral("\"%1\" cannot be written: %2").arg(path, file.errorString());
        return false;
    }
    // Handed out before the writing starts, so the caller's clean-up also finds a part-written
    // file.
    temporaryName = file.fileName();
    // The flush pushes buffered bytes out, so that a failure such as a full disk is noticed here
    // and not after the old file has been replaced.
    const bool written = raster::writeBmp(picture, file) && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("\"%1\" cannot be written: %2").arg(path, raster::writeFailure(file));
        return false;
    }
    return true;
}

// Puts a whole new pair in place: both files are written beside the old ones first, and the old mask is kept
// aside until the new foreground is in place, so a failed step leaves the old pair.
bool writePair(const QString& forePath, const QString& maskFile, const raster::Surface& foreground,
               const raster::Surface& mask, QString* error)
{
    QString foreTemp;
    QString maskTemp;
    // Removes whichever temporary files have been named so far; it returns false so that a failing
    // step can return it directly.
    auto cleanUp = [&] {
        if (!foreTemp.isEmpty())
            QFile::remove(foreTemp);
        if (!maskTemp.isEmpty())
            QFile::remove(maskTemp);
        return false;
    };
    if (!writeBeside(forePath, foreground, foreTemp, error) ||
        !writeBeside(maskFile, mask, maskTemp, error))
        return cleanUp();
    const auto renameOver = [&](const QString& from, const QString& to) {
        // On POSIX systems std::rename replaces an existing target in one step, while
        // QFile::rename refuses to.
        if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
            return true;
        *error = QStringLiteral("\"%1\" cannot be written: %2")
                     .arg(to, QString::fromStdString(std::generic_category().message(errno)));
        return false;
    };
    const QString maskBackup = maskTemp + QStringLiteral(".old");
    const bool hadMask = QFile::exists(maskFile);
    if (hadMask && !renameOver(maskFile, maskBackup))
        return cleanUp();
    if (!renameOver(maskTemp, maskFile)) {
        if (hadMask)
            std::rename(QFile::encodeName(maskBackup).constData(), QFile::encodeName(maskFile).constData());
        return cleanUp();
    }
    // The file now lies under its final name, so cleanUp has nothing left to remove here.
    maskTemp.clear();
    // If this last step fails, the new mask must go too, or it would stand beside the old
    // foreground: the backup is renamed over it, or it is deleted when there was no mask before.
    if (!renameOver(foreTemp, forePath)) {
        if (hadMask)
            std::rename(QFile::encodeName(maskBackup).constData(), QFile::encodeName(maskFile).constData());
        else
            QFile::remove(maskFile);
        return cleanUp();
    }
    if (hadMask)
        QFile::remove(maskBackup);
    return true;
}
} // namespace

FrameStore::FrameStore(QString folder) : folder_(std::move(folder)) {}

QString FrameStore::foregroundPath(int index) const
{
    return raster::joinFolder(folder_, tavx::frameForegroundName(index));
}

QString FrameStore::maskPath(int index) const
{
    return raster::joinFolder(folder_, tavx::frameMaskName(index));
}

bool FrameStore::hasForeground(int index) const { return QFileInfo::exists(foregroundPath(index)); }
bool FrameStore::hasMask(int index) const { return QFileInfo::exists(maskPath(index)); }

bool FrameStore::renameFile(const QString& from, const QString& to) { return QFile::rename(from, to); }
bool FrameStore::copyFile(const QString& from, const QString& to) { return QFile::copy(from, to); }

// finish() empties done_ but keeps error_, so an earlier failure's text is dropped here.
void FrameStore::begin()
{
    done_.clear();
    error_.clear();
}

bool FrameStore::setAside(const QString& path)
{
    const QString aside = raster::joinFolder(folder_, asideName(++asideCount_, path));
    // QFile::rename does not overwrite, so a leftover with this name would make the step fail.
    QFile::remove(aside);
    if (!renameFile(path, aside)) {
        error_ = QStringLiteral("\"%1\" could not be moved aside.").arg(path);
        return false;
    }
    done_.push_back({Kind::Set, path, aside});
    return true;
}

// The old target is logged before the move. Moving 1 onto an existing 2 logs "2 set aside", then
// "1 moved to 2"; undone backwards, 2 returns to 1 first, which frees the name for the old 2.
bool FrameStore::move(const QString& from, const QString& to)
{
    if (QFileInfo::exists(to) && !setAside(to))
        return false;
    if (!renameFile(from, to)) {
        error_ = QStringLiteral("\"%1\" could not be moved to \"%2\".").arg(from, to);
        return false;
    }
    done_.push_back({Kind::Moved, from, to});
    return true;
}

bool FrameStore::copy(const QString& from, const QString& to)
{
    if (QFileInfo::exists(to) && !setAside(to))
        return false;
    if (!copyFile(from, to)) {
        // Checked before the partial copy is deleted, since deleting it frees space and could hide
        // the cause. The failed copy is not logged, so finish() would not remove it.
        const bool full = raster::diskIsFull(to);
        QFile::remove(to); // a part-written copy
        error_ = QStringLiteral("\"%1\" could not be copied to \"%2\".").arg(from, to);
        if (full)
            error_ += QLatin1Char(' ') + raster::kDiskFullText;
        return false;
    }
    done_.push_back({Kind::Copied, from, to});
    return true;
}

// Nothing is deleted yet, only set aside, so finish() can still bring the file back. A missing
// file counts as success.
bool FrameStore::remove(const QString& path)
{
    return !QFileInfo::exists(path) || setAside(path);
}

// When the source is missing, the target has to go as well, or the frame would keep a file that
// belonged to its predecessor.
bool FrameStore::carry(const QString& from, const QString& to)
{
    return QFileInfo::exists(from) ? move(from, to) : remove(to);
}

FrameStoreResult FrameStore::finish(bool ok)
{
    FrameStoreResult result;
    if (ok) {
        for (const Step& s : done_)
            if (s.kind == Kind::Set)
                QFile::remove(s.to); // a leftover is swept with the working files
        done_.clear();
        return result;
    }
    result.ok = false;
    result.error = error_;
    // Newest step first, because a later step may occupy a name that an earlier one must restore.
    // A failed undo is noted in restored, and the remaining steps are still tried.
    for (auto it = done_.rbegin(); it != done_.rend(); ++it) {
        switch (it->kind) {
        case Kind::Moved:
        case Kind::Set:
            result.restored &= renameFile(it->to, it->from);
            break;
        case Kind::Copied:
            result.restored &= QFile::remove(it->to);
            break;
        }
    }
    done_.clear();
    return result;
}

FrameStoreResult FrameStore::copyFrame(int source, int target)
{
    begin();
    // Copying a frame onto itself would set its file aside as the target and leave nothing to copy
    // from.
    if (source == target)
        return finish(true);
    bool ok = true;
    if (hasForeground(source))
        ok = copy(foregroundPath(source), foregroundPath(target));
    if (ok && hasMask(source))
        ok = copy(maskPath(source), maskPath(target));
    return finish(ok);
}

// Frees slot first by moving the frames above it up by one; count includes the slot gained at the
// top. With first 1 and count 4, frame 2 goes to 3 and 1 to 2, then slot 1 is cleared and, if
// source names another frame, filled with a copy of it.
FrameStoreResult FrameStore::shiftUp(int first, int count, int source)
{
    begin();
    if (first < 0 || first >= count)
        return finish(true);
    bool ok = true;
    // Top first, so that nothing is overwritten before it has moved.
    for (int j = count - 1; ok && j > first; --j) {
        ok = carry(foregroundPath(j - 1), foregroundPath(j));
        ok = ok && carry(maskPath(j - 1), maskPath(j));
    }
    ok = ok && remove(foregroundPath(first)) && remove(maskPath(first));
    if (ok && source >= 0 && source != first) {
        // With first 1, a source of 2 now lies at 3, while a source of 0 has not moved.
        const int from = source > first ? source + 1 : source; // the source has moved up with the others
        if (hasForeground(from))
            ok = copy(foregroundPath(from), foregroundPath(first));
        if (ok && hasMask(from))
            ok = copy(maskPath(from), maskPath(first));
    }
    return finish(ok);
}

// Takes frame k out and closes the gap from below, so each target is free before it is filled:
// with k 1 and count 4, frame 2 goes to 1 and then 3 to 2.
FrameStoreResult FrameStore::shiftDown(int k, int count)
{
    begin();
    if (k < 0 || k >= count)
        return finish(true);
    bool ok = remove(foregroundPath(k)) && remove(maskPath(k));
    for (int i = k + 1; ok && i < count; ++i) {
        ok = carry(foregroundPath(i), foregroundPath(i - 1));
        ok = ok && carry(maskPath(i), maskPath(i - 1));
    }
    ok = ok && remove(foregroundPath(count - 1)) && remove(maskPath(count - 1));
    return finish(ok);
}

// Each of the count frames must have both files in from: a missing one fails the move, and
// finish() then sends those already taken back.
FrameStoreResult FrameStore::takePairs(const QString& from, int count)
{
    begin();
    bool ok = true;
    for (int i = 0; ok && i < count; ++i) {
        ok = move(raster::joinFolder(from, tavx::frameForegroundName(i)), foregroundPath(i));
        ok = ok && move(raster::joinFolder(from, tavx::frameMaskName(i)), maskPath(i));
    }
    // Clears old frames beyond the new count. A found frame resets missesLeft, so the sweep
    // crosses gaps shorter than kScanMisses and ends after that many empty numbers in a row.
    for (int k = count, missesLeft = document::kScanMisses; ok && missesLeft > 0; ++k) {
        // Looked up before the removal, after which both files are gone.
        const bool found = hasForeground(k) || hasMask(k);
        ok = remove(foregroundPath(k)) && remove(maskPath(k));
        missesLeft = found ? document::kScanMisses : missesLeft - 1;
    }
    return finish(ok);
}

FrameStoreResult FrameStore::writeFrame(int index, const raster::Surface& foreground, const raster::Surface& mask)
{
    FrameStoreResult result;
    result.ok = writePair(foregroundPath(index), maskPath(index), foreground, mask, &result.error);
    return result;
}

} // namespace movalo
