#include "document/AnimationImport.h"

#include "canvas/FilePaths.h"
#include "core/LanguageTexts.h"
#include "document/DocumentFile.h"
#include "platform/gif/GifAnimation.h"
#include "platform/raster/BmpFile.h"
#include "platform/raster/Picture.h"
#include "platform/raster/Surface.h"
#include "platform/video/AviReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace document {

namespace {

constexpr QRgb kRgbBits = 0x00FFFFFFu;
constexpr raster::Pixel kBlackPixel = 0xFF000000u;
constexpr raster::Pixel kWhitePixel = 0xFFFFFFFFu;

ImportResult openError(const QString& why)
{
    ImportResult r;
    r.message = movalo::Message(QStringLiteral("OpenError"), QStringLiteral("Unable to Open!"));
    r.detail = why;
    return r;
}

// Without a working folder the frame files would land in the current folder.
QString noWorkingFolder()
{
    return QStringLiteral("There is no working folder for the frames.");
}

// Writes pair index; false with the reason when a file cannot be written.
// An import replaces every frame and a failure drops the frames from the one that failed on, so a frame file is
// written in place: the old one goes first (no copy beside it, no rename), which writing a hundred frames notices.
bool writeOne(const raster::Surface& s, const QString& path, QString* why)
{
    QFile::remove(path);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && raster::writeBmp(s, file))
        return true;
    if (why)
        *why = file.errorString();
    return false;
}

bool writePair(const QDir& folder, int index, const raster::Surface& fore, const raster::Surface& mask, QString* why)
{
    return writeOne(fore, folder.filePath(tavx::frameForegroundName(index)), why)
           && writeOne(mask, folder.filePath(tavx::frameMaskName(index)), why);
}

// After a write failed part of the way: the frames written stay, and the user is told why the rest is missing.
void stoppedWriting(ImportResult& r, const QString& workingFolder, int written, const QString& why)
{
    DeletePairsFrom(workingFolder, written);
    r.frameCount = written;
    r.imported = written > 0;
    r.message = movalo::Message(QStringLiteral("FrameNotSaved"), QStringLiteral("The frame could not be saved."));
    r.detail = why;
}

// Each pixel of picture as a 2 x 2 block.
raster::Surface doubledSurface(const QImage& picture)
{
    const int w = picture.width();
    const int h = picture.height();
    raster::Surface out(w * 2, h * 2);
    for (int y = 0; y < h; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        raster::Pixel* even = out.scanLine(2 * y);
        for (int x = 0; x < w; ++x)
            even[2 * x] = even[2 * x + 1] = src[x] | kBlackPixel;
        std::memcpy(out.scanLine(2 * y + 1), even, static_cast<std::size_t>(w) * 2 * sizeof(raster::Pixel));
    }
    return out;
}

} // namespace

void DeletePairsFrom(const QString& workingFolder, int first)
{
    const QDir folder(workingFolder);
    int missesLeft = kScanMisses;
    for (int k = std::max(first, 0); missesLeft > 0; ++k) {
        const bool fore = QFile::remove(folder.filePath(tavx::frameForegroundName(k)));
        const bool mask = QFile::remove(folder.filePath(tavx::frameMaskName(k)));
        missesLeft = (fore || mask) ? kScanMisses : missesLeft - 1;
    }
}

ImportResult ImportGif(const QString& path, const QString& workingFolder, const ImportSteps& steps)
{
    if (workingFolder.isEmpty())
        return openError(noWorkingFolder());
    gif::GifLimits limits;
    limits.maxSide = raster::kMaxPictureSide;
    limits.maxScreenPixels = raster::kMaxPicturePixels;
    gif::GifAnimation animation;
    if (!animation.load(path, limits))
        return openError(animation.errorString());
    if (animation.frameCount() == 1) {
        ImportResult r;
        r.message = QStringLiteral("Not an animation");
        r.notice = true;
        return r;
    }
    const int w = animation.width();
    const int h = animation.height();
    if (raster::absurdPictureSize(w, h))
        return openError(QStringLiteral("The pictures are too big (%1 x %2).").arg(w).arg(h));

    if (steps.beforeWriting)
        steps.beforeWriting();
    const QDir folder(workingFolder);
    const int n = animation.frameCount();
    ImportResult r;
    r.pictureSize = QSize(w, h);
    // One pair of pictures for every frame: the pixels are all written anew each time.
    raster::Surface fore(w, h);
    raster::Surface mask(w, h);
    for (int i = 0; i < n; ++i) {
        const std::optional<QRgb> key = animation.transparentColour(i);
        const QImage frame = animation.frame(i);
        if (frame.isNull() || fore.isNull() || mask.isNull()) {
            stoppedWriting(r, workingFolder, i, QStringLiteral("There is not enough memory for the pictures."));
            return r;
        }
        // With a transparent colour, its pixels and those no frame painted stay empty: white in both layers.
        // Without one the frame is painted everywhere, over white where no frame painted.
        const bool hasKey = key.has_value();
        const QRgb t = hasKey ? (*key & kRgbBits) : 0;
        for (int y = 0; y < h; ++y) {
            const auto* src = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
            raster::Pixel* f = fore.scanLine(y);
            raster::Pixel* m = mask.scanLine(y);
            for (int x = 0; x < w; ++x) {
                const QRgb p = src[x];
                const bool unpainted = qAlpha(p) == 0;
                const bool empty = hasKey && (unpainted || (p & kRgbBits) == t);
                f[x] = (unpainted || empty) ? kWhitePixel : (p | kBlackPixel);
                m[x] = empty ? kWhitePixel : kBlackPixel;
            }
        }
        QString why;
        if (!writePair(folder, i, fore, mask, &why)) {
            stoppedWriting(r, workingFolder, i, why);
            return r;
        }
        if (steps.progress)
            steps.progress(i, n);
    }
    DeletePairsFrom(workingFolder, n);
    r.imported = true;
    r.frameCount = n;
    return r;
}

ImportResult ImportAvi(const QString& path, const QString& workingFolder, bool doubled, const ImportSteps& steps)
{
    if (workingFolder.isEmpty())
        return openError(noWorkingFolder());
    video::AviReader reader;
    video::Error error;
    if (!reader.open(path, &error))
        return openError(error.description);
    const int factor = doubled ? 2 : 1;
    const qint64 w = static_cast<qint64>(reader.width()) * factor;
    const qint64 h = static_cast<qint64>(reader.height()) * factor;
    if (raster::absurdPictureSize(w, h))
        return openError(QStringLiteral("The pictures are too big (%1 x %2).").arg(w).arg(h));
    std::optional<QImage> picture = reader.nextFrame(&error);
    if (!picture)
        return openError(error ? error.description : QStringLiteral("The video holds no pictures."));

    if (steps.beforeWriting)
        steps.beforeWriting();
    const QDir folder(workingFolder);
    const raster::Surface mask(static_cast<int>(w), static_cast<int>(h), raster::kBlack);
    ImportResult r;
    r.pictureSize = QSize(static_cast<int>(w), static_cast<int>(h));
    int i = 0;
    for (; picture; ++i) {
        const raster::Surface fore = doubled ? doubledSurface(*picture) : raster::Surface::fromImage(*picture);
        QString why;
        if (fore.isNull() || !writePair(folder, i, fore, mask, &why)) {
            stoppedWriting(r, workingFolder, i, why.isEmpty() ? QStringLiteral("There is not enough memory for the pictures.") : why);
            return r;
        }
        if (steps.progress)
            steps.progress(i, std::max(reader.frameCount() - 1, i));
        picture = reader.nextFrame(&error);
    }
    // A video damaged part of the way keeps the frames read before the damage.
    if (error) {
        r.message = movalo::Message(QStringLiteral("OpenError"), QStringLiteral("Unable to Open!"));
        r.detail = error.description;
    }
    DeletePairsFrom(workingFolder, i);
    r.imported = true;
    r.frameCount = i;
    return r;
}

} // namespace document
