#pragma once
// Reduction of a true-colour picture to at most 256 colours: a median cut over a 5/6/5-bit histogram, each box
// coloured by the count-weighted mean of its cell centres, pixels mapped to their own box without dithering. A colour
// alone in its box becomes its cell centre: (0,255,255) gives (4,254,252), which the GIF export relies on.
#include "platform/raster/IndexedBmp.h"

#include <QImage>

namespace gif {

// The picture's indices and a palette that holds exactly the colours used (at most 256, none twice).
raster::IndexedPicture reduceTo256(const QImage& picture);

} // namespace gif
