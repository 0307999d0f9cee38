// The GIF writer against the ffmpeg command line's two-pass palette export, and its file size against giflib's
// encoder given the same indices, tables and extensions.
#include "MediaFixtures.h"

#include "platform/gif/GifMaker.h"
#include "platform/raster/IndexedBmp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <gif_lib.h>

namespace {

using namespace mediabench;

constexpr int kFrames = 100;
constexpr int kRuns = 5;

// Frame 7 gives frame0007.bmp, or frame0007_256.bmp with the suffix "_256.bmp". Only the first
// form fits ffmpeg's frame%04d.bmp, so the 256-colour files never get into its input.
QString frameName(const QString& dir, int i, const char* suffix = ".bmp")
{
    return QStringLiteral("%1/frame%2%3").arg(dir).arg(i, 4, 10, QLatin1Char('0')).arg(QLatin1String(suffix));
}

// The same images written by giflib: its size is the yardstick of our LZW coder.
qint64 giflibSize(const QString& dir, const QString& out)
{
    int error = 0;
    // The false lets giflib overwrite a file that is already there.
    GifFileType* g = EGifOpenFileName(QFile::encodeName(out).constData(), false, &error);
    // The caller prints the size ratio only for a positive size, so -1 leaves it out.
    if (!g)
        return -1;
    EGifSetGifVersion(g, true);
    // These are the 256-colour files that our own run converted, so it must have finished before
    // this function is called.
    std::vector<raster::IndexedPicture> pictures;
    for (int i = 0; i < kFrames; ++i) {
        QFile f(frameName(dir, i, "_256.bmp"));
        f.open(QIODevice::ReadOnly);
        pictures.push_back(raster::decodeIndexedBmp(f.readAll(), nullptr));
    }
    // The screen takes its size from the first picture. No global colour table is given, so each
    // image must bring its own.
    EGifPutScreenDesc(g, pictures[0].width, pictures[0].height, 8, 0, nullptr);
    EGifPutExtensionLeader(g, APPLICATION_EXT_FUNC_CODE);
    EGifPutExtensionBlock(g, 11, "NETSCAPE2.0");
    // Sub-block 1 carries the loop count, low byte first; a count of 0 means repeat forever. The
    // block must come before the first image.
    const unsigned char loop[3] = {1, 0, 0};
    EGifPutExtensionBlock(g, 3, loop);
    EGifPutExtensionTrailer(g);
    for (raster::IndexedPicture& p : pictures) {
        // The delay is 5 hundredths of a second, or 20 frames a second. It and the missing
        // transparent colour match the 5 and -1 our writer is given, and ffmpeg's rate of 20.
        GraphicsControlBlock gcb{DISPOSE_BACKGROUND, false, 5, NO_TRANSPARENT_COLOR};
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(g, GRAPHICS_EXT_FUNC_CODE, 4, ext);
        const int n = gif::tableBits(static_cast<int>(p.palette.size()));
        // A GIF colour table has a power of two entries, and those the palette doesn't fill stay
        // black. With n = 8, a palette of 200 colours leaves 56 of them.
        std::vector<GifColorType> colours(1u << n, GifColorType{0, 0, 0});
        for (int c = 0; c < p.palette.size(); ++c)
            colours[c] = {static_cast<GifByteType>(qRed(p.palette[c])), static_cast<GifByteType>(qGreen(p.palette[c])),
                          static_cast<GifByteType>(qBlue(p.palette[c]))};
        ColorMapObject* map = GifMakeMapObject(1 << n, colours.data());
        EGifPutImageDesc(g, 0, 0, p.width, p.height, false, map);
        // The indices lie row after row without padding, so row y starts at y * width.
        for (int y = 0; y < p.height; ++y)
            EGifPutLine(g, p.indices.data() + static_cast<std::size_t>(y) * p.width, p.width);
        // EGifPutImageDesc keeps a copy of its own, so the map can be freed once the rows are
        // written.
        GifFreeMapObject(map);
    }
    // The size is read only after closing, which writes the GIF's end mark and whatever is still
    // buffered.
    EGifCloseFile(g, &error);
    return QFileInfo(out).size();
}

void gifFigures(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    for (int i = 0; i < kFrames; ++i)
        saveBmp(drawing(i, 640, 480, true), frameName(d, i));

    // The conversion to 256 colours is timed with the coding, since ffmpeg's time includes finding
    // and applying its palette.
    const auto ours = [&] {
        gif::GifMaker maker;
        maker.CreateGIF(d + "/ours.gif", 0);
        for (int i = 0; i < kFrames; ++i) {
            maker.ConvertTo256(frameName(d, i), frameName(d, i, "_256.bmp"));
            maker.AddBmp(frameName(d, i, "_256.bmp"), 5, -1);
        }
        maker.CloseGIF();
    };
    bool toolOk = true;
    const auto theirs = [&] {
        // The second command reads the palette.png this one writes, so their order matters and
        // both are timed.
        toolOk &= runTool("ffmpeg", {"-v", "error", "-y", "-framerate", "20", "-i", "frame%04d.bmp", "-vf", "palettegen",
                                     "palette.png"},
                          d);
        toolOk &= runTool("ffmpeg", {"-v", "error", "-y", "-framerate", "20", "-i", "frame%04d.bmp", "-i", "palette.png",
                                     "-lavfi", "paletteuse", "theirs.gif"},
                          d);
    };
    for (auto _ : state) {
        const double mine = medianSeconds(kRuns, ours);
        const double tool = medianSeconds(kRuns, theirs);
        std::printf("gif: ours %.3f s, ffmpeg %.3f s for %d frames of 640x480\n", mine, tool, kFrames);
        if (toolOk)
            printRatio("gif_encode_vs_ffmpeg", mine / tool);
        // It runs once and untimed, because only the size counts here. A ratio below 1 means our
        // file is the smaller.
        const qint64 reference = giflibSize(d, d + "/giflib.gif");
        const qint64 size = QFileInfo(d + "/ours.gif").size();
        std::printf("gif: ours %lld bytes, giflib %lld bytes\n", size, reference);
        if (reference > 0)
            printRatio("gif_size_vs_giflib", static_cast<double>(size) / static_cast<double>(reference));
    }
}

} // namespace

BENCHMARK(gifFigures)->Iterations(1)->Unit(benchmark::kSecond);
