// Writes the sample documents of the Samples folder: short animations drawn in code, each frame's moving parts over
// the scene's background, saved through the document writer as the editors save them.
#include "Scenes.h"

#include "canvas/FilePaths.h"
#include "document/DocumentFile.h"
#include "platform/raster/BmpFile.h"
#include "platform/raster/Surface.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using helpgen::Scene;

// Draws a few scenes as frame-by-frame animations and saves each as a document. For every document
// writeSample() renders the bare background once, then renders each frame with its moving parts
// and has writeFramePair() store only the pixels that differ from it. Those files go into a
// temporary working folder, which has to exist until WriteDocumentZip() has packed it. A document
// that fails does not stop the others, but makes the exit code 1.
constexpr QSize kFrameSize(320, 240);
// A quarter of the frame size in both directions, so the scaling in writeSample() doesn't distort
// although it ignores the aspect ratio.
constexpr QSize kStripSize(80, 60);

// Both the background and the frames come from here, so they share size, format and smoothing.
// writeFramePair() relies on that: unchanged scenery has to match pixel for pixel.
QImage sceneAt(Scene scene, double t, bool withParts)
{
    QImage image(kFrameSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    helpgen::drawScene(p, QRectF(QPointF(0, 0), QSizeF(kFrameSize)), scene, t, withParts);
    return image;
}

// The frame pair the canvas keeps: what differs from the background is drawn (black in the mask), the rest is empty
// (white in both pictures).
bool writeFramePair(const QDir& work, int index, const QImage& frame, const QImage& background)
{
    raster::Surface fore(kFrameSize.width(), kFrameSize.height());
    raster::Surface mask(kFrameSize.width(), kFrameSize.height());
    for (int y = 0; y < kFrameSize.height(); ++y) {
        const auto* f = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(background.constScanLine(y));
        raster::Pixel* fo = fore.scanLine(y);
        raster::Pixel* m = mask.scanLine(y);
        for (int x = 0; x < kFrameSize.width(); ++x) {
            // A red pixel over white scenery gives red in the foreground and black in the mask; an
            // unchanged one gives white in both. A part that is itself white still counts as drawn
            // through its black mask. Where a part has exactly the background's colour it is left
            // empty, which looks the same.
            const bool drawn = f[x] != b[x];
            fo[x] = drawn ? f[x] : 0xFFFFFFFFu;
            m[x] = drawn ? 0xFF000000u : 0xFFFFFFFFu;
        }
    }
    QString why;
    if (raster::saveBmp(fore, work.filePath(tavx::frameForegroundName(index)), &why) &&
        raster::saveBmp(mask, work.filePath(tavx::frameMaskName(index)), &why))
        return true;
    std::fprintf(stderr, "movalo_samples: %s\n", qPrintable(why));
    return false;
}

// Builds one document from frames numbered from 0. The frame count goes into the request twice, as
// frameCount and in the record, and must equal the number of file pairs and strip pictures made by
// the loop.
bool writeSample(const QString& target, Scene scene, int frames, int speed, const QString& scratch)
{
    // A folder of its own for each document, so frame files of a longer animation can't end up in
    // a shorter one. It is removed when the function returns.
    QTemporaryDir work(scratch + QStringLiteral("/sample-XXXXXX"));
    if (!work.isValid())
        return false;
    const QImage background = sceneAt(scene, 0, false);
    document::SaveRequest request;
    request.workingFolder = work.path();
    request.frameCount = frames;
    request.background = background;
    request.record = {false, frames, speed, 0};
    for (int i = 0; i < frames; ++i) {
        // With 8 frames the times run from 0 to 0.875. The cast is needed, since a whole-number
        // division would give 0 for every frame.
        const QImage frame = sceneAt(scene, double(i) / frames, true);
        if (!writeFramePair(QDir(work.path()), i, frame, background))
            return false;
        request.stripPictures << frame.scaled(kStripSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const document::SaveResult saved = document::WriteDocumentZip(target, request);
    if (!saved.saved)
        std::fprintf(stderr, "movalo_samples: %s: %s %s\n", qPrintable(target), qPrintable(saved.message),
                     qPrintable(saved.detail));
    return saved.saved;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: movalo_samples <program folder>\n");
        return 2;
    }
    const QString samples = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/Samples");
    QDir().mkpath(samples);
    QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/movalo_samples-XXXXXX"));
    if (!scratch.isValid()) {
        std::fprintf(stderr, "movalo_samples: no temporary folder\n");
        return 1;
    }
    const struct {
        const char* name;
        Scene scene;
        int frames;
        int speed;
    } documents[] = {{"Clown.mvla", Scene::Clown, 8, 60}, {"Pizza.mvla", Scene::Pizza, 6, 50},
                     {"Froggles.mvla", Scene::Froggles, 8, 70}};
    bool ok = true;
    // writeSample() is called before ok is tested, so the remaining documents are still written
    // after a failure.
    for (const auto& d : documents)
        ok = writeSample(samples + QLatin1Char('/') + QString::fromUtf8(d.name), d.scene, d.frames, d.speed,
                         scratch.path()) &&
             ok;
    return ok ? 0 : 1;
}
