// Writing an AVI of 100 frames of 320 x 240 with a sound: our writer against the ffmpeg command line encoding the
// same frame files with the same codec. Prints "ratio avi_write_vs_ffmpeg VALUE", the ratio of the medians.
#include "platform/raster/BmpFile.h"
#include "platform/raster/Picture.h"
#include "platform/video/AviWriter.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The tone's length is kFrames / kRate in whole seconds, here 100 / 10 = 10, so keep kFrames a
// multiple of kRate for sound and pictures to end together.
constexpr int kFrames = 100;
constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kRate = 10;
constexpr int kRuns = 7;

QString frameName(const QTemporaryDir& dir, int i)
{
    // Frame 7 becomes f0007.bmp. The four digits must match the f%04d.bmp pattern given to ffmpeg
    // in main.
    return dir.filePath(QStringLiteral("f%1.bmp").arg(i, 4, 10, QLatin1Char('0')));
}

// A drawing-like frame: a plain background with a few shapes that move from frame to frame.
raster::Surface frame(int i)
{
    raster::Surface s(kWidth, kHeight, 0xF0E8E0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The disc has radius 30 and moves right two pixels a frame, its centre going from x =
            // 40 to 238. The rectangle moves left one pixel a frame. They cover rows 91 to 149 and
            // 31 to 89, so they never overlap.
            const int dx = x - (40 + i * 2);
            const int dy = y - 120;
            if (dx * dx + dy * dy < 900)
                s.setPixel(x, y, 0x2020E0);
            else if (x > 200 - i && x < 260 - i && y > 30 && y < 90)
                s.setPixel(x, y, 0x20A020);
        }
    return s;
}

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The wait is at most five minutes and also fails when the program can't be started. The exit
    // status is tested before the code, because a crashed process has no meaningful exit code.
    return process.waitForFinished(300000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Takes a copy, so sorting leaves the caller's samples in run order. The list must not be empty;
// with seven runs the result is the fourth smallest.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool writeOurs(const QTemporaryDir& dir, const QString& target)
{
    video::AviWriter writer;
    if (!writer.open(target, {kWidth, kHeight}, kRate, dir.filePath("tone.wav")))
        return false;
    // Every frame is loaded from its BMP file inside the timed part, since ffmpeg has to read the
    // same files too.
    for (int i = 0; i < kFrames; ++i)
        if (!writer.addFrame(raster::loadPicture(frameName(dir, i)).image()))
            return false;
    // Closing belongs to the timed work, and its failure fails the whole run.
    return writer.close();
}

} // namespace

int main()
{
    QTemporaryDir dir;
    for (int i = 0; i < kFrames; ++i)
        if (!raster::saveBmp(frame(i), frameName(dir, i)))
            return 1;
    if (!run("ffmpeg", {"-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i",
                        QStringLiteral("sine=frequency=440:sample_rate=22050:duration=%1").arg(kFrames / kRate),
                        "-c:a", "pcm_s16le", dir.filePath("tone.wav")})) {
        std::fprintf(stderr, "ffmpeg is needed for the AVI benchmark\n");
        return 1;
    }
    const QStringList cli = {"-v", "error", "-nostdin", "-y", "-framerate", QString::number(kRate), "-i",
                             dir.filePath("f%04d.bmp"), "-i", dir.filePath("tone.wav"), "-c:v", "msvideo1", "-c:a",
                             "copy", dir.filePath("theirs.avi")};
    std::vector<double> ours;
    std::vector<double> theirs;
    // The two writers take turns within each round, so a change in the machine's speed falls on
    // both. Any failure ends the program before a ratio is printed.
    for (int r = 0; r < kRuns; ++r) {
        QElapsedTimer timer;
        timer.start();
        if (!writeOurs(dir, dir.filePath("ours.avi")))
            return 1;
        ours.push_back(timer.nsecsElapsed() / 1e6);
        timer.start();
        if (!run("ffmpeg", cli))
            return 1;
        theirs.push_back(timer.nsecsElapsed() / 1e6);
    }
    // The sizes are those of the files from the last round, as each round writes to the same two
    // names.
    std::printf("avi_write ours %.1f ms %lld bytes, ffmpeg %.1f ms %lld bytes (medians of %d runs, no flush to disk)\n",
                median(ours), QFileInfo(dir.filePath("ours.avi")).size(), median(theirs),
                QFileInfo(dir.filePath("theirs.avi")).size(), kRuns);
    std::printf("ratio avi_write_vs_ffmpeg %.2f\n", median(ours) / median(theirs));
    return 0;
}
