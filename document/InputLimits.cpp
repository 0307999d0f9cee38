#include "document/InputLimits.h"

#include "canvas/DocumentLimits.h"
#include "core/LanguageTexts.h"
#include "platform/activex/MessageService.h"
#include "platform/raster/DiskSpace.h"
#include "platform/raster/Picture.h"

#include <QLocale>

namespace document {

gif::GifLimits previewGifLimits()
{
    // An animation's limits, and a preview decodes far less than an open: a file that costs more is not shown
    // rather than cut, so that the dialog never waits on it.
    gif::GifLimits limits = tavx::animationGifLimits();
    limits.maxFileBytes = 64LL * 1024 * 1024;
    limits.maxDecodedPixels = kPreviewDecodedPixels;
    limits.cutAtDecoded = false;
    return limits;
}

QString previewTooLargeText()
{
    return movalo::LangText(QStringLiteral("FileDlg"), QStringLiteral("PreviewTooLarge"),
                            QStringLiteral("Too large to preview"));
}

namespace {
// What is free on the disk of folder when it is less than needed and the margin; -1 when there is room, or the disk
// cannot be asked (the writes themselves then say when it is full).
qint64 shortOfRoom(qint64 needed, const QString& folder, const FreeSpace& freeSpace)
{
    const qint64 free = freeSpace ? freeSpace(folder) : raster::freeBytes(folder);
    return free < 0 || needed <= free - kSpaceMargin ? -1 : std::max<qint64>(free, 0);
}
} // namespace

QString spaceRefusal(qint64 needed, const QString& folder, const FreeSpace& freeSpace)
{
    const qint64 free = shortOfRoom(needed, folder, freeSpace);
    if (free < 0)
        return {};
    return movalo::Message(QStringLiteral("NoDiskSpace"),
                           QStringLiteral("This needs %1 of disk space for the working files, but the disk has only "
                                          "%2 free."))
        .arg(sizeText(needed), sizeText(free));
}

QString saveSpaceRefusal(qint64 needed, const QString& folder, const FreeSpace& freeSpace)
{
    const qint64 free = shortOfRoom(needed, folder, freeSpace);
    if (free < 0)
        return {};
    return movalo::Message(QStringLiteral("SaveNoDiskSpace"),
                           QStringLiteral("This save needs up to %1 of disk space, but the disk has only %2 free."))
        .arg(sizeText(needed), sizeText(free));
}

QString longSaveText(qint64 documentBytes)
{
    return movalo::Message(QStringLiteral("LongSave"),
                           QStringLiteral("This animation is large: saving it writes up to %1 and may take several "
                                          "minutes. Save it now?"))
        .arg(sizeText(documentBytes));
}

namespace {
// A size refusal: the size found, then the limit it goes past (a side, then the pixels in all).
QString sizeRefusal(const QString& key, const QString& english, long long width, long long height, int side,
                    long long pixels)
{
    return movalo::Message(key, english)
        .arg(QString::number(width), QString::number(height), QString::number(side), QLocale().toString(pixels));
}
} // namespace

QString pictureTooBigText(long long width, long long height)
{
    return words::pictureTooBigText(width, height, tavx::kMaxPictureSide, tavx::kMaxPicturePixels);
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
    return sizeRefusal(QStringLiteral("BackgroundTooBig"),
                       QStringLiteral("The background is %1 x %2 pixels. Movalo reads backgrounds of at most %3 "
                                      "pixels a side and %4 pixels in all."),
                       width, height, raster::kMaxPictureSide, raster::kMaxPicturePixels);
}

QString pictureTooLargeText(const QString& name, long long width, long long height)
{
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

QString otherFramesTooCostlyText(long long pixels)
{
    return movalo::Message(QStringLiteral("OtherFramesTooBig"),
                           QStringLiteral("The frames of other sizes than the first hold %1 pixels in all. Movalo "
                                          "reads at most %2 pixels of such frames."))
        .arg(QLocale().toString(pixels), QLocale().toString(tavx::kMaxDecodedPixels));
}

QString framesTooCostlyText(long long pixels)
{
    return movalo::Message(QStringLiteral("FramesTooMuchToRead"),
                           QStringLiteral("The frames hold %1 pixels in all. Movalo reads at most %2 pixels of frames "
                                          "at once."))
        .arg(QLocale().toString(pixels), QLocale().toString(tavx::kMaxDecodedPixels));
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

QString diskFullText() { return movalo::Message(QStringLiteral("DiskFull"), raster::kDiskFullText); }

void showSaveError(const QString& why)
{
    QString text = saveErrorText();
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

} // namespace document
