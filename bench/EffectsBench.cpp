// The sixteen strip effects on a 1024 x 768 picture; the slowest against Flip, and the slowest at twice the sides
// against itself. The slowest is found by a short timing before the benchmarks are registered.
#include "platform/effects/EffectTable.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kTimingRounds = 3;

QImage scene(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = qRgb((x * 7) & 255, (y * 3) & 255, ((x ^ y) * 5) & 255);
    }
    return image;
}

const effects::StripEffect& effect(const std::string& key)
{
    for (const effects::StripEffect& e : effects::stripEffects())
        if (key == e.key)
            return e;
    return effects::stripEffects()[0];
}

void run(benchmark::State& state, const effects::StripEffect* e, int w, int h)
{
    const QImage picture = scene(w, h);
    for (auto _ : state) {
        effects::Result out = e->run(picture, {});
        benchmark::DoNotOptimize(out);
    }
}

double secondsFor(const effects::StripEffect& e, const QImage& picture)
{
    const auto start = std::chrono::steady_clock::now();
    effects::Result out = e.run(picture, {});
    benchmark::DoNotOptimize(out);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The growth of one effect from 1024 x 768 to twice the sides. The two sizes take turns, so a change of the
// machine's speed during the run falls on both, and each size starts from the caches the other has just used
// rather than from its own last run (which favours the small picture, whose pixels fit in them).
void scaling(benchmark::State& state, const effects::StripEffect* e)
{
    const QImage small = scene(kWidth, kHeight);
    const QImage large = scene(2 * kWidth, 2 * kHeight);
    double smallTime = 0;
    double largeTime = 0;
    for (auto _ : state) {
        smallTime += secondsFor(*e, small);
        largeTime += secondsFor(*e, large);
    }
    if (smallTime > 0)
        state.counters["ratio"] = largeTime / smallTime;
}

// The effect that takes longest on a picture of that size, by the best of a few rounds each.
const effects::StripEffect& slowest(int w, int h)
{
    const QImage picture = scene(w, h);
    const effects::StripEffect* worst = &effects::stripEffects()[0];
    double worstTime = -1;
    for (const effects::StripEffect& e : effects::stripEffects()) {
        double best = 1e30;
        for (int i = 0; i < kTimingRounds; ++i)
            best = std::min(best, secondsFor(e, picture));
        if (best > worstTime) {
            worstTime = best;
            worst = &e;
        }
    }
    return *worst;
}

const bool registered = [] {
    for (const effects::StripEffect& e : effects::stripEffects()) {
        benchmark::RegisterBenchmark((std::string("BM_effect_") + e.key).c_str(), run, &e, kWidth, kHeight);
        benchmark::RegisterBenchmark((std::string("BM_effect_") + e.key + "_large").c_str(), run, &e, 2 * kWidth,
                                     2 * kHeight);
    }
    const effects::StripEffect& worst = slowest(kWidth, kHeight);
    const effects::StripEffect& worstLarge = slowest(2 * kWidth, 2 * kHeight);
    std::printf("slowest effect at %dx%d: %s; at %dx%d: %s\n", kWidth, kHeight, worst.key, 2 * kWidth, 2 * kHeight,
                worstLarge.key);
    benchmark::RegisterBenchmark("BM_effect_worst_vs_flip/num", run, &worst, kWidth, kHeight);
    benchmark::RegisterBenchmark("BM_effect_worst_vs_flip/den", run, &effect("flip"), kWidth, kHeight);
    benchmark::RegisterBenchmark("BM_effect_scaling", scaling, &worstLarge);
    return true;
}();

} // namespace
