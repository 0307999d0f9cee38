#pragma once
// The program folder, the user's documents folder and the process's private working folder.

#include <QString>

#include <memory>

namespace win {

// The folder of the running executable, without a trailing separator.
QString programFolder();
// Tests lay out a program folder of their own; an empty path goes back to the executable's folder.
void setProgramFolderOverride(const QString& folder);

// The programs' per-user configuration folder, <XDG config>/movalo, without a trailing separator.
QString userConfigFolder();
// Whether the file can be written: an existing plain file that can, or a missing one in a folder that can.
bool canWriteFile(const QString& path);
// Where a file that the programs keep beside themselves (the deciphered language file) is written: the per-user
// configuration folder when a copy is there already or the program folder cannot be written, else the program
// folder. The folder is made when missing.
QString programFileForWriting(const QString& name);
// Where that file is read: the per-user copy when it exists, else the program folder's.
QString programFileForReading(const QString& name);

// The user's documents folder, or "" when the system has none.
QString documentsFolder();

// $TEMP, else $TMPDIR, else /tmp: the folder under which the private working folder lies by default.
QString userTempRoot();

// One private folder under a base folder, held for the life of the object. The shared name
// <base>/movalo-<user id> is used when it is a real folder (never a link) of the user's with mode 0700 and no
// other holder; this object then keeps a lock on it and records itself as its owner (machine, boot, process id and
// start). When the name is held by anything else, another process holds its lock, or its record names an owner
// that may still run (here, or on another machine), a folder <base>/movalo-<user id>-XXXXXX is made for this
// object alone, recorded and locked in the same way and removed with it. Only the private folder itself is ever
// created, never the base or its parents. What stopped processes left is swept at the claim: in the shared folder,
// once locked, its staging folders and side files (also those of its subfolders); beside it, the folders
// <base>/movalo-<user id>-XXXXXX of this user whose recorded owner provably ended (on this machine and boot, its
// process is gone) and whose lock no process holds. A folder without a record, or of another machine, is never
// removed, whatever the locks say; nothing else is deleted, and no link is followed. Where the file system takes
// no locks, whether another process works in the shared name cannot be known: a folder of this object's own is
// made (the shared name goes again if it was made just now), and only folders of ended owners are swept.
class PrivateFolder {
public:
    // The folder, or nullptr with the reason in problem.
    static std::unique_ptr<PrivateFolder> claim(const QString& base, QString* problem);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // With a trailing separator.
    const QString& path() const { return path_; }
    // True for the shared name, false for a folder made for this object alone.
    bool isSharedName() const { return ownFolder_.isEmpty(); }

private:
    PrivateFolder(QString path, int lockFd, QString ownFolder);
    QString path_;
    int lockFd_;
    QString ownFolder_;  // removed with the object
};

// A new folder <inside>/.opening-XXXXXX, for files that must be whole before they take their place (an archive
// unpacked before it replaces the open document); removed with the object. inside is the private folder or a
// folder in it: the next claim of the private folder removes what a stopped process left.
class StagingFolder {
public:
    explicit StagingFolder(const QString& inside);
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    bool isValid() const { return !path_.isEmpty(); }
    // Without a trailing separator; "" when it could not be made.
    const QString& path() const { return path_; }
    const QString& errorString() const { return error_; }

private:
    QString path_;
    QString error_;
};

// Makes every lock, of folders and of side files, fail with error (ENOLCK: a file system without locks); 0 takes
// locks again. For tests.
void setFolderLockFailure(int error);

// Makes a new folder <base>/<prefix>-<user id>-XXXXXX with mode 0700, for one caller alone, and returns its path
// without a trailing separator; "" with the reason in problem. The caller removes it.
QString makeOwnPrivateFolder(const QString& base, const QString& prefix, QString* problem);

// The process's working folder, where frames and undo levels are kept.
struct WorkingFolder {
    QString path;     // with a trailing separator; "" when no private folder could be made
    QString base;     // the folder it was sought under
    QString problem;  // why there is none, for the user
    bool available() const { return !path.isEmpty(); }
};
// Names the folder under which the working folder is made ("" is userTempRoot()); it counts only until the
// working folder is settled.
void setWorkingFolderBase(const QString& base);
// Settled by the first call for the whole process, so that every user of it gets the same folder.
const WorkingFolder& workingFolder();
// Gives the working folder up (its lock, and a folder made for this process alone); the next call settles it
// anew. For tests that lay out folders of their own.
void releaseWorkingFolder();

}  // namespace win
