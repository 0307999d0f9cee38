#pragma once
// What the GIF reader takes when a GIF is read as an animation, anywhere: import, open, extractor, players. The
// numbers are an animation's limits; the canvas keeps its names for them.
#include "platform/gif/GifAnimation.h"

namespace gif {

// The most frames an animation may have: the film strip keeps a thumbnail of each (about 26 kB).
constexpr int kMaxFrames = 5000;
// The largest picture: at most this wide and high, and at most this many pixels (4096 x 2048, 3840 x 2160).
constexpr int kMaxPictureSide = 4096;
constexpr long long kMaxPicturePixels = 8LL * 1024 * 1024;
// The most pixels one open or import decodes, counted before any is decoded from every frame's declared size (not
// only the part that shows): about two seconds of decoding, and a GIF's frames kept as indices take at most 256 MiB.
// Frames at a document's own picture size are the animation itself and are bounded by the room its working files
// take; what comes on top of them counts here.
constexpr long long kMaxDecodedPixels = 256LL * 1024 * 1024;

// Refused from the screen, each frame's declared size and the frame count before a pixel is decoded; cut before the
// frame that goes past the decoded pixels.
inline GifLimits animationGifLimits()
{
    GifLimits limits;
    limits.maxSide = kMaxPictureSide;
    limits.maxScreenPixels = kMaxPicturePixels;
    limits.maxFramePixels = kMaxPicturePixels;
    limits.maxFrames = kMaxFrames;
    limits.maxDecodedPixels = kMaxDecodedPixels;
    return limits;
}

} // namespace gif
