#pragma once
// A new file written beside the file it replaces, under a name that says whose it is, so that what an interrupted
// write leaves behind is found and removed by the next write of that file.

#include <QString>
#include <QStringList>

namespace win {

// An empty file "<target>.movalo-XXXXXX" beside target, made new for this object; this process holds its lock for
// the life of the object, so that no sweep takes it while it is written. Removed with the object unless committed.
class SideFile {
public:
    explicit SideFile(const QString& target);
    ~SideFile();
    SideFile(const SideFile&) = delete;
    SideFile& operator=(const SideFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Why it could not be made.
    const QString& errorString() const { return error_; }
    // The open file's descriptor, for reading and writing; -1 when not open.
    int handle() const { return fd_; }
    const QString& path() const { return path_; }

    // Flushes the file to disk when asked, gives it the permissions of the file it replaces, and renames it over
    // the target in one step: readers see the old file or the new one, never a part. False with the reason; the
    // side file then goes with the object.
    bool commit(bool flushToDisk, QString* why);

private:
    QString target_;
    QString path_;
    QString error_;
    int fd_ = -1;
    bool committed_ = false;
};

// Removes what interrupted writes of target left beside it: plain files of this user named as the side files of
// target, whose lock no process holds. Nothing else in the folder is touched. Returns how many went.
int removeStaleSideFiles(const QString& target);

// The same for many files of one folder in one pass over it: the side files of the targets named (file names in
// folder) whose lock no process holds.
int removeStaleSideFiles(const QString& folder, const QStringList& targetNames);

// Removes every side file in folder whose lock no process holds, whatever its target: for the program's private
// folders, every file of which is the program's own.
int removeStaleSideFilesIn(const QString& folder);

}  // namespace win
