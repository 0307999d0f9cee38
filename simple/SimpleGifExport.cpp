/*
 * Builds an animated GIF by passing each frame through two working pictures on disk. A frame is
 * stretched over a canvas-sized surface, saved as a full-colour BMP, reduced to a 256-colour BMP
 * and then added to the GIF writer, which is opened before the first frame and closed after the
 * last. Any step that fails leaves the export at once through saveFailed, which shows the message
 * and returns the false that the caller hands on. The working pictures are not deleted here.
 */
#include "simple/SimpleGifExport.h"

#include "core/FileNames.h"
#include "document/DocumentThumbnail.h"
#include "document/InputLimits.h"
#include "platform/activex/MessageService.h"
#include "platform/gif/GifMaker.h"
#include "platform/raster/BmpFile.h"
#include "platform/raster/Blit.h"
#include "platform/raster/OleColour.h"
#include "platform/raster/Surface.h"

#include <QDir>

namespace movalo::simple {

namespace {
// The index is padded to four digits: frame 7 gives "cFrameFull0007.bmp" and
// "cFrameFull0007_256.bmp".
QString fullFramePath(const QDir& folder, int i, const QString& tail)
{
    return folder.filePath(QStringLiteral("cFrameFull%1%2").arg(i, 4, 10, QLatin1Char('0')).arg(tail));
}

// Says "Unable to Save!", the GIF's name and why.
bool saveFailed(const QString& path, const QString& why)
{
    activex::messageBox(words::failureText(document::saveErrorText(), path, why),
                        activex::vbOKOnly | activex::vbCritical, QStringLiteral("Error"));
    return false;
}

// A working picture that could not be made: why, in the program's words.
QString workingFileFailure(const QString& file, const QString& why)
{
    // Getting the same text back means the reason was not recognised; a general sentence and the
    // file's own write failure then stand in for it.
    const QString known = words::writeFailureText(why);
    return known != why ? known
                        : words::message(QStringLiteral("FrameNotSaved"), QStringLiteral("The frame could not be "
                                                                                          "saved."))
                              + u' ' + words::writeFailureAt(file, QString());
}
} // namespace

bool ExportSimpleGif(const QString& path, const std::vector<QImage>& frames, QSize canvas, int frameSpeed,
                     int loopSetting, const QString& workingFolder, win::Placing placing)
{
    // Checked before the writer is created, so unusable input never starts a GIF.
    if (frames.empty() || canvas.isEmpty() || workingFolder.isEmpty())
        return saveFailed(path, words::message(QStringLiteral("FileNotWritten"), QStringLiteral("The file could not "
                                                                                                 "be written.")));
    gif::GifMaker maker;
    if (!maker.CreateGIF(path, document::gifLoopCount(loopSetting), placing))
        return saveFailed(path, words::userFileFailureAt(path, maker.errorString()));
    const QDir folder(workingFolder);
    raster::Surface make(canvas.width(), canvas.height(), raster::rgb(0, 255, 255));
    for (std::size_t n = 0; n < frames.size(); ++n) {
        const int i = static_cast<int>(n);
        // One surface serves all frames, so it is cleared each time; otherwise the previous
        // picture would remain where a frame is null. Such a frame still goes into the GIF as bare
        // background, which keeps the numbering and the timing.
        make.clear();
        const raster::Surface picture = raster::Surface::fromImage(frames[n]);
        if (!picture.isNull())
            raster::stretchPicture(make, 0, 0, make.width(), make.height(), picture);
        const QString full = fullFramePath(folder, i, QStringLiteral(".bmp"));
        const QString reduced = fullFramePath(folder, i, QStringLiteral("_256.bmp"));
        // The writer is dropped unwritten at any failure: the GIF is whole or an old file stays as it was.
        QString why;
        if (!raster::saveBmp(make, full, &why))
            return saveFailed(path, workingFileFailure(full, why));
        // The reduced file must exist before it can be added, so AddBmp runs only after a
        // successful conversion. Either failure is reported with the writer's reason, and each
        // frame gets the same delay.
        if (!maker.ConvertTo256(full, reduced) || !maker.AddBmp(reduced, document::frameDelay(frameSpeed), 0))
            return saveFailed(path, workingFileFailure(reduced, maker.errorString()));
        maker.setTransparentColour(i, -1);
    }
    // Closing can still fail, so success is known only after it; the message then names the GIF
    // itself and not a working picture.
    if (!maker.CloseGIF())
        return saveFailed(path, words::userFileFailureAt(path, maker.errorString()));
    return true;
}

QString SimpleGifPath(const QString& dialogFileName)
{
    return movalo::WithEnding(dialogFileName, QStringLiteral(".gif"));
}

} // namespace movalo::simple
