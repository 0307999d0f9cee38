// Flood-filling a 1024 x 768 region against std::fill of the same pixels, in one run.
#include "platform/raster/FloodFill.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr raster::OleColour kColours[2] = {0x0000FF, 0x00FF00};

// Each round fills the whole picture with the other colour, so no round finds it filled already.
void floodFillRegion(benchmark::State& state)
{
    raster::Surface s(kWidth, kHeight, kColours[1]);
    int round = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(raster::floodFill(s, kWidth / 2, kHeight / 2, kColours[round++ % 2]));
        benchmark::ClobberMemory();
    }
}

void plainFill(benchmark::State& state)
{
    raster::Surface s(kWidth, kHeight, kColours[1]);
    int round = 0;
    for (auto _ : state) {
        const raster::Pixel p = raster::oleToPixel(kColours[round++ % 2]);
        for (int y = 0; y < kHeight; ++y)
            std::fill(s.scanLine(y), s.scanLine(y) + kWidth, p);
        benchmark::DoNotOptimize(s.scanLine(0));
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(floodFillRegion)->Name("BM_floodfill_vs_fill/num");
BENCHMARK(plainFill)->Name("BM_floodfill_vs_fill/den");
