#pragma once
// What the editor says when outside input goes past what one animation may hold or the working folder's disk can
// take, and the check of that disk before an open or import writes its first file.
#include "platform/gif/GifAnimation.h"
#include "platform/words/FailureWords.h"

#include <QString>

#include <functional>

namespace document {

// Bytes free on the disk of a folder; tests put their own figure in place of the disk's.
using FreeSpace = std::function<qint64(const QString& folder)>;

// Kept free beyond what an open or import needs, so that the settings and a frame or two can still be saved.
constexpr qint64 kSpaceMargin = 4LL * 1024 * 1024;

// The most pixels a preview decodes: a few hundred milliseconds, and a document's thumbnail of every frame fits.
constexpr qint64 kPreviewDecodedPixels = 40LL * 1024 * 1024;
// What a preview lets the GIF reader take: a screen and frames within the picture limits, and frames together
// within kPreviewDecodedPixels; a file past it is refused whole (its sizeRefusal() says so), never decoded in part.
gif::GifLimits previewGifLimits();
// What a preview panel says in its place when the file costs more than a preview may decode.
QString previewTooLargeText();

// The sentences every program shares.
using words::gifCutText;
using words::gifReadText;
using words::openErrorText;
using words::saveErrorText;
using words::sizeText;
using words::writeFailureText;

// Empty when the disk of folder has needed bytes free besides the margin; otherwise the sentence that names what is
// needed and what is free.
QString spaceRefusal(qint64 needed, const QString& folder, const FreeSpace& freeSpace = {});

// The same for a save: empty when the disk of folder has needed bytes free besides the margin; otherwise the sentence
// that names what the save needs and what is free.
QString saveSpaceRefusal(qint64 needed, const QString& folder, const FreeSpace& freeSpace = {});
// Packing more picture bytes than this, or writing a document larger, is long work the user is asked about first.
constexpr qint64 kLongSavePackedBytes = 2LL * 1024 * 1024 * 1024;
constexpr qint64 kLongSaveDocumentBytes = 200LL * 1000 * 1000;
// The question before such a save, naming what it writes.
QString longSaveText(qint64 documentBytes);

// The sentences of a refusal, from the language file.
QString pictureTooBigText(long long width, long long height);
// A document's frames, or its background, larger than may be; each names the limit it goes past.
QString framesTooBigText(long long width, long long height);
QString backgroundTooBigText(long long width, long long height);
// A picture file larger than any picture is read, by the name the user knows it under.
QString pictureTooLargeText(const QString& name, long long width, long long height);
QString tooManyFramesText(long long frames);
// Frames that cost more to decode than an open may spend: frames of other sizes than a document's first, or every
// frame a reader decodes to fit, holding pixels in all; the most is tavx::kMaxDecodedPixels.
QString otherFramesTooCostlyText(long long pixels);
QString framesTooCostlyText(long long pixels);
QString noMoreFramesText();
QString pasteTooBigText();
QString diskFullText();
QString damagedText();
// Tells the user "Unable to Save!", with why below it when there is a reason.
void showSaveError(const QString& why = {});
// Frames that could not all be replaced: put back as they were (restored), or not.
QString framesNotChangedText(bool restored);

} // namespace document
