// The canvas's files: the frame file pair, a new picture with its layer sizes, and the undo level snapshots.
#include "canvas/CanvasTavx.h"

#include "canvas/FilePaths.h"

#include "platform/raster/BmpFile.h"
#include "platform/raster/FileNames.h"
#include "platform/raster/Rounding.h"

#include <QFileInfo>

namespace tavx {

namespace {

constexpr int kUndoDigits = 3;
const QString kWhichMarker = QStringLiteral("[which]");
const QString kUndoForePrefix = QStringLiteral("UHIfore");
const QString kUndoMaskPrefix = QStringLiteral("UHImask");

// One counter for the whole process, so that canvases sharing a folder never overwrite each other's levels.
long long undoCounter = 0;

// A level's file: the template with the marker in its file name replaced (never in the folder part).
QString levelFile(const QString& nameTemplate, const QString& which)
{
    const qsizetype slash = nameTemplate.lastIndexOf(QLatin1Char('/'));
    QString fileName = nameTemplate.mid(slash + 1);
    fileName.replace(kWhichMarker, which);
    return nameTemplate.left(slash + 1) + fileName;
}

} // namespace

long long CanvasTavx::nextUndoNumber() { return undoCounter; }

bool CanvasTavx::fail(const QString& error)
{
    lastError_ = error;
    return false;
}

bool CanvasTavx::writeLayerPair(const QString& foreground, const QString& mask)
{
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
    QString error;
    const raster::Picture fore = raster::loadPicture(foreground, &error);
    if (fore.isNull())
        return fail(error);
    const raster::Picture maskPicture = raster::loadPicture(mask, &error);
    if (maskPicture.isNull())
        return fail(error);
    raster::Surface& foreLayer = layers_[ForegroundLayer];
    raster::Surface& maskLayer = layers_[MaskLayer];
    raster::drawPicture(foreLayer, fore, foreLayer.bounds());
    raster::drawPicture(maskLayer, maskPicture, maskLayer.bounds());
    return true;
}

void CanvasTavx::clearDrawingLayers()
{
    layers_[ForegroundLayer].clear();
    layers_[MaskLayer].clear();
}

// --- Frames --------------------------------------------------------------------------------------------------

bool CanvasTavx::LoadFrame(short Index)
{
    const QString fore = raster::joinFolder(tempPath_, frameForegroundName(Index));
    const QString mask = raster::joinFolder(tempPath_, frameMaskName(Index));
    if (QFileInfo::exists(fore) && QFileInfo::exists(mask)) {
        if (!readLayerPair(fore, mask))
            return false;
    } else {
        clearDrawingLayers();
    }
    const bool snapshot = UndoClear();
    UpdateCanvas();
    return snapshot;
}

bool CanvasTavx::SaveFrame(short Index, const QString& /*Watermark: no caller passes one*/)
{
    return writeLayerPair(raster::joinFolder(tempPath_, frameForegroundName(Index)),
                          raster::joinFolder(tempPath_, frameMaskName(Index)));
}

bool CanvasTavx::NewPicture(int Width, int Height)
{
    if (Width < 1 || Height < 1 || Width > kMaxPictureSide || Height > kMaxPictureSide)
        return fail(QStringLiteral("A picture of %1 x %2 pixels cannot be made").arg(Width).arg(Height));
    pictureWidth_ = Width;
    pictureHeight_ = Height;
    setZoomMode(Auto_Zoom);
    setZoomLevel(100.0f);
    SizeMaskLayer(Width, Height);
    SizeForegroundLayer(Width, Height);
    SizeBackgroundLayer(Width, Height);
    SizeCompositeLayer(Width, Height);
    const raster::Surface& fore = layers_[ForegroundLayer];
    pasteCentre_ = QPoint(raster::nearest(fore.width() / 2.0), raster::nearest(fore.height() / 2.0));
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

// --- Undo ----------------------------------------------------------------------------------------------------

bool CanvasTavx::UndoAdd()
{
    const QString number = raster::formatNumber(undoCounter, kUndoDigits);
    ++undoCounter;
    const QString fore = raster::joinFolder(tempPath_, kUndoForePrefix + number + QStringLiteral(".bmp"));
    if (!writeLayerPair(fore, raster::joinFolder(tempPath_, kUndoMaskPrefix + number + QStringLiteral(".bmp"))))
        return false;
    undoList_.AddLevel(raster::joinFolder(tempPath_, kWhichMarker + number + QStringLiteral(".bmp")));
    emit HistoryUpdated();
    return true;
}

bool CanvasTavx::UndoClear()
{
    undoList_.ClearList();
    const bool snapshot = UndoAdd();
    UpdateCanvas();
    emit PictureUpdated();
    emit HistoryCleared();
    return snapshot;
}

bool CanvasTavx::UndoRevert()
{
    undoList_.DropLevel();
    const QString nameTemplate = undoList_.TailValue();
    if (nameTemplate.isEmpty())
        return true;
    const QString fore = levelFile(nameTemplate, kUndoForePrefix);
    const QString mask = levelFile(nameTemplate, kUndoMaskPrefix);
    // Levels whose files were deleted behind the canvas's back leave the picture as it is.
    if (!QFileInfo::exists(fore) || !QFileInfo::exists(mask))
        return true;
    if (!readLayerPair(fore, mask))
        return false;
    UpdateCanvas();
    emit PictureUpdated();
    emit HistoryUndone();
    return true;
}

} // namespace tavx
