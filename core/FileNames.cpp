/*
 * Cuts paths at their last separator or last dot by text alone, without looking at the disk.
 */
#include "core/FileNames.h"

#include <algorithm>

namespace movalo {

QString GetFileTitle(const QString& path, QChar separator) {
    const qsizetype lastSeparator = path.lastIndexOf(separator);
    const qsizetype lastDot = path.lastIndexOf(u'.');
    if (lastSeparator < 0 || lastDot < 0 || lastDot < lastSeparator)
        return {};
    // "/art/cat.tar.gif" has its last separator at 4 and last dot at 12, giving the 7 characters
    // "cat.tar".
    return path.mid(lastSeparator + 1, lastDot - lastSeparator - 1);
}

QString StripExtension(const QString& path) {
    // A dot in a folder name counts too: "/a.b/c" gives "/a".
    const qsizetype lastDot = path.lastIndexOf(u'.');
    return lastDot < 0 ? QString() : path.left(lastDot);
}

QString GetExtension(const QString& path) {
    const qsizetype lastDot = path.lastIndexOf(u'.');
    return lastDot < 0 ? QString() : path.mid(lastDot + 1);
}

QString GetFolder(const QString& path, QChar separator) {
    const qsizetype lastSeparator = path.lastIndexOf(separator);
    // "/page" also gives an empty text, as its separator comes first.
    return lastSeparator < 0 ? QString() : path.left(lastSeparator);
}

QString GetFileName(const QString& path, QChar separator) {
    const qsizetype lastSeparator = path.lastIndexOf(separator);
    return lastSeparator < 0 ? QString() : path.mid(lastSeparator + 1);
}

QString StripPath(const QString& path) {
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    // Without a separator cut is -1, so the whole path is returned.
    return path.mid(cut + 1);
}

}  // namespace movalo
