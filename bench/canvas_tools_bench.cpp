// Ratios for the tools and the in-between control, each against plain work in the same run.
#include "canvas/CanvasInput.h"
#include "canvas/CanvasTavx.h"
#include "canvas/FilePaths.h"
#include "canvas/InBlitween.h"

#include "platform/raster/BmpFile.h"
#include "platform/raster/FileNames.h"
#include "platform/raster/FloodFill.h"
#include "platform/raster/Picture.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

// Times three kinds of work, each as a num half and a den half to be divided by each other:
// pointer strokes on a large and a small picture, a flood fill of a winding maze against std::fill
// over the same runs, and an in-between run over 50 frame pairs against plain reading and writing
// of those pairs. Pictures, canvases and files are prepared before the timed loops. The stroke
// canvases and the frame folder are static, so later calls reuse them. The canvas and the
// in-between control are made only after application() has set up the one QApplication.
QApplication& application()
{
    // QApplication keeps a reference to argc and uses argv for its whole life, so both are static
    // like the application itself.
    static int argc = 1;
    static char name[] = "canvas_tools_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

// A canvas of a given picture size with its input side, in a scratch folder.
struct StrokeFixture {
    // Declared before the canvas so that it is destroyed after it: the folder is still there while
    // the canvas shuts down.
    QTemporaryDir dir;
    std::unique_ptr<tavx::CanvasTavx> canvas;
    tavx::CanvasInput* input = nullptr;

    StrokeFixture(int w, int h)
    {
        application();
        // Set before the canvas is made, so that it starts with the scratch folder as TEMP. The
        // variable belongs to the whole process: building a second fixture redirects it while the
        // first is still alive.
        qputenv("TEMP", QFile::encodeName(dir.path()));
        canvas = std::make_unique<tavx::CanvasTavx>();
        canvas->resize(640, 480);
        canvas->initialise();
        canvas->NewPicture(w, h);
        input = &canvas->input();
    }
};

constexpr int kStrokeMoves = 200;

// A thick-pen press and 200 pointer moves: what each move costs must not grow with the picture.
void stroke(benchmark::State& state, int w, int h)
{
    static std::map<int, std::unique_ptr<StrokeFixture>> fixtures;
    // The key is the width alone, so two sizes of equal width would share the first one's canvas.
    auto& f = fixtures[w];
    if (!f)
        f = std::make_unique<StrokeFixture>(w, h);
    tavx::CanvasInput& in = *f->input;
    for (auto _ : state) {
        in.viewMouseDown(1, 0, 20, 20);
        // Both sizes get the same pointer positions: x climbs from 22 to 418 and drops back to 20
        // on move 200, while y wraps about every 43 moves and stays below 320.
        for (int i = 1; i <= kStrokeMoves; ++i)
            in.viewMouseMove(1, 0, 20.0f + i * 2 % 400, 20.0f + (i * 7) % 300);
    }
}

// This picture has 16 times the pixels of the den half's, so a ratio near 1 means that the cost of
// a stroke does not follow the picture's size.
void BM_stroke_2048_vs_512_num(benchmark::State& state) { stroke(state, 2048, 1536); }
void BM_stroke_2048_vs_512_den(benchmark::State& state) { stroke(state, 512, 384); }

constexpr int kMazeW = 1024;
constexpr int kMazeH = 768;
constexpr int kWallEvery = 5;

// Walls every few rows with a gap at alternate ends, and short cross walls in the corridors: one winding way.
raster::Surface maze()
{
    raster::Surface s(kMazeW, kMazeH);
    // Walls lie on rows 4, 9, 14 and so on. Row 4 is open at x 0 and 1, row 9 at x 1022 and 1023.
    // The cross walls above row 4 cover rows 3, 2 and 1, which leaves only row 0 to pass through.
    for (int y = kWallEvery - 1; y < kMazeH; y += kWallEvery) {
        const bool gapLeft = (y / kWallEvery) % 2 == 0;
        for (int x = 0; x < kMazeW; ++x)
            if (gapLeft ? x > 1 : x < kMazeW - 2)
                s.setPixel(x, y, raster::kBlack);
        // Cross walls leave one pixel free at their far end, so the corridor bends round them.
        for (int x = 128; x < kMazeW - 128; x += 128)
            for (int dy = 1; dy < kWallEvery - 1; ++dy)
                s.setPixel(x, y - dy, raster::kBlack);
    }
    return s;
}

void BM_floodfill_maze_vs_fill_num(benchmark::State& state)
{
    raster::Surface s = maze();
    const raster::OleColour colours[2] = {0x0000FF, raster::kWhite};
    long long filled = 0;
    int turn = 0;
    for (auto _ : state) {
        filled = raster::floodFill(s, 0, 0, colours[turn]);
        // The next round must bring the other colour, or it would find the region filled already.
        turn ^= 1;
    }
    state.counters["pixels"] = static_cast<double>(filled);
}

void BM_floodfill_maze_vs_fill_den(benchmark::State& state)
{
    // The same pixels of the same picture, filled run by run with std::fill: the runs are found beforehand.
    raster::Surface s = maze();
    const raster::Surface before = s;
    raster::floodFill(s, 0, 0, 0x0000FF);
    struct Run {
        int y, x0, x1;
    };
    std::vector<Run> runs;
    // A pixel that differs from the untouched copy was reached by the fill. Runs are half open:
    // row 4 gives {4, 0, 2}, and row 1 starts with {1, 0, 128} and {1, 129, 256}, split by the
    // cross wall at 128.
    for (int y = 0; y < kMazeH; ++y)
        for (int x = 0; x < kMazeW;) {
            if (s.pixel(x, y) == before.pixel(x, y)) {
                ++x;
                continue;
            }
            const int x0 = x;
            while (x < kMazeW && s.pixel(x, y) != before.pixel(x, y))
                ++x;
            runs.push_back({y, x0, x});
        }
    raster::Pixel value = 1;
    for (auto _ : state) {
        for (const Run& r : runs) {
            raster::Pixel* line = s.scanLine(r.y);
            std::fill(line + r.x0, line + r.x1, value);
        }
        ++value;
        benchmark::DoNotOptimize(s.scanLine(0));
    }
}

constexpr int kFrames = 50;
constexpr int kFrameW = 640;
constexpr int kFrameH = 480;

struct FrameFolder {
    QTemporaryDir dir;
    FrameFolder()
    {
        raster::Surface fore(kFrameW, kFrameH);
        raster::Surface mask(kFrameW, kFrameH);
        for (int y = 100; y < 300; ++y)
            for (int x = 100; x < 400; x += 2) {
                fore.setPixel(x, y, raster::rgb(x & 0xFF, y & 0xFF, 60));
                mask.setPixel(x, y, raster::kBlack);
            }
        for (int i = 0; i < kFrames; ++i) {
            raster::saveBmp(fore, raster::joinFolder(dir.path(), tavx::frameForegroundName(i)));
            raster::saveBmp(mask, raster::joinFolder(dir.path(), tavx::frameMaskName(i)));
        }
    }
};

FrameFolder& frames()
{
    static FrameFolder f;
    return f;
}

void BM_inbetween_vs_frame_io_num(benchmark::State& state)
{
    application();
    const QString folder = frames().dir.path();
    tavx::InBlitween control;
    for (auto _ : state) {
        if (!control.FrameTransition(0, kFrames - 1, {100, 100, 300, 250}, {300, 200, 400, 260}, kFrameW, kFrameH,
                                     folder))
            state.SkipWithError("in-between run failed");
    }
}

void BM_inbetween_vs_frame_io_den(benchmark::State& state)
{
    const QString folder = frames().dir.path();
    raster::Surface fore(kFrameW, kFrameH);
    raster::Surface mask(kFrameW, kFrameH);
    for (auto _ : state) {
        // Each pair is written back to the paths it was read from, so the next round finds the
        // same 50 pairs.
        for (int i = 0; i < kFrames; ++i) {
            const QString f = raster::joinFolder(folder, tavx::frameForegroundName(i));
            const QString m = raster::joinFolder(folder, tavx::frameMaskName(i));
            raster::drawPicture(fore, raster::loadPicture(f), fore.bounds());
            raster::drawPicture(mask, raster::loadPicture(m), mask.bounds());
            if (!raster::saveBmp(fore, f) || !raster::saveBmp(mask, m))
                state.SkipWithError("frame write failed");
        }
    }
}

} // namespace

// The halves pair up by the name before /num and /den. Both need the same unit, because the
// reported times are in that unit: microseconds over milliseconds would give a ratio 1000 times
// too large.
BENCHMARK(BM_stroke_2048_vs_512_num)->Name("BM_stroke_2048_vs_512/num")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_stroke_2048_vs_512_den)->Name("BM_stroke_2048_vs_512/den")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_floodfill_maze_vs_fill_num)->Name("BM_floodfill_maze_vs_fill/num")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_floodfill_maze_vs_fill_den)->Name("BM_floodfill_maze_vs_fill/den")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_inbetween_vs_frame_io_num)->Name("BM_inbetween_vs_frame_io/num")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_inbetween_vs_frame_io_den)->Name("BM_inbetween_vs_frame_io/den")->Unit(benchmark::kMillisecond);
