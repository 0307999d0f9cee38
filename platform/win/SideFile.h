#pragma once
// A new file written beside the file it replaces, under a short name that tells whose it is, so that what an
// interrupted write leaves behind is found and removed by the next write of that file, and a name as long as the
// file system takes still saves.

#include <QString>
#include <QStringList>

namespace win {

// What a write that ran out of room says, instead of the system's words or "Unknown error" for a short write.
inline const QString kDiskFullText = QStringLiteral("The disk is full.");
// Why a file that may not be written is left as it is.
inline const QString kReadOnlyText = QStringLiteral("The file is read-only.");
// Why a save that was to make a new file did not: a file of that name appeared while it was written.
inline const QString kTargetAppearedText = QStringLiteral("A file of this name appeared while it was being saved.");

// What the new file may take the place of.
enum class Placing {
    Replace,  // whatever file is there: the user was asked, or the file is the program's own
    NewOnly,  // nothing: nothing was asked, so a file that appeared meanwhile stays and the commit says so
};

// An empty file "<tag>.movalo-XXXXXX" beside target (tag: eight hex digits made from the target's name), made new
// for this object; this process holds its lock for the life of the object, so that no sweep takes it while it is
// written. Removed with the object unless committed. A target that is a link to a file is that file: the side
// file lies beside it and replaces it, the link stays. An existing target that is read-only is refused
// (kReadOnlyText), as is one that is no plain file (a folder: the system's reason). With Placing::NewOnly any
// existing target is refused (kTargetAppearedText).
class SideFile {
public:
    explicit SideFile(const QString& target, Placing placing = Placing::Replace);
    ~SideFile();
    SideFile(const SideFile&) = delete;
    SideFile& operator=(const SideFile&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // Why it could not be made.
    const QString& errorString() const { return error_; }
    // The open file's descriptor, for reading and writing; -1 when not open.
    int handle() const { return fd_; }
    const QString& path() const { return path_; }

    // Flushes the file to disk when asked, checks that it holds writtenSize bytes when that is given, gives it the
    // permissions of the file it replaces (never wider: another user's file's are narrowed to a new file's), and
    // renames it over the target in one step: readers see the old file or the new one, never a part. With
    // Placing::NewOnly the target must still be free (targetAppeared() tells otherwise). False with the reason
    // (kDiskFullText when the disk ran out of room); the side file then goes with the object.
    bool commit(bool flushToDisk, QString* why, qint64 writtenSize = -1);
    // After a failed commit: a file appeared at the target meanwhile (Placing::NewOnly).
    bool targetAppeared() const { return appeared_; }

private:
    QString target_;
    QString path_;
    QString error_;
    Placing placing_;
    int fd_ = -1;
    bool committed_ = false;
    bool appeared_ = false;
};

// The reason a failed write of errno error gives: kDiskFullText for a full disk or quota, else the system's words.
QString writeFailureReason(int error);

// The name of side files of targets named targetName ("cat.mvla"): "<tag>.movalo-", to which six letters or digits
// are added.
QString sideFilePrefix(const QString& targetName);

// Removes what interrupted writes of target left beside it: plain files of this user named as the side files of
// target, whose lock no process holds. On a file system without locks, only those untouched for a day: a write
// under way touches its side file all along. Nothing else in the folder is touched. Returns how many went.
int removeStaleSideFiles(const QString& target);

// The same for many files of one folder in one pass over it: the side files of the targets named (file names in
// folder).
int removeStaleSideFiles(const QString& folder, const QStringList& targetNames);

// Removes every stale side file in folder (by the same rule), whatever its target: for the program's private
// folders, every file of which is the program's own.
int removeStaleSideFilesIn(const QString& folder);

}  // namespace win
