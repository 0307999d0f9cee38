// Ratio for the in-betweening wizard: Apply over 50 frames, from the click until the editor is idle again (strip
// and canvas redrawn), against loading and saving those frame pairs alone.
#include "bench/BenchEditor.h"
#include "canvas/CanvasTavx.h"
#include "document/FrameStore.h"
#include "editor/frmMain.h"
#include "platform/raster/BmpFile.h"
#include "platform/raster/Picture.h"
#include "platform/widgets/FilmStrip.h"
#include "tools/frmInblitweezard.h"

#include <QApplication>
#include <QTimer>
#include <QToolButton>

#include <benchmark/benchmark.h>


namespace {

constexpr int kFrames = 50;
constexpr int kWidth = 640;
constexpr int kHeight = 480;

// An editor over 50 frames of 640 x 480, frame 0 with a drawn square, in a scratch working folder.
struct Editor : BenchEditor {
    Editor() : BenchEditor(kWidth, kHeight)
    {
        editor->resize(1024, 768);
        raster::Surface fore(kWidth, kHeight, raster::kWhite);
        raster::Surface mask(kWidth, kHeight, raster::kWhite);
        const movalo::FrameStore store(temp);
        for (int i = 0; i < kFrames; ++i) {
            raster::saveBmp(fore, store.foregroundPath(i));
            raster::saveBmp(mask, store.maskPath(i));
        }
        for (int y = 60; y < 160; ++y)
            for (int x = 60; x < 160; ++x) {
                fore.setPixel(x, y, 0x3366CC);
                mask.setPixel(x, y, raster::kBlack);
            }
        raster::saveBmp(fore, store.foregroundPath(0));
        raster::saveBmp(mask, store.maskPath(0));
        editor->filmStrip()->setImageCount(kFrames);
        editor->RefreshFilmStrip();
        editor->canvas()->LoadFrame(0);
    }
};

Editor& editor()
{
    return BenchEditor::once<Editor>([] { return new Editor; });
}

void BM_tween_apply_vs_frame_io_num(benchmark::State& state)
{
    Editor& e = editor();
    for (auto _ : state) {
        state.PauseTiming();
        // The wizard opens on frame 0 and the last frame; the clock runs from the Apply click.
        QTimer::singleShot(0, [&state] {
            auto* wizard = qobject_cast<frmInblitweezard*>(QApplication::activeModalWidget());
            if (!wizard) {
                state.SkipWithError("no wizard");
                return;
            }
            wizard->SetStartRect(50, 50, 150, 150);
            wizard->picEnd_Click();
            wizard->SetEndRect(250, 200, 400, 350);
            auto* apply = wizard->findChild<QToolButton*>(QStringLiteral("Toolbar1_3"));
            state.ResumeTiming();
            apply->click();
        });
        e.editor->ShowInbetweenWizard();
        QApplication::processEvents();
    }
}

void BM_tween_apply_vs_frame_io_den(benchmark::State& state)
{
    Editor& e = editor();
    const movalo::FrameStore store(e.temp);
    for (auto _ : state) {
        for (int i = 0; i < kFrames; ++i) {
            const raster::Surface fore = raster::loadPicture(store.foregroundPath(i)).toSurface();
            const raster::Surface mask = raster::loadPicture(store.maskPath(i)).toSurface();
            raster::saveBmp(fore, store.foregroundPath(i));
            raster::saveBmp(mask, store.maskPath(i));
        }
    }
}

} // namespace

BENCHMARK(BM_tween_apply_vs_frame_io_num)->Name("BM_tween_apply_vs_frame_io/num")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_tween_apply_vs_frame_io_den)->Name("BM_tween_apply_vs_frame_io/den")->Unit(benchmark::kMillisecond);
