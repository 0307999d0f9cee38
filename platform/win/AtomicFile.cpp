/*
 * Fills a side file and returns early on failure, before commit(), the step that puts it in the
 * target's place.
 */
#include "platform/win/AtomicFile.h"

#include <unistd.h>

#include <cerrno>

namespace win {

bool writeFileAtomically(const QString& filePath, const QByteArray& contents, QString* why, Placing placing) {
    removeStaleSideFiles(filePath);
    SideFile side(filePath, placing);
    if (!side.isOpen()) {
        if (why)
            *why = side.errorString();
        return false;
    }
    // One write may take only part of the bytes, so done advances by what was taken.
    for (qsizetype done = 0; done < contents.size();) {
        const ssize_t wrote = ::write(side.handle(), contents.constData() + done, size_t(contents.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            // A write of 0 bytes sets no errno, so ENOSPC is reported.
            if (why)
                *why = writeFailureReason(wrote < 0 ? errno : ENOSPC);
            return false;
        }
        done += wrote;
    }
    return side.commit(true, why, contents.size());
}

}  // namespace win
