#pragma once
// Pixel memory for decoded pictures, kept for the next pictures of the same size: the first touch of freshly
// mapped memory costs a page fault per page, more than decoding a frame, and frames of one size are read often.
#include <QImage>

namespace raster {

// An RGB32 image of that size whose pixels are undefined; a null image when there is no memory for it. Its memory
// goes back for reuse when the last copy of the image is gone.
QImage reusableImage(int width, int height);

} // namespace raster
