// Ratios for the main editor's frame work: the strip's redraw against loading the frames, an insertion against
// copying the files it moves.
#include "bench/BenchEditor.h"
#include "canvas/CanvasTavx.h"
#include "core/AppState.h"
#include "core/CommonFolders.h"
#include "core/Options.h"
#include "document/FrameStore.h"
#include "editor/frmMain.h"
#include "platform/raster/BmpFile.h"
#include "platform/raster/Picture.h"
#include "platform/widgets/FilmStrip.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Times two jobs of the main editor over 100 frame pairs on disk, each beside plain file work on
// those pairs: redrawing the film strip against loading the pictures, and inserting a frame at the
// front against copying the files. The four benchmarks get their editor from the same editor()
// call and so work on the same folder. An insertion therefore has to be undone, in the files and
// in the strip, before the next round or benchmark uses them.
constexpr int kFrames = 100;
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// An editor over 100 drawn frames of 640 x 480 in a scratch working folder.
struct Editor : BenchEditor {
    Editor() : BenchEditor(kWidth, kHeight)
    {
        raster::Surface fore(kWidth, kHeight, 0x3366CC);
        raster::Surface mask(kWidth, kHeight, raster::kWhite);
        for (int y = 100; y < 300; ++y)
            for (int x = 100; x < 400; ++x)
                mask.setPixel(x, y, raster::kBlack);
        const movalo::FrameStore store(temp);
        for (int i = 0; i < kFrames; ++i) {
            raster::saveBmp(fore, store.foregroundPath(i));
            raster::saveBmp(mask, store.maskPath(i));
        }
        // The strip is told its count only after the files are written, so each image it counts
        // has its pair on disk.
        editor->filmStrip()->setImageCount(kFrames);
    }
};

Editor& editor()
{
    return BenchEditor::once<Editor>([] { return new Editor; });
}

void BM_refresh_strip_vs_load_num(benchmark::State& state)
{
    Editor& e = editor();
    for (auto _ : state)
        e.editor->RefreshFilmStrip();
}

void BM_refresh_strip_vs_load_den(benchmark::State& state)
{
    Editor& e = editor();
    const movalo::FrameStore store(e.temp);
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            benchmark::DoNotOptimize(raster::loadPicture(store.foregroundPath(i)));
            benchmark::DoNotOptimize(raster::loadPicture(store.maskPath(i)));
        }
    }
}

void BM_insert_frame_vs_copy_num(benchmark::State& state)
{
    Editor& e = editor();
    widgets::FilmStrip& strip = *e.editor->filmStrip();
    for (auto _ : state) {
        strip.InsertImage(0);
        e.editor->insertAfter(-1, -1);
        state.PauseTiming();
        // Untimed undo of the insertion; without it the strip and the folder would grow with each
        // round and later rounds would move more files. The count is read while the inserted image
        // is still in the strip, so shiftDown has to come before DeleteImage.
        movalo::FrameStore(e.temp).shiftDown(0, strip.ImageCount());
        strip.DeleteImage(0);
        state.ResumeTiming();
    }
}

void BM_insert_frame_vs_copy_den(benchmark::State& state)
{
    Editor& e = editor();
    const movalo::FrameStore store(e.temp);
    const QString copies = e.dir.path() + "/copies/";
    QDir().mkpath(copies);
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            QFile::copy(store.foregroundPath(i), copies + QString::number(i) + "f.bmp");
            QFile::copy(store.maskPath(i), copies + QString::number(i) + "m.bmp");
        }
        state.PauseTiming();
        // QFile::copy does not overwrite an existing file, so copies left in place would make
        // later rounds fail without copying. removeRecursively deletes the folder too, hence the
        // new mkpath.
        QDir(copies).removeRecursively();
        QDir().mkpath(copies);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_refresh_strip_vs_load_num)->Name("BM_refresh_strip_vs_load/num")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_refresh_strip_vs_load_den)->Name("BM_refresh_strip_vs_load/den")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_insert_frame_vs_copy_num)->Name("BM_insert_frame_vs_copy/num")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_insert_frame_vs_copy_den)->Name("BM_insert_frame_vs_copy/den")->Unit(benchmark::kMillisecond);
