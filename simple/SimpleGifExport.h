#pragma once
// Writes the simple editor's frames as an animated GIF: each picture stretched over the canvas size, reduced to
// 256 colours, with the speed's delay and the loop setting, through the shared GIF writer.
#include "platform/win/SideFile.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

namespace movalo::simple {

// The key colour under each composite picture: cyan.
inline constexpr QRgb kExportBackColour = 0xff00ffff;

// Writes the GIF at path; the working pictures "cFrameFull####.bmp" and "..._256.bmp" go into workingFolder.
// A failure says "SaveError" once and leaves an existing file at path untouched; a frame that cannot be added
// says "Can't add Bitmap N." and the others are still written. True only when the GIF was written with at least
// one frame. With win::Placing::NewOnly (nothing was asked) a file that appeared at path meanwhile stays.
bool ExportSimpleGif(const QString& path, const std::vector<QImage>& frames, QSize canvas, int frameSpeed,
                     int loopSetting, const QString& workingFolder, win::Placing placing = win::Placing::Replace);

// The GIF path the simple save dialog's document path stands for: its ending taken off, ".gif" added.
QString SimpleGifPath(const QString& dialogFileName);

} // namespace movalo::simple
