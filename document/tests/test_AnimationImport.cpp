// GIFs and videos opened as frame pairs: exact pixels, transparency per frame, stale pairs, and files refused before
// anything of the open document changes.
#include "document/AnimationImport.h"

#include "canvas/FilePaths.h"
#include "document/AnimationExport.h"
#include "document/FrameStore.h"
#include "platform/activex/MessageService.h"
#include "platform/gif/GifMaker.h"
#include "platform/raster/BmpFile.h"
#include "platform/raster/IndexedBmp.h"
#include "platform/raster/Picture.h"
#include "platform/testing/OutsideTool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using testing_tools::runTool;

namespace {

// QImage::pixel gives an opaque pixel an alpha of FF, so these constants carry it too; without it
// no comparison with a loaded picture could match.
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// Each test gets its own temporary folder. The working folder that imports write to lies inside
// it, and source files go one level above, so a listing of the working folder holds no GIF or
// video made by a helper. The member dir must stay declared first, because the two paths are
// initialised from it.
struct ImportFixture : ::testing::Test {
    QTemporaryDir dir;
    QString folder = dir.path() + "/work";
    QString files = dir.path();

    ImportFixture() { QDir().mkpath(folder); }

    QImage fore(int i) const { return raster::loadPicture(QDir(folder).filePath(tavx::frameForegroundName(i))).image(); }
    QImage mask(int i) const { return raster::loadPicture(QDir(folder).filePath(tavx::frameMaskName(i))).image(); }
    // Looks at the foreground file alone, so a mask left without its foreground goes unnoticed
    // here; a test that cares has to check the mask name itself.
    bool hasPair(int i) const { return QFileInfo::exists(QDir(folder).filePath(tavx::frameForegroundName(i))); }

    // A GIF of 4 x 2 frames: each frame's palette is {green, red, blue}; row 0 = green red, row 1 = blue green.
    // transparentGreen[i] makes green frame i's transparent colour.
    QString makeGif(const QString& name, std::initializer_list<bool> transparentGreen) const
    {
        // The frames go through numbered BMP files, f0.bmp, f1.bmp and so on, in the parent
        // folder. A second call overwrites them, which is harmless because each GIF is closed
        // before its path is returned.
        gif::GifMaker maker;
        const QString path = files + '/' + name;
        EXPECT_TRUE(maker.CreateGIF(path, 0));
        int i = 0;
        for (bool t : transparentGreen) {
            raster::IndexedPicture p;
            p.width = 2;
            p.height = 2;
            // Four indices fill the 2 x 2 picture row by row: 0 and 1 are green and red on top, 2
            // and 0 are blue and green below. Green therefore sits at (0, 0) and (1, 1), the two
            // places the transparency checks look at.
            p.indices = {0, 1, 2, 0};
            p.palette = {qRgb(0, 255, 0), qRgb(255, 0, 0), qRgb(0, 0, 255)};
            const QString bmp = files + QStringLiteral("/f%1.bmp").arg(i);
            QFile f(bmp);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(raster::encodeIndexedBmp(p));
            // AddBmp opens the picture by its path, so the bytes must have left this QFile's
            // buffer first.
            f.close();
            // The last argument is a palette index: 0 names green, the first palette entry, and -1
            // stands for no transparent colour.
            EXPECT_TRUE(maker.AddBmp(bmp, 10, t ? 0 : -1));
            ++i;
        }
        EXPECT_TRUE(maker.CloseGIF());
        return path;
    }

    // A lossless video of 160 x 120 made by the ffmpeg tool.
    QString makeAvi(const QString& name, int frames) const
    {
        const QString path = files + '/' + name;
        // The testsrc picture changes with time, so frames can be told apart, and raw bgr24 stores
        // the pixels without loss, which lets the tests compare for equality instead of closeness.
        const testing_tools::ToolRun run = runTool(
            "ffmpeg", {"-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10", "-frames:v",
                       QString::number(frames), "-c:v", "rawvideo", "-pix_fmt", "bgr24", path});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return path;
    }
    QImage ffmpegFrame(const QString& path, int index) const
    {
        // Picks one frame by its zero-based number and returns it as raw RGB on standard output,
        // giving a reference picture that does not pass through the importer. The backslash keeps
        // the comma inside eq(); a bare one would end the filter.
        const testing_tools::ToolRun run = runTool(
            "ffmpeg", {"-v", "error", "-nostdin", "-i", path, "-vf", QStringLiteral("select=eq(n\\,%1)").arg(index),
                       "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
        // This QImage only wraps the bytes of run.out, with 160 x 3 = 480 bytes a row. The
        // conversion to RGB32 makes a copy with its own memory, which is what lets the result
        // outlive run.
        return QImage(reinterpret_cast<const uchar*>(run.out.constData()), 160, 120, 480, QImage::Format_RGB888)
            .convertToFormat(QImage::Format_RGB32);
    }

    // A GIF of frames one-pixel images on a screen of width x height, written byte by byte: a few bytes a frame;
    // tail comes after them.
    QString pixelGif(const QString& name, int frames, int width, int height, const QByteArray& tail = {}) const
    {
        QByteArray bytes("GIF89a");
        // GIF stores its 16-bit numbers low byte first: 4097 becomes 01 10.
        const auto le16 = [&bytes](int v) { bytes.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
        le16(width);
        le16(height);
        // Together with the six signature bytes and the four of the screen size, these nine make a
        // header of 19 bytes. Each frame added below takes 15. The test that cuts a GIF short
        // relies on both lengths, so a change here must be carried over there.
        bytes += QByteArray::fromHex("80" "00" "00" "000000" "ffffff");
        for (int i = 0; i < frames; ++i)
            bytes += QByteArray::fromHex("2c" "0000" "0000" "0100" "0100" "00" "02" "024401" "00");
        bytes += tail;
        // The semicolon is GIF's trailer byte. It follows the tail, so frames passed in as tail
        // are still part of the animation.
        bytes += ';';
        const QString path = files + '/' + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // The file is closed, and its buffer written out, when f goes out of scope on return; the
        // caller can open the path straight away.
        return path;
    }

    // A frame of width x height at the screen's corner whose image data is one byte: decoding it fails.
    static QByteArray undecodable(int width, int height)
    {
        QByteArray frame = QByteArray::fromHex("2c" "0000" "0000");
        for (int v : {width, height})
            frame.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
        // With a minimum code size of 8 the first LZW code is 9 bits wide, so the single data byte
        // cannot hold even one code. The frame's header is still well formed, so its declared size
        // can be read.
        return frame + QByteArray::fromHex("00" "08" "0100" "00");
    }

    // Every file under the working folder with its bytes.
    QMap<QString, QByteArray> workingFiles() const
    {
        QMap<QString, QByteArray> all;
        for (const QString& name : testing_tools::filesUnder(folder)) {
            QFile f(QDir(folder).filePath(name));
            // An entry that cannot be opened as a file is kept under a marker instead of being
            // skipped, so a stray folder in the listing also makes two snapshots differ.
            all.insert(name, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<folder>"));
        }
        return all;
    }

    // Old pairs are 5 x 5, a size no import in these tests produces, so an old picture that was
    // left in place shows by its size as well as its colour.
    void writeOldPair(int i) const
    {
        raster::saveBmp(raster::Surface(5, 5, 0x123456), QDir(folder).filePath(tavx::frameForegroundName(i)));
        raster::saveBmp(raster::Surface(5, 5, raster::kBlack), QDir(folder).filePath(tavx::frameMaskName(i)));
    }
};

} // namespace

TEST_F(ImportFixture, GifFramesBecomePairsWithTheirTransparency)
{
    // Frames 0 and 2 make green transparent, frame 1 has no transparent colour.
    const QString gif = makeGif("three.gif", {true, false, true});
    // Six old pairs against three new frames: pairs 0 to 2 must be replaced and 3 to 5 removed.
    for (int i = 0; i < 6; ++i)
        writeOldPair(i);
    std::vector<std::pair<int, int>> progress;
    bool told = false;
    document::ImportSteps steps;
    steps.beforeWriting = [&] { told = true; };
    steps.progress = [&](int done, int total) { progress.emplace_back(done, total); };
    const document::ImportResult r = document::ImportGif(gif, folder, steps);
    ASSERT_TRUE(r.imported) << r.detail.toStdString();
    EXPECT_TRUE(told);
    EXPECT_EQ(r.frameCount, 3);
    EXPECT_EQ(r.pictureSize, QSize(2, 2));
    // A GIF import reports the zero-based frame number against the frame count, so the last of
    // three frames gives 2 of 3, or 66 percent. A video import counts against the last frame's
    // number instead.
    EXPECT_EQ(progress.back(), std::make_pair(2, 3)) << "the bar ends at 66";

    // A transparent pixel is white in both files, an opaque one keeps its colour in the foreground
    // and is black in the mask. White in the foreground alone would not tell transparency from a
    // white pixel.
    for (int i : {0, 2}) {
        EXPECT_EQ(fore(i).pixel(0, 0), kWhite) << i;
        EXPECT_EQ(mask(i).pixel(0, 0), kWhite) << i;
        EXPECT_EQ(fore(i).pixel(1, 0), qRgb(255, 0, 0)) << i;
        EXPECT_EQ(mask(i).pixel(1, 0), kBlack) << i;
        EXPECT_EQ(fore(i).pixel(0, 1), qRgb(0, 0, 255)) << i;
        EXPECT_EQ(mask(i).pixel(1, 1), kWhite) << i;
    }
    // The same palette index 0 that was transparent in the frames on either side stays green here,
    // so the transparent colour must not carry over from one frame to the next.
    EXPECT_EQ(fore(1).pixel(0, 0), kGreen);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(mask(1).pixel(x, y), kBlack);
    // The old document's later pairs are gone: a new frame at the end starts blank.
    for (int i = 3; i < 6; ++i)
        EXPECT_FALSE(hasPair(i)) << i;
    // The mask has to be checked by itself, since hasPair looks at the foreground.
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(tavx::frameMaskName(5))));
}

// A GIF cut short imports the frames before the cut and says, as a notice, that it is damaged and how many frames
// could be read, as a cut video does.
TEST_F(ImportFixture, ACutGifImportsItsFirstFramesAndSaysHowMany)
{
    QFile whole(pixelGif("ten.gif", 10, 8, 8));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    constexpr int kHeader = 19, kFrame = 15;
    QFile cut(files + "/cut.gif");
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // Keeps 19 + 5 x 15 + 7 = 101 of the 170 bytes: five whole frames and the first seven bytes of
    // the sixth, which end inside its image descriptor.
    cut.write(bytes.left(kHeader + 5 * kFrame + 7));
    cut.close();
    const document::ImportResult r = document::ImportGif(cut.fileName(), folder);
    ASSERT_TRUE(r.imported) << r.detail.toStdString();
    EXPECT_EQ(r.frameCount, 5);
    // A damaged file that still yields frames counts as imported, with the notice flag telling
    // this message from a failure.
    EXPECT_TRUE(r.notice);
    // The file by its name, not its folder, and the reason in the program's words.
    EXPECT_EQ(r.message, "cut.gif\nThe GIF is damaged. Only its first 5 frames could be read.");
    EXPECT_TRUE(hasPair(4));
    // The sixth frame was begun in the file but not finished, so no pair may appear for it.
    EXPECT_FALSE(hasPair(5));
    // The uncut file is the control: ten frames and no message show that the notice came from the
    // cut.
    const document::ImportResult all = document::ImportGif(whole.fileName(), folder);
    EXPECT_EQ(all.frameCount, 10);
    EXPECT_TRUE(all.message.isEmpty()) << all.message.toStdString();
}

TEST_F(ImportFixture, RefusedFilesChangeNothing)
{
    writeOldPair(0);
    writeOldPair(1);
    // The bytes of the first old foreground are taken before any import, for comparison after all
    // the refusals.
    const QByteArray before = [&] {
        QFile f(QDir(folder).filePath(tavx::frameForegroundName(0)));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    QFile junk(files + "/junk.gif");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // The signature is valid, so the refusal has to come from what follows it, not from a check of
    // the first six bytes.
    junk.write("GIF89a this is not an animation at all");
    junk.close();
    QFile cut(files + "/cut.avi");
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // The length is given because the text contains zero bytes, at which a plain C string would
    // end. The literal is split so that the A of AVI is not read as another digit of the hex
    // escape before it.
    cut.write(QByteArray("RIFF\x10\x00\x00\x00" "AVI LIST", 16));
    cut.close();

    bool told = false;
    document::ImportSteps steps;
    steps.beforeWriting = [&] { told = true; };
    // A readable GIF with a single frame is turned down as well, but with a notice and its own
    // text, unlike files that cannot be opened.
    const document::ImportResult single = document::ImportGif(makeGif("one.gif", {true}), folder, steps);
    EXPECT_FALSE(single.imported);
    EXPECT_TRUE(single.notice);
    EXPECT_EQ(single.message, "Not an animation");
    // All five imports run while this list is built, before the loop body starts. They cover a
    // damaged GIF, a missing one, a cut video, a GIF given as a video, and a sound two-frame GIF
    // with an empty working folder.
    for (const document::ImportResult& r :
         {document::ImportGif(files + "/junk.gif", folder, steps), document::ImportGif(files + "/none.gif", folder, steps),
          document::ImportAvi(files + "/cut.avi", folder, true, steps),
          document::ImportAvi(files + "/junk.gif", folder, false, steps),
          document::ImportGif(makeGif("two.gif", {true, true}), QString(), steps)}) {
        EXPECT_FALSE(r.imported);
        EXPECT_FALSE(r.notice);
        EXPECT_EQ(r.message, "Unable to Open!");
    }
    // One flag serves all six refusals, so a single early call of beforeWriting would show here.
    EXPECT_FALSE(told);
    QFile f(QDir(folder).filePath(tavx::frameForegroundName(0)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_TRUE(hasPair(1));
}

TEST_F(ImportFixture, ExportedGifComesBackWithItsMasks)
{
    const QSize size(30, 20);
    QDir().mkpath(files + "/doc");
    const QString doc = files + "/doc";
    for (int i = 0; i < 3; ++i) {
        raster::Surface f(size.width(), size.height(), raster::kWhite);
        raster::Surface m(size.width(), size.height(), raster::kWhite);
        // The opaque block is 8 x 10 pixels and moves 3 right and 1 down per frame. In frame 2 it
        // covers x 6 to 13 and y 4 to 13, still well inside the 30 x 20 picture.
        for (int y = 2 + i; y < 12 + i; ++y)
            for (int x = 3 * i; x < 3 * i + 8; ++x) {
                // Surface colours hold red in the lowest byte, the reverse of QRgb: 0x0000FF
                // written here is read back as qRgb(255, 0, 0) below.
                f.setPixel(x, y, 0x0000FF);
                m.setPixel(x, y, raster::kBlack);
            }
        raster::saveBmp(f, QDir(doc).filePath(tavx::frameForegroundName(i)));
        raster::saveBmp(m, QDir(doc).filePath(tavx::frameMaskName(i)));
    }
    activex::setMessageService(std::make_shared<activex::RecordingMessageService>());
    ASSERT_TRUE(document::ExportGif(files + "/round.gif", {doc, 3, size, true, {}}, 50, 0));
    activex::setMessageService(nullptr);
    const document::ImportResult r = document::ImportGif(files + "/round.gif", folder);
    ASSERT_TRUE(r.imported);
    ASSERT_EQ(r.frameCount, 3);
    for (int i = 0; i < 3; ++i) {
        const QImage original = raster::loadPicture(QDir(doc).filePath(tavx::frameMaskName(i))).image();
        EXPECT_EQ(mask(i), original) << "frame " << i;
        // The point (3i + 1, 5) lies inside the moving block in each of the three frames, so one
        // formula samples red every time.
        EXPECT_EQ(fore(i).pixel(3 * i + 1, 5), qRgb(255, 0, 0)) << "the GIF kept the red exactly";
    }
}

TEST_F(ImportFixture, VideoFramesDoubledOrAtTheirSize)
{
    const QString avi = makeAvi("ten.avi", 10);
    // Fourteen old pairs against ten frames leave 10 to 13 as surplus, and both ends of that run
    // are checked below.
    for (int i = 0; i < 14; ++i)
        writeOldPair(i);
    std::vector<std::pair<int, int>> progress;
    document::ImportSteps steps;
    steps.progress = [&](int done, int total) { progress.emplace_back(done, total); };
    document::ImportResult r = document::ImportAvi(avi, folder, true, steps);
    ASSERT_TRUE(r.imported) << r.detail.toStdString();
    EXPECT_EQ(r.frameCount, 10);
    EXPECT_EQ(r.pictureSize, QSize(320, 240));
    // For video the total is the last frame's number, so ten frames end at 9 of 9.
    EXPECT_EQ(progress.back(), std::make_pair(9, 9)) << "the bar reaches 100";
    for (int i : {0, 7}) {
        const QImage source = ffmpegFrame(avi, i);
        const QImage f = fore(i);
        ASSERT_EQ(f.size(), QSize(320, 240));
        // Doubling repeats each source pixel as a 2 x 2 block without blending: (5, 7) must equal
        // source pixel (2, 3). The steps of 5 and 7 reach odd and even positions, so both halves
        // of the blocks are sampled.
        for (int y = 0; y < 240; y += 7)
            for (int x = 0; x < 320; x += 5)
                ASSERT_EQ(f.pixel(x, y), source.pixel(x / 2, y / 2)) << i << ": " << x << "," << y;
        const QImage m = mask(i);
        EXPECT_EQ(m.pixel(0, 0), kBlack);
        EXPECT_EQ(m.pixel(319, 239), kBlack);
    }
    EXPECT_FALSE(hasPair(10));
    EXPECT_FALSE(hasPair(13));

    r = document::ImportAvi(avi, folder, false);
    ASSERT_TRUE(r.imported);
    EXPECT_EQ(r.pictureSize, QSize(160, 120));
    // Without doubling the whole picture can be compared at once.
    EXPECT_EQ(fore(3), ffmpegFrame(avi, 3));

    // Earlier entries must go, or back() could still show the ten-frame import.
    progress.clear();
    // A video of one frame is accepted, although a GIF of one frame is refused as no animation.
    // Its total is 1 - 1 = 0, so code that turns progress into a percentage must not divide by it.
    r = document::ImportAvi(makeAvi("one.avi", 1), folder, true, steps);
    ASSERT_TRUE(r.imported);
    EXPECT_EQ(r.frameCount, 1);
    EXPECT_EQ(progress.back(), std::make_pair(0, 0)) << "a total of 0 leaves the bar as it is";
    EXPECT_FALSE(hasPair(1));
}

TEST_F(ImportFixture, WhatTheLimitsOrTheDiskCannotTakeIsRefusedBeforeAnyFrameIsWritten)
{
    writeOldPair(0);
    writeOldPair(1);
    const auto before = workingFiles();
    // A video of 2100 x 100 doubles to 4200 pixels wide.
    const testing_tools::ToolRun wide = runTool(
        "ffmpeg", {"-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i", "color=c=red:size=2100x100:rate=5", "-frames:v",
                   "2", "-c:v", "rawvideo", "-pix_fmt", "bgr24", files + "/wide.avi"});
    ASSERT_EQ(wide.exitCode, 0) << wide.err.toStdString();
    bool told = false;
    document::ImportSteps steps;
    steps.beforeWriting = [&] { told = true; };
    steps.undoLevels = 21;
    // The copy is taken after the callback and undo levels are set, so the disk case shares both.
    // A 24-bit file here takes 512 x 512 x 3 + 54 = 786,486 bytes, twice that a pair; 3,022 pairs
    // need about 4.75 billion bytes, shown as 4.8 GB in decimal units.
    document::ImportSteps tightDisk = steps;
    // 3000 frames of 512 x 512 need 3000 pairs of 1,572,972 bytes and 22 more for the undo levels.
    tightDisk.freeSpace = [](const QString&) { return qint64(300) * 1000 * 1000; };
    // The imports run while the array is being filled, so the loop below merely inspects finished
    // results. In the case of 4096 x 2049 neither side is over the limit, but the product,
    // 8,392,704, passes 8,388,608.
    const struct {
        const char* name;
        document::ImportResult result;
        QString detail;
    } cases[] = {
        // The reader stops at the frame limit: the frame too big after it is never reached.
        {"too many frames", document::ImportGif(pixelGif("many.gif", 5001, 1, 1, undecodable(4097, 1)), folder, steps),
         "The animation has more than 5,000 frames. Movalo works with at most 5,000 frames."},
        {"too big a screen", document::ImportGif(pixelGif("wide.gif", 2, 4097, 1), folder, steps),
         "The pictures are 4097 x 1 pixels. Movalo works with pictures of at most 4096 pixels a side and 8,388,608 "
         "pixels in all."},
        // Refused before a frame is decoded: the frame's data would be damage.
        {"too big a screen, refused unread", document::ImportGif(pixelGif("huge.gif", 0, 8192, 8192,
                                                                          undecodable(8192, 8192)), folder, steps),
         "The pictures are 8192 x 8192 pixels. Movalo works with pictures of at most 4096 pixels a side"},
        {"a frame declared too big", document::ImportGif(pixelGif("frame.gif", 2, 16, 16, undecodable(4097, 1)),
                                                         folder, steps),
         "The pictures are 4097 x 1 pixels. Movalo works with pictures of at most 4096 pixels a side"},
        {"too many pixels", document::ImportGif(pixelGif("big.gif", 2, 4096, 2049), folder, steps),
         "The pictures are 4096 x 2049 pixels."},
        {"doubled video too wide", document::ImportAvi(files + "/wide.avi", folder, true, steps),
         "The pictures are 4200 x 200 pixels."},
        {"disk too small", document::ImportGif(pixelGif("long.gif", 3000, 512, 512), folder, tightDisk),
         "This needs 4.8 GB of disk space for the working files, but the disk has only 300.0 MB free."},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.result.imported) << c.name;
        EXPECT_EQ(c.result.message, "Unable to Open!") << c.name;
        // The expected text is compared as a beginning, because several cases spell out just the
        // part with the measured size.
        EXPECT_TRUE(c.result.detail.startsWith(c.detail)) << c.name << ": " << c.result.detail.toStdString();
    }
    EXPECT_FALSE(told);
    EXPECT_EQ(workingFiles(), before);
    // Within the limits, the same video opens at its own size.
    EXPECT_TRUE(document::ImportAvi(files + "/wide.avi", folder, false, steps).imported);
}

TEST_F(ImportFixture, AWriteThatFailsPartWayLeavesTheOpenDocumentAsItWas)
{
    for (int i = 0; i < 3; ++i)
        writeOldPair(i);
    const auto before = workingFiles();
    document::ImportSteps steps;
    // After the second frame, the third frame's foreground cannot be made: a folder stands in its place.
    steps.progress = [&](int done, int) {
        // The number passed is zero-based, so 1 means the second frame is done and the third has
        // not been written.
        if (done != 1)
            return;
        // New frames are first written to a folder of their own inside the working folder. Its
        // name starts with a dot, so the listing needs the Hidden flag to find it. A failed ASSERT
        // leaves only this callback, not the test.
        const QStringList staging = QDir(folder).entryList({".opening-*"}, QDir::Dirs | QDir::Hidden);
        ASSERT_EQ(staging.size(), 1);
        QDir().mkpath(QDir(folder).filePath(staging.front() + '/' + tavx::frameForegroundName(2)));
    };
    const document::ImportResult r = document::ImportGif(pixelGif("five.gif", 5, 8, 8), folder, steps);
    EXPECT_FALSE(r.imported);
    EXPECT_EQ(r.message, "The frame could not be saved.");
    EXPECT_FALSE(r.detail.isEmpty());
    EXPECT_EQ(workingFiles(), before) << "the frames written beside the document are gone, the document is whole";

    // Unhindered, the same file takes the old pairs' place, also a stray pair past a run of missing numbers.
    writeOldPair(150);
    // The callback is removed, or it would plant the blocking folder again.
    steps.progress = {};
    const document::ImportResult good = document::ImportGif(pixelGif("five.gif", 5, 8, 8), folder, steps);
    ASSERT_TRUE(good.imported) << good.detail.toStdString();
    // Twelve files are the five new pairs and pair 150, which this shorter import does not reach.
    EXPECT_EQ(testing_tools::filesUnder(folder).size(), 12);
    EXPECT_EQ(fore(4).size(), QSize(8, 8));
    const document::ImportResult longer = document::ImportGif(pixelGif("long.gif", 200, 8, 8), folder, steps);
    ASSERT_TRUE(longer.imported) << longer.detail.toStdString();
    // Two hundred frames make exactly 400 files, so pair 150 was replaced and not kept beside the
    // new ones; its size of 8 x 8 instead of 5 x 5 confirms it.
    EXPECT_EQ(testing_tools::filesUnder(folder).size(), 400);
    EXPECT_EQ(fore(150).size(), QSize(8, 8));
}

namespace {
// A store whose rename number failAt fails, and every rename after it too when stuck (nothing can be put back).
class FailingStore : public movalo::FrameStore {
public:
    FailingStore(const QString& folder, int failAt, bool stuck) : FrameStore(folder), failAt_(failAt), stuck_(stuck) {}

protected:
    bool renameFile(const QString& from, const QString& to) override
    {
        // The count goes up before the comparison, so failAt 1 means the first rename. Putting
        // files back uses renames too: without stuck they succeed after the one failure, with
        // stuck they fail as well.
        if (++renames_ == failAt_ || (stuck_ && renames_ > failAt_))
            return false;
        return FrameStore::renameFile(from, to);
    }

private:
    // The count belongs to one store, and the tests build a new store per import, so it starts
    // again from zero each time.
    int renames_ = 0;
    int failAt_;
    bool stuck_;
};
} // namespace

TEST_F(ImportFixture, AMoveThatFailsPutsTheOldFramesBackAndSaysWhatHappened)
{
    // Four old pairs against three new frames leave one surplus pair, so the removal step is put
    // to the test along with the replacing.
    for (int i = 0; i < 4; ++i)
        writeOldPair(i);
    const auto before = workingFiles();
    const QString gif = pixelGif("three.gif", 3, 8, 8);
    // Renames: set aside and move in for each of the 6 new files (12), then the surplus pair set aside (2).
    for (const int failAt : {1, 6, 12, 13, 14}) {
        // Adds the failing rename's number to each failure message inside the loop.
        SCOPED_TRACE(failAt);
        document::ImportSteps steps;
        steps.frameStore = [failAt](const QString& working) {
            return std::make_unique<FailingStore>(working, failAt, false);
        };
        const document::ImportResult r = document::ImportGif(gif, folder, steps);
        EXPECT_FALSE(r.imported);
        EXPECT_FALSE(r.documentChanged);
        EXPECT_EQ(r.message, "The frames could not be changed; they are as they were.");
        EXPECT_FALSE(r.detail.isEmpty());
        EXPECT_EQ(workingFiles(), before);
    }
    // Nothing could be put back either: said so.
    document::ImportSteps stuck;
    // Four renames succeed before the fifth fails, and those four can no longer be undone. This is
    // the one case where a refused import must report the document as changed.
    stuck.frameStore = [](const QString& working) { return std::make_unique<FailingStore>(working, 5, true); };
    const document::ImportResult r = document::ImportGif(gif, folder, stuck);
    EXPECT_FALSE(r.imported);
    EXPECT_TRUE(r.documentChanged);
    EXPECT_EQ(r.message, "The frames could not be changed, nor put back as they were.");
}
