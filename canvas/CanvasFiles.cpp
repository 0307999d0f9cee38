// The canvas's files: the frame file pair, a new picture with its layer sizes, and reading and writing a layer pair.
#include "canvas/CanvasTavx.h"

#include "canvas/CanvasInput.h"
#include "canvas/FilePaths.h"
#include "canvas/FrameComposition.h"

#include "platform/raster/BmpFile.h"
#include "platform/raster/FileNames.h"
#include "platform/raster/Rounding.h"

#include <QFileInfo>

namespace tavx {

bool CanvasTavx::fail(const QString& error)
{
    lastError_ = error;
    return false;
}

bool CanvasTavx::writeLayerPair(const QString& foreground, const QString& mask)
{
    // Without a working folder the names would land at the root of the file system.
    if (tempPath_.isEmpty())
        return fail(QStringLiteral("There is no working folder."));
    QString error;
    if (!raster::saveBmp(layers_[ForegroundLayer], foreground, &error))
        return fail(error);
    if (!raster::saveBmp(layers_[MaskLayer], mask, &error))
        return fail(error);
    return true;
}

bool CanvasTavx::readLayerPair(const QString& foreground, const QString& mask)
{
    // Both are read before either layer changes, so a bad file leaves the picture whole.
    const FrameFiles files = readFrameFiles(foreground, mask);
    if (!files.error.isEmpty())
        return fail(files.error);
    if (files.foreground.isNull()) {
        clearDrawingLayers();
        return true;
    }
    raster::Surface& foreLayer = layers_[ForegroundLayer];
    raster::Surface& maskLayer = layers_[MaskLayer];
    raster::drawPicture(foreLayer, raster::Picture(files.foreground.image()), foreLayer.bounds());
    raster::drawPicture(maskLayer, raster::Picture(files.mask.image()), maskLayer.bounds());
    return true;
}

void CanvasTavx::clearDrawingLayers()
{
    layers_[ForegroundLayer].clear();
    layers_[MaskLayer].clear();
}

// --- Frames --------------------------------------------------------------------------------------------------

bool CanvasTavx::LoadFrame(int Index)
{
    input_->endSelection();
    const QString fore = raster::joinFolder(tempPath_, frameForegroundName(Index));
    const QString mask = raster::joinFolder(tempPath_, frameMaskName(Index));
    // A frame lacking one of its files shows what the other holds, and is stored whole again.
    if (!readLayerPair(fore, mask))
        return false;
    // UndoClear composes the loaded frame before it tells the host, so there is nothing left to compose here.
    return UndoClear();
}

bool CanvasTavx::SaveFrame(int Index, const QString& /*Watermark: no caller passes one*/)
{
    PutDownPiece();
    return writeLayerPair(raster::joinFolder(tempPath_, frameForegroundName(Index)),
                          raster::joinFolder(tempPath_, frameMaskName(Index)));
}

void CanvasTavx::PutDownPiece() { input_->putDownPiece(); }

bool CanvasTavx::NewPicture(int Width, int Height)
{
    if (!pictureFits(Width, Height))
        return fail(QStringLiteral("A picture of %1 x %2 pixels cannot be made").arg(Width).arg(Height));
    input_->endSelection();
    pictureWidth_ = Width;
    pictureHeight_ = Height;
    setZoomMode(Auto_Zoom);
    setZoomLevel(100.0f);
    SizeMaskLayer(Width, Height);
    SizeForegroundLayer(Width, Height);
    SizeBackgroundLayer(Width, Height);
    SizeCompositeLayer(Width, Height);
    const raster::Surface& fore = layers_[ForegroundLayer];
    input_->setPasteCentre(QPoint(raster::nearest(fore.width() / 2.0), raster::nearest(fore.height() / 2.0)));
    const bool snapshot = UndoClear();
    UpdateCanvas();
    return snapshot;
}

void CanvasTavx::SizeMaskLayer(int W, int H)
{
    layers_[MaskLayer].resize(W, H);
    layers_[MaskLayer].clear();
}

void CanvasTavx::SizeForegroundLayer(int W, int H)
{
    layers_[ForegroundLayer].resize(W, H);
    layers_[ForegroundLayer].clear();
}

void CanvasTavx::SizeBackgroundLayer(int W, int H)
{
    layers_[BackgroundLayer].resize(W, H);
    DrawCheckerboard();
}

void CanvasTavx::SizeCompositeLayer(int W, int H)
{
    layers_[CompositeLayer].resize(W, H);
    layers_[CompositeLayer].clear();
}

} // namespace tavx
