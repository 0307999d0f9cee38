/*
 * Turns limits on size, frame count and disk space into sentences for the user, and compares
 * needed bytes with a disk's free space. The sentences come from movalo::Message by key, with the
 * English wording alongside, and figures are filled in afterwards, so a translation must keep each
 * numbered place in its meaning. gifReadText and writeFailureText turn failures reported by the
 * GIF reader and by file writes into such sentences, and hand back the reporter's own words where
 * none fits. No state is kept between calls.
 */
#include "document/InputLimits.h"

#include "canvas/DocumentLimits.h"
#include "core/LanguageTexts.h"
#include "platform/activex/MessageService.h"
#include "platform/raster/DiskSpace.h"
#include "platform/raster/Picture.h"

#include <QLocale>

namespace document {

// Only the file size and the stored pixels get figures of their own here; the screen, frame and
// other limits stay those of an opened animation.
gif::GifLimits previewGifLimits()
{
    // An animation's limits, and a preview holds less of it than an open.
    gif::GifLimits limits = tavx::animationGifLimits();
    limits.maxFileBytes = 64LL * 1024 * 1024;
    limits.maxStoredPixels = 64LL * 1024 * 1024;
    return limits;
}

// SI units count in thousands, so a limit set in powers of two reads slightly higher: the
// preview's 64 x 1024 x 1024 bytes are shown as 67.1 MB. The decimal sign follows the default
// locale.
QString sizeText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

QString spaceRefusal(qint64 needed, const QString& folder, const FreeSpace& freeSpace)
{
    // The margin is taken off the free figure instead of being added to needed, so a very large
    // needed cannot overflow. With 12,000,000 bytes free, 7,805,696 remain after the margin:
    // 7,000,000 passes and 10,000,000 is refused. With less than the margin free, even a need of 0
    // is refused.
    const qint64 free = freeSpace ? freeSpace(folder) : raster::freeBytes(folder);
    // A disk that cannot be asked is left to the writes themselves, which say so when it is full.
    if (free < 0 || needed <= free - kSpaceMargin)
        return {};
    return movalo::Message(QStringLiteral("NoDiskSpace"),
                           QStringLiteral("This needs %1 of disk space for the working files, but the disk has only "
                                          "%2 free."))
        .arg(sizeText(needed), sizeText(std::max<qint64>(free, 0)));
}

namespace {
// A size refusal: the size found, then the limit it goes past (a side, then the pixels in all).
QString sizeRefusal(const QString& key, const QString& english, long long width, long long height, int side,
                    long long pixels)
{
    // The callers' sentences share one order of places: width, height, side, pixels. The first
    // three are plain digits, while the pixel total gets the locale's digit grouping because it is
    // long.
    return movalo::Message(key, english)
        .arg(QString::number(width), QString::number(height), QString::number(side), QLocale().toString(pixels));
}
} // namespace

QString pictureTooBigText(long long width, long long height)
{
    return sizeRefusal(QStringLiteral("PictureTooBig"),
                       QStringLiteral("The pictures are %1 x %2 pixels. Movalo works with pictures of at most %3 "
                                      "pixels a side and %4 pixels in all."),
                       width, height, tavx::kMaxPictureSide, tavx::kMaxPicturePixels);
}

QString framesTooBigText(long long width, long long height)
{
    return sizeRefusal(QStringLiteral("FramesTooBig"),
                       QStringLiteral("The frames are %1 x %2 pixels. Movalo works with frames of at most %3 pixels "
                                      "a side and %4 pixels in all."),
                       width, height, tavx::kMaxPictureSide, tavx::kMaxPicturePixels);
}

QString backgroundTooBigText(long long width, long long height)
{
    // Backgrounds are measured against the raster limits, not the tavx ones that the frame
    // sentence names, so the two sentences must not be merged.
    return sizeRefusal(QStringLiteral("BackgroundTooBig"),
                       QStringLiteral("The background is %1 x %2 pixels. Movalo reads backgrounds of at most %3 "
                                      "pixels a side and %4 pixels in all."),
                       width, height, raster::kMaxPictureSide, raster::kMaxPicturePixels);
}

QString pictureTooLargeText(const QString& name, long long width, long long height)
{
    // All values go in with one call because name is the user's own text: with chained calls, a
    // file called "%2.png" would have its %2 replaced by the width.
    return movalo::Message(QStringLiteral("PictureTooLarge"),
                           QStringLiteral("The picture \"%1\" is %2 x %3 pixels. Movalo reads pictures of at most %4 "
                                          "pixels a side and %5 pixels in all."))
        .arg(name, QString::number(width), QString::number(height), QString::number(raster::kMaxPictureSide),
             QLocale().toString(raster::kMaxPicturePixels));
}

QString tooManyFramesText(long long frames)
{
    return movalo::Message(QStringLiteral("TooManyFrames"),
                           QStringLiteral("The animation has %1 frames. Movalo works with at most %2 frames."))
        .arg(QLocale().toString(frames), QLocale().toString(tavx::kMaxFrames));
}

QString noMoreFramesText()
{
    return movalo::Message(QStringLiteral("NoMoreFrames"),
                           QStringLiteral("An animation has at most %1 frames: no more can be added."))
        .arg(QLocale().toString(tavx::kMaxFrames));
}

QString pasteTooBigText()
{
    return movalo::Message(QStringLiteral("PasteTooBig"),
                           QStringLiteral("This picture is too big to paste. Movalo works with pictures of at most "
                                          "%1 pixels a side and %2 pixels in all."))
        .arg(tavx::kMaxPictureSide)
        .arg(QLocale().toString(tavx::kMaxPicturePixels));
}

// The English wording is the same constant that writeFailureText looks for at the end of a reason,
// so the two cannot drift apart.
QString diskFullText() { return movalo::Message(QStringLiteral("DiskFull"), raster::kDiskFullText); }

QString openErrorText() { return movalo::Message(QStringLiteral("OpenError"), QStringLiteral("Unable to Open!")); }

QString saveErrorText() { return movalo::Message(QStringLiteral("SaveError"), QStringLiteral("Unable to Save!")); }

void showSaveError(const QString& why)
{
    QString text = saveErrorText();
    // The reason is shown exactly as given, on a line below the title sentence. It does not pass
    // through writeFailureText here, so a caller with a raw write reason translates it first.
    if (!why.isEmpty())
        text += u'\n' + why;
    activex::messageBox(text, activex::vbOKOnly | activex::vbCritical, QStringLiteral("Error"));
}

QString framesNotChangedText(bool restored)
{
    return restored ? movalo::Message(QStringLiteral("FramesUnchanged"),
                                      QStringLiteral("The frames could not be changed; they are as they were."))
                    : movalo::Message(QStringLiteral("FramesUncertain"),
                                      QStringLiteral("The frames could not be changed, nor put back as they were."));
}

QString damagedText()
{
    return movalo::Message(QStringLiteral("DocumentDamaged"), QStringLiteral("The document is damaged."));
}

// A size refusal takes precedence over the reader's error string, which is used only when no limit
// was passed. Most cases quote r.most, the limit the reader actually applied, so a preview names
// its own smaller budget.
QString gifReadText(const gif::GifAnimation& animation)
{
    const gif::SizeRefusal r = animation.sizeRefusal();
    switch (r.kind) {
    case gif::SizeLimit::None:
        break;
    case gif::SizeLimit::File:
        return movalo::Message(QStringLiteral("GifFileTooBig"),
                               QStringLiteral("The file is too large. Movalo reads GIF files of at most %1."))
            .arg(sizeText(r.most));
    case gif::SizeLimit::Screen:
    // Screen and frame refusals share one sentence, which quotes the document's picture limits and
    // not r.most.
    case gif::SizeLimit::Frame:
        return pictureTooBigText(r.width, r.height);
    case gif::SizeLimit::Frames:
        // The sentence holds %1 twice, and the single argument fills both places.
        return movalo::Message(QStringLiteral("GifTooManyFrames"),
                               QStringLiteral("The animation has more than %1 frames. Movalo works with at most %1 "
                                              "frames."))
            .arg(QLocale().toString(r.most));
    case gif::SizeLimit::Stored:
        return movalo::Message(QStringLiteral("GifFramesTooBig"),
                               QStringLiteral("Movalo reads at most %1 pixels of GIF frames in all."))
            .arg(QLocale().toString(r.most));
    case gif::SizeLimit::Composed:
        // Each chained call fills the lowest numbered place left, so the calls must stay in the
        // order frames, width, height, limit. Chaining works here because the values are all
        // numbers and bring in no place marks.
        return movalo::Message(QStringLiteral("GifTooLarge"),
                               QStringLiteral("The animation has %1 frames of %2 x %3 pixels. Movalo opens GIFs of "
                                              "at most %4 pixels in all."))
            .arg(QLocale().toString(r.frames))
            .arg(r.width)
            .arg(r.height)
            .arg(QLocale().toString(r.most));
    }
    return animation.errorString();
}

QString writeFailureText(const QString& why)
{
    // Only the ending is compared, so a file name in front does not matter; here it is dropped
    // with the rest of the reason.
    if (why.endsWith(raster::kDiskFullText))
        return diskFullText();
    // These name the file before them: the name stays, the reason is said in the user's language.
    const auto translated = [&why](const QString& english, const QString& key) {
        // Cuts the English reason off by its length and puts the translated one there, keeping
        // whatever stood before it. This is right only after endsWith has matched the same text,
        // as both uses below check first.
        return why.chopped(english.size()) + movalo::Message(key, english);
    };
    if (why.endsWith(win::kReadOnlyText))
        return translated(win::kReadOnlyText, QStringLiteral("ReadOnly"));
    if (why.endsWith(win::kTargetAppearedText))
        return translated(win::kTargetAppearedText, QStringLiteral("FileAppeared"));
    return why;
}

} // namespace document
