#include "platform/words/FailureWords.h"

#include "platform/gif/Lzw.h"
#include "platform/raster/DiskSpace.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A GIF of one 2 x 2 frame, whole, whose screen is of the size given.
QByteArray tinyGif(int width, int height)
{
    QByteArray out("GIF89a");
    out.append(static_cast<char>(width & 0xFF)).append(static_cast<char>(width >> 8));
    out.append(static_cast<char>(height & 0xFF)).append(static_cast<char>(height >> 8));
    out.append("\x80\0\0", 3);                               // a table of two colours
    out.append("\0\0\0\xFF\xFF\xFF", 6);
    out.append("\x2C\0\0\0\0\x02\0\x02\0\0", 10);            // the frame, 2 x 2
    const std::uint8_t pixels[] = {0, 1, 1, 0};
    out.append(gif::lzwEncode(pixels, 4, 8));
    out.append('\x3B');
    return out;
}

// What no message may hold: a folder, an error number, the GIF library's wording.
void expectOwnWords(const QString& text, const char* name)
{
    EXPECT_FALSE(text.isEmpty()) << name;
    EXPECT_FALSE(text.contains(u'/') && !text.contains(QStringLiteral("\"/\""))) << name << ": " << text.toStdString();
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\(\\d+\\)|Error \\d")))) << name;
    EXPECT_FALSE(text.contains(QStringLiteral("Failed to"))) << name << ": " << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("record type"))) << name << ": " << text.toStdString();
}

TEST(FailureWords, EveryGifFailureIsSaidInTheProgramsWords)
{
    gif::GifLimits limits;
    limits.maxSide = 4096;
    limits.maxScreenPixels = 8LL * 1024 * 1024;
    const QByteArray whole = tinyGif(2, 2);
    QByteArray spoilt = whole;
    spoilt[spoilt.indexOf('\x2C') + 10] = 12; // a code size no decoder takes
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* said;
    };
    const Case cases[] = {
        {"empty", {}, "The file is empty."},
        {"no GIF", "PK\x03\x04", "The file is not a GIF picture."},
        {"damaged", spoilt, "The GIF is damaged."},
        {"screen of no size", tinyGif(0, 4), "The GIF is empty: its picture has no width or no height."},
        {"screen too large", tinyGif(8192, 8192),
         "The pictures are 8192 x 8192 pixels. Movalo works with pictures of at most 4096 pixels a side and "
         "8,388,608 pixels in all."},
    };
    for (const Case& c : cases) {
        gif::GifAnimation a;
        EXPECT_FALSE(a.loadFromData(c.bytes, limits)) << c.name;
        EXPECT_EQ(words::gifReadText(a), QString::fromUtf8(c.said)) << c.name;
        expectOwnWords(words::gifReadText(a), c.name);
    }
    gif::GifAnimation a;
    ASSERT_TRUE(a.loadFromData(whole, limits));
    // A whole GIF lacking only its end marker opens as it is.
    ASSERT_TRUE(a.loadFromData(whole.chopped(1), limits));
    EXPECT_FALSE(a.isTruncated());
}

TEST(FailureWords, ACutGifSaysWhyAndHowManyFramesCouldBeRead)
{
    QByteArray twoFrames = tinyGif(2, 2);
    twoFrames.chop(1);
    const QByteArray frame = twoFrames.mid(twoFrames.indexOf('\x2C'));
    twoFrames.append(frame.left(12)); // the second frame is cut in its pixels
    gif::GifAnimation a;
    ASSERT_TRUE(a.loadFromData(twoFrames));
    ASSERT_TRUE(a.isTruncated());
    EXPECT_EQ(words::gifCutText(a), QStringLiteral("The GIF is damaged. Only its first frame could be read."));
}

TEST(FailureWords, WritesAreSaidByTheirCauseAndAFullDiskOnEveryRoad)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("film.avi")));
    struct Case {
        const char* name;
        QString path;
        QString why;
        const char* said;
    };
    const Case cases[] = {
        {"the system's full disk", dir.filePath(QStringLiteral("a.gif")), QStringLiteral("\"x\" cannot be written: ")
                                                                             + raster::kDiskFullText,
         "The disk is full."},
        {"a folder of that name", dir.filePath(QStringLiteral("film.avi")), QStringLiteral("Is a directory"),
         "There is a folder of that name."},
        {"a working folder gone", dir.filePath(QStringLiteral("gone/a.bmp")),
         QStringLiteral("No such file or directory"), "The folder is not there any more."},
        {"no known cause", dir.filePath(QStringLiteral("b.gif")), QStringLiteral("Unknown error"),
         "The file could not be written."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(words::writeFailureAt(c.path, c.why), QString::fromUtf8(c.said)) << c.name;
        expectOwnWords(words::writeFailureAt(c.path, c.why), c.name);
    }
    // A name the user typed with "/" names a folder that is not there, in a folder that is.
    EXPECT_EQ(words::userFileFailureAt(dir.filePath(QStringLiteral("Sam/Jones.gif")), QStringLiteral("No such file")),
              QStringLiteral("A name cannot hold the character \"/\"."));
    // A video written on a full disk: the library's "No space left on device." never shows.
    video::Error full{video::ErrorCode::DiskFull, QStringLiteral("\"/x/film.avi\" cannot be written: No space left "
                                                                  "on device.")};
    EXPECT_EQ(words::videoWriteText(dir.filePath(QStringLiteral("c.avi")), full), QStringLiteral("The disk is full."));
    // The title, the file's name without its folder, and why.
    EXPECT_EQ(words::failureText(words::saveErrorText(), QStringLiteral("/tmp/x/Documents/broken.gif"),
                                 QStringLiteral("The GIF is damaged.")),
              QStringLiteral("Unable to Save!\nbroken.gif\nThe GIF is damaged."));
}

} // namespace
