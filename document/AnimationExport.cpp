#include "document/AnimationExport.h"

#include "canvas/FilePaths.h"
#include "canvas/FrameComposition.h"
#include "document/DocumentThumbnail.h"
#include "document/InputLimits.h"
#include "platform/activex/MessageService.h"
#include "platform/gif/GifMaker.h"
#include "platform/raster/Blit.h"
#include "platform/raster/BmpFile.h"
#include "platform/raster/FileNames.h"
#include "platform/raster/Picture.h"
#include "platform/raster/Rounding.h"
#include "platform/video/AviWriter.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace document {

namespace {

constexpr int kNumberDigits = 4;
constexpr int kPaletteEntries = 256;
constexpr int kPastTableEnd = -1;

void report(const ExportProgress& progress, int done, int total)
{
    if (progress)
        progress(done, total);
}

} // namespace

FrameComposer::FrameComposer(const FrameSource& source, QSize size, raster::OleColour emptyColour,
                             bool useBackground, bool bothLayers)
    : folder_(source.workingFolder), base_(std::max(size.width(), 1), std::max(size.height(), 1), emptyColour),
      bothLayers_(bothLayers)
{
    if (useBackground && !source.background.isNull()) {
        const raster::Surface picture = raster::Surface::fromImage(source.background);
        raster::stretchPicture(base_, 0, 0, base_.width(), base_.height(), picture);
    }
}

const raster::Surface& FrameComposer::compose(int i)
{
    frame_ = base_;
    const QDir folder(folder_);
    const QString forePath = folder.filePath(tavx::frameForegroundName(i));
    const QString maskPath = folder.filePath(tavx::frameMaskName(i));
    if (!QFileInfo::exists(forePath) || (bothLayers_ && !QFileInfo::exists(maskPath)))
        return frame_;
    const raster::Surface fore = raster::loadSurface(forePath);
    const raster::Surface mask = raster::loadSurface(maskPath);
    tavx::FrameBase keep;
    keep.fill = false;
    tavx::composeFrame(frame_, QRect(0, 0, frame_.width(), frame_.height()), keep, mask, fore);
    return frame_;
}

QString compositeFramePath(const QString& workingFolder, int index)
{
    return QDir(workingFolder).filePath(QStringLiteral("cFrameFull") + raster::formatNumber(index, kNumberDigits)
                                        + QStringLiteral(".bmp"));
}

QString reducedFramePath(const QString& workingFolder, int index)
{
    QString path = compositeFramePath(workingFolder, index);
    path.chop(4);
    return path + QStringLiteral("_256.bmp");
}

int FindPaletteIndex(const gif::GifMaker& maker, int frameIndex, int colour)
{
    for (int k = 0; k < kPaletteEntries; ++k)
        if (maker.getPaletteColour(frameIndex, k) == colour)
            return k;
    return -1;
}

bool ExportGif(const QString& path, const FrameSource& source, int frameSpeed, int loopSetting,
               const ExportProgress& progress, QString* why, win::Placing placing)
{
    const auto failed = [why](const QString& reason) {
        if (why)
            *why = reason;
        else
            showSaveError(reason);
        return false;
    };
    // The composite frames are written in the working folder: without one they would land in the current folder.
    if (source.workingFolder.isEmpty())
        return failed(QStringLiteral("There is no working folder for the frames."));
    gif::GifMaker maker;
    // A file that cannot be made is said once, not once per frame.
    if (!maker.CreateGIF(path, gifLoopCount(loopSetting), placing))
        return failed(maker.errorString());
    // A transparent document lies over the key colour; one without a background picture over white, as the canvas
    // shows it.
    const raster::OleColour empty = source.transparent ? kGifKeyColour : raster::kWhite;
    FrameComposer composer(source, source.pictureSize, empty, !source.transparent, false);
    const int delay = frameDelay(frameSpeed);
    const int n = source.frameCount;
    for (int i = 0; i < n; ++i) {
        const QString full = compositeFramePath(source.workingFolder, i);
        const QString reduced = reducedFramePath(source.workingFolder, i);
        QString unwritten;
        // The maker goes unwritten: an earlier GIF at path stays whole rather than losing its later frames.
        if (!raster::saveBmp(composer.compose(i), full, &unwritten) || !maker.ConvertTo256(full, reduced))
            return failed(unwritten.isEmpty() ? maker.errorString() : unwritten);
        // The writer numbers images by call, so the strip index addresses this image; a failed add holds no image
        // and takes no palette calls.
        if (!maker.AddBmp(reduced, delay, 0)) {
            // A save's copy is whole or not written; on its own the export goes on without the frame.
            if (why)
                return failed(QStringLiteral("Frame %1 could not be added.").arg(i + 1));
            activex::messageBox(QStringLiteral("Can't add Bitmap %1.").arg(i),
                                activex::vbOKOnly | activex::vbExclamation, QStringLiteral("GIF Export Error"));
            report(progress, i, n);
            continue;
        }
        int index = FindPaletteIndex(maker, i, kReducedKeyColour);
        if (index == -1) {
            index = FindPaletteIndex(maker, i, kPastTableEnd);
            if (index != -1)
                maker.setPaletteColour(i, index, kReducedKeyColour);
        }
        maker.setTransparentColour(i, index);
        report(progress, i, n);
    }
    if (!maker.CloseGIF())
        return failed(maker.errorString());
    return true;
}

QSize aviFrameSize(QSize pictureSize)
{
    return {std::max(raster::nearest(pictureSize.width() / 2.0), 1),
            std::max(raster::nearest(pictureSize.height() / 2.0), 1)};
}

int aviFrameRate(int frameSpeed)
{
    return raster::nearest(1000.0 / (frameDelay(frameSpeed) * 10.0));
}

bool BuildAVI2(const QString& path, const FrameSource& source, int frameSpeed, const QString& soundPath,
               const ExportProgress& progress, QString* why, win::Placing placing)
{
    const QSize size = aviFrameSize(source.pictureSize);
    // The background is always painted; without one the frames lie over white.
    FrameComposer composer(source, size, raster::kWhite, true, true);
    video::AviWriter writer;
    video::Error error;
    bool ok = writer.open(path, size, aviFrameRate(frameSpeed), soundPath, &error, placing);
    const int n = source.frameCount;
    for (int i = 0; ok && i < n; ++i) {
        ok = writer.addFrame(composer.compose(i).image(), &error);
        report(progress, i, n);
    }
    if (ok)
        ok = writer.close(&error);
    if (!ok) {
        writer.abandon();
        if (why) {
            *why = error.description;
            return false;
        }
        activex::messageBox(QStringLiteral("%1 (%2) - BuildAVI2").arg(error.description).arg(error.number()),
                            activex::vbOKOnly | activex::vbCritical, QStringLiteral("Error"));
    }
    return ok;
}

} // namespace document
