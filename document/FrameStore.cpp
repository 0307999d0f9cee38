#include "document/FrameStore.h"

#include "canvas/FilePaths.h"
#include "platform/raster/FileNames.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace movalo {

namespace {
// Files set aside keep the ".bmp" ending so that a crash leaves them to the working folder's clean-up.
QString asideName(int n, const QString& path)
{
    return QStringLiteral("~aside%1-").arg(n) + QFileInfo(path).fileName();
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

void FrameStore::begin()
{
    done_.clear();
    error_.clear();
}

bool FrameStore::setAside(const QString& path)
{
    const QString aside = raster::joinFolder(folder_, asideName(++asideCount_, path));
    QFile::remove(aside);
    if (!renameFile(path, aside)) {
        error_ = QStringLiteral("\"%1\" could not be moved aside.").arg(path);
        return false;
    }
    done_.push_back({Kind::Set, path, aside});
    return true;
}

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
        QFile::remove(to); // a part-written copy
        error_ = QStringLiteral("\"%1\" could not be copied to \"%2\".").arg(from, to);
        return false;
    }
    done_.push_back({Kind::Copied, from, to});
    return true;
}

bool FrameStore::remove(const QString& path)
{
    return !QFileInfo::exists(path) || setAside(path);
}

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
    if (source == target)
        return finish(true);
    bool ok = true;
    if (hasForeground(source))
        ok = copy(foregroundPath(source), foregroundPath(target));
    if (ok && hasMask(source))
        ok = copy(maskPath(source), maskPath(target));
    return finish(ok);
}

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
        const int from = source > first ? source + 1 : source; // the source has moved up with the others
        if (hasForeground(from))
            ok = copy(foregroundPath(from), foregroundPath(first));
        if (ok && hasMask(from))
            ok = copy(maskPath(from), maskPath(first));
    }
    return finish(ok);
}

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

} // namespace movalo
