#include "simple/SimpleFiles.h"

#include "canvas/DocumentLimits.h"
#include "canvas/FilePaths.h"
#include "document/DocInfo.h"
#include "document/DocumentFile.h"
#include "document/InputLimits.h"
#include "platform/archive/ZipArchive.h"
#include "platform/gif/GifAnimation.h"
#include "platform/raster/Picture.h"
#include "platform/win/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace movalo::simple {

namespace {
const QString kDocumentEnding = QStringLiteral("mvla");
const QString kGifEnding = QStringLiteral(".gif");

SimpleOpenResult failed(const QString& why)
{
    SimpleOpenResult r;
    r.kind = SimpleOpenResult::Kind::Failed;
    r.error = why;
    return r;
}

SimpleOpenResult openDocument(const QString& path, const QString& workingFolder)
{
    archive::ZipReader zip;
    QString why;
    if (!zip.open(path, &why))
        return failed(why);
    const document::DocumentEntries entries = document::chooseDocumentEntries(zip);
    if (!entries.refusal.isEmpty())
        return failed(entries.refusal);
    // The frame count the main editor opens; a frame the document lacks is blank, at the first frame's size.
    const int count = entries.frameCount;
    if (!entries.names.contains(tavx::frameForegroundName(0)))
        return failed(QStringLiteral("The document holds no frame."));

    const win::StagingFolder staging(workingFolder);
    if (!staging.isValid())
        return failed(QStringLiteral("The working folder cannot take the document."));
    // The frames shown and the record: nothing else of the document is written.
    QStringList wanted{document::kDocInfoName};
    for (int i = 0; i < count; ++i)
        if (entries.names.contains(tavx::frameForegroundName(i)))
            wanted << tavx::frameForegroundName(i);
    archive::ExtractReport report;
    if (!zip.extractEntries(wanted, staging.path(), &report, &why))
        return failed(why);

    // Sizes first, so an oversized document is refused before any picture is decoded.
    const QDir folder(staging.path());
    const auto framePath = [&](int i) { return folder.filePath(tavx::frameForegroundName(i)); };
    const QSize first = raster::declaredPictureSize(framePath(0), &why);
    qint64 total = 0;
    for (int i = 0; i < count; ++i) {
        const QSize size = QFileInfo::exists(framePath(i)) ? raster::declaredPictureSize(framePath(i), &why) : first;
        if (!size.isValid() || !tavx::pictureFits(size.width(), size.height()))
            return failed(QStringLiteral("Frame %1 is no usable picture.").arg(i));
        total += qint64(size.width()) * size.height();
        if (total > kMaxTotalPixels)
            return failed(QStringLiteral("The document is too large to open."));
    }
    SimpleOpenResult r;
    r.animation.frames.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (!QFileInfo::exists(framePath(i))) {
            QImage blank(first, QImage::Format_RGB32);
            blank.fill(Qt::white);
            r.animation.frames.push_back(blank);
            continue;
        }
        const raster::Picture picture = raster::loadPicture(framePath(i), &why);
        if (picture.isNull())
            return failed(why);
        r.animation.frames.push_back(picture.image());
    }
    document::DocInfo info;
    if (document::ReadDocInfo(folder.filePath(document::kDocInfoName), info))
        r.animation.frameSpeed = info.FrameSpeed;
    r.kind = SimpleOpenResult::Kind::Opened;
    return r;
}

SimpleOpenResult openGif(const QString& path)
{
    // Every frame is kept composed: the reader refuses more pixels in all than the simple editor holds.
    gif::GifLimits limits = tavx::animationGifLimits();
    limits.maxComposedPixels = kMaxTotalPixels;
    gif::GifAnimation animation;
    if (!animation.load(path, limits))
        return failed(document::gifReadText(animation));
    SimpleOpenResult r;
    r.animation.frames.reserve(animation.frameCount());
    for (int i = 0; i < animation.frameCount(); ++i) {
        QImage frame = animation.framePicture(i, qRgb(255, 255, 255));
        if (frame.isNull())
            return failed(QStringLiteral("Not enough memory for the GIF."));
        r.animation.frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
    }
    r.kind = SimpleOpenResult::Kind::Opened;
    return r;
}
} // namespace

QStringList AnimationNames(const QString& folder)
{
    QStringList names;
    if (folder.isEmpty())
        return names;
    QSet<QString> seen;
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        if (!file.endsWith(kDocumentEnding) && !file.endsWith(kGifEnding))
            continue;
        const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
        const QString name = dot < 0 ? QString() : file.left(dot);
        // A document and its GIF copy are one animation; names that differ in case are two.
        if (seen.contains(name))
            continue;
        seen.insert(name);
        names << name;
    }
    return names;
}

QString ShortenedTitle(const QString& text, int limit, int head, int tail)
{
    if (text.size() <= limit)
        return text;
    return text.left(head) + QStringLiteral("...") + text.right(tail);
}

SimpleOpenResult OpenSimpleFile(const QString& path, const QString& workingFolder)
{
    const QString ending = path.right(4).toLower();
    if (ending != kDocumentEnding && ending != kGifEnding)
        return {};
    if (!QFileInfo(path).isFile())
        return failed(QStringLiteral("The file does not exist."));
    if (ending == kGifEnding)
        return openGif(path);
    if (workingFolder.isEmpty())
        return failed(QStringLiteral("There is no working folder."));
    return openDocument(path, workingFolder);
}

} // namespace movalo::simple
