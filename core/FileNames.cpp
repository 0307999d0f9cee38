#include "core/FileNames.h"

namespace movalo {

QString GetFileTitle(const QString& path, QChar separator) {
    const qsizetype lastSeparator = path.lastIndexOf(separator);
    const qsizetype lastDot = path.lastIndexOf(u'.');
    if (lastSeparator < 0 || lastDot < 0 || lastDot < lastSeparator)
        return {};
    return path.mid(lastSeparator + 1, lastDot - lastSeparator - 1);
}

QString StripExtension(const QString& path) {
    const qsizetype lastDot = path.lastIndexOf(u'.');
    return lastDot < 0 ? QString() : path.left(lastDot);
}

QString GetExtension(const QString& path) {
    const qsizetype lastDot = path.lastIndexOf(u'.');
    return lastDot < 0 ? QString() : path.mid(lastDot + 1);
}

QString GetFolder(const QString& path, QChar separator) {
    const qsizetype lastSeparator = path.lastIndexOf(separator);
    return lastSeparator < 0 ? QString() : path.left(lastSeparator);
}

QString GetFileName(const QString& path, QChar separator) {
    const qsizetype lastSeparator = path.lastIndexOf(separator);
    return lastSeparator < 0 ? QString() : path.mid(lastSeparator + 1);
}

}  // namespace movalo
