/*
 * Builds the document's preview GIF from the film strip's pictures and unpacks an existing one
 * from an archive for playing. Writing passes each picture through two working bitmaps, full
 * colour and then 256 colours, before it joins the GIF. Unpacking picks the entry from the
 * archive's listing, checks its size, and extracts into a staging folder that the object owns.
 */
#include "document/DocumentThumbnail.h"

#include "document/DocumentFile.h"
#include "document/InputLimits.h"
#include "platform/archive/ZipArchive.h"
#include "platform/gif/GifMaker.h"
#include "platform/raster/Blit.h"
#include "platform/raster/BmpFile.h"
#include "platform/raster/FileNames.h"
#include "platform/win/Folders.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace document {

namespace {

constexpr int kSpeedRange = 100;
constexpr int kNumberDigits = 4;

QString thumbFramePath(const QDir& folder, int index, const QString& ending)
{
    return folder.filePath(QStringLiteral("cFrameThumb") + raster::formatNumber(index, kNumberDigits) + ending);
}

} // namespace

// Expects a speed of at most 100, as only a difference of exactly 0 is raised. Speed 60 gives 40,
// while 99 and 100 both give 1.
int frameDelay(int speed)
{
    const int delay = kSpeedRange - speed;
    return delay == 0 ? 1 : delay;
}

// Settings 1 and 2 both give 1, and 3 gives 2.
int gifLoopCount(int loopSetting)
{
    return loopSetting <= 1 ? loopSetting : loopSetting - 1;
}

ThumbnailResult WriteThumbnailGif(const QString& path, const QList<QImage>& stripPictures, int speed,
                                  int loopSetting, const QString& workingFolder)
{
    ThumbnailResult result;
    gif::GifMaker maker;
    if (!maker.CreateGIF(path, gifLoopCount(loopSetting))) {
        result.error = maker.errorString();
        return result;
    }
    const QDir folder(workingFolder);
    raster::Surface make(kThumbnailWidth, kThumbnailHeight);
    for (qsizetype i = 0; i < stripPictures.size(); ++i) {
        // The surface is reused for every picture, so without clearing, a null picture would show
        // the one before it.
        make.clear();
        const raster::Surface picture = raster::Surface::fromImage(stripPictures[i]);
        if (!picture.isNull())
            raster::stretchPicture(make, 0, 0, kThumbnailWidth, kThumbnailHeight, picture);
        const int index = static_cast<int>(i);
        const QString full = thumbFramePath(folder, index, QStringLiteral(".bmp"));
        const QString reduced = thumbFramePath(folder, index, QStringLiteral("_256.bmp"));
        QString why;
        // The reduction reads the bitmap just saved, so it runs only if the save succeeded. An
        // empty reason afterwards means the maker has the error text.
        if (!raster::saveBmp(make, full, &why) || !maker.ConvertTo256(full, reduced)) {
            result.reductionFailed = true;
            result.error = why.isEmpty() ? maker.errorString() : why;
            break;
        }
        maker.AddBmp(reduced, frameDelay(speed), -1);
    }
    // Also reached after a failed reduction, which closes the GIF with the images added so far.
    // The reduction's error is kept over a later closing error.
    result.written = maker.CloseGIF();
    if (!result.written && result.error.isEmpty())
        result.error = maker.errorString();
    return result;
}

UnpackedThumbnail::UnpackedThumbnail(const QString& archivePath, const QString& folder)
{
    archive::ZipReader reader;
    if (folder.isEmpty() || !reader.open(archivePath))
        return;
    const std::vector<archive::EntryInfo> entries = reader.entryInfo();
    const auto entry = std::find_if(entries.begin(), entries.end(), [](const archive::EntryInfo& e) {
        return e.unpackable && e.name == kThumbnailName;
    });
    // The open's caps: what no thumbnail can be is never written.
    if (entry == entries.end() || entry->size > largestDocumentEntry(kThumbnailName))
        return;
    // Held locally until the unpacking succeeds, so an early return drops the folder and leaves
    // the path empty.
    auto staging = std::make_unique<win::StagingFolder>(folder);
    if (!staging->isValid())
        return;
    archive::ExtractOptions unpacking;
    unpacking.margin = kSpaceMargin;
    if (!reader.extractEntries({kThumbnailName}, staging->path(), nullptr, nullptr, unpacking))
        return;
    // Taken before the move, which leaves the local pointer null.
    path_ = QDir(staging->path()).filePath(kThumbnailName);
    staging_ = std::move(staging);
}

// Defined here because the header only forward-declares the staging folder, and the owning pointer
// needs the full type to delete it.
UnpackedThumbnail::~UnpackedThumbnail() = default;

} // namespace document
