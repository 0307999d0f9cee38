/*
 * Turns failures of reading and writing files into sentences for the user. Each sentence is looked
 * up by key through message(), which takes the language file's text or the English default, and
 * the numbers are filled in afterwards. Write failures arrive as English reason texts;
 * knownWriteReason() recognises them by their ending and translates them, and the functions at the
 * end differ in what they do when a reason is not recognised.
 */
#include "platform/words/FailureWords.h"

#include "platform/raster/DiskSpace.h"
#include "platform/win/Folders.h"
#include "platform/win/IniFile.h"

#include <QFileInfo>
#include <QLocale>

#include <array>
#include <utility>

namespace words {

namespace {
// What one value of an INI file may hold, as the programs have always read it.
constexpr int kIniBufferChars = 900;

// raster's reasons for a failed write and their keys in the language file.
const std::array<std::pair<const QString*, const char*>, 8>& writeReasons()
{
    // The table holds pointers to the constants, not copies, so a comparison reads the constant
    // itself and the same text serves as the English default.
    static const std::array<std::pair<const QString*, const char*>, 8> known = {{
        {&raster::kDiskFullText, "DiskFull"},
        {&raster::kNoPermissionText, "NoPermission"},
        {&raster::kFolderInTheWayText, "FolderInTheWay"},
        {&raster::kNoFolderText, "FolderMissing"},
        {&raster::kBadNameText, "NameCannotHold"},
        {&raster::kNotWrittenText, "FileNotWritten"},
        {&win::kReadOnlyText, "ReadOnly"},
        {&win::kTargetAppearedText, "FileAppeared"},
    }};
    return known;
}

// The language's sentence for the raster reason why ends in; "" when it ends in none.
QString knownWriteReason(const QString& why)
{
    // Only the ending has to match, so a reason with something in front of it, such as a file
    // name, is still recognised; what stood in front is dropped from the result.
    for (const auto& [english, key] : writeReasons())
        if (why.endsWith(*english))
            return message(QString::fromLatin1(key), *english);
    return {};
}
} // namespace

// The result is still a pattern: callers fill in %1 and the like themselves, so the length limit
// applies to the pattern and never cuts an inserted number.
QString message(const QString& key, const QString& englishDefault)
{
    // At most 899 characters are kept, what a buffer of 900 holds beside its closing zero. The cut
    // applies to the English default too.
    return win::readProfileString(win::programFileForReading(QStringLiteral("Language.ini")),
                                  QStringLiteral("Error Messages"), key, englishDefault)
        .left(kIniBufferChars - 1);
}

QString openErrorText() { return message(QStringLiteral("OpenError"), QStringLiteral("Unable to Open!")); }

QString saveErrorText() { return message(QStringLiteral("SaveError"), QStringLiteral("Unable to Save!")); }

// Builds up to three lines: title, file name without its folder, and reason. With an empty why,
// "Unable to Save!" and /a/cat.gif give just "Unable to Save!" and "cat.gif".
QString failureText(const QString& title, const QString& path, const QString& why)
{
    QString text = title + u'\n' + QFileInfo(path).fileName();
    if (!why.isEmpty())
        text += u'\n' + why;
    return text;
}

// SI units count in thousands, so 1500000 bytes read as 1.5 MB in an English locale.
QString sizeText(qint64 bytes) { return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat); }

// All four values go in with one arg() call, which replaces the markers in a single pass; a
// translation may put them in any order. Only the pixel total gets the locale's digit grouping.
QString pictureTooBigText(long long width, long long height, long long side, long long pixels)
{
    return message(QStringLiteral("PictureTooBig"),
                   QStringLiteral("The pictures are %1 x %2 pixels. Movalo works with pictures of at most %3 "
                                  "pixels a side and %4 pixels in all."))
        .arg(QString::number(width), QString::number(height), QString::number(side), QLocale().toString(pixels));
}

// A size refusal is answered first because it can name the limit that was passed; only when there
// is none does the read problem decide. Anything left over is reported as damaged, so the caller
// always gets a sentence.
QString gifReadText(const gif::GifAnimation& animation)
{
    const gif::SizeRefusal r = animation.sizeRefusal();
    switch (r.kind) {
    case gif::SizeLimit::None:
        break;
    case gif::SizeLimit::File:
        return message(QStringLiteral("GifFileTooBig"),
                       QStringLiteral("The file is too large. Movalo reads GIF files of at most %1."))
            .arg(sizeText(r.most));
    case gif::SizeLimit::Screen:
    case gif::SizeLimit::Frame:
        return pictureTooBigText(r.width, r.height, r.side, r.most);
    case gif::SizeLimit::Frames:
        // %1 stands twice in the sentence, and one arg() call fills both places.
        return message(QStringLiteral("GifTooManyFrames"),
                       QStringLiteral("The animation has more than %1 frames. Movalo works with at most %1 frames."))
            .arg(QLocale().toString(r.most));
    case gif::SizeLimit::Decoded:
        return message(QStringLiteral("GifFramesTooBig"),
                       QStringLiteral("Movalo reads at most %1 pixels of GIF frames in all."))
            .arg(QLocale().toString(r.most));
    case gif::SizeLimit::Composed:
        // Each chained arg() replaces the lowest marker still left, so the calls must stay in the
        // order frames, width, height, pixels.
        return message(QStringLiteral("GifTooLarge"),
                       QStringLiteral("The animation has %1 frames of %2 x %3 pixels. Movalo opens GIFs of at most "
                                      "%4 pixels in all."))
            .arg(QLocale().toString(r.frames))
            .arg(r.width)
            .arg(r.height)
            .arg(QLocale().toString(r.most));
    }
    switch (animation.problem()) {
    case gif::ReadProblem::Unreadable:
        return message(QStringLiteral("FileNotReadable"),
                       QStringLiteral("The file cannot be read: it is not there any more, or you may not open it."));
    case gif::ReadProblem::EmptyFile:
        return message(QStringLiteral("FileEmpty"), QStringLiteral("The file is empty."));
    case gif::ReadProblem::NotGif:
        return message(QStringLiteral("NotAGif"), QStringLiteral("The file is not a GIF picture."));
    case gif::ReadProblem::EmptyScreen:
        return message(QStringLiteral("GifEmpty"), QStringLiteral("The GIF is empty: its picture has no width or "
                                                                  "no height."));
    case gif::ReadProblem::NoPicture:
        return message(QStringLiteral("GifNoPicture"), QStringLiteral("The GIF holds no picture."));
    case gif::ReadProblem::NoMemory:
        return message(QStringLiteral("GifNoMemory"), QStringLiteral("There is not enough memory to open the GIF."));
    // These leave the switch for the general sentence below it.
    case gif::ReadProblem::None:
    case gif::ReadProblem::Damaged:
        break;
    }
    return message(QStringLiteral("GifDamaged"), QStringLiteral("The GIF is damaged."));
}

QString gifCutText(const gif::GifAnimation& animation)
{
    const int n = animation.frameCount();
    // A single frame has its own key because that sentence carries no number and so takes no
    // arg().
    const QString read = n == 1 ? message(QStringLiteral("GifCutShortOne"), QStringLiteral("Only its first frame "
                                                                                           "could be read."))
                                : message(QStringLiteral("GifCutShort"), QStringLiteral("Only its first %1 frames "
                                                                                        "could be read."))
                                      .arg(QLocale().toString(n));
    return gifReadText(animation) + u' ' + read;
}

// The three codes for a file that cannot be reached share the key gifReadText() uses, so one
// translation serves both kinds of file. Codes not listed count as damage.
QString videoReadText(const video::Error& error)
{
    switch (error.code) {
    case video::ErrorCode::FileNotFound:
    case video::ErrorCode::PathNotFound:
    case video::ErrorCode::FileAccess:
        return message(QStringLiteral("FileNotReadable"),
                       QStringLiteral("The file cannot be read: it is not there any more, or you may not open it."));
    case video::ErrorCode::OutOfMemory:
        return message(QStringLiteral("VideoNoMemory"), QStringLiteral("There is not enough memory to open the "
                                                                       "video."));
    default:
        return message(QStringLiteral("VideoDamaged"),
                       QStringLiteral("The video is damaged, or it is not a video Movalo can read."));
    }
}

QString videoCutText(int frames)
{
    return message(QStringLiteral("VideoCutShort"), QStringLiteral("Only the first %1 frames of the video could be "
                                                                   "read."))
        .arg(QLocale().toString(frames));
}

QString videoWriteText(const QString& path, const video::Error& error)
{
    switch (error.code) {
    case video::ErrorCode::DiskFull:
        // The constant ends in itself, so this lookup always finds its entry and returns the
        // translated sentence.
        return knownWriteReason(raster::kDiskFullText);
    case video::ErrorCode::FileAccess:
    case video::ErrorCode::PathNotFound:
        // These codes do not tell enough by themselves, so the path is examined along with the
        // description.
        return userFileFailureAt(path, error.description);
    case video::ErrorCode::BadFormat:
    case video::ErrorCode::FileNotFound:
        // The only outside input of a video being made is its sound.
        return message(QStringLiteral("SoundNotAdded"), QStringLiteral("The sound could not be added."));
    default:
        return message(QStringLiteral("VideoNotMade"), QStringLiteral("The video could not be made."));
    }
}

// A reason that is not in the table comes back unchanged, so the text is empty only if why was.
QString writeFailureText(const QString& why)
{
    const QString known = knownWriteReason(why);
    return known.isEmpty() ? why : known;
}

// Unlike writeFailureText(), this never shows an unknown reason as it stands. It asks
// raster::whyNotWritten() about the path instead, and returns "" when that answer is not in the
// table either.
QString writeFailureAt(const QString& path, const QString& why)
{
    const QString known = knownWriteReason(why);
    return known.isEmpty() ? knownWriteReason(raster::whyNotWritten(path)) : known;
}

QString userFileFailureAt(const QString& path, const QString& why)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    // True when the file's folder is not there but the folder above it is: for /a/new/cat.gif, /a
    // exists and /a/new does not. The name is then given as the reason, whatever why says. If /a
    // is missing too, the ordinary lookup decides.
    if (!folder.isDir() && QFileInfo(folder.absolutePath()).isDir())
        return knownWriteReason(raster::kBadNameText);
    return writeFailureAt(path, why);
}

} // namespace words
