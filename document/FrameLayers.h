#pragma once
// A frame's mask and foreground read from its file pair in the working folder, for showing and printing it.
#include "platform/raster/Surface.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace document {

struct FrameLayers {
    raster::Surface foreground;
    raster::Surface mask;
    // A frame with nothing to draw over its background.
    bool isNull() const { return foreground.isNull() || mask.isNull(); }
};

// Both layers of frame index in folder (ending with a separator), as the canvas reads them: a frame lacking one file
// shows what the other holds; null when neither file is there or one cannot be read, so that the frame shows its
// background alone.
FrameLayers readFrameLayers(const QString& folder, int index);

// Frame index as it is printed: the background stretched over a w x h picture (white without one), then the frame's
// layers by the composition rule.
QImage composeFramePicture(const QString& folder, int index, QSize picture, const raster::Surface& background);

} // namespace document
