// Feeds arbitrary bytes to the GIF reader: it must refuse bad input with an error or keep the frames read before the
// damage, never crash, hang or allocate past its limits.
#include "platform/gif/GifAnimation.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    gif::GifLimits limits;
    limits.maxScreenPixels = 4 * 1024 * 1024; // smaller than the program's, so that runs stay quick
    limits.maxFramePixels = 16 * 1024 * 1024;
    gif::GifAnimation animation;
    const bool loaded = animation.loadFromData(bytes, limits);
    if (loaded != (animation.frameCount() > 0))
        std::abort();
    if (!loaded && animation.errorString().isEmpty())
        std::abort(); // a failure must say why
    if (animation.isTruncated() && animation.errorString().isEmpty())
        std::abort();
    const long long pixels = static_cast<long long>(animation.width()) * animation.height();
    if (loaded && (pixels <= 0 || pixels > limits.maxScreenPixels))
        std::abort();
    // The first frames and the last, then back to the start: composition forwards and again from frame 0.
    const int count = animation.frameCount();
    for (int i : {0, 1, 2, count - 1, 0}) {
        if (i < 0 || i >= count)
            continue;
        const QImage frame = animation.frame(i);
        if (frame.width() != animation.width() || frame.height() != animation.height())
            std::abort();
    }
    return 0;
}
