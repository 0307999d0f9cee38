// Feeds arbitrary bytes to the GIF reader as the imports, opens and players read it, with the animation's limits:
// whatever it keeps must fit one animation, a refusal or a cut must say why, and every frame it keeps must compose.
// Then the editor's whole GIF import into a working folder with the room it is given: a refusal says why and leaves
// the folder as it was, an import writes a pair of the GIF's size for every frame. Last the open dialog's preview.
#include "FuzzChecks.h"

#include "canvas/DocumentLimits.h"
#include "canvas/FilePaths.h"
#include "document/AnimationImport.h"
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

void readAsAnimation(const QByteArray& bytes)
{
    const gif::GifLimits limits = tavx::animationGifLimits();
    gif::GifAnimation animation;
    const bool loaded = animation.loadFromData(bytes, limits);
    const gif::SizeRefusal refusal = animation.sizeRefusal();
    check(loaded == (animation.frameCount() > 0));
    // A refusal or a cut must say why.
    check(!(!loaded || animation.isTruncated()) || !animation.errorString().isEmpty());
    // Only the decoded pixels cut a file that loads.
    check(!loaded || refusal.kind == gif::SizeLimit::None
          || (refusal.kind == gif::SizeLimit::Decoded && animation.isTruncated()));
    const long long w = animation.width(), h = animation.height();
    check(!loaded || (tavx::pictureFits(w, h) && animation.frameCount() <= tavx::kMaxFrames));
    // Every frame in order, as the import writes them, within a budget of pixels so that a run stays short.
    long long budget = 64LL * 1024 * 1024;
    for (int i = 0; i < animation.frameCount() && budget > 0; ++i, budget -= w * h) {
        const QImage frame = animation.frame(i);
        check(frame.width() == w && frame.height() == h);
    }
}

void importIntoWorkingFolder(const QString& input, const QString& work)
{
    const auto before = fuzzing::folderWithOpenDocument(work, tavx::frameForegroundName(0));
    document::ImportSteps steps;
    steps.undoLevels = 2;
    steps.freeSpace = [](const QString&) { return kRoom; };
    const document::ImportResult r = document::ImportGif(input, work, steps);
    if (!r.imported) {
        check(!r.message.isEmpty());
        check(!r.documentChanged && snapshot(work) == before);
        return;
    }
    check(r.frameCount >= 2 && r.frameCount <= tavx::kMaxFrames);
    check(tavx::pictureFits(r.pictureSize.width(), r.pictureSize.height()));
    qint64 written = 0;
    for (int n = 0; n < r.frameCount; ++n)
        for (const QString& name : {tavx::frameForegroundName(n), tavx::frameMaskName(n)}) {
            const QString path = QDir(work).filePath(name);
            check(raster::declaredPictureSize(path) == r.pictureSize);
            written += QFileInfo(path).size();
        }
    check(written <= kRoom);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    readAsAnimation(bytes);

    static QTemporaryDir root;
    const QString input = root.filePath(QStringLiteral("in.gif"));
    {
        QFile f(input);
        check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    importIntoWorkingFolder(input, root.filePath(QStringLiteral("work")));

    // The open dialog's preview reads it within the preview's limits.
    gif::GifAnimation preview;
    preview.load(input, document::previewGifLimits());
    return 0;
}
