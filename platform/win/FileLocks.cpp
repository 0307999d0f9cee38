/*
 * Wraps flock, with an injected error checked first so that a test's failure reaches callers like
 * a real one: -1 and errno.
 */
#include "platform/win/FileLocks.h"

#include <sys/file.h>

#include <atomic>
#include <cerrno>

namespace win {
namespace {

std::atomic<int> injectedError{0};

}  // namespace

int tryLock(int fd) {
    if (const int error = injectedError.load(); error != 0) {
        errno = error;
        return -1;
    }
    return ::flock(fd, LOCK_EX | LOCK_NB);
}

// EWOULDBLOCK, a lock held elsewhere, gives false.
bool locksUnsupported(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS; }

void setLockFailure(int error) { injectedError.store(error); }

}  // namespace win
