/*
 * Checks the typed settings and the pixel budget, then makes the GIF in two passes over the
 * pictures. The first pass writes each picture as a bitmap and notes where the see-through colour
 * sits; the second reduces each bitmap and adds it as a frame. The passes meet only through
 * numbered files in the working folder and the list of noted points, so one number must mean the
 * same picture, bitmap and frame throughout. Any failure returns early with a message for the
 * user.
 */
#include "gifwizard/AnimationBuild.h"

#include "gifwizard/PictureConverter.h"
#include "gifwizard/SmallShell.h"
#include "platform/gif/GifMaker.h"
#include "platform/raster/IndexedBmp.h"
#include "platform/raster/OleColour.h"
#include "platform/words/FailureWords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <vector>

namespace smallprogs {

namespace {

// A message of the wizard that names a file by its name, never its folder.
QString message(const QString& key, const QString& english, const QString& path = {})
{
    QString text = LangText(key, english);
    // The name goes in after the lookup, so a translated text may put %1 wherever its grammar
    // wants it.
    return path.isEmpty() ? text : text.replace(QStringLiteral("%1"), QFileInfo(path).fileName());
}

QString badPicture(const QString& path)
{
    return message(QStringLiteral("MsgBadPicture"), QStringLiteral("The picture \"%1\" cannot be read."), path);
}

QString writeFailed(const QString& path)
{
    return message(QStringLiteral("MsgWriteFailed"), QStringLiteral("The animation could not be written to \"%1\"."),
                   path)
           + u' ' + words::writeFailureAt(path, {});
}

// Deletes the build's own bitmaps, whatever became of the build.
struct BitmapCleanup {
    // Only a reference: the settings that own the folder string must outlive this object.
    const QString& folder;
    int count;
    ~BitmapCleanup()
    {
        // Runs over every number, even those an early failure never reached; removing a missing
        // file just returns false.
        for (int n = 0; n < count; ++n) {
            QFile::remove(folder + u'/' + frameBmpName(n));
            QFile::remove(folder + u'/' + frame256Name(n));
        }
    }
};

bool positiveNumber(const QString& text, qint64* value)
{
    // Empty text, other characters and numbers too big for 64 bits all clear ok. The value is
    // overwritten even then, so a caller must not use it after false.
    bool ok = false;
    *value = text.toLongLong(&ok);
    return ok && *value > 0;
}

// The colour-table entry that a pixel got in a reduced bitmap: the reduction may move a colour a little, so the
// chosen colour is found by where it was, not by its value. -1 when there is no such pixel.
int reducedIndexAt(const QString& reduced, const std::optional<QPoint>& where)
{
    QFile file(reduced);
    if (!where || !file.open(QIODevice::ReadOnly))
        return -1;
    QString problem;
    const raster::IndexedPicture picture = raster::decodeIndexedBmp(file.readAll(), &problem);
    if (picture.isNull() || where->x() >= picture.width || where->y() >= picture.height)
        return -1;
    // Entries lie row after row without padding: in a picture 10 wide, the point (3, 2) is entry 2
    // * 10 + 3 = 23.
    return picture.indices[static_cast<std::size_t>(where->y()) * picture.width + where->x()];
}

} // namespace

QString frameBmpName(int n) { return QStringLiteral("_anitmp%1.bmp").arg(n); }
QString frame256Name(int n) { return QStringLiteral("_anitmp%1_256.bmp").arg(n); }

BuildResult buildAnimation(const BuildSettings& s)
{
    const QString gifPath = s.folder + u'/' + kWorkingGifName;
    QFile::remove(gifPath); // never let a stale GIF pass for this build's

    bool ok = false;
    // toShort also sets the upper limit: "32767" passes, "40000" clears ok and is refused like a
    // word. Zero is accepted.
    const int loop = s.loopText.toShort(&ok);
    if (s.loopText.isEmpty() || !ok || loop < 0)
        return {false, message(QStringLiteral("MsgNoLoop"), QStringLiteral("Please enter how many times the animation loops."))};
    const int delay = s.delayText.toShort(&ok);
    if (s.delayText.isEmpty() || !ok || delay < 0)
        return {false, message(QStringLiteral("MsgNoDelay"), QStringLiteral("Please enter the animation speed."))};

    // The first picture's size holds for all frames unless a custom size replaces it. If either
    // side stays at 0 or below, each picture keeps its own size.
    qint64 width = s.firstWidth, height = s.firstHeight;
    if (s.customSize && (!positiveNumber(s.widthText, &width) || !positiveNumber(s.heightText, &height)))
        return {false, message(QStringLiteral("MsgNoSize"),
                               QStringLiteral("Please enter a width and a height greater than 0."))};

    // The budget, checked before any picture is decoded.
    qint64 total = 0;
    bool tooLarge = false;
    for (const QString& path : s.pictures) {
        qint64 w = width, h = height;
        if (w <= 0 || h <= 0) { // no usable first size: the picture keeps its own
            const QSize own = PictureConverter::fileSize(path);
            w = own.width();
            h = own.height();
        }
        // An unreadable picture reports -1 by -1, which would multiply to 1; clamped, it counts as
        // 0 and is refused later, when it is loaded. A frame of 8192 x 8192 is exactly at the
        // frame limit and passes; eight of them just fill the animation's limit, and a ninth
        // exceeds it.
        const qint64 pixels = qMax<qint64>(w, 0) * qMax<qint64>(h, 0);
        total += pixels;
        tooLarge = tooLarge || pixels > kMaxFramePixels || total > kMaxAnimationPixels;
    }
    if (tooLarge)
        return {false, message(QStringLiteral("MsgTooLarge"),
                               QStringLiteral("The animation is too large. Please choose a smaller size or fewer "
                                              "pictures."))};

    // Stands before the first bitmap is written, so each return below, good or bad, deletes the
    // bitmaps on its way out.
    const BitmapCleanup cleanup{s.folder, static_cast<int>(s.pictures.size())};
    PictureConverter converter;
    // Where each frame first shows the see-through colour.
    std::vector<std::optional<QPoint>> seeThrough(static_cast<std::size_t>(s.pictures.size()));
    for (int n = 0; n < s.pictures.size(); ++n) {
        const QString& path = s.pictures.at(n);
        if (!converter.load(path))
            return {false, badPicture(path)};
        // The same choice as in the budget loop; if the two differ, the budget no longer covers
        // what is built.
        const int w = width > 0 && height > 0 ? static_cast<int>(width) : converter.width();
        const int h = width > 0 && height > 0 ? static_cast<int>(height) : converter.height();
        if (!converter.resize(w, h))
            return {false, badPicture(path)};
        if (!converter.saveBmp(s.folder + u'/' + frameBmpName(n)))
            return {false, writeFailed(s.folder + u'/' + frameBmpName(n))};
        // Searched after the resize, so the point fits the bitmap just saved. Smooth scaling can
        // blend a colour away, and then the frame has no such point.
        if (s.transparentColour >= 0)
            seeThrough[static_cast<std::size_t>(n)] =
                converter.find(raster::oleToPixel(static_cast<raster::OleColour>(s.transparentColour)));
    }

    gif::GifMaker maker;
    if (!maker.CreateGIF(gifPath, loop))
        return {false, writeFailed(gifPath)};
    for (int n = 0; n < s.pictures.size(); ++n) {
        const QString reduced = s.folder + u'/' + frame256Name(n);
        if (!maker.ConvertTo256(s.folder + u'/' + frameBmpName(n), reduced) || !maker.AddBmp(reduced, delay, -1))
            return {false, badPicture(s.pictures.at(n))};
        // Frames were added in picture order, so n is also the frame's number. The reduced file
        // must still exist here, as its entry is read back from it.
        if (s.transparentColour >= 0)
            maker.setTransparentColour(n, reducedIndexAt(reduced, seeThrough[static_cast<std::size_t>(n)]));
    }
    if (!maker.CloseGIF()) {
        QFile::remove(gifPath);
        return {false, writeFailed(gifPath)};
    }
    return {true, {}};
}

} // namespace smallprogs
