// Saving and opening documents: our document file against zip -6 (with a flush of its file, the same durable work)
// and unzip of the same frame files, and the process's peak memory while a 500-frame document is saved and opened
// (frames stay on disk). Frames extracted into a folder against the same files copied plainly.
#include "MediaFixtures.h"

#include "canvas/FilePaths.h"
#include "document/DocumentFile.h"
#include "platform/raster/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace mediabench;

constexpr int kRuns = 5;
constexpr int kExtractedFrames = 3000;

// Flushes a file to disk, as a save does with its document.
bool flushFile(const QString& path)
{
    // A read-only descriptor is enough for fsync, which flushes the file's data whichever process
    // wrote it. zip has already exited by the time this is called.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    const bool flushed = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    return flushed;
}

// Writes count frame pairs of 640 x 480 into folder; the names, in archive order.
QStringList drawFrames(const QString& folder, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i) {
        // Drawings repeat after 100 frames, so a 500-frame document holds five rounds of the same
        // pictures under different names.
        const QImage fore = drawing(i % 100, 640, 480, false);
        saveBmp(fore, folder + '/' + tavx::frameForegroundName(i));
        saveBmp(drawnMask(fore), folder + '/' + tavx::frameMaskName(i));
        // The foreground goes before its mask for each frame, and zip is given the names in this
        // order.
        names << tavx::frameForegroundName(i) << tavx::frameMaskName(i);
    }
    return names;
}

document::SaveRequest requestFor(const QString& folder, int count)
{
    document::SaveRequest r;
    r.workingFolder = folder;
    r.frameCount = count;
    // One strip picture per frame, drawn from the same i % 100 as drawFrames so that it shows the
    // frame it stands for. scaled ignores the aspect ratio by default, so each is exactly 102 x
    // 64.
    for (int i = 0; i < count; ++i)
        r.stripPictures.push_back(drawing(i % 100, 640, 480, false).scaled(102, 64));
    r.record = {false, 0, 50, 0};
    return r;
}

void documentFigures(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    QDir(d).mkpath("work");
    QDir(d).mkpath("open");
    const QStringList names = drawFrames(d + "/work", 100);
    // The request is built once, ahead of the timing, so drawing and scaling the strip pictures
    // don't count as saving.
    const document::SaveRequest request = requestFor(d + "/work", 100);
    // Shared by all four measurements: one failed run of any of them suppresses both ratios,
    // though the times are still printed.
    bool ok = true;
    for (auto _ : state) {
        const double save = medianSeconds(kRuns, [&] {
            // The runs save to the same path, so from the second on they write over an existing
            // document. The last one is what both opening measurements read.
            ok &= document::WriteDocumentZip(d + "/doc.mvla", request).saved;
        });
        const double zip = medianSeconds(kRuns, [&] {
            QFile::remove(d + "/theirs.zip");
            ok &= runTool("zip", QStringList{"-q", "-6", d + "/theirs.zip"} + names, d + "/work");
            // The flush is inside the timed work, to set zip's time against a save that reaches
            // the disk.
            ok &= flushFile(d + "/theirs.zip");
        });
        std::printf("save: ours %.3f s, zip and a flush %.3f s for 100 frames\n", save, zip);
        const double open = medianSeconds(kRuns, [&] {
            ok &= document::OpenDocumentZip(d + "/doc.mvla", d + "/open", {}).opened;
        });
        const double unzip = medianSeconds(kRuns, [&] {
            // unzip starts from a missing folder each time and creates it itself; the removal is
            // part of its time.
            QDir(d + "/theirs").removeRecursively();
            ok &= runTool("unzip", {"-q", "-o", d + "/doc.mvla", "-d", d + "/theirs"});
        });
        std::printf("open: ours %.3f s, unzip %.3f s\n", open, unzip);
        if (ok) {
            printRatio("save_vs_zip", save / zip);
            printRatio("open_vs_unzip", open / unzip);
        }
    }
}

// Frame files of a video (small, as the extractor keeps them) copied into a folder of the user's.
void extractFigures(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    QDir(d).mkpath("work");
    QStringList names;
    for (int i = 0; i < kExtractedFrames; ++i) {
        // Numbers start at 1 and three digits is only the minimum width: the names run from
        // "Avi_Frame 001.bmp" to "Avi_Frame 3000.bmp".
        names << QStringLiteral("Avi_Frame %1.bmp").arg(i + 1, 3, 10, QLatin1Char('0'));
        // drawing takes a remainder by width - 120, so the width must stay above 120. At 160 the
        // car's left edge moves between 0 and 39.
        saveBmp(drawing(i % 100, 160, 120, true), d + "/work/" + names.last());
    }
    bool ok = true;
    for (auto _ : state) {
        const double extract = medianSeconds(kRuns, [&] {
            // Both sides remove and remake their target folder within the timed work, so each
            // copies into an empty one.
            QDir(d + "/ours").removeRecursively();
            QDir(d).mkpath("ours");
            ok &= raster::copyFilesReplacing(d + "/work", names, d + "/ours");
        });
        const double plain = medianSeconds(kRuns, [&] {
            QDir(d + "/plain").removeRecursively();
            QDir(d).mkpath("plain");
            for (const QString& name : names) {
                // Both files close at the end of each pass, so the loop never holds more than one
                // pair open and the last copy is closed before the time is taken.
                QFile in(d + "/work/" + name);
                QFile out(d + "/plain/" + name);
                ok &= in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly);
                const QByteArray bytes = in.readAll();
                ok &= out.write(bytes) == bytes.size();
            }
        });
        std::printf("frame extraction: ours %.3f s, plain copies %.3f s for %d frames\n", extract, plain,
                    kExtractedFrames);
        if (ok)
            printRatio("frame_extract_vs_plain", extract / plain);
    }
}

void peakMemory(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    QDir(d).mkpath("work");
    QDir(d).mkpath("open");
    drawFrames(d + "/work", 500);
    for (auto _ : state) {
        // The request is a temporary that lives until the save returns, so its 500 strip pictures
        // count in the peak: 500 x 102 x 64 x 4 bytes, about 12.5 MB.
        const bool saved = document::WriteDocumentZip(d + "/big.mvla", requestFor(d + "/work", 500)).saved;
        const bool opened = document::OpenDocumentZip(d + "/big.mvla", d + "/open", {}).opened;
        // ru_maxrss is the highest resident size since the process started, and it never falls.
        // Linux gives it in kilobytes, hence the division by 1024 for megabytes.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        if (saved && opened)
            printRatio("peak_rss_500_frames_mb", static_cast<double>(usage.ru_maxrss) / 1024.0);
    }
}

} // namespace

// Each benchmark runs its loop body once, because medianSeconds already repeats the work inside
// it.
BENCHMARK(documentFigures)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(extractFigures)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(peakMemory)->Iterations(1)->Unit(benchmark::kSecond);
