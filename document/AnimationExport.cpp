/*
 * Turns the working folder's frame files into a finished GIF or AVI. Both exports build one
 * FrameComposer, ask it for frames 0 to frameCount - 1 in order, and hand each picture to a writer
 * that is opened first and closed last. The GIF road goes through two bitmap files per frame, a
 * full-colour one and its reduced copy; the AVI road passes pictures in memory. The first step
 * that fails ends either export with false, the reason going to why or, when why is null, to a
 * message box.
 */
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
#include <numeric>

namespace document {

namespace {

constexpr int kNumberDigits = 4;
constexpr int kPaletteEntries = 256;
// What getPaletteColour gives for an entry beyond the colour table. No real colour is negative, so
// a search for it cannot stop at a used entry.
constexpr int kPastTableEnd = -1;

void report(const ExportProgress& progress, int done, int total)
{
    if (progress)
        progress(done, total);
}

} // namespace

// Each side is raised to at least 1, so an empty picture size still gives a surface to compose on.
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
    // A fresh copy of base_ wipes the previous frame, and a frame whose files are missing comes
    // out as the bare base.
    frame_ = base_;
    const QDir folder(folder_);
    const QString forePath = folder.filePath(tavx::frameForegroundName(i));
    const QString maskPath = folder.filePath(tavx::frameMaskName(i));
    if (!QFileInfo::exists(forePath) || (bothLayers_ && !QFileInfo::exists(maskPath)))
        return frame_;
    const raster::Surface fore = raster::loadSurface(forePath);
    const raster::Surface mask = raster::loadSurface(maskPath);
    // The base already lies in frame_, so composeFrame must not fill it first.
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
    // Drops ".bmp", so cFrameFull0012.bmp becomes cFrameFull0012_256.bmp beside it.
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
    // Returns false itself, so that a failing step can report and leave in one statement.
    const auto failed = [why, &path](const QString& reason) {
        if (why)
            *why = reason;
        else
            activex::messageBox(words::failureText(saveErrorText(), path, reason),
                                activex::vbOKOnly | activex::vbCritical, QStringLiteral("Error"));
        return false;
    };
    // The composite frames are written in the working folder: without one they would land in the current folder.
    if (source.workingFolder.isEmpty())
        return failed(QStringLiteral("There is no working folder for the frames."));
    gif::GifMaker maker;
    // A file that cannot be made is said once, not once per frame.
    if (!maker.CreateGIF(path, gifLoopCount(loopSetting), placing))
        return failed(words::userFileFailureAt(path, maker.errorString()));
    // A transparent document lies over the key colour; one without a background picture over white, as the canvas
    // shows it.
    const raster::OleColour empty = source.transparent ? kGifKeyColour : raster::kWhite;
    // A transparent document leaves its background picture out, so the key colour shows where no
    // layer paints.
    FrameComposer composer(source, source.pictureSize, empty, !source.transparent, false);
    const int delay = frameDelay(frameSpeed);
    const int n = source.frameCount;
    for (int i = 0; i < n; ++i) {
        const QString full = compositeFramePath(source.workingFolder, i);
        const QString reduced = reducedFramePath(source.workingFolder, i);
        QString unwritten;
        // The GIF is whole or not written: the maker goes unwritten, and an earlier GIF at path stays whole.
        if (!raster::saveBmp(composer.compose(i), full, &unwritten))
            return failed(words::writeFailureAt(full, unwritten));
        // The order matters: AddBmp takes the file ConvertTo256 has just made, and only then does
        // image i have a colour table to search.
        if (!maker.ConvertTo256(full, reduced) || !maker.AddBmp(reduced, delay, 0))
            return failed(words::writeFailureAt(reduced, maker.errorString()));
        int index = FindPaletteIndex(maker, i, static_cast<int>(kGifKeyColour));
        // When the table lacks the key colour, the first entry past its end takes it: after 64
        // colours that is entry 64. A full table of 256 has no such entry, and index stays -1.
        if (index == -1) {
            index = FindPaletteIndex(maker, i, kPastTableEnd);
            if (index != -1)
                maker.setPaletteColour(i, index, static_cast<int>(kGifKeyColour));
        }
        maker.setTransparentColour(i, index);
        report(progress, i, n);
    }
    if (!maker.CloseGIF())
        return failed(words::userFileFailureAt(path, maker.errorString()));
    return true;
}

QSize aviFrameSize(QSize pictureSize)
{
    // Dividing by 2.0 keeps the half for the rounding: 5 x 3 gives 2.5 and 1.5, both rounded to 2.
    // A side of 1 gives 0.5, rounded to 0 and raised to 1.
    return {std::max(raster::nearest(pictureSize.width() / 2.0), 1),
            std::max(raster::nearest(pictureSize.height() / 2.0), 1)};
}

video::FrameRate aviFrameRate(int frameSpeed)
{
    constexpr int kHundredthsASecond = 100;
    const int delay = frameDelay(frameSpeed);
    // Brings 100 / delay to lowest terms: a delay of 4 gives 25 / 1, a delay of 40 gives 5 / 2.
    const int common = std::gcd(kHundredthsASecond, delay);
    return {kHundredthsASecond / common, delay / common};
}

bool BuildAVI2(const QString& path, const FrameSource& source, int frameSpeed, const QString& soundPath,
               const ExportProgress& progress, QString* why, win::Placing placing)
{
    const QSize size = aviFrameSize(source.pictureSize);
    // The background is always painted; without one the frames lie over white.
    FrameComposer composer(source, size, raster::kWhite, true, true);
    video::AviWriter writer;
    video::Error error;
    // From here ok carries the outcome: a failed open skips the loop, a failed addFrame ends it,
    // and close runs only when all before it went well. The texts below are made from error.
    bool ok = writer.open(path, size, aviFrameRate(frameSpeed), soundPath, &error, placing);
    const int n = source.frameCount;
    for (int i = 0; ok && i < n; ++i) {
        ok = writer.addFrame(composer.compose(i).image(), &error);
        report(progress, i, n);
    }
    if (ok)
        ok = writer.close(&error);
    if (!ok) {
        // The unfinished video is given up before a message box can keep the user waiting.
        writer.abandon();
        if (why) {
            *why = words::videoWriteText(path, error);
            return false;
        }
        activex::messageBox(words::failureText(saveErrorText(), path, words::videoWriteText(path, error)),
                            activex::vbOKOnly | activex::vbCritical, QStringLiteral("Error"));
    }
    return ok;
}

} // namespace document
