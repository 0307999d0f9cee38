#pragma once
// What the programs say when a file cannot be opened or written, in their own words from the language file's
// "Error Messages": the file by its name, what is wrong with it, never a library's wording, an error number or a
// path. The editor, the GIF wizard and the viewer all say it the same way.
#include "platform/gif/GifAnimation.h"
#include "platform/video/VideoError.h"

#include <QString>

namespace words {

// A message of the language file's "Error Messages", or its English default.
QString message(const QString& key, const QString& englishDefault);

// The titles of a failed open or save: "Unable to Open!", "Unable to Save!".
QString openErrorText();
QString saveErrorText();
// A title, the file's name (without its folder) and why, one to a line.
QString failureText(const QString& title, const QString& path, const QString& why);

// A size for people: "769 bytes", "4.7 MB".
QString sizeText(qint64 bytes);
// Pictures larger than the limit: their size, then the limit (a side, then the pixels in all).
QString pictureTooBigText(long long width, long long height, long long side, long long pixels);

// Why a GIF could not be read, or why it was cut: a limit with its figure, or what is wrong with the file.
QString gifReadText(const gif::GifAnimation& animation);
// A GIF that opened although cut: why, then how many of its frames could be read.
QString gifCutText(const gif::GifAnimation& animation);

// Why a video could not be read, or was read only in part.
QString videoReadText(const video::Error& error);
// How many frames of a video could be read, when not all of them.
QString videoCutText(int frames);
// Why a video could not be written at path.
QString videoWriteText(const QString& path, const video::Error& error);

// A write's reason as the user reads it: any reason that ends in one of raster's sentences (the disk full, no
// permission, a folder of that name, a character a name cannot hold) in the user's language, any other as it is.
QString writeFailureText(const QString& why);
// Why the file at path could not be written: why when it ends in one of raster's sentences, else what the file's
// place tells (raster::whyNotWritten), never the system's wording.
QString writeFailureAt(const QString& path, const QString& why);
// The same for a file the user named: a folder missing where its own folder is there came of a name typed with "/".
QString userFileFailureAt(const QString& path, const QString& why);

} // namespace words
