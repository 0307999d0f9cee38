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
QString fullFramePath(const QDir& folder, int i, const QString& tail)
{
    return folder.filePath(QStringLiteral("cFrameFull%1%2").arg(i, 4, 10, QLatin1Char('0')).arg(tail));
}

bool saveFailed()
{
    document::showSaveError();
    return false;
}
} // namespace

bool ExportSimpleGif(const QString& path, const std::vector<QImage>& frames, QSize canvas, int frameSpeed,
                     int loopSetting, const QString& workingFolder, win::Placing placing)
{
    if (frames.empty() || canvas.isEmpty() || workingFolder.isEmpty())
        return saveFailed();
    gif::GifMaker maker;
    if (!maker.CreateGIF(path, document::gifLoopCount(loopSetting), placing))
        return saveFailed();
    const QDir folder(workingFolder);
    raster::Surface make(canvas.width(), canvas.height(), raster::rgb(0, 255, 255));
    int added = 0;
    for (std::size_t n = 0; n < frames.size(); ++n) {
        const int i = static_cast<int>(n);
        make.clear();
        const raster::Surface picture = raster::Surface::fromImage(frames[n]);
        if (!picture.isNull())
            raster::stretchPicture(make, 0, 0, make.width(), make.height(), picture);
        const QString full = fullFramePath(folder, i, QStringLiteral(".bmp"));
        const QString reduced = fullFramePath(folder, i, QStringLiteral("_256.bmp"));
        if (!raster::saveBmp(make, full) || !maker.ConvertTo256(full, reduced))
            return saveFailed(); // the writer is dropped unwritten: an old file stays as it was
        if (!maker.AddBmp(reduced, document::frameDelay(frameSpeed), 0)) {
            activex::messageBox(QStringLiteral("Can't add Bitmap %1.").arg(i), activex::vbOKOnly | activex::vbExclamation,
                                QStringLiteral("GIF Export Error"));
            continue;
        }
        maker.setTransparentColour(i, -1);
        ++added;
    }
    if (added == 0 || !maker.CloseGIF())
        return saveFailed();
    return true;
}

QString SimpleGifPath(const QString& dialogFileName)
{
    return movalo::WithEnding(dialogFileName, QStringLiteral(".gif"));
}

} // namespace movalo::simple
