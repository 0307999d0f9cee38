#include "platform/win/AtomicFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace win {

bool writeFileAtomically(const QString& filePath, const QByteArray& contents) {
    const QFileInfo info(filePath);
    if (info.exists() && (!info.isFile() || !info.isWritable()))
        return false;  // a read-only file stays as it is, as the system's own writes leave it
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
