#include "simple/SimpleFolder.h"

#include "core/AppState.h"
#include "core/CommonFolders.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace movalo::simple {

QString WorkingFolder()
{
    const QString base = GetTempFolder();
    if (base.isEmpty())
        return {};
    const QString folder = base + QStringLiteral("simple");
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    // The parent is ours alone; still, only a real folder of ours, closed to others, is used.
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid() ||
        (st.st_mode & 077) != 0)
        return {};
    return folder + QLatin1Char('/');
}

void KillTempFiles()
{
    State.DialogCancelled = false;
    DeleteTempFiles(WorkingFolder());
}

} // namespace movalo::simple
