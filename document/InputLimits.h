#pragma once
// What the editor says when outside input goes past what one animation may hold or the working folder's disk can
// take, and the check of that disk before an open or import writes its first file.
#include "platform/gif/GifAnimation.h"

#include <QString>

#include <functional>

namespace document {

// Bytes free on the disk of a folder; tests put their own figure in place of the disk's.
using FreeSpace = std::function<qint64(const QString& folder)>;

// Kept free beyond what an open or import needs, so that the settings and a frame or two can still be saved.
constexpr qint64 kSpaceMargin = 4LL * 1024 * 1024;

// What a preview lets the GIF reader take: a screen and frames within the picture limits, and frames together
// within what a preview is worth (a document's thumbnail of every frame fits with room to spare).
gif::GifLimits previewGifLimits();

// A size for people: "769 bytes", "4.7 MB".
QString sizeText(qint64 bytes);
// Empty when the disk of folder has needed bytes free besides the margin; otherwise the sentence that names what is
// needed and what is free.
QString spaceRefusal(qint64 needed, const QString& folder, const FreeSpace& freeSpace = {});

// The sentences of a refusal, from the language file.
QString pictureTooBigText(long long width, long long height);
// A document's frames, or its background, larger than may be; each names the limit it goes past.
QString framesTooBigText(long long width, long long height);
QString backgroundTooBigText(long long width, long long height);
// A picture file larger than any picture is read, by the name the user knows it under.
QString pictureTooLargeText(const QString& name, long long width, long long height);
QString tooManyFramesText(long long frames);
QString noMoreFramesText();
QString pasteTooBigText();
QString diskFullText();
QString damagedText();
// The titles of a failed open or save: "Unable to Open!", "Unable to Save!".
QString openErrorText();
QString saveErrorText();
// Tells the user "Unable to Save!", with why below it when there is a reason.
void showSaveError(const QString& why = {});
// Frames that could not all be replaced: put back as they were (restored), or not.
QString framesNotChangedText(bool restored);
// Why a GIF could not be read, or why it was cut, as the user reads it: a limit in the language file's words,
// any damage as the reader names it.
QString gifReadText(const gif::GifAnimation& animation);
// A write's reason as the user reads it: the disk-full sentence in the user's language for any reason that ends in
// it (such as a file's name and then the disk-full sentence); a read-only file or one that appeared while it was
// saved with the file's name kept and the reason in the user's language; any other as it is.
QString writeFailureText(const QString& why);

} // namespace document
