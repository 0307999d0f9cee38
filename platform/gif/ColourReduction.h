#pragma once
// Reduction of a true-colour picture to at most 256 colours. A picture of at most 256 colours keeps every colour
// exactly; one of more goes through a median cut over a 5/6/5-bit histogram, each box coloured by the mean of the
// pixels it stands for, pixels mapped to their own box without dithering.
#include "platform/raster/IndexedBmp.h"

#include <QImage>

namespace gif {

// The picture's indices and a palette that holds exactly the colours used (at most 256, none twice).
raster::IndexedPicture reduceTo256(const QImage& picture);

} // namespace gif
