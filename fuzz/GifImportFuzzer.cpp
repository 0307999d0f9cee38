// Feeds arbitrary bytes to the GIF reader as the imports, opens and players read it, with the animation's limits:
// whatever it keeps must fit one animation, a refusal or a cut must say why, and every frame it keeps must compose.
#include "canvas/DocumentLimits.h"
#include "platform/gif/GifAnimation.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const gif::GifLimits limits = tavx::animationGifLimits();
    gif::GifAnimation animation;
    const bool loaded = animation.loadFromData(bytes, limits);
    const gif::SizeRefusal refusal = animation.sizeRefusal();
    if (loaded != (animation.frameCount() > 0))
        std::abort();
    if ((!loaded || animation.isTruncated()) && animation.errorString().isEmpty())
        std::abort(); // a refusal or a cut must say why
    if (loaded && refusal.kind != gif::SizeLimit::None
        && (refusal.kind != gif::SizeLimit::Decoded || !animation.isTruncated()))
        std::abort(); // only the decoded pixels cut a file that loads
    const long long w = animation.width(), h = animation.height();
    if (loaded && (w < 1 || h < 1 || w > tavx::kMaxPictureSide || h > tavx::kMaxPictureSide
                   || w * h > tavx::kMaxPicturePixels || animation.frameCount() > tavx::kMaxFrames))
        std::abort();
    // Every frame in order, as the import writes them, within a budget of pixels so that a run stays short.
    long long budget = 64LL * 1024 * 1024;
    for (int i = 0; i < animation.frameCount() && budget > 0; ++i, budget -= w * h) {
        const QImage frame = animation.frame(i);
        if (frame.width() != w || frame.height() != h)
            std::abort();
    }
    return 0;
}
