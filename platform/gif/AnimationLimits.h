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

// Refused from the screen, each frame's declared size and the frame count before a pixel is decoded.
inline GifLimits animationGifLimits()
{
    GifLimits limits;
    limits.maxSide = kMaxPictureSide;
    limits.maxScreenPixels = kMaxPicturePixels;
    limits.maxFramePixels = kMaxPicturePixels;
    limits.maxFrames = kMaxFrames;
    return limits;
}

} // namespace gif
