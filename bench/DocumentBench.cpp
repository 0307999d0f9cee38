// Saving and opening documents: our document file against zip -6 and unzip of the same frame files, and the
// process's peak memory while a 500-frame document is saved and opened (frames stay on disk).
#include "MediaFixtures.h"

#include "canvas/FilePaths.h"
#include "document/DocumentFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

using namespace mediabench;

constexpr int kRuns = 5;

// Writes count frame pairs of 640 x 480 into folder; the names, in archive order.
QStringList drawFrames(const QString& folder, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const QImage fore = drawing(i % 100, 640, 480, false);
        saveBmp(fore, folder + '/' + tavx::frameForegroundName(i));
        saveBmp(drawnMask(fore), folder + '/' + tavx::frameMaskName(i));
        names << tavx::frameForegroundName(i) << tavx::frameMaskName(i);
    }
    return names;
}

document::SaveRequest requestFor(const QString& folder, int count)
{
    document::SaveRequest r;
    r.workingFolder = folder;
    r.frameCount = count;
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
    const document::SaveRequest request = requestFor(d + "/work", 100);
    bool ok = true;
    for (auto _ : state) {
        const double save = medianSeconds(kRuns, [&] {
            ok &= document::WriteDocumentZip(d + "/doc.mvla", request).saved;
        });
        const double zip = medianSeconds(kRuns, [&] {
            QFile::remove(d + "/theirs.zip");
            ok &= runTool("zip", QStringList{"-q", "-6", d + "/theirs.zip"} + names, d + "/work");
        });
        std::printf("save: ours %.3f s, zip %.3f s for 100 frames\n", save, zip);
        const double open = medianSeconds(kRuns, [&] {
            ok &= document::OpenDocumentZip(d + "/doc.mvla", d + "/open", {}).opened;
        });
        const double unzip = medianSeconds(kRuns, [&] {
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

void peakMemory(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    QDir(d).mkpath("work");
    QDir(d).mkpath("open");
    drawFrames(d + "/work", 500);
    for (auto _ : state) {
        const bool saved = document::WriteDocumentZip(d + "/big.mvla", requestFor(d + "/work", 500)).saved;
        const bool opened = document::OpenDocumentZip(d + "/big.mvla", d + "/open", {}).opened;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        if (saved && opened)
            printRatio("peak_rss_500_frames_mb", static_cast<double>(usage.ru_maxrss) / 1024.0);
    }
}

} // namespace

BENCHMARK(documentFigures)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(peakMemory)->Iterations(1)->Unit(benchmark::kSecond);
