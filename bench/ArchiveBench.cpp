// Document archives written and unpacked by our layer against Info-ZIP's zip and unzip on the same files. Neither
// side flushes to disk: both end when their files are closed.
#include "MediaFixtures.h"

#include "platform/archive/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace mediabench;

// Each pair gives a Fore and a Mask file, so 100 pairs make 200 archive entries. That is why the
// printed count is 2 * kPairs.
constexpr int kPairs = 100;
constexpr int kRuns = 5;

void archiveFigures(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    QDir(d).mkpath("frames");
    QStringList names;
    std::vector<archive::ArchiveEntry> entries;
    // The pictures are drawn and saved before the state loop, so neither side's time includes
    // making them.
    for (int i = 0; i < kPairs; ++i) {
        const QImage fore = drawing(i, 640, 480, false);
        QImage mask(fore.size(), QImage::Format_RGB32);
        for (int y = 0; y < fore.height(); ++y)
            for (int x = 0; x < fore.width(); ++x)
                mask.setPixel(x, y, fore.pixel(x, y) == qRgb(255, 255, 255) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        for (const auto& [kind, image] : {std::pair{"Fore", fore}, std::pair{"Mask", mask}}) {
            // The index is padded to four digits: pair 7 gives cFrameFore0007.bmp and
            // cFrameMask0007.bmp.
            const QString name = QStringLiteral("cFrame%1%2.bmp").arg(QLatin1String(kind)).arg(i, 4, 10, QLatin1Char('0'));
            saveBmp(image, d + "/frames/" + name);
            names << name;
            entries.push_back({name, d + "/frames/" + name, {}});
        }
    }
    // Once a tool run fails this stays false, so every ratio after that point is left out.
    bool toolOk = true;
    for (auto _ : state) {
        const double write = medianSeconds(kRuns, [&] { archive::writeArchive(d + "/ours.mvla", entries); });
        const double zip = medianSeconds(kRuns, [&] {
            // zip updates an archive that already exists, so the old one must go for each run to
            // write all 200 files afresh.
            QFile::remove(d + "/theirs.zip");
            toolOk &= runTool("zip", QStringList{"-q", "-6", d + "/theirs.zip"} + names, d + "/frames");
        });
        std::printf("zip write: ours %.3f s, zip %.3f s for %d files\n", write, zip, 2 * kPairs);
        if (toolOk)
            printRatio("zip_write_vs_infozip", write / zip);

        const double extract = medianSeconds(kRuns, [&] {
            // Clearing the last run's output is timed on both sides.
            QDir(d + "/outOurs").removeRecursively();
            QDir(d).mkpath("outOurs");
            archive::ZipReader reader;
            reader.open(d + "/ours.mvla");
            reader.extractEntries(reader.entries(), d + "/outOurs");
        });
        const double unzip = medianSeconds(kRuns, [&] {
            QDir(d + "/outTheirs").removeRecursively();
            // unzip reads the archive our writer made, so both readers unpack the same bytes. It
            // makes outTheirs itself, and -o keeps it from asking before overwriting.
            toolOk &= runTool("unzip", {"-q", "-o", d + "/ours.mvla", "-d", d + "/outTheirs"});
        });
        std::printf("zip extract: ours %.3f s, unzip %.3f s\n", extract, unzip);
        if (toolOk)
            printRatio("zip_extract_vs_unzip", extract / unzip);
    }
}

} // namespace

BENCHMARK(archiveFigures)->Iterations(1)->Unit(benchmark::kSecond);
