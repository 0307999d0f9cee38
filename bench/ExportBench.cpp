// The editor's GIF and AVI copies and its GIF import, each against the field's tools on the same pictures: the
// ffmpeg command line for the two exports (given the frames already composed), giflib's decoder plus plain file
// writes for the import.
#include "MediaFixtures.h"

#include "canvas/CanvasTavx.h"
#include "canvas/FilePaths.h"
#include "core/CommonFolders.h"
#include "core/Options.h"
#include "document/AnimationExport.h"
#include "editor/frmMain.h"
#include "platform/activex/MessageService.h"
#include "platform/widgets/FilmStrip.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <cstdio>
#include <memory>

namespace {

using namespace mediabench;

// At the four frames a second of kSpeed, 100 frames last 25 seconds, which is the length of the
// tone made in exportFigures.
constexpr int kFrames = 100;
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kSpeed = 75; // 4 frames a second
constexpr int kRuns = 3;

QApplication& app()
{
    // QApplication keeps a reference to argc and uses argv for as long as it lives, so these must
    // be static rather than locals of the call.
    static int argc = 1;
    static char name[] = "export_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* a = new QApplication(argc, argv); // never destroyed, like the editor
    return *a;
}

// A document of 100 drawn frames over a sky background in folder.
document::FrameSource drawDocument(const QString& folder)
{
    // The files use the canvas's own frame names, so the exports find them in the folder as they
    // would an editor's document.
    for (int i = 0; i < kFrames; ++i) {
        const QImage fore = drawing(i, kWidth, kHeight, false);
        saveBmp(fore, folder + '/' + tavx::frameForegroundName(i));
        saveBmp(drawnMask(fore), folder + '/' + tavx::frameMaskName(i));
    }
    // The background is the first drawing with its sky and grass filled in. It travels as an image
    // inside the source, not as a file in the folder.
    QImage sky = drawing(0, kWidth, kHeight, true);
    return {folder, kFrames, {kWidth, kHeight}, false, sky};
}

// The frames composed at a size, as BMP files for the ffmpeg tool.
void writeComposed(const document::FrameSource& source, QSize size, const QString& pattern)
{
    // One composer serves all frames of a size. This runs before any timing, so ffmpeg's figures
    // don't include composing, while those of our exports do.
    document::FrameComposer composer(source, size, raster::kWhite, true, true);
    // The pattern's %1 becomes the four-digit index: full%1.bmp gives full0007.bmp for frame 7,
    // which ffmpeg finds as full%04d.bmp.
    for (int i = 0; i < kFrames; ++i)
        raster::saveBmp(composer.compose(i), pattern.arg(i, 4, 10, QLatin1Char('0')));
}

// giflib's decoder and the pairs written with plain file I/O: what an import cannot do without.
bool decodeAndWrite(const QString& gifPath, const QString& folder)
{
    int error = 0;
    GifFileType* g = DGifOpenFileName(QFile::encodeName(gifPath).constData(), &error);
    // DGifSlurp reads and decodes every image of the file into memory, so the loop below only
    // converts and writes.
    if (!g || DGifSlurp(g) != GIF_OK)
        return false;
    // The screen size is used for every image, and rows are taken w bytes apart. Each image must
    // therefore cover the whole screen, not just a part of it.
    const int w = g->SWidth, h = g->SHeight;
    // The two surfaces are reused for all images. Nothing carries over between frames, because
    // every pixel of both is set again each time.
    raster::Surface fore(w, h), mask(w, h);
    for (int i = 0; i < g->ImageCount; ++i) {
        const SavedImage& image = g->SavedImages[i];
        // The transparent index comes from the image's graphics control extension. When that
        // extension names none, giflib gives -1, which no index byte can equal, so every pixel
        // counts as painted.
        GraphicsControlBlock gcb{};
        DGifSavedExtensionToGCB(g, i, &gcb);
        // An image's own colour table takes precedence over the file's global one.
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : g->SColorMap;
        for (int y = 0; y < h; ++y) {
            raster::Pixel* f = fore.scanLine(y);
            raster::Pixel* m = mask.scanLine(y);
            const GifByteType* src = image.RasterBits + static_cast<std::size_t>(y) * w;
            for (int x = 0; x < w; ++x) {
                const bool empty = src[x] == gcb.TransparentColor;
                const GifColorType c = map->Colors[src[x]];
                // Transparent pixels become white in both pictures; painted ones keep their colour
                // over a black mask. Red 220, green 30, blue 30 packs to 0xFFDC1E1E.
                f[x] = empty ? 0xFFFFFFFFu : (0xFF000000u | (c.Red << 16) | (c.Green << 8) | c.Blue);
                m[x] = empty ? 0xFFFFFFFFu : 0xFF000000u;
            }
        }
        // The pairs hold pointers to the surfaces, so looping over them copies no pixels.
        for (const auto& [surface, name] : {std::pair{&fore, tavx::frameForegroundName(i)},
                                            std::pair{&mask, tavx::frameMaskName(i)}}) {
            QFile file(folder + '/' + name);
            if (!file.open(QIODevice::WriteOnly) || file.write(raster::encodeBmp(*surface)) < 0)
                return false;
        }
    }
    // This frees the decoded images as well, so nothing reached through g may be used after it.
    DGifCloseFile(g, &error);
    return true;
}

void exportFigures(benchmark::State& state)
{
    // The application object must exist before the editor, as Qt allows no widget without one.
    app();
    activex::setMessageService(std::make_shared<activex::RecordingMessageService>());
    QTemporaryDir dir;
    const QString d = dir.path();
    // doc holds the document's frames and its sound, tool is the working folder of the ffmpeg
    // runs, and plain takes the files of decodeAndWrite.
    QDir(d).mkpath("doc");
    QDir(d).mkpath("tool");
    QDir(d).mkpath("plain");
    const document::FrameSource source = drawDocument(d + "/doc");
    writeComposed(source, {kWidth, kHeight}, d + "/tool/full%1.bmp");
    // The AVI is compared at the size aviFrameSize gives, so ffmpeg gets pictures already scaled
    // to it.
    writeComposed(source, document::aviFrameSize({kWidth, kHeight}), d + "/tool/half%1.bmp");
    // The tone lasts 100 / 4 = 25 seconds. -f wav is needed because ffmpeg can't tell the format
    // from the ending .noi.
    bool ok = runTool("ffmpeg", {"-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i",
                                 QStringLiteral("sine=frequency=440:sample_rate=22050:duration=%1").arg(kFrames / 4),
                                 "-c:a", "pcm_s16le", "-f", "wav", d + "/doc/currSound.noi"});
    const video::FrameRate frameRate = document::aviFrameRate(kSpeed);
    // ffmpeg accepts a fraction as a rate, so the frames and seconds pass through without
    // rounding.
    const QString rate = QStringLiteral("%1/%2").arg(frameRate.frames).arg(frameRate.seconds);
    for (auto _ : state) {
        const double gifOurs = medianSeconds(kRuns, [&] {
            // The last of these files is also the input of both import measurements further down,
            // so this must run before them.
            ok &= document::ExportGif(d + "/ours.gif", source, kSpeed, 0);
        });
        // Both passes are timed: the first makes one palette for all frames, the second needs that
        // palette.png to write the GIF. The relative names resolve in the tool folder.
        const double gifTool = medianSeconds(kRuns, [&] {
            ok &= runTool("ffmpeg", {"-v", "error", "-nostdin", "-y", "-framerate", rate, "-i", "full%04d.bmp", "-vf",
                                     "palettegen", "palette.png"},
                          d + "/tool");
            ok &= runTool("ffmpeg", {"-v", "error", "-nostdin", "-y", "-framerate", rate, "-i", "full%04d.bmp", "-i",
                                     "palette.png", "-lavfi", "paletteuse", "theirs.gif"},
                          d + "/tool");
        });
        std::printf("gif export: ours %.3f s, ffmpeg %.3f s\n", gifOurs, gifTool);

        const double aviOurs = medianSeconds(kRuns, [&] {
            ok &= document::BuildAVI2(d + "/ours.avi", source, kSpeed, d + "/doc/currSound.noi");
        });
        const double aviTool = medianSeconds(kRuns, [&] {
            // The sound is copied as it is, so the work left to ffmpeg is reading the pictures,
            // coding them and writing the file.
            ok &= runTool("ffmpeg", {"-v", "error", "-nostdin", "-y", "-framerate", rate, "-i", "half%04d.bmp", "-i",
                                     d + "/doc/currSound.noi", "-c:v", "msvideo1", "-pix_fmt", "rgb555le", "-c:a",
                                     "copy", "theirs.avi"},
                          d + "/tool");
        });
        std::printf("avi export: ours %.3f s, ffmpeg %.3f s\n", aviOurs, aviTool);

        // The import through the editor, film strip included, against giflib and plain writes.
        // The editor's working folder is made inside TEMP, which must exist.
        QDir(d).mkpath("editor");
        qputenv("TEMP", QFile::encodeName(d + "/editor"));
        // Settings looked up under the configuration folder now come from the scratch folder, not
        // from the user's own, so the run doesn't depend on them.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(d + "/config"));
        movalo::SetDefaultOptions();
        movalo::Options = movalo::DefaultOptions;
        // Building and showing the editor stays outside the timing. The same editor then takes all
        // three imports.
        auto editor = std::make_unique<frmMain>(nullptr, frmMain::Dialogs{});
        editor->show();
        const double importOurs = medianSeconds(kRuns, [&] {
            editor->loadGIF_Transparent(d + "/ours.gif");
            // The count must be exactly 100 after every import, so a second import that added to
            // the strip instead of replacing it would show as a failure.
            ok &= editor->filmStrip()->ImageCount() == kFrames;
        });
        // Decodes the same GIF and writes two files per frame, 200 in all, over those of the run
        // before.
        const double importPlain = medianSeconds(kRuns, [&] { ok &= decodeAndWrite(d + "/ours.gif", d + "/plain"); });
        std::printf("gif import: ours %.3f s, giflib and plain writes %.3f s\n", importOurs, importPlain);
        // The editor is destroyed while the application and its working folder still exist; dir
        // removes the folder only when the function returns.
        editor.reset();
        // Every step since the tone was made feeds ok, so a single failure anywhere withholds all
        // three ratios.
        if (ok) {
            printRatio("export_gif_vs_ffmpeg", gifOurs / gifTool);
            printRatio("export_avi_vs_ffmpeg", aviOurs / aviTool);
            printRatio("import_gif_vs_decode_write", importOurs / importPlain);
        } else {
            std::fprintf(stderr, "an export or import failed: no figures\n");
        }
    }
}

} // namespace

BENCHMARK(exportFigures)->Iterations(1)->Unit(benchmark::kSecond);
