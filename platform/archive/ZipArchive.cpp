/*
 * Writes zip archives through libzip into a side file that takes the target's place once it is
 * whole, and unpacks archives under checks on name, size and disk space. In writing, control runs
 * from writeArchive into libzip, which calls back into writeToSide for each operation on the side
 * file. Reading needs a successful open first; describe then judges each directory record,
 * extractChosen sorts the entries into chosen and skipped, and extract copies the chosen ones.
 * Failures come back as false with a sentence for the user.
 */
#include "platform/archive/ZipArchive.h"

#include "platform/raster/DiskSpace.h"
#include "platform/raster/ReplaceFile.h"
#include "platform/win/SideFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QSet>

#include <zip.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <array>
#include <limits>

namespace archive {

namespace {

zip_t* asZip(void* z) { return static_cast<zip_t*>(z); }

// Returns false so that a caller can report and leave in one statement; with a null error the
// reason is dropped.
bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// A failed zip_open leaves a bare code and no archive to ask, so the text comes from a temporary
// error object and is copied before zip_error_fini releases it.
QString openErrorText(int code)
{
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&e));
    zip_error_fini(&e);
    return text;
}

// state is the caller's Progress behind a raw pointer. Calling an empty std::function would throw,
// hence the second test.
void reportProgress(zip_t*, double done, void* state)
{
    const auto* progress = static_cast<const Progress*>(state);
    if (progress && *progress)
        (*progress)(done);
}

constexpr qint64 kChunk = 256 * 1024;
// An archive without entries is just the end-of-directory record, 22 bytes long when it has no
// comment.
constexpr ssize_t kEmptyArchiveSize = 22;

// libzip writes a new archive through this source into a side file of ours, not into a temporary of its own
// naming: what a stopped save leaves then carries our name and goes at the next save of the same file.
struct SideSink {
    // Borrowed from the SideFile in writeArchive; nothing in the callback closes it.
    int fd;
    // The latest failure with its errno: libzip fetches it through ZIP_SOURCE_ERROR, and
    // writeArchive looks in it for a full disk.
    zip_error_t error;
};

// Copies errno as it stands, so it has to run before any other call that could change it.
zip_int64_t sinkFailed(SideSink& sink, int zipCode)
{
    zip_error_set(&sink.error, zipCode, errno);
    return -1;
}

// The macro checks length and fills in the error itself when data is too short. Reads and writes
// use one descriptor and so share one file position.
zip_int64_t seekSink(SideSink& sink, void* data, zip_uint64_t length)
{
    const auto* args = ZIP_SOURCE_GET_ARGS(zip_source_args_seek_t, data, length, &sink.error);
    if (!args)
        return -1;
    if (::lseek(sink.fd, static_cast<off_t>(args->offset), args->whence) < 0)
        return sinkFailed(sink, ZIP_ER_SEEK);
    return 0;
}

// libzip calls this once per operation, and command decides what data and length mean. A result of
// -1 is a failure whose cause waits in sink.error.
zip_int64_t writeToSide(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    SideSink& sink = *static_cast<SideSink*>(state);
    switch (command) {
    case ZIP_SOURCE_SUPPORTS:
        // The -1 ends the argument list. The write commands have to be in the mask, since libzip
        // takes a source without them as read-only.
        return zip_source_make_command_bitmap(
            ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
            ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_SUPPORTS, ZIP_SOURCE_BEGIN_WRITE, ZIP_SOURCE_COMMIT_WRITE,
            ZIP_SOURCE_ROLLBACK_WRITE, ZIP_SOURCE_WRITE, ZIP_SOURCE_SEEK_WRITE, ZIP_SOURCE_TELL_WRITE,
            ZIP_SOURCE_REMOVE, -1);
    case ZIP_SOURCE_STAT:
        // Nothing there yet: the archive is made new.
        errno = ENOENT;
        // libzip reads this pair, a read error with ENOENT, as a file that does not exist yet,
        // which ZIP_CREATE allows; another errno would make the open fail.
        return sinkFailed(sink, ZIP_ER_READ);
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&sink.error, data, length);
    case ZIP_SOURCE_BEGIN_WRITE:
        if (::ftruncate(sink.fd, 0) != 0 || ::lseek(sink.fd, 0, SEEK_SET) != 0)
            return sinkFailed(sink, ZIP_ER_WRITE);
        return 0;
    case ZIP_SOURCE_WRITE: {
        const char* bytes = static_cast<const char*>(data);
        for (zip_uint64_t done = 0; done < length;) {
            // write may take fewer bytes than offered, so the next round goes on behind them: 6
            // taken of 10 leave 4. An interrupted call is repeated, while 0 counts as failure
            // because it would loop for ever.
            const ssize_t n = ::write(sink.fd, bytes + done, length - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return sinkFailed(sink, ZIP_ER_WRITE);
            done += static_cast<zip_uint64_t>(n);
        }
        return static_cast<zip_int64_t>(length);
    }
    case ZIP_SOURCE_SEEK_WRITE:
    case ZIP_SOURCE_SEEK:
        return seekSink(sink, data, length);
    case ZIP_SOURCE_TELL_WRITE:
    case ZIP_SOURCE_TELL: {
        const off_t at = ::lseek(sink.fd, 0, SEEK_CUR);
        return at < 0 ? sinkFailed(sink, ZIP_ER_TELL) : at;
    }
    case ZIP_SOURCE_READ: {
        // A count below length is a valid answer and 0 means the end, so reading needs no loop.
        const ssize_t n = ::read(sink.fd, data, length);
        return n < 0 ? sinkFailed(sink, ZIP_ER_READ) : n;
    }
    // The side file is put in place or removed by its owner, after libzip is done with it.
    case ZIP_SOURCE_OPEN:
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_COMMIT_WRITE:
    case ZIP_SOURCE_ROLLBACK_WRITE:
    case ZIP_SOURCE_REMOVE:
    case ZIP_SOURCE_FREE:
        return 0;
    default:
        zip_error_set(&sink.error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// Units are powers of 1000 and the C locale fixes the decimal point: 600000 gives "600.0 kB"
// whatever the user's language.
QString bytesText(qint64 bytes) { return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat); }

// The entry's directory record, as an unpackable entry or one to pass over.
EntryInfo describe(zip_t* za, zip_uint64_t index)
{
    EntryInfo info;
    const char* raw = zip_get_name(za, index, ZIP_FL_ENC_GUESS);
    // A record without a readable name gets an empty one, which isBareName refuses, so it is not
    // unpackable.
    info.name = raw ? QString::fromUtf8(raw) : QString();
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(za, index, 0, &system, &attributes);
    // Unix archivers keep the file mode in the upper 16 bits, so a link shifts and masks to
    // S_IFLNK. A type of 0 means that none was recorded and passes as a plain file.
    const unsigned type = (attributes >> 16) & S_IFMT;
    const bool special = system == ZIP_OPSYS_UNIX && type != 0 && type != S_IFREG; // links, devices, pipes
    zip_stat_t st;
    zip_stat_init(&st);
    const bool sized = zip_stat_index(za, index, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE);
    // The declared size is unsigned; the cap keeps a huge claim from turning negative, and extract
    // then refuses it as absurd.
    info.size = sized ? static_cast<qint64>(std::min<zip_uint64_t>(st.size, std::numeric_limits<qint64>::max())) : 0;
    info.unpackable = isBareName(info.name) && !special && sized;
    return info;
}

} // namespace

bool writeArchive(const QString& path, const std::vector<ArchiveEntry>& entries, QString* error,
                  const Progress& progress, win::Placing placing)
{
    const auto cannot = [&](const QString& why) {
        return fail(error, QStringLiteral("\"%1\" cannot be written: %2").arg(path, why));
    };
    // What earlier saves of path left when they were stopped goes before this one starts.
    win::removeStaleSideFiles(path);
    win::SideFile side(path, placing);
    if (!side.isOpen())
        return cannot(side.errorString());
    QString why;
    if (entries.empty()) {
        // libzip writes nothing for an archive without entries; an empty archive is still an answer.
        static const char kEmpty[] = "PK\x05\x06\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0";
        // The length is passed explicitly because the record contains zero bytes. why is still
        // empty when the write itself failed, and the text then comes from errno.
        if (::write(side.handle(), kEmpty, kEmptyArchiveSize) != kEmptyArchiveSize || !side.commit(true, &why))
            return cannot(why.isEmpty() ? QString::fromLocal8Bit(std::strerror(errno)) : why);
        return true;
    }

    // Has to outlive za: libzip holds its address and calls writeToSide with it until zip_close or
    // zip_discard is done.
    SideSink sink{side.handle(), {}};
    zip_error_init(&sink.error);
    const auto finishSink = qScopeGuard([&] { zip_error_fini(&sink.error); });
    zip_error_t openError;
    zip_error_init(&openError);
    zip_source_t* target = zip_source_function_create(writeToSide, &sink, &openError);
    // A successful open hands target over to za; after a failed one it is still ours and is freed
    // below.
    zip_t* za = target ? zip_open_from_source(target, ZIP_CREATE | ZIP_TRUNCATE, &openError) : nullptr;
    if (!za) {
        const QString text = QString::fromUtf8(zip_error_strerror(&openError));
        zip_error_fini(&openError);
        if (target)
            zip_source_free(target);
        return cannot(text);
    }
    zip_error_fini(&openError);
    // Drops za and the sources added to it without writing an archive. The reason is already a
    // QString by then, since libzip's own text goes with za.
    const auto abandon = [&](const QString& reason) {
        zip_discard(za);
        return cannot(reason);
    };
    for (const ArchiveEntry& entry : entries) {
        zip_source_t* source = nullptr;
        if (!entry.sourcePath.isEmpty()) {
            // Tested here because libzip reads the sources only in zip_close, where its error text
            // would not name the file.
            if (!QFileInfo(entry.sourcePath).isFile())
                return abandon(QStringLiteral("\"%1\" is missing.").arg(entry.sourcePath));
            source = zip_source_file(za, QFile::encodeName(entry.sourcePath).constData(), 0, -1);
        } else {
            // The last 0 tells libzip not to free the buffer, and it makes no copy either, so the
            // bytes in entries have to stay unchanged until zip_close returns.
            source = zip_source_buffer(za, entry.bytes.constData(), static_cast<zip_uint64_t>(entry.bytes.size()), 0);
        }
        if (!source)
            return abandon(QString::fromUtf8(zip_strerror(za)));
        const QByteArray name = entry.name.toUtf8();
        // With ZIP_FL_OVERWRITE a later entry takes the place of an earlier one of the same name;
        // two of one name would make an archive that ZipReader::open refuses.
        const zip_int64_t index = zip_file_add(za, name.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            // libzip takes over source only when the add succeeds.
            zip_source_free(source);
            return abandon(QString::fromUtf8(zip_strerror(za)));
        }
        if (zip_set_file_compression(za, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, kDocumentLevel) != 0)
            return abandon(QString::fromUtf8(zip_strerror(za)));
    }
    // 0.01 is the least advance between two calls. The null stands where a function to free the
    // state could go: progress belongs to the caller.
    if (progress)
        zip_register_progress_callback_with_state(za, 0.01, reportProgress, nullptr,
                                                  const_cast<Progress*>(&progress));
    // The real work happens here: sources are read, deflated and written through writeToSide. A
    // failed close leaves za open, so abandon still has to discard it.
    if (zip_close(za) != 0) {
        const bool full = zip_error_code_system(&sink.error) == ENOSPC
                          || zip_error_code_system(zip_get_error(za)) == ENOSPC;
        return abandon(full ? raster::kDiskFullText : QString::fromUtf8(zip_strerror(za)));
    }
    // The archive replaces path only now that it is whole and on the disk.
    if (!side.commit(true, &why))
        return cannot(!side.targetAppeared() && raster::diskIsFull(path) ? raster::kDiskFullText : why);
    return true;
}

void ArchiveWriter::addFile(const QString& filePath)
{
    // Only the path is kept. The contents are read during write, so the file has to stay in place
    // until then.
    entries_.push_back({QFileInfo(filePath).fileName(), filePath, {}});
}

// The empty sourcePath is what makes writeArchive take bytes, even when those are empty too.
void ArchiveWriter::addBytes(const QString& name, const QByteArray& bytes) { entries_.push_back({name, {}, bytes}); }

bool ArchiveWriter::write(QString* error, const Progress& progress)
{
    return writeArchive(path_, entries_, error, progress);
}

bool isBareName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // The backslash is refused on every platform, though it is an ordinary character on some:
    // "a\b.txt" is a path on Windows.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    // Control characters (a newline, a NUL) make names that look like others.
    if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return false;
    // Only a letter before the colon counts: "C:evil.txt" is refused, "1:2.txt" passes.
    if (name.size() >= 2 && name[1] == QLatin1Char(':') && name[0].isLetter())
        return false; // a drive letter
    return true;
}

// An entry picked for extraction. The index leads back to exactly the record that was judged, and
// size is the limit its inflated bytes are held to.
struct ZipReader::Candidate {
    zip_uint64_t index;
    QString name;
    qint64 size;
};

ZipReader::ZipReader() = default;

ZipReader::~ZipReader() { close(); }

void ZipReader::close()
{
    // There are no changes to write, so the archive is discarded, not closed. Setting zip_ to null
    // makes a second close do nothing.
    if (zip_)
        zip_discard(asZip(zip_));
    zip_ = nullptr;
}

bool ZipReader::open(const QString& path, QString* error)
{
    // Lets one reader open several archives in turn; after a failed open it holds none, not the
    // earlier one.
    close();
    path_ = path;
    int code = 0;
    // ZIP_CHECKCONS makes libzip hold the directory against the local headers and refuse two
    // entries of one name; without it an archive with equal names would open.
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    damaged_ = !za && (code == ZIP_ER_EXISTS || code == ZIP_ER_INCONS);
    if (!za && code == ZIP_ER_EXISTS)
        return fail(error, QStringLiteral("\"%1\" is damaged: two of its files have the same name.").arg(path));
    if (!za && code == ZIP_ER_INCONS)
        return fail(error, QStringLiteral("\"%1\" is damaged: its directory does not match its files.").arg(path));
    if (!za)
        return fail(error, QStringLiteral("\"%1\" cannot be opened as an archive: %2").arg(path, openErrorText(code)));
    zip_ = za;
    return true;
}

QStringList ZipReader::entries() const
{
    QStringList names;
    if (!zip_)
        return names;
    const zip_int64_t count = zip_get_num_entries(asZip(zip_), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(asZip(zip_), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        // A record without a name still takes its place, so positions here match those in
        // entryInfo.
        names.push_back(name ? QString::fromUtf8(name) : QString());
    }
    return names;
}

std::vector<EntryInfo> ZipReader::entryInfo() const
{
    std::vector<EntryInfo> infos;
    if (!zip_)
        return infos;
    const zip_int64_t count = zip_get_num_entries(asZip(zip_), 0);
    for (zip_int64_t i = 0; i < count; ++i)
        infos.push_back(describe(asZip(zip_), static_cast<zip_uint64_t>(i)));
    return infos;
}

bool ZipReader::contains(const QString& name) const
{
    return zip_ && zip_name_locate(asZip(zip_), name.toUtf8().constData(), ZIP_FL_ENC_GUESS) >= 0;
}

QByteArray ZipReader::readHead(const QString& name, qint64 bytes) const
{
    if (!zip_ || bytes <= 0)
        return {};
    const zip_int64_t index = zip_name_locate(asZip(zip_), name.toUtf8().constData(), ZIP_FL_ENC_GUESS);
    // A name that is not found gives a negative index, which must not reach the unsigned cast.
    zip_file_t* file = index < 0 ? nullptr : zip_fopen_index(asZip(zip_), static_cast<zip_uint64_t>(index), 0);
    if (!file)
        return {};
    QByteArray head(bytes, Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes) {
        // zip_fread may give fewer bytes than asked, so the loop asks for the rest. With 1000
        // wanted from an entry of 20, it ends on a 0 and the result is cut to 20.
        const zip_int64_t n = zip_fread(file, head.data() + got, static_cast<zip_uint64_t>(bytes - got));
        if (n <= 0)
            break;
        got += n;
    }
    zip_fclose(file);
    head.truncate(got);
    return head;
}

bool ZipReader::extractEntries(const QStringList& names, const QString& folder, ExtractReport* report, QString* error,
                               const ExtractOptions& options)
{
    // A set, so that an archive of many entries costs its entries, not entries times names.
    const QSet<QString> wanted(names.begin(), names.end());
    return extractChosen([&wanted](const QString& name) { return wanted.contains(name); }, folder, report, error,
                         options);
}

bool ZipReader::extractChosen(const std::function<bool(const QString& name)>& wanted, const QString& folder,
                              ExtractReport* report, QString* error, const ExtractOptions& options)
{
    if (!zip_)
        return fail(error, QStringLiteral("No archive is open."));
    // Stands in when the caller wants no report, so the code below needs no null test. The reset
    // then drops what an earlier call left in a report used again.
    ExtractReport local;
    ExtractReport& r = report ? *report : local;
    r = {};
    std::vector<Candidate> chosen;
    const zip_int64_t count = zip_get_num_entries(asZip(zip_), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const EntryInfo info = describe(asZip(zip_), index);
        // A wanted name does not help an entry that is not unpackable: it is skipped as well. A
        // wanted name that the archive lacks appears in neither list.
        if (!info.unpackable || !wanted(info.name)) {
            r.skipped.push_back(info.name);
            continue;
        }
        chosen.push_back({index, info.name, info.size});
    }
    return extract(chosen, folder, &r, error, options);
}

bool ZipReader::extract(const std::vector<Candidate>& chosen, const QString& folder, ExtractReport* report,
                        QString* error, const ExtractOptions& options)
{
    const QDir target(folder);
    if (!target.exists())
        return fail(error, QStringLiteral("The folder \"%1\" does not exist.").arg(folder));
    qint64 total = 0;
    for (const Candidate& c : chosen) {
        // Subtracting before adding keeps total at 2^62 or below, so the sum cannot overflow. All
        // sizes are added up before the first file is written.
        if (c.size < 0 || total > (qint64(1) << 62) - c.size)
            return fail(error, QStringLiteral("\"%1\" declares an absurd size.").arg(path_));
        total += c.size;
    }
    // With the default margin of 1048576, 600000 bytes need 1648576 free; one byte less is
    // refused. The space of files about to be replaced is not counted in.
    const qint64 free = options.freeSpace ? options.freeSpace(folder) : raster::freeBytes(folder);
    // A disk that cannot be asked is left to the writes themselves, which say so when it is full.
    if (free >= 0 && total > free - options.margin)
        return fail(error, QStringLiteral("\"%1\" unpacks to %2, but the disk has %3 free.")
                               .arg(path_, bytesText(total), bytesText(std::max<qint64>(free, 0))));

    std::vector<char> buffer(kChunk);
    for (const Candidate& c : chosen) {
        zip_file_t* file = zip_fopen_index(asZip(zip_), c.index, 0);
        if (!file)
            return fail(error, QStringLiteral("\"%1\" in \"%2\" cannot be read: %3")
                                   .arg(c.name, path_, QString::fromUtf8(zip_strerror(asZip(zip_)))));
        // Filled inside copy with the exact cause, and preferred below to the general text from
        // replaceFile.
        QString why;
        // Fills the device that replaceFile hands it. False means the contents are not whole, and
        // replaceFile then fails as well.
        const auto copy = [&](QIODevice& out) {
            qint64 written = 0;
            for (;;) {
                const zip_int64_t n = zip_fread(file, buffer.data(), static_cast<zip_uint64_t>(buffer.size()));
                // Also covers a wrong checksum, which libzip finds at the end of the entry; the
                // loop therefore has to read on until it gets 0.
                if (n < 0) {
                    why = QString::fromUtf8(zip_file_strerror(file));
                    return false;
                }
                if (n == 0)
                    break;
                written += n;
                // Tested before the chunk is written, so the output never grows past the declared
                // size: with 1000 declared, a first chunk of 4096 stops here unwritten.
                if (written > c.size) {
                    why = QStringLiteral("it inflates past its declared size");
                    return false;
                }
                if (out.write(buffer.data(), n) != n) {
                    // A short write sets no error of its own: a full disk is told by what is left on it.
                    why = raster::diskIsFull(target.filePath(c.name)) ? raster::kDiskFullText : out.errorString();
                    return false;
                }
            }
            if (written != c.size) {
                why = QStringLiteral("it is shorter than declared");
                return false;
            }
            return true;
        };
        QString writeError;
        const bool ok = raster::replaceFile(target.filePath(c.name), copy, &writeError);
        // Closed only now because copy reads from it, and before the test of ok so that success
        // and failure both release it.
        zip_fclose(file);
        if (!ok)
            return fail(error, QStringLiteral("\"%1\" in \"%2\" cannot be unpacked: %3")
                                   .arg(c.name, path_, why.isEmpty() ? writeError : why));
        // Added once the file is in place, so after a failure the report still names the entries
        // that stay in the folder.
        if (report)
            report->extracted.push_back(c.name);
    }
    return true;
}

} // namespace archive
