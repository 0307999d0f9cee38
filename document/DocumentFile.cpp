#include "document/DocumentFile.h"

#include "canvas/DocumentLimits.h"
#include "canvas/FilePaths.h"
#include "core/CommonFolders.h"
#include "core/StartDecision.h"
#include "document/DocumentThumbnail.h"
#include "document/InputLimits.h"
#include "platform/archive/ZipArchive.h"
#include "platform/raster/BmpFile.h"
#include "platform/raster/BmpReader.h"
#include "platform/raster/Picture.h"
#include "platform/win/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <set>
#include <vector>

namespace document {

namespace {


SaveResult saveFailed(const QString& detail) { return {false, saveErrorText(), detail}; }

OpenResult openFailed(const QString& detail)
{
    OpenResult r;
    r.message = openErrorText();
    r.detail = detail;
    return r;
}

// The largest picture file worth reading: the largest picture as a 32-bit BMP, with room for headers and palette.
constexpr qint64 kMaxPictureFileBytes = 4 * tavx::kMaxPicturePixels + 64 * 1024;
constexpr qint64 kMaxRecordBytes = 64 * 1024;
// Enough of a picture file for the headers of every format the canvas reads.
constexpr qint64 kHeadBytes = 64 * 1024;

// A frame file's number and layer; -1 for any other name. Only the canvas's own spelling counts (the whole name,
// no leading zeros past four digits), so no two names mean one frame.
int frameNumber(const QString& name, bool* foreground = nullptr)
{
    // By hand, without allocating: a hostile archive may hold a great many names that look like frame names.
    static constexpr QLatin1StringView kFore("cFrameFore"), kMask("cFrameMask"), kEnding(".bmp");
    const bool fore = name.startsWith(kFore);
    if (!(fore || name.startsWith(kMask)) || !name.endsWith(kEnding))
        return -1;
    const QStringView digits = QStringView(name).sliced(kFore.size(), name.size() - kFore.size() - kEnding.size());
    if (digits.size() < 4 || digits.size() > 9
        || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return -1;
    // The canvas writes four digits at least and no leading zero beyond them.
    if (digits.size() > 4 && digits.front() == u'0')
        return -1;
    if (foreground)
        *foreground = fore;
    return digits.toInt();
}

bool isFrameFile(const QString& name) { return frameNumber(name) >= 0; }

bool isPictureEntry(const QString& name) { return isFrameFile(name) || name == kBackgroundName; }

// A background larger than a picture may be is fitted on opening: it may be as large as any picture that is read.
constexpr qint64 kMaxBackgroundFileBytes = 4 * raster::kMaxPicturePixels + 64 * 1024;

} // namespace

qint64 largestDocumentEntry(const QString& name)
{
    if (name == kBackgroundName)
        return kMaxBackgroundFileBytes;
    if (isPictureEntry(name))
        return kMaxPictureFileBytes;
    if (name == kSoundName)
        return tavx::kMaxSoundBytes;
    return name == kThumbnailName ? kMaxThumbnailBytes : kMaxRecordBytes;
}

namespace {

QString damaged(const QString& why) { return damagedText() + QStringLiteral("\n") + why; }

// A picture entry's size from its headers in the archive: a BMP's headers first (the canvas's own frames), more of
// the file for formats that need it. tooLarge, when given, gets the size of a picture past the reader's limits.
QSize declaredEntrySize(const archive::ZipReader& reader, const QString& name, qint64 size, QString* why,
                        QSize* tooLarge)
{
    const QSize bmp =
        raster::declaredPictureSize(reader.readHead(name, raster::kBmpHeadersSize), size, name, why, tooLarge);
    return bmp.isValid() ? bmp
                         : raster::declaredPictureSize(reader.readHead(name, kHeadBytes), size, name, why, tooLarge);
}

// The record's frame count when the archive holds a whole record whose count is within the limits; 0 otherwise.
int recordedFrameCount(const archive::ZipReader& reader, const std::vector<archive::EntryInfo>& entries)
{
    const bool hasRecord = std::any_of(entries.begin(), entries.end(), [](const archive::EntryInfo& e) {
        return e.unpackable && e.name == kDocInfoName;
    });
    DocInfo record;
    if (!hasRecord || !decodeDocInfo(reader.readHead(kDocInfoName, kDocInfoSize), record))
        return 0;
    return record.FrameCount >= 1 && record.FrameCount <= tavx::kMaxFrames ? record.FrameCount : 0;
}

// The refusal of a picture file that is too large, or else why as it is; name is the entry's name, never where it
// was unpacked.
QString pictureRefusal(const QString& name, QSize tooLarge, const QString& why)
{
    if (!tooLarge.isValid())
        return damaged(why);
    return name == kBackgroundName ? backgroundTooBigText(tooLarge.width(), tooLarge.height())
                                   : framesTooBigText(tooLarge.width(), tooLarge.height());
}

// The film strip decodes every frame file whole. Frames at the first frame's size are the animation itself, bounded
// by the room its working files take; so is a frame of another size stored plain, as the editor writes them (its bytes
// hold its pixels: a video opened at start beside the canvas's frames). Frames that declare more pixels than their
// bytes hold (run-length coded) may add at most the decoding budget to that.
QString otherSizesRefusal(const std::vector<QSize>& frameSizes, const QList<qint64>& bytes, QSize picture)
{
    qint64 other = 0;
    for (size_t i = 0; i < frameSizes.size(); ++i) {
        const QSize size = frameSizes[i];
        if (size.isValid() && size != picture && bytes.value(qsizetype(i)) < tavx::frameFileBytes(size.width(), size.height()))
            other += qint64(size.width()) * size.height();
    }
    return other > tavx::kMaxDecodedPixels ? otherFramesTooCostlyText(other) : QString();
}

} // namespace

bool isDocumentPath(const QString& path)
{
    return path.endsWith(kDocumentEnding, Qt::CaseInsensitive);
}

bool isDocumentEntry(const QString& name)
{
    return isFrameFile(name) || name == kBackgroundName || name == kSoundName || name == kDocInfoName
        || name == kThumbnailName;
}

DocumentEntries chooseDocumentEntries(const archive::ZipReader& reader)
{
    DocumentEntries chosen;
    const std::vector<archive::EntryInfo> entries = reader.entryInfo();
    std::set<int> foregrounds; // frame numbers with a foreground entry, in order
    for (const archive::EntryInfo& e : entries) {
        bool fore = false;
        const int n = e.unpackable ? frameNumber(e.name, &fore) : -1;
        if (n >= 0 && fore)
            foregrounds.insert(n);
    }
    // The record's count when it has one; else the frames the reopen scan reaches: each within kScanMisses numbers
    // of the one before.
    int last = recordedFrameCount(reader, entries) - 1;
    if (last < 0) {
        last = 0;
        for (const int n : foregrounds) {
            if (n - last > kScanMisses)
                break;
            last = n;
        }
    }
    chosen.frameCount = last + 1;
    if (chosen.frameCount > tavx::kMaxFrames) {
        chosen.refusal = tooManyFramesText(chosen.frameCount);
        return chosen;
    }
    for (const archive::EntryInfo& e : entries) {
        if (!e.unpackable || !isDocumentEntry(e.name) || frameNumber(e.name) > last)
            continue;
        if (e.size > largestDocumentEntry(e.name)) {
            chosen.refusal = damaged(QStringLiteral("\"%1\" unpacks to %2, more than such a file can be.")
                                         .arg(e.name, sizeText(e.size)));
            return chosen;
        }
        chosen.names.push_back(e.name);
        chosen.sizes.push_back(e.size);
        chosen.bytes += e.size;
    }
    return chosen;
}

namespace {

// The entries of every frame of the strip, added to entries in order. One never drawn on has no files and goes in
// as a blank pair, as the canvas would have written it, every blank entry sharing one picture.
void frameEntries(const SaveRequest& request, std::vector<archive::ArchiveEntry>& entries)
{
    const QDir folder(request.workingFolder);
    QSize size = request.pictureSize;
    for (int i = 0; i < request.frameCount && !size.isValid(); ++i)
        if (const QString fore = folder.filePath(tavx::frameForegroundName(i)); QFileInfo::exists(fore))
            size = raster::declaredPictureSize(fore);
    QByteArray blank;
    for (int i = 0; i < request.frameCount; ++i) {
        // A frame that lost one of its files on disk goes in with the other alone, never a blank over it: it
        // reopens showing what it holds.
        const QString fore = folder.filePath(tavx::frameForegroundName(i));
        const QString mask = folder.filePath(tavx::frameMaskName(i));
        const bool hasFore = QFileInfo::exists(fore);
        const bool hasMask = QFileInfo::exists(mask);
        if (hasFore)
            entries.push_back({tavx::frameForegroundName(i), fore, {}});
        if (hasMask)
            entries.push_back({tavx::frameMaskName(i), mask, {}});
        if (hasFore || hasMask)
            continue;
        if (!size.isValid())
            continue; // no picture at all: a document of sound or background alone
        if (blank.isNull())
            blank = raster::encodeBmp(raster::Surface(size.width(), size.height()));
        entries.push_back({tavx::frameForegroundName(i), {}, blank});
        entries.push_back({tavx::frameMaskName(i), {}, blank});
    }
}

} // namespace

SaveEstimate estimateSave(const SaveRequest& request)
{
    SaveEstimate estimate;
    std::vector<archive::ArchiveEntry> entries;
    frameEntries(request, entries);
    qint64 packedBlank = 0; // the shared blank picture as it packs, worked out once
    for (const archive::ArchiveEntry& e : entries) {
        if (!e.sourcePath.isEmpty()) {
            const qint64 size = QFileInfo(e.sourcePath).size();
            estimate.documentBytes += size;
            estimate.packedBytes += size;
            continue;
        }
        if (packedBlank == 0)
            packedBlank = qCompress(e.bytes, archive::kDocumentLevel).size();
        estimate.documentBytes += packedBlank;
        estimate.packedBytes += e.bytes.size();
    }
    if (!request.background.isNull()) {
        const qint64 background = tavx::frameFileBytes(request.background.width(), request.background.height());
        estimate.documentBytes += background;
        estimate.packedBytes += background;
    }
    if (!request.soundPath.isEmpty())
        estimate.documentBytes += QFileInfo(request.soundPath).size();
    estimate.documentBytes += kDocInfoSize + largestThumbnailBytes(static_cast<int>(request.stripPictures.size()));
    // Each entry's name and headers, twice (beside its data and in the directory), with room to spare.
    constexpr qint64 kEntryHeaders = 256;
    estimate.documentBytes += (static_cast<qint64>(entries.size()) + 4) * kEntryHeaders;
    return estimate;
}

SaveResult WriteDocumentZip(const QString& target, const SaveRequest& request)
{
    const QDir folder(request.workingFolder);
    std::vector<archive::ArchiveEntry> entries;
    const auto add = [&](const QString& name, const QString& source) { entries.push_back({name, source, {}}); };

    if (!request.background.isNull()) {
        const QString path = folder.filePath(kBackgroundName);
        QString why;
        if (!raster::saveBmp(raster::Surface::fromImage(request.background), path, &why))
            return saveFailed(writeFailureText(why));
        add(kBackgroundName, path);
    }

    frameEntries(request, entries);

    if (!request.soundPath.isEmpty() && QFileInfo(request.soundPath).isFile())
        add(QFileInfo(request.soundPath).fileName(), request.soundPath);

    if (entries.empty())
        return saveFailed(QStringLiteral("The animation has no pictures, background or sound to save."));

    SaveResult result;
    DocInfo record = request.record;
    record.FrameCount = request.frameCount;
    const QString infoPath = folder.filePath(kDocInfoName);
    QString why;
    if (!WriteDocInfo(infoPath, record, &why))
        return saveFailed(writeFailureText(why));
    add(kDocInfoName, infoPath);

    const QString thumbPath = folder.filePath(kThumbnailName);
    const ThumbnailResult thumb = WriteThumbnailGif(thumbPath, request.stripPictures, record.FrameSpeed,
                                                    record.LoopCount, request.workingFolder);
    if (thumb.reductionFailed || !thumb.written) {
        result.message = saveErrorText();
        result.detail = words::writeFailureAt(thumbPath, thumb.error);
    }
    if (thumb.written)
        add(kThumbnailName, thumbPath);

    if (!archive::writeArchive(target, entries, &why, request.progress, request.placing))
        return saveFailed(words::userFileFailureAt(target, why));
    result.saved = true;
    return result;
}

OpenResult OpenDocumentZip(const QString& path, const QString& workingFolder, const DocInfo& current,
                           const OpenChecks& checks)
{
    // The start-up's rule: whatever it hands over as a document is opened as one.
    if (movalo::KindOfStartupFile(path) != movalo::StartupFileKind::Document)
        return openFailed(QStringLiteral("\"%1\" is not a Movalo file.").arg(path));
    if (!QFileInfo(path).isFile())
        return openFailed(QStringLiteral("\"%1\" does not exist.").arg(path));
    archive::ZipReader reader;
    QString why;
    if (!reader.open(path, &why))
        return openFailed(reader.isDamaged() ? damaged(why) : why);
    const DocumentEntries entries = chooseDocumentEntries(reader);
    if (!entries.refusal.isEmpty())
        return openFailed(entries.refusal);
    const QString noAnimation = QStringLiteral("\"%1\" holds no animation.").arg(path);
    if (std::none_of(entries.names.begin(), entries.names.end(),
                     [](const QString& name) { return name != kThumbnailName; }))
        return openFailed(noAnimation);

    // The picture size from the first frame's headers, before anything is written: the working folder must take
    // the frames as the canvas keeps them and its undo levels.
    qsizetype first = -1;
    int firstNumber = tavx::kMaxFrames;
    for (qsizetype i = 0; i < entries.names.size(); ++i) {
        bool fore = false;
        const int n = frameNumber(entries.names[i], &fore);
        if (n >= 0 && fore && n < firstNumber) {
            first = i;
            firstNumber = n;
        }
    }
    QSize picture;
    if (first >= 0) {
        const QString& name = entries.names[first];
        QSize tooLarge;
        picture = declaredEntrySize(reader, name, entries.sizes[first], &why, &tooLarge);
        if (!picture.isValid())
            return openFailed(pictureRefusal(name, tooLarge, why));
    }
    if (picture.isValid() && !tavx::pictureFits(picture.width(), picture.height()))
        return openFailed(framesTooBigText(picture.width(), picture.height()));
    // Every frame file's own size: the room asked for is reckoned by it. A frame may differ from the first (a video
    // opened at start is stored at its own size beside the canvas's frames; loading fits it): any frame within the
    // picture limits is one the editor can hold.
    std::vector<QSize> frameSizes(static_cast<size_t>(entries.names.size()));
    for (qsizetype i = 0; i < entries.names.size(); ++i) {
        const QString& name = entries.names[i];
        if (i == first || !isFrameFile(name))
            continue;
        QSize tooLarge;
        const QSize size = declaredEntrySize(reader, name, entries.sizes[i], &why, &tooLarge);
        if (!size.isValid())
            return openFailed(pictureRefusal(name, tooLarge, why));
        if (!tavx::pictureFits(size.width(), size.height()))
            return openFailed(framesTooBigText(size.width(), size.height()));
        frameSizes[static_cast<size_t>(i)] = size;
    }
    if (const QString refusal = otherSizesRefusal(frameSizes, entries.sizes, picture); !refusal.isEmpty())
        return openFailed(refusal);
    qint64 needed = 0;
    for (qsizetype i = 0; i < entries.names.size(); ++i) {
        const QSize own = i == first ? picture : frameSizes[static_cast<size_t>(i)];
        needed += isFrameFile(entries.names[i]) && own.isValid()
                      ? std::max(entries.sizes[i], tavx::frameFileBytes(own.width(), own.height()))
                      : entries.sizes[i];
    }
    if (picture.isValid())
        needed += tavx::framesWithUndoBytes(0, picture.width(), picture.height(), checks.undoLevels);
    if (const QString refusal = spaceRefusal(needed, workingFolder, checks.freeSpace); !refusal.isEmpty())
        return openFailed(refusal);

    // Everything is unpacked and checked beside the open document before any of its files goes.
    const QDir folder(workingFolder);
    const win::StagingFolder staging(workingFolder);
    if (!staging.isValid())
        return openFailed(staging.errorString());
    archive::ExtractReport report;
    archive::ExtractOptions unpacking;
    unpacking.freeSpace = checks.freeSpace;
    if (!reader.extractEntries(entries.names, staging.path(), &report, &why, unpacking))
        return openFailed(writeFailureText(why.replace(staging.path() + QLatin1Char('/'), QString())));
    reader.close();

    // Every picture's headers, so that no frame the editor will load is cut short or larger than a picture may be.
    // The reasons name the entries, never the unpacking folder.
    const QDir unpacked(staging.path());
    const QString inStaging = staging.path() + QLatin1Char('/');
    const auto reason = [&](const QString& why) { return QString(why).replace(inStaging, QString()); };
    OpenResult result;
    for (const QString& name : report.extracted) {
        if (!isPictureEntry(name))
            continue;
        QSize tooLarge;
        const QSize size = raster::declaredPictureSize(unpacked.filePath(name), &why, &tooLarge);
        if (!size.isValid())
            return openFailed(pictureRefusal(name, tooLarge, reason(why)));
        // A background is stretched over the picture anyway: one larger than a picture may be is fitted below.
        if (name != kBackgroundName && !tavx::pictureFits(size.width(), size.height()))
            return openFailed(framesTooBigText(size.width(), size.height()));
    }
    if (firstNumber == 0)
        result.pictureSize = picture;
    if (report.extracted.contains(kBackgroundName)) {
        QSize tooLarge;
        const raster::Picture background =
            raster::loadPicture(unpacked.filePath(kBackgroundName), &why, &tooLarge);
        if (background.isNull())
            return openFailed(pictureRefusal(kBackgroundName, tooLarge, reason(why)));
        result.background = tavx::fittedPicture(background).image();
    }

    movalo::DeleteTempFiles(workingFolder);
    QFile::remove(folder.filePath(kDocInfoName));
    QFile::remove(folder.filePath(kThumbnailName));
    for (const QString& name : report.extracted) {
        const QString destination = folder.filePath(name);
        QFile::remove(destination);
        if (!QFile::rename(unpacked.filePath(name), destination))
            return openFailed(QStringLiteral("\"%1\" cannot be moved into the working folder.").arg(name));
    }

    result.opened = true;
    const QString sound = folder.filePath(kSoundName);
    if (QFileInfo::exists(sound))
        result.soundPath = sound;
    result.record = current;
    ReadDocInfo(folder.filePath(kDocInfoName), result.record);
    result.frameCount = entries.frameCount;
    return result;
}

} // namespace document
