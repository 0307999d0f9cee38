// Feeds arbitrary bytes to the document open as the editor runs it: the entries chosen, the pictures' headers
// checked, everything staged beside the working folder, then every frame loaded as the canvas loads it, and the
// thumbnail as the open dialogs preview it. A refusal says why and leaves the working folder as it was; an open
// stays within the room it is given and gives frames within the picture limits, each of its own size. Nothing may
// crash, hang or land elsewhere.
#include "FuzzChecks.h"

#include "canvas/DocumentLimits.h"
#include "canvas/FilePaths.h"
#include "document/DocumentFile.h"
#include "document/DocumentThumbnail.h"
#include "document/InputLimits.h"
#include "platform/gif/GifAnimation.h"
#include "platform/raster/Picture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

using fuzzing::check;
using fuzzing::snapshot;

constexpr qint64 kRoom = 64 * 1024 * 1024;

// A frame file as the canvas reads it: absent, unreadable (the canvas says so), or a picture within the limits,
// which the canvas fits to its size (a frame may differ from the first, as a start-up video's do).
void loadsWithinLimits(const QString& path)
{
    if (!QFileInfo::exists(path))
        return;
    const raster::Picture picture = raster::loadPicture(path);
    check(picture.isNull() || tavx::pictureFits(picture.width(), picture.height()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir root;
    const QString input = root.filePath(QStringLiteral("in.mvla"));
    const QString work = root.filePath(QStringLiteral("work"));
    {
        QFile f(input);
        check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const auto before = fuzzing::folderWithOpenDocument(work, tavx::frameForegroundName(0));

    document::OpenChecks checks;
    checks.undoLevels = 2;
    checks.freeSpace = [](const QString&) { return kRoom; };
    const document::OpenResult r = document::OpenDocumentZip(input, work, {}, checks);
    if (!r.opened) {
        check(!r.message.isEmpty() && !r.detail.isEmpty());
        check(snapshot(work) == before);
    } else {
        check(r.frameCount >= 1 && r.frameCount <= tavx::kMaxFrames);
        check(!r.pictureSize.isValid() || tavx::pictureFits(r.pictureSize.width(), r.pictureSize.height()));
        check(r.background.isNull() || tavx::pictureFits(r.background.width(), r.background.height()));
        qint64 written = 0;
        const auto after = snapshot(work);
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            // Only the document's own files, directly in the working folder: nothing staged is left.
            check(!it.key().contains(QLatin1Char('/')) && document::isDocumentEntry(it.key()));
            written += it.value().size();
        }
        check(written <= kRoom);
        for (int n = 0; n < r.frameCount; ++n) {
            loadsWithinLimits(QDir(work).filePath(tavx::frameForegroundName(n)));
            loadsWithinLimits(QDir(work).filePath(tavx::frameMaskName(n)));
        }
    }

    // The preview: its thumbnail within a thumbnail's size, read within the preview's limits, then gone.
    const auto beforePreview = snapshot(work);
    {
        const document::UnpackedThumbnail thumbnail(input, work);
        if (!thumbnail.path().isEmpty()) {
            check(QFileInfo(thumbnail.path()).size() <= document::kMaxThumbnailBytes);
            gif::GifAnimation animation;
            animation.load(thumbnail.path(), document::previewGifLimits());
        }
    }
    check(snapshot(work) == beforePreview);
    return 0;
}
