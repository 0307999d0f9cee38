#pragma once
// What one animation may hold, whatever road it comes by (open, import, new frames, paste), and what its frame
// files cost on disk: the canvas keeps four layers of the picture in memory and every frame and undo level as a
// pair of 24-bit BMP files in the working folder.
#include "platform/gif/AnimationLimits.h"
#include "platform/raster/Picture.h"

#include <QSize>
#include <QtGlobal>

namespace tavx {

// The most frames an animation may have, and the largest picture: at most kMaxPictureSide wide and high, and at most
// kMaxPicturePixels pixels (4096 x 2048, 3840 x 2160). A layer is then 32 MiB, the canvas's four 128 MiB.
using gif::kMaxFrames;
using gif::kMaxPictureSide;
using gif::kMaxPicturePixels;
// The largest sound a document keeps: about twelve minutes of CD-quality WAV, past any song put under an animation.
constexpr qint64 kMaxSoundBytes = 128LL * 1024 * 1024;

// The most pixels one open or import decodes (see platform/gif/AnimationLimits.h).
using gif::kMaxDecodedPixels;

// What the GIF reader takes when a GIF is read as an animation.
using gif::animationGifLimits;

// Whether a picture of width x height fits the limits (and is not empty).
bool pictureFits(long long width, long long height);

// The largest size of the shape of size that fits the limits (size itself when it fits).
QSize fittedPictureSize(QSize size);
// picture stretched to fittedPictureSize, or itself when it fits: for pictures that are stretched over the canvas
// anyway, such as a background.
raster::Picture fittedPicture(const raster::Picture& picture);

// Bytes of one frame file of width x height as the canvas writes it; of a foreground and mask pair.
qint64 frameFileBytes(int width, int height);
qint64 framePairBytes(int width, int height);
// What the working folder needs for frames pairs of width x height with the canvas's undo levels beside them
// (each level a pair, one more while a new level replaces the oldest).
qint64 framesWithUndoBytes(int frames, int width, int height, int undoLevels);

} // namespace tavx
