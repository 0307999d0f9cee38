#include "document/DocumentFile.h"

#include "canvas/FilePaths.h"
#include "core/CommonFolders.h"
#include "core/LanguageTexts.h"
#include "core/StartDecision.h"
#include "document/DocumentThumbnail.h"
#include "platform/archive/ZipArchive.h"
#include "platform/raster/BmpFile.h"
#include "platform/raster/Picture.h"
#include "platform/win/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace document {

namespace {

QString saveErrorText() { return movalo::Message(QStringLiteral("SaveError"), QStringLiteral("Unable to Save!")); }
QString openErrorText() { return movalo::Message(QStringLiteral("OpenError"), QStringLiteral("Unable to Open!")); }

SaveResult saveFailed(const QString& detail) { return {false, saveErrorText(), detail}; }

OpenResult openFailed(const QString& detail)
{
    OpenResult r;
    r.message = openErrorText();
    r.detail = detail;
    return r;
}

bool isFrameFile(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^cFrame(Fore|Mask)[0-9]{4,}\\.bmp$"));
    return pattern.match(name).hasMatch();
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

int scanFrameCount(const QString& folder)
{
    const QDir dir(folder);
    int last = 0;
    int missesLeft = kScanMisses;
    for (int n = 1;; ++n) {
        if (QFileInfo::exists(dir.filePath(tavx::frameForegroundName(n)))) {
            last = n;
            missesLeft = kScanMisses;
        } else if (--missesLeft == 0) {
            break;
        }
    }
    return last + 1;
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
            return saveFailed(why);
        add(kBackgroundName, path);
    }

    int first = -1;
    int pairs = 0;
    for (int i = 0; i < request.frameCount; ++i) {
        const QString fore = folder.filePath(tavx::frameForegroundName(i));
        if (!QFileInfo::exists(fore))
            continue;
        if (first < 0)
            first = i;
        ++pairs;
        add(tavx::frameForegroundName(i), fore);
        // A mask lost on disk costs only that entry: the foreground still reopens.
        const QString mask = folder.filePath(tavx::frameMaskName(i));
        if (QFileInfo::exists(mask))
            add(tavx::frameMaskName(i), mask);
    }

    if (!request.soundPath.isEmpty() && QFileInfo(request.soundPath).isFile())
        add(QFileInfo(request.soundPath).fileName(), request.soundPath);

    // A document always holds two pairs: the lone one goes in again under the next number, straight from its
    // files, so the open document's next frame is never overwritten.
    if (pairs == 1) {
        add(tavx::frameForegroundName(first + 1), folder.filePath(tavx::frameForegroundName(first)));
        const QString mask = folder.filePath(tavx::frameMaskName(first));
        if (QFileInfo::exists(mask))
            add(tavx::frameMaskName(first + 1), mask);
    }

    if (entries.empty())
        return saveFailed(QStringLiteral("The animation has no pictures, background or sound to save."));

    SaveResult result;
    DocInfo record = request.record;
    record.FrameCount = request.frameCount;
    const QString infoPath = folder.filePath(kDocInfoName);
    QString why;
    if (!WriteDocInfo(infoPath, record, &why))
        return saveFailed(why);
    add(kDocInfoName, infoPath);

    const QString thumbPath = folder.filePath(kThumbnailName);
    const ThumbnailResult thumb = WriteThumbnailGif(thumbPath, request.stripPictures, record.FrameSpeed,
                                                    record.LoopCount, request.workingFolder);
    if (thumb.reductionFailed || !thumb.written) {
        result.message = saveErrorText();
        result.detail = thumb.error;
    }
    if (thumb.written)
        add(kThumbnailName, thumbPath);

    if (!archive::writeArchive(target, entries, &why, request.progress))
        return saveFailed(why);
    result.saved = true;
    return result;
}

OpenResult OpenDocumentZip(const QString& path, const QString& workingFolder, const DocInfo& current)
{
    // The start-up's rule: whatever it hands over as a document is opened as one.
    if (movalo::KindOfStartupFile(path) != movalo::StartupFileKind::Document)
        return openFailed(QStringLiteral("\"%1\" is not a Movalo file.").arg(path));
    if (!QFileInfo(path).isFile())
        return openFailed(QStringLiteral("\"%1\" does not exist.").arg(path));
    archive::ZipReader reader;
    QString why;
    if (!reader.open(path, &why))
        return openFailed(why);
    const auto holdsDocument = [](const QStringList& names) {
        return std::any_of(names.begin(), names.end(),
                           [](const QString& name) { return isDocumentEntry(name) && name != kThumbnailName; });
    };
    const QString noAnimation = QStringLiteral("\"%1\" holds no animation.").arg(path);
    if (!holdsDocument(reader.entries()))
        return openFailed(noAnimation);

    // Everything is unpacked and checked beside the open document before any of its files goes.
    const QDir folder(workingFolder);
    const win::StagingFolder staging(workingFolder);
    if (!staging.isValid())
        return openFailed(staging.errorString());
    archive::ExtractReport report;
    if (!reader.extractAll(staging.path(), &report, &why))
        return openFailed(why);
    reader.close();
    if (!holdsDocument(report.extracted))
        return openFailed(noAnimation);

    const QDir unpacked(staging.path());
    OpenResult result;
    if (report.extracted.contains(kBackgroundName)) {
        const raster::Picture background = raster::loadPicture(unpacked.filePath(kBackgroundName), &why);
        if (background.isNull())
            return openFailed(why);
        result.background = background.image();
    }
    if (report.extracted.contains(tavx::frameForegroundName(0))) {
        const raster::Picture frame = raster::loadPicture(unpacked.filePath(tavx::frameForegroundName(0)), &why);
        if (frame.isNull())
            return openFailed(why);
        result.pictureSize = QSize(frame.width(), frame.height());
    }

    movalo::DeleteTempFiles(workingFolder);
    QFile::remove(folder.filePath(kDocInfoName));
    QFile::remove(folder.filePath(kThumbnailName));
    for (const QString& name : report.extracted) {
        if (!isDocumentEntry(name))
            continue;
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
    result.frameCount = scanFrameCount(workingFolder);
    return result;
}

} // namespace document
