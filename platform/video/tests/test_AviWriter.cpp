/*
 * Writes films through AviWriter and judges them from outside: ffprobe gives the stream facts,
 * ffmpeg the decoded pixels and samples. A film takes an open, one addFrame for each picture and a
 * close; several tests break off or fail along that path. They then compare the directory listing
 * and the bytes of an earlier film, which works because each test starts with an empty temporary
 * directory.
 */
#include "platform/video/AviWriter.h"

#include "VideoFixtures.h"
#include "platform/win/SideFile.h"
#include "platform/win/tests/SideFileNames.h"
#include "platform/win/tests/SmallDisk.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <functional>

using namespace videotest;
using video::AviWriter;
using video::ErrorCode;

namespace {

constexpr std::array<QRgb, 4> kColours = {0xFFE01010u, 0xFF10C020u, 0xFF2030E0u, 0xFFF0F0F0u};

// Four block-aligned quarters (split at x = 8, y = 4) whose colours turn with the frame number, so that order,
// orientation and the repeated edge all show.
QImage quarters(int frame, QSize size)
{
    // The column adds 1 and the row adds 2 to the frame number, modulo 4. In frame 1 the pixel (9,
    // 5) gets 1 + 1 + 2 = 4, so colour 0, while (0, 0) gets colour 1.
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, kColours[(frame + (x >= 8 ? 1 : 0) + (y >= 4 ? 2 : 0)) % 4]);
    return picture;
}

// Repeats the formula of quarters() for one pixel, so the two must change together. Callers clamp
// x and y to the picture first.
QRgb expectedAt(int frame, int x, int y)
{
    return kColours[(frame + (x >= 8 ? 1 : 0) + (y >= 4 ? 2 : 0)) % 4];
}

// Stops at the first frame refused, leaving the error as addFrame set it. Numbering starts at 0 on
// each call.
bool writeFrames(AviWriter& writer, int frames, QSize size, video::Error* error)
{
    for (int i = 0; i < frames; ++i)
        if (!writer.addFrame(quarters(i, size), error))
            return false;
    return true;
}

class AviWriterTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    // Sorted by name and limited to plain files, so tests can compare the whole list or rely on an
    // index.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
    QTemporaryDir dir;
};

TEST_F(AviWriterTest, WritesVideoOneWithTheSoundAtTheRateGiven)
{
    // The tone's default length of 1.25 s equals five frames at 4 a second, so sound and pictures
    // end together.
    makeTone(path("tone.wav"), "pcm_s16le");
    const QString target = path("film.avi");
    const QSize size(10, 6);
    AviWriter writer;
    video::Error error;
    ASSERT_TRUE(writer.open(target, size, 4, path("tone.wav"), &error)) << error.description.toStdString();
    // Written beside the target under a side file's name until close.
    ASSERT_EQ(files().size(), 2);
    // The side name begins with the film's name and so sorts before tone.wav, which puts it at
    // index 0.
    EXPECT_TRUE(sidefiles::isSideName(files()[0], "film.avi")) << files()[0].toStdString();
    ASSERT_TRUE(writeFrames(writer, 5, size, &error)) << error.description.toStdString();
    ASSERT_TRUE(writer.close(&error)) << error.description.toStdString();
    EXPECT_EQ(files(), QStringList({"film.avi", "tone.wav"}));

    const auto v = probeStream(target, "v:0");
    EXPECT_EQ(v.value("codec_name"), "msvideo1");
    EXPECT_EQ(v.value("codec_tag_string"), "msvc");
    EXPECT_EQ(v.value("width"), "12");
    EXPECT_EQ(v.value("height"), "8");
    EXPECT_EQ(v.value("r_frame_rate"), "4/1");
    EXPECT_EQ(v.value("nb_frames"), "5");
    EXPECT_EQ(v.value("nb_read_packets"), "5");
    const auto a = probeStream(target, "a:0");
    EXPECT_EQ(a.value("codec_name"), "pcm_s16le");
    EXPECT_EQ(a.value("sample_rate"), "22050");
    EXPECT_EQ(decodedSamples(target), decodedSamples(path("tone.wav"))) << "a copied sound keeps every sample";

    const QList<QImage> frames = decodedFrames(target, 12, 8);
    // Must stop the test on a wrong count, since the loop below indexes five frames.
    ASSERT_EQ(frames.size(), 5);
    // Clamping takes x = 11 to 9 and y = 7 to 5, which stay in the same quarters, so the padding
    // must show the colour of the nearest real pixel.
    for (int i = 0; i < 5; ++i)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 12; ++x) // past the picture (x >= 10, y >= 6) the edge repeats
                ASSERT_TRUE(near(frames[i].pixel(x, y), expectedAt(i, std::min(x, 9), std::min(y, 5))))
                    << "frame " << i << " at " << x << "," << y << ": "
                    << colourText(frames[i].pixel(x, y)).toStdString();
}

// A rate that is a fraction: frames of 0.79 s are 100 frames every 79 seconds, the pace of a GIF of that delay.
TEST_F(AviWriterTest, AFractionalRateKeepsTheFramesPace)
{
    const QString target = path("slow.avi");
    AviWriter writer;
    video::Error error;
    ASSERT_TRUE(writer.open(target, {8, 8}, video::FrameRate(100, 79), {}, &error)) << error.description.toStdString();
    ASSERT_TRUE(writeFrames(writer, 3, {8, 8}, &error)) << error.description.toStdString();
    ASSERT_TRUE(writer.close(&error)) << error.description.toStdString();
    const auto v = probeStream(target, "v:0");
    // The rate must survive as a fraction: three frames last 2.37 s, but would last 3 s if 100/79
    // were rounded to 1.
    EXPECT_EQ(v.value("r_frame_rate"), "100/79");
    EXPECT_EQ(v.value("nb_frames"), "3");
    // Past a thousand frames a second, or of no frames at all: refused.
    EXPECT_FALSE(writer.open(path("fast.avi"), {8, 8}, video::FrameRate(1001, 1), {}, &error));
    // The writer was closed above, so no film in progress stands in the way; the zero denominator
    // is what this call tests.
    EXPECT_FALSE(writer.open(path("none.avi"), {8, 8}, video::FrameRate(1, 0), {}, &error));
}

TEST_F(AviWriterTest, CopiesWhatAnAviHoldsAndReencodesTheRestAs16BitPcm)
{
    struct Case {
        const char* file;
        const char* codec;
        int rate;
        const char* expected;
    };
    // An AVI can hold 8-bit PCM and MP3, so these keep their codec. The Opus sound is the one that
    // must be decoded and encoded again, with its rate and channels kept.
    const Case cases[] = {
        {"u8.wav", "pcm_u8", 11025, "pcm_u8"},
        {"tone.mp3", "libmp3lame", 44100, "mp3"},
        {"tone.ogg", "libopus", 48000, "pcm_s16le"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        makeTone(path(c.file), c.codec, c.rate, 1.0, 2);
        // The source's full name stays in the target, as in u8.wav.avi, so the cases never share a
        // film.
        const QString target = path(QStringLiteral("%1.avi").arg(c.file));
        AviWriter writer;
        video::Error error;
        ASSERT_TRUE(writer.open(target, {8, 8}, 2, path(c.file), &error)) << error.description.toStdString();
        ASSERT_TRUE(writeFrames(writer, 2, {8, 8}, &error)) << error.description.toStdString();
        ASSERT_TRUE(writer.close(&error)) << error.description.toStdString();
        const auto a = probeStream(target, "a:0");
        EXPECT_EQ(a.value("codec_name"), c.expected);
        EXPECT_EQ(a.value("sample_rate"), QString::number(c.rate));
        EXPECT_EQ(a.value("channels"), "2");
        // The whole sound is there, also past the last picture.
        const double seconds = decodedSamples(target).size() / (2.0 * 2 * c.rate);
        // The decoder hands out 16-bit samples whatever the stored codec, so even the 8-bit sound
        // counts 2 bytes a sample. At 48000 Hz in stereo, one second is 192000 bytes.
        EXPECT_NEAR(seconds, 1.0, 0.08);
    }
}

TEST_F(AviWriterTest, EveryFailureLeavesNoTemporaryFileAndTheOldTargetWhole)
{
    makeTone(path("tone.wav"), "pcm_s16le");
    writeBytes(path("notsound.wav"), "RIFF this is no sound at all");
    // Each run gets a fresh writer and must return false from its last call, with the reason in
    // the error.
    struct Case {
        const char* name;
        ErrorCode code;
        std::function<bool(AviWriter&, const QString& target, video::Error*)> run;
    };
    const Case cases[] = {
        {"missing sound", ErrorCode::FileNotFound,
         [&](AviWriter& w, const QString& t, video::Error* e) { return w.open(t, {8, 8}, 4, path("none.wav"), e); }},
        {"unreadable sound", ErrorCode::BadFormat,
         [&](AviWriter& w, const QString& t, video::Error* e) { return w.open(t, {8, 8}, 4, path("notsound.wav"), e); }},
        {"no such folder", ErrorCode::PathNotFound,
         [&](AviWriter& w, const QString&, video::Error* e) { return w.open(path("none/x.avi"), {8, 8}, 4, {}, e); }},
        {"rate 0", ErrorCode::InvalidArgument,
         [&](AviWriter& w, const QString& t, video::Error* e) { return w.open(t, {8, 8}, 0, {}, e); }},
        {"absurd size", ErrorCode::InvalidArgument,
         [&](AviWriter& w, const QString& t, video::Error* e) { return w.open(t, {100000, 8}, 4, {}, e); }},
        {"frame of another size", ErrorCode::InvalidArgument,
         [&](AviWriter& w, const QString& t, video::Error* e) {
             // Sound and two frames go in first, so the failure hits a film in progress. 8 x 12 is
             // itself a size of whole blocks; it is refused only because it differs from the size
             // given to open.
             return w.open(t, {8, 8}, 4, path("tone.wav"), e) && writeFrames(w, 2, {8, 8}, e)
                 && w.addFrame(quarters(0, {8, 12}), e);
         }},
        {"close of a writer never opened", ErrorCode::InvalidArgument,
         [&](AviWriter& w, const QString&, video::Error* e) { return w.close(e); }},
    };
    const QByteArray old = "an earlier film";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restored for every case, so damage done by one case cannot hide in the next.
        writeBytes(path("film.avi"), old);
        AviWriter writer;
        video::Error error;
        EXPECT_FALSE(c.run(writer, path("film.avi"), &error));
        EXPECT_EQ(error.code, c.code) << error.description.toStdString();
        EXPECT_FALSE(error.description.isEmpty());
        // Holds also after the refused frame: that failure ends the film, and the caller need not
        // call abandon.
        EXPECT_FALSE(writer.isOpen());
        EXPECT_EQ(fileBytes(path("film.avi")), old);
        // The exact list would show a side file left behind by a failure at any stage.
        EXPECT_EQ(files(), QStringList({"film.avi", "notsound.wav", "tone.wav"}));
    }
}

// A full disk names the user's file, never the side file it was written as, and keeps the earlier film.
TEST_F(AviWriterTest, AFullDiskNamesTheFilm)
{
    SmallDisk disk(path("disk"), 128);
    // Without the small disk the test is skipped, as nothing else here would make the writing run
    // out of space.
    if (!disk.mounted)
        GTEST_SKIP() << "no small disk can be made here";
    const QString target = QDir(disk.path).filePath("film.avi");
    writeBytes(target, "an earlier film");
    AviWriter writer;
    video::Error error;
    // The disk may fill at the open, at a frame or only at the close, so each of these counts as
    // the expected failure.
    bool failed = !writer.open(target, {320, 240}, 4, {}, &error);
    QImage noise(320, 240, QImage::Format_RGB32);
    for (int i = 0; i < 200 && !failed; ++i) {
        // Pixels that change with x, y and the frame number compress badly, so the film grows
        // quickly enough to fill the disk.
        for (int y = 0; y < noise.height(); ++y)
            for (int x = 0; x < noise.width(); ++x)
                noise.setPixel(x, y, qRgb((x * 37 + y * 11 + i * 7) & 0xFF, (x * y + i) & 0xFF, (x ^ y ^ i) & 0xFF));
        failed = !writer.addFrame(noise, &error);
    }
    // Close is called only when nothing failed before, so the error of an earlier failure is not
    // overwritten.
    failed = failed || !writer.close(&error);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(error.description.contains(target)) << error.description.toStdString();
    EXPECT_FALSE(error.description.contains(".movalo-")) << error.description.toStdString();
    EXPECT_EQ(fileBytes(target), "an earlier film");
}

TEST_F(AviWriterTest, AnUnfinishedFileIsAbandonedWithItsWriter)
{
    {
        // The inner scope destroys the writer before the directory is listed; neither close nor
        // abandon is called.
        AviWriter writer;
        ASSERT_TRUE(writer.open(path("film.avi"), {8, 8}, 4, {}));
        ASSERT_TRUE(writeFrames(writer, 3, {8, 8}, nullptr));
        EXPECT_EQ(writer.framesWritten(), 3);
    }
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(AviWriterTest, TheUsersFilesBesideTheTargetAreLeftAloneAndAStaleSideFileGoes)
{
    // A file of the user's named as the old temporary name, and what an interrupted save left.
    writeBytes(path("film_temp.avi"), "the user's own film");
    writeBytes(path("film.avi.movalo-Ab12Cd"), "an interrupted save");
    // The abandoned round comes first and the closed one second, so film.avi is in the final list.
    // That list also shows the stale side file gone, without saying which round removed it.
    for (const bool finish : {false, true}) {
        SCOPED_TRACE(finish ? "closed" : "abandoned");
        AviWriter writer;
        ASSERT_TRUE(writer.open(path("film.avi"), {8, 8}, 4, {}));
        ASSERT_TRUE(writeFrames(writer, 2, {8, 8}, nullptr));
        if (finish)
            ASSERT_TRUE(writer.close());
        else
            writer.abandon();
        EXPECT_EQ(fileBytes(path("film_temp.avi")), "the user's own film");
    }
    EXPECT_EQ(files(), QStringList({"film.avi", "film_temp.avi"}));
}

TEST(AviWriterSizes, EachSideIsRoundedUpToWholeBlocks)
{
    EXPECT_EQ(AviWriter::encodedSize({220, 190}), QSize(220, 192));
    EXPECT_EQ(AviWriter::encodedSize({221, 1}), QSize(224, 4));
}

} // namespace
