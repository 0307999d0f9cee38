#pragma once
// Zip archives: the document files are packed under their bare names and unpacked into one folder. Archives come
// from outside, so extraction lands only bare file names in the target folder, refuses what the disk cannot take
// and stops entries that inflate past their declared size.
#include "platform/win/SideFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace archive {

// One entry to write: the contents of sourcePath when it is set, otherwise bytes.
struct ArchiveEntry {
    QString name;
    QString sourcePath;
    QByteArray bytes;
};

// Share of the work done, 0 to 1, during a write.
using Progress = std::function<void(double done)>;

// Deflate level of the program's archives.
constexpr int kDocumentLevel = 6;

// Writes the entries in their order to path, replacing it only when the whole archive was written (a failed write
// leaves an existing archive whole). False with the reason on failure; with win::Placing::NewOnly (nothing was
// asked), a file that appeared at path meanwhile stays and the reason is win::kTargetAppearedText.
bool writeArchive(const QString& path, const std::vector<ArchiveEntry>& entries, QString* error = nullptr,
                  const Progress& progress = {}, win::Placing placing = win::Placing::Replace);

// Collects entries the way a document is saved: files are added under their bare names, then written at once.
class ArchiveWriter {
public:
    explicit ArchiveWriter(const QString& path) : path_(path) {}
    // Adds the file under its bare file name.
    void addFile(const QString& filePath);
    void addBytes(const QString& name, const QByteArray& bytes);
    int entryCount() const { return static_cast<int>(entries_.size()); }
    bool write(QString* error = nullptr, const Progress& progress = {});

private:
    QString path_;
    std::vector<ArchiveEntry> entries_;
};

// Whether name may be unpacked: a bare file name, without folder parts, drive letter, control characters, "." or
// "..".
bool isBareName(const QString& name);

struct ExtractOptions {
    // Bytes free on the file system of a folder; the disk's own figure when not set.
    std::function<qint64(const QString& folder)> freeSpace;
    // Kept free after an extraction.
    qint64 margin = 1024 * 1024;
};

// An entry as the archive's directory declares it.
struct EntryInfo {
    QString name;
    qint64 size = 0;        // unpacked bytes
    bool unpackable = false; // a bare name of a plain file whose size is known
};

struct ExtractReport {
    QStringList extracted; // names written, in archive order
    QStringList skipped;   // names passed over: folder parts, drive letters, links
};

class ZipReader {
public:
    ZipReader();
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    // False with a sentence for the user when path is no readable zip archive.
    bool open(const QString& path, QString* error = nullptr);
    // After a failed open: whether the file is a zip archive that contradicts itself (two files of one name, a
    // directory that does not match its files), rather than no archive at all.
    bool isDamaged() const { return damaged_; }
    void close();
    bool isOpen() const { return zip_ != nullptr; }

    // Entry names in archive order.
    QStringList entries() const;
    // Every entry in archive order.
    std::vector<EntryInfo> entryInfo() const;
    bool contains(const QString& name) const;
    // The first bytes of the entry name (fewer when it is shorter); empty when there is no such entry or it cannot
    // be read.
    QByteArray readHead(const QString& name, qint64 bytes) const;

    // Unpacks the unpackable entries named (bare names) into folder in archive order, replacing files of that
    // name; the others are passed over as skipped. False with the reason when they would not fit on the disk
    // (nothing is written then) or an entry is damaged or inflates past its declared size (that entry is not
    // written; the entries before it stay).
    bool extractEntries(const QStringList& names, const QString& folder, ExtractReport* report = nullptr,
                        QString* error = nullptr, const ExtractOptions& options = {});

private:
    struct Candidate;
    bool extractChosen(const std::function<bool(const QString& name)>& wanted, const QString& folder,
                       ExtractReport* report, QString* error, const ExtractOptions& options);
    bool extract(const std::vector<Candidate>& chosen, const QString& folder, ExtractReport* report, QString* error,
                 const ExtractOptions& options);

    void* zip_ = nullptr; // zip_t
    QString path_;
    bool damaged_ = false;
};

} // namespace archive
