#include "platform/win/AtomicFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace win {

bool writeFileAtomically(const QString& filePath, const QByteArray& contents) {
    const QFileInfo info(filePath);
    // A read-only file stays as it is, for the administrator too, as the system's own writes leave it.
    if (info.exists() && (!info.isFile() || !info.isWritable() || !(info.permissions() & QFile::WriteOwner)))
        return false;
    QSaveFile file(filePath);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(contents) != contents.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace win
