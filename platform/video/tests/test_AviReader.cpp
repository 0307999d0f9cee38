/*
 * Opens films made during the test, some by AviWriter and some by ffmpeg, and checks what
 * AviReader reports against the known input or against ffprobe and ffmpeg. Sources, films and
 * extracted sounds are built in that order inside the fixture's temporary directory. Frame i is
 * one flat colour, entry i of the table, so a single pixel tells which frame came back. Refusals
 * are checked by error code and by words in the description.
 */
#include "platform/video/AviReader.h"
#include "platform/video/AviWriter.h"

#include "VideoFixtures.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <array>

using namespace videotest;
using video::AviReader;
using video::ErrorCode;

namespace {

// Two entries differ by at least 176 in some channel, so even the widest tolerance used here, 20,
// cannot take one frame for another.
constexpr std::array<QRgb, 6> kColours = {0xFFE01010u, 0xFF10C020u, 0xFF2030E0u,
                                          0xFFF0F0F0u, 0xFF101010u, 0xFFE0C020u};

QImage solid(QSize size, QRgb colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

class AviReaderTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // Frames f000.bmp... of one colour each, for the ffmpeg command line.
    void writeBmpFrames(QSize size, int count)
    {
        // The number is padded to three digits, so 7 gives f007.bmp and matches the f%03d.bmp
        // pattern handed to ffmpeg. A failed save ends only this helper, not the test that called
        // it.
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(solid(size, kColours[i % kColours.size()]).save(path(QStringLiteral("f%1.bmp").arg(i, 3, 10, QLatin1Char('0')))));
    }

    QTemporaryDir dir;
};

TEST_F(AviReaderTest, ReadsBackOurOwnFilmWithItsRateAndSound)
{
    makeTone(path("tone.wav"), "pcm_s16le");
    video::AviWriter writer;
    // The encoder works on whole 4 x 4 blocks, so 10 x 6 is stored as 12 x 8, the size expected
    // from the reader below.
    ASSERT_TRUE(writer.open(path("film.avi"), {10, 6}, 4, path("tone.wav")));
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(writer.addFrame(solid({10, 6}, kColours[i])));
    ASSERT_TRUE(writer.close());

    AviReader reader;
    video::Error error;
    ASSERT_TRUE(reader.open(path("film.avi"), &error)) << error.description.toStdString();
    EXPECT_EQ(reader.width(), 12);
    EXPECT_EQ(reader.height(), 8);
    EXPECT_EQ(reader.frameCount(), 5);
    EXPECT_EQ(reader.frameRateNumerator(), 4);
    EXPECT_EQ(reader.frameRateDenominator(), 1);
    EXPECT_TRUE(reader.hasSound());
    // The second pass shows that rewind brings back the first frame and leaves no trace of the end
    // reached before.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 5; ++i) {
            const std::optional<QImage> frame = reader.nextFrame(&error);
            ASSERT_TRUE(frame) << error.description.toStdString();
            EXPECT_EQ(frame->format(), QImage::Format_RGB32);
            EXPECT_EQ(frame->size(), QSize(12, 8));
            // Pixel (11, 7) lies outside the 10 x 6 picture, so this also checks that the padding
            // carries the frame's colour.
            EXPECT_TRUE(near(frame->pixel(11, 7), kColours[i])) << colourText(frame->pixel(11, 7)).toStdString();
        }
        // An empty result means either the end or a failure; only the error tells them apart, and
        // here it must stay unset.
        EXPECT_FALSE(reader.nextFrame(&error));
        EXPECT_FALSE(error);
        ASSERT_TRUE(reader.rewind(&error));
    }

    ASSERT_TRUE(reader.extractWav(path("sound.wav"), &error)) << error.description.toStdString();
    EXPECT_EQ(probeStream(path("sound.wav"), "a:0").value("codec_name"), "pcm_s16le");
    EXPECT_EQ(decodedSamples(path("sound.wav")), decodedSamples(path("tone.wav")));
}

TEST_F(AviReaderTest, ReadsFilmsOfTheCommandLineFrameByFrame)
{
    struct Case {
        const char* codec;
        QStringList options;
        int tolerance;
    };
    // Raw video must come back exactly, hence tolerance 0. The mpeg4 film has B-frames, which are
    // stored in another order than they are shown, so it checks that frames arrive in display
    // order.
    const Case cases[] = {
        {"msvideo1", {}, 12},
        {"mjpeg", {"-q:v", "2"}, 20},
        {"rawvideo", {"-pix_fmt", "bgr24"}, 0},
        {"mpeg4", {"-bf", "2", "-q:v", "2"}, 20},
    };
    const QSize size(32, 24);
    writeBmpFrames(size, 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codec);
        const QString film = path(QStringLiteral("%1.avi").arg(c.codec));
        ffmpeg(QStringList{"-framerate", "5", "-i", path("f%03d.bmp"), "-c:v", c.codec} + c.options + QStringList{film});
        AviReader reader;
        video::Error error;
        ASSERT_TRUE(reader.open(film, &error)) << error.description.toStdString();
        EXPECT_EQ(reader.width(), 32);
        EXPECT_EQ(reader.height(), 24);
        EXPECT_EQ(reader.frameCount(), 6);
        EXPECT_EQ(QString::number(reader.frameCount()), probeStream(film, "v:0").value("nb_read_packets"));
        EXPECT_DOUBLE_EQ(reader.frameRate(), 5.0);
        EXPECT_FALSE(reader.hasSound());
        int frames = 0;
        while (const std::optional<QImage> frame = reader.nextFrame(&error)) {
            // Stops before a surplus frame would index past the six colours.
            ASSERT_LT(frames, 6);
            EXPECT_TRUE(near(frame->pixel(16, 12), kColours[frames], c.tolerance))
                << "frame " << frames << " " << colourText(frame->pixel(16, 12)).toStdString();
            ++frames;
        }
        EXPECT_FALSE(error) << error.description.toStdString();
        EXPECT_EQ(frames, 6);
        // A silent film still opens and plays; only the extraction fails, with its own code and
        // without creating the target.
        EXPECT_EQ(reader.extractWav(path("none.wav"), &error), false);
        EXPECT_EQ(error.code, ErrorCode::NoSoundTrack);
        EXPECT_FALSE(QFileInfo::exists(path("none.wav")));
    }
}

TEST_F(AviReaderTest, ExtractsCompressedSoundAsPcmWav)
{
    writeBmpFrames({16, 16}, 2);
    makeTone(path("tone.mp3"), "libmp3lame", 44100, 1.0, 2);
    ffmpeg({"-framerate", "2", "-i", path("f%03d.bmp"), "-i", path("tone.mp3"), "-c:v", "msvideo1", "-c:a", "copy",
            path("film.avi")});
    AviReader reader;
    video::Error error;
    ASSERT_TRUE(reader.open(path("film.avi"), &error)) << error.description.toStdString();
    EXPECT_TRUE(reader.hasSound());
    writeBytes(path("sound.wav"), "an older sound");
    ASSERT_TRUE(reader.extractWav(path("sound.wav"), &error)) << error.description.toStdString();
    const auto a = probeStream(path("sound.wav"), "a:0");
    EXPECT_EQ(a.value("codec_name"), "pcm_s16le");
    EXPECT_EQ(a.value("sample_rate"), "44100");
    EXPECT_EQ(a.value("channels"), "2");
    // One second is 2 bytes x 2 channels x 44100 = 176400 bytes. The margin of 0.08 s, about three
    // MP3 frames of 1152 samples, allows for the codec's padding.
    EXPECT_NEAR(decodedSamples(path("sound.wav")).size() / (2.0 * 2 * 44100), 1.0, 0.08);
    // The five are two pictures, the MP3, the film and the WAV that replaced the older bytes.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 5) << "no part file stays behind";
}

TEST_F(AviReaderTest, RefusesWhatIsNoReadableAviWithAClearError)
{
    makeTone(path("tone.wav"), "pcm_s16le");
    writeBmpFrames({16, 16}, 4);
    ffmpeg({"-framerate", "2", "-i", path("f%03d.bmp"), "-i", path("tone.wav"), "-c:v", "msvideo1", "-c:a", "copy",
            path("good.avi")});
    const QByteArray good = fileBytes(path("good.avi"));
    ASSERT_FALSE(good.isEmpty());
    ffmpeg({"-i", path("tone.wav"), "-c:a", "pcm_s16le", path("soundonly.avi")});
    writeBytes(path("empty.avi"), {});
    writeBytes(path("cut.avi"), good.left(good.size() / 2));
    QByteArray huge = good;
    const qsizetype strf = huge.indexOf("strf"); // the video's picture header: width and height follow its size
    ASSERT_GT(strf, 0);
    // After the tag come 4 bytes of chunk size and 4 of header size, so width starts at +12 and
    // height at +16. The first strf belongs to the video because the pictures were ffmpeg's first
    // input.
    qToLittleEndian<qint32>(40000, huge.data() + strf + 12);
    qToLittleEndian<qint32>(40000, huge.data() + strf + 16);
    writeBytes(path("huge.avi"), huge);
    QByteArray picture;
    {
        // The inner scope ends the buffer's use of the array before its bytes are written out.
        QBuffer buffer(&picture);
        buffer.open(QIODevice::WriteOnly);
        solid({4, 4}, kColours[0]).save(&buffer, "PNG");
    }
    writeBytes(path("picture.avi"), picture);

    struct Case {
        const char* file;
        ErrorCode code;
        const char* phrase;
    };
    const Case cases[] = {
        {"missing.avi", ErrorCode::FileNotFound, "was not found"},
        {"empty.avi", ErrorCode::BadFormat, "is empty"},
        {"tone.wav", ErrorCode::BadFormat, "is not an AVI file"},
        {"picture.avi", ErrorCode::BadFormat, "is not an AVI file"},
        {"cut.avi", ErrorCode::BadFormat, "is cut short"},
        {"huge.avi", ErrorCode::BadFormat, "absurd size"},
        {"soundonly.avi", ErrorCode::BadFormat, "holds no video"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        AviReader reader;
        video::Error error;
        EXPECT_FALSE(reader.open(path(c.file), &error));
        EXPECT_EQ(error.code, c.code);
        EXPECT_TRUE(error.description.contains(c.phrase)) << error.description.toStdString();
        EXPECT_TRUE(error.description.contains(c.file)) << error.description.toStdString();
        EXPECT_FALSE(reader.isOpen());
        // A refused open must leave a reader that yields no frame, even when the caller passes no
        // error object.
        EXPECT_FALSE(reader.nextFrame());
    }
}

} // namespace
