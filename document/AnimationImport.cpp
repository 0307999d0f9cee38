#include "document/AnimationImport.h"

#include "canvas/DocumentLimits.h"
#include "canvas/FilePaths.h"
#include "core/LanguageTexts.h"
#include "document/DocumentFile.h"
#include "document/FrameStore.h"
#include "document/InputLimits.h"
#include "platform/gif/GifAnimation.h"
#include "platform/raster/BmpFile.h"
#include "platform/raster/DiskSpace.h"
#include "platform/raster/Picture.h"
#include "platform/raster/Surface.h"
#include "platform/video/AviReader.h"
#include "platform/win/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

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
    r.message = openErrorText();
    r.detail = why;
    return r;
}

// Without a working folder the frame files would land in the current folder.
QString noWorkingFolder()
{
    return QStringLiteral("There is no working folder for the frames.");
}

// Refuses what one animation may not hold, and what the working folder's disk cannot take: frame pairs of
// width x height and the canvas's undo levels. Empty when the import may go on.
QString refusal(long long frames, long long width, long long height, const QString& workingFolder,
                const ImportSteps& steps)
{
    if (!tavx::pictureFits(width, height))
        return pictureTooBigText(width, height);
    if (frames > tavx::kMaxFrames)
        return tooManyFramesText(frames);
    const qint64 needed = tavx::framesWithUndoBytes(static_cast<int>(frames), static_cast<int>(width),
                                                    static_cast<int>(height), steps.undoLevels);
    return spaceRefusal(needed, workingFolder, steps.freeSpace);
}

// The imported pairs, written in a folder beside the open document's and moved over them once all are written.
// The folder goes on every way out; a start after a crash sweeps what is left of it.
class StagedPairs {
public:
    explicit StagedPairs(const QString& workingFolder)
        : working_(workingFolder), staging_(workingFolder)
    {
    }
    bool isValid() const { return staging_.isValid(); }
    QString errorString() const { return staging_.errorString(); }

    // Writes pair index; false with the reason when a file cannot be written.
    bool write(int index, const raster::Surface& fore, const raster::Surface& mask, QString* why) const
    {
        const QDir folder(staging_.path());
        return writeOne(fore, folder.filePath(tavx::frameForegroundName(index)), why)
               && writeOne(mask, folder.filePath(tavx::frameMaskName(index)), why);
    }

    // The count pairs take the place of every old pair, the old ones staying whole until all new ones are in.
    movalo::FrameStoreResult replace(int count, const ImportSteps& steps) const
    {
        const std::unique_ptr<movalo::FrameStore> store =
            steps.frameStore ? steps.frameStore(working_) : std::make_unique<movalo::FrameStore>(working_);
        return store->takePairs(staging_.path(), count);
    }

private:
    // The folder is new, so every file is new: no copy beside it, no rename, which writing a hundred frames notices.
    static bool writeOne(const raster::Surface& s, const QString& path, QString* why)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && raster::writeBmp(s, file))
            return true;
        *why = raster::writeFailure(file);
        return false;
    }

    QString working_;
    win::StagingFolder staging_;
};

// A write failed: nothing of the open document changed, and the user is told why the import stopped.
ImportResult stoppedWriting(const QString& why)
{
    ImportResult r;
    r.message = movalo::Message(QStringLiteral("FrameNotSaved"), QStringLiteral("The frame could not be saved."));
    r.detail = writeFailureText(why);
    return r;
}

// The new pairs could not all take the old ones' place: said as it is, the old frames back or not.
ImportResult stoppedReplacing(const movalo::FrameStoreResult& failed)
{
    ImportResult r;
    r.message = framesNotChangedText(failed.restored);
    r.detail = failed.error;
    r.documentChanged = !failed.restored;
    return r;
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

ImportResult ImportGif(const QString& path, const QString& workingFolder, const ImportSteps& steps)
{
    if (workingFolder.isEmpty())
        return openError(noWorkingFolder());
    gif::GifAnimation animation;
    if (!animation.load(path, tavx::animationGifLimits()))
        return openError(gifReadText(animation));
    // One frame read of a damaged GIF is no animation to open: the damage is said.
    if (animation.frameCount() == 1 && animation.isTruncated())
        return openError(gifCutText(animation));
    if (animation.frameCount() == 1) {
        ImportResult r;
        r.message = QStringLiteral("Not an animation");
        r.notice = true;
        return r;
    }
    const int w = animation.width();
    const int h = animation.height();
    const int n = animation.frameCount();
    if (const QString why = refusal(n, w, h, workingFolder, steps); !why.isEmpty())
        return openError(why);
    const StagedPairs staged(workingFolder);
    if (!staged.isValid())
        return openError(staged.errorString());

    if (steps.beforeWriting)
        steps.beforeWriting();
    // One pair of pictures for every frame: the pixels are all written anew each time.
    raster::Surface fore(w, h);
    raster::Surface mask(w, h);
    for (int i = 0; i < n; ++i) {
        const std::optional<QRgb> key = animation.transparentColour(i);
        const QImage frame = animation.frame(i);
        if (frame.isNull() || fore.isNull() || mask.isNull())
            return stoppedWriting(QStringLiteral("There is not enough memory for the pictures."));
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
        if (!staged.write(i, fore, mask, &why))
            return stoppedWriting(why);
        if (steps.progress)
            steps.progress(i, n);
    }
    ImportResult r;
    if (const movalo::FrameStoreResult moved = staged.replace(n, steps); !moved.ok)
        return stoppedReplacing(moved);
    // A GIF damaged, or cut at the reader's limit, keeps the frames read before: opened, and the user is told why
    // and how many.
    if (animation.isTruncated()) {
        r.message = QFileInfo(path).fileName() + u'\n' + gifCutText(animation);
        r.notice = true;
    }
    r.imported = true;
    r.frameCount = n;
    r.pictureSize = QSize(w, h);
    return r;
}

ImportResult ImportAvi(const QString& path, const QString& workingFolder, bool doubled, const ImportSteps& steps)
{
    if (workingFolder.isEmpty())
        return openError(noWorkingFolder());
    video::AviReader reader;
    video::Error error;
    if (!reader.open(path, &error))
        return openError(words::videoReadText(error));
    const int factor = doubled ? 2 : 1;
    const qint64 w = static_cast<qint64>(reader.width()) * factor;
    const qint64 h = static_cast<qint64>(reader.height()) * factor;
    // Each chunk of the file is at most one frame.
    if (const QString why = refusal(reader.frameCount(), w, h, workingFolder, steps); !why.isEmpty())
        return openError(why);
    std::optional<QImage> picture = reader.nextFrame(&error);
    if (!picture)
        return openError(words::videoReadText(error));
    const StagedPairs staged(workingFolder);
    if (!staged.isValid())
        return openError(staged.errorString());

    if (steps.beforeWriting)
        steps.beforeWriting();
    const raster::Surface mask(static_cast<int>(w), static_cast<int>(h), raster::kBlack);
    int i = 0;
    for (; picture && i < tavx::kMaxFrames; ++i) {
        const raster::Surface fore = doubled ? doubledSurface(*picture) : raster::Surface::fromImage(*picture);
        if (fore.isNull())
            return stoppedWriting(QStringLiteral("There is not enough memory for the pictures."));
        QString why;
        if (!staged.write(i, fore, mask, &why))
            return stoppedWriting(why);
        if (steps.progress)
            steps.progress(i, std::max(reader.frameCount() - 1, i));
        picture = reader.nextFrame(&error);
    }
    ImportResult r;
    if (const movalo::FrameStoreResult moved = staged.replace(i, steps); !moved.ok)
        return stoppedReplacing(moved);
    // A video damaged part of the way keeps the frames read before the damage: opened, and the user is told.
    if (error) {
        r.message = QFileInfo(path).fileName() + u'\n' + words::videoReadText(error) + u' '
                    + words::videoCutText(i);
        r.notice = true;
    }
    r.imported = true;
    r.frameCount = i;
    r.pictureSize = QSize(static_cast<int>(w), static_cast<int>(h));
    return r;
}

} // namespace document
