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
// The GIF is whole or not written: a failure says "Unable to Save!", the GIF's name and why, once, and leaves an
// existing file at path untouched. True when the GIF was written. With win::Placing::NewOnly (nothing was asked) a
// file that appeared at path meanwhile stays.
bool ExportSimpleGif(const QString& path, const std::vector<QImage>& frames, QSize canvas, int frameSpeed,
                     int loopSetting, const QString& workingFolder, win::Placing placing = win::Placing::Replace);

// The GIF a save dialog's answer stands for, by the one naming rule (movalo::WithEnding): "" for no name.
QString SimpleGifPath(const QString& dialogFileName);

} // namespace movalo::simple
