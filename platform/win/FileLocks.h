#pragma once
// Advisory locks that tell a file or folder in use from one a stopped process left, and the test seam that makes
// them fail as on a file system without locks.

namespace win {

// Takes the exclusive lock of the open file fd without waiting: 0, or -1 with errno set.
int tryLock(int fd);

// Whether a failed lock means that the file system takes no locks (some network and container file systems), so
// that nobody can tell by locks whether another process holds the file.
bool locksUnsupported(int error);

// Makes every lock of folders and side files fail with error (ENOLCK: a file system without locks); 0 takes locks
// again. For tests.
void setLockFailure(int error);

}  // namespace win
