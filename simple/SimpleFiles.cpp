#include "simple/SimpleFiles.h"

#include "canvas/DocumentLimits.h"
#include "canvas/FilePaths.h"
#include "core/LanguageTexts.h"
#include "document/DocInfo.h"
#include "document/DocumentFile.h"
#include "document/InputLimits.h"
#include "platform/archive/ZipArchive.h"
#include "platform/gif/GifAnimation.h"
#include "platform/raster/Picture.h"
#include "platform/win/Folders.h"
#include "simple/SimpleCapturePanel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include <algorithm>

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

// Whether count frames kept at kept's size fit what the simple editor holds.
bool keptFramesFit(long long count, QSize kept)
{
    return count * kept.width() * kept.height() <= kMaxTotalPixels;
}

// The frame as it is kept: fitted on the canvas when there is one.
QImage kept(const QImage& frame, QSize canvas)
{
    if (!canvas.isValid() || frame.size() == canvas)
        return frame.convertToFormat(QImage::Format_RGB32);
    const QImage fitted = FitOnCanvas(frame, canvas);
    return fitted.isNull() ? frame.convertToFormat(QImage::Format_RGB32) : fitted;
}

SimpleOpenResult openDocument(const QString& path, const QString& workingFolder, QSize canvas)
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
    // Kept on the canvas, every frame costs the canvas's size whatever the file holds: refused before unpacking.
    if (canvas.isValid() && !keptFramesFit(count, canvas))
        return failed(TooManyFramesText(count, canvas));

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

    // Sizes first, so an oversized document is refused before any picture is decoded: what decoding costs at the
    // declared sizes, and what the frames take as they are kept.
    const QDir folder(staging.path());
    const auto framePath = [&](int i) { return folder.filePath(tavx::frameForegroundName(i)); };
    const QSize first = raster::declaredPictureSize(framePath(0), &why);
    qint64 decoded = 0;
    qint64 total = 0;
    for (int i = 0; i < count; ++i) {
        const bool present = QFileInfo::exists(framePath(i));
        const QSize size = present ? raster::declaredPictureSize(framePath(i), &why) : first;
        if (!size.isValid() || !tavx::pictureFits(size.width(), size.height()))
            return failed(QStringLiteral("Frame %1 is no usable picture.").arg(i));
        if (present)
            decoded += qint64(size.width()) * size.height();
        const QSize keptSize = canvas.isValid() ? canvas : size;
        total += qint64(keptSize.width()) * keptSize.height();
    }
    if (total > kMaxTotalPixels)
        return failed(canvas.isValid() ? TooManyFramesText(count, canvas)
                                       : QStringLiteral("The document is too large to open."));
    if (decoded > tavx::kMaxDecodedPixels)
        return failed(document::framesTooCostlyText(decoded));
    SimpleOpenResult r;
    r.animation.frames.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (!QFileInfo::exists(framePath(i))) {
            QImage blank(canvas.isValid() ? canvas : first, QImage::Format_RGB32);
            blank.fill(Qt::white);
            r.animation.frames.push_back(blank);
            continue;
        }
        const raster::Picture picture = raster::loadPicture(framePath(i), &why);
        if (picture.isNull())
            return failed(why);
        r.animation.frames.push_back(kept(picture.image(), canvas));
    }
    document::DocInfo info;
    if (document::ReadDocInfo(folder.filePath(document::kDocInfoName), info))
        r.animation.frameSpeed = info.FrameSpeed;
    r.kind = SimpleOpenResult::Kind::Opened;
    return r;
}

SimpleOpenResult openGif(const QString& path, QSize canvas)
{
    // Every frame is kept: the reader refuses more pixels in all than the simple editor holds, at the size they
    // are kept at, and a file that costs more to decode than an open may spend (rather than cut it unsaid).
    gif::GifLimits limits = tavx::animationGifLimits();
    limits.maxComposedPixels = kMaxTotalPixels;
    if (canvas.isValid())
        limits.keptFramePixels = qint64(canvas.width()) * canvas.height();
    limits.cutAtDecoded = false;
    gif::GifAnimation animation;
    if (!animation.load(path, limits)) {
        const gif::SizeRefusal refusal = animation.sizeRefusal();
        if (refusal.kind == gif::SizeLimit::Composed && canvas.isValid())
            return failed(TooManyFramesText(refusal.frames, canvas));
        return failed(words::gifReadText(animation));
    }
    SimpleOpenResult r;
    r.animation.frames.reserve(animation.frameCount());
    for (int i = 0; i < animation.frameCount(); ++i) {
        const QImage frame = animation.framePicture(i, qRgb(255, 255, 255));
        if (frame.isNull())
            return failed(QStringLiteral("Not enough memory for the GIF."));
        r.animation.frames.push_back(kept(frame, canvas));
    }
    if (animation.isTruncated())
        r.notice = words::gifCutText(animation);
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

QString TooManyFramesText(long long frames, QSize canvas)
{
    const qint64 most = kMaxTotalPixels / std::max<qint64>(1, qint64(canvas.width()) * canvas.height());
    return movalo::Message(QStringLiteral("SimpleTooManyFrames"),
                           QStringLiteral("The animation has %1 frames. The simple editor keeps at most %2 frames of "
                                          "its canvas's size."))
        .arg(QLocale().toString(frames), QLocale().toString(std::min<qint64>(most, tavx::kMaxFrames)));
}

SimpleOpenResult OpenSimpleFile(const QString& path, const QString& workingFolder, QSize canvas)
{
    const QString ending = path.right(4).toLower();
    if (ending != kDocumentEnding && ending != kGifEnding)
        return {};
    if (!QFileInfo(path).isFile())
        return failed(QStringLiteral("The file does not exist."));
    if (ending == kGifEnding)
        return openGif(path, canvas);
    if (workingFolder.isEmpty())
        return failed(QStringLiteral("There is no working folder."));
    return openDocument(path, workingFolder, canvas);
}

} // namespace movalo::simple
