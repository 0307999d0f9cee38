// Ratios for the canvas, each against plain work on the same bytes in the same run.
#include "canvas/CanvasTavx.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

QApplication& application()
{
    static int argc = 1;
    static char name[] = "canvas_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// A 1024 x 768 canvas in a scratch folder, with a drawn layer pair on a checkerboard.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<tavx::CanvasTavx> canvas;

    Fixture()
    {
        application();
        qputenv("TEMP", QFile::encodeName(dir.path()));
        canvas = std::make_unique<tavx::CanvasTavx>();
        canvas->resize(kWidth + 40, kHeight + 40);
        canvas->initialise();
        canvas->NewPicture(kWidth, kHeight);
        auto& fore = canvas->layer(tavx::CanvasTavx::ForegroundLayer);
        auto& mask = canvas->layer(tavx::CanvasTavx::MaskLayer);
        for (int y = 100; y < 600; ++y)
            for (int x = 100 + y % 7; x < 900; x += 3) {
                fore.setPixel(x, y, raster::rgb(x & 0xFF, y & 0xFF, 77));
                mask.setPixel(x, y, raster::kBlack);
            }
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_compose_vs_copy_1024x768_num(benchmark::State& state)
{
    tavx::CanvasTavx& c = *fixture().canvas;
    for (auto _ : state)
        c.composeArea(QRect(0, 0, kWidth, kHeight));
}

void BM_compose_vs_copy_1024x768_den(benchmark::State& state)
{
    // A plain copy of the three source layers' bytes.
    const std::size_t bytes = std::size_t(kWidth) * kHeight * sizeof(raster::Pixel);
    std::vector<std::vector<char>> from(3, std::vector<char>(bytes, 1));
    std::vector<std::vector<char>> to(3, std::vector<char>(bytes));
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i)
            std::memcpy(to[i].data(), from[i].data(), bytes);
        benchmark::DoNotOptimize(to[2].data());
    }
}

void BM_framepair_io_vs_plain_io_num(benchmark::State& state)
{
    tavx::CanvasTavx& c = *fixture().canvas;
    QDir folder(c.TempPath());
    for (auto _ : state) {
        if (!c.SaveFrame(0) || !c.LoadFrame(0))
            state.SkipWithError("frame pair round trip failed");
        // The host empties the folder of old levels from time to time; thousands of them would measure the cache.
        state.PauseTiming();
        for (const QString& level : folder.entryList({QStringLiteral("UHI*.bmp")}))
            folder.remove(level);
        state.ResumeTiming();
    }
}

void BM_framepair_io_vs_plain_io_den(benchmark::State& state)
{
    // The same file work with plain I/O: saving writes the pair; loading reads it and writes the pair again as
    // the history's first level.
    const QString folder = fixture().dir.path();
    const QByteArray bytes(kWidth * kHeight * 3 + 54, 'x');
    const auto write = [&](const char* name) {
        QFile out(folder + name);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            state.SkipWithError("plain write failed");
    };
    const auto read = [&](const char* name) {
        QFile in(folder + name);
        if (!in.open(QIODevice::ReadOnly))
            state.SkipWithError("plain read failed");
        benchmark::DoNotOptimize(in.readAll());
    };
    for (auto _ : state) {
        write("/plainFore.bin");
        write("/plainMask.bin");
        read("/plainFore.bin");
        read("/plainMask.bin");
        write("/plainLevelFore.bin");
        write("/plainLevelMask.bin");
    }
}

} // namespace

BENCHMARK(BM_compose_vs_copy_1024x768_num)->Name("BM_compose_vs_copy_1024x768/num")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_compose_vs_copy_1024x768_den)->Name("BM_compose_vs_copy_1024x768/den")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_framepair_io_vs_plain_io_num)->Name("BM_framepair_io_vs_plain_io/num")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_framepair_io_vs_plain_io_den)->Name("BM_framepair_io_vs_plain_io/den")->Unit(benchmark::kMillisecond);
