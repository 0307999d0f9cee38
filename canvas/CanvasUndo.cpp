// Undo by snapshots: the foreground and mask layers written as level files, their names kept in llUndoList.
#include "canvas/CanvasTavx.h"

#include "canvas/CanvasInput.h"

#include "platform/activex/MessageService.h"
#include "platform/raster/FileNames.h"

#include <QFile>
#include <QFileInfo>

namespace tavx {

namespace {

constexpr int kUndoDigits = 3;
const QString kWhichMarker = QStringLiteral("[which]");
const QString kUndoForePrefix = QStringLiteral("UHIfore");
const QString kUndoMaskPrefix = QStringLiteral("UHImask");
const QString kUndoFailedTitle = QStringLiteral("Undo");
const QString kUndoFailedText = QStringLiteral("Movalo could not keep a copy of the picture in its working folder, so "
                                               "this step cannot be undone.");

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

// Removes the files of a level the history no longer holds: the working folder keeps only the levels in use.
void removeLevelFiles(const QString& nameTemplate)
{
    if (nameTemplate.isEmpty())
        return;
    QFile::remove(levelFile(nameTemplate, kUndoForePrefix));
    QFile::remove(levelFile(nameTemplate, kUndoMaskPrefix));
}

} // namespace

long long CanvasTavx::nextUndoNumber() { return undoCounter; }

bool CanvasTavx::UndoAdd()
{
    const QString number = raster::formatNumber(undoCounter, kUndoDigits);
    ++undoCounter;
    const QString fore = raster::joinFolder(tempPath_, kUndoForePrefix + number + QStringLiteral(".bmp"));
    if (!writeLayerPair(fore, raster::joinFolder(tempPath_, kUndoMaskPrefix + number + QStringLiteral(".bmp")))) {
        // Drawing goes on without this level; the user hears of it once, not at every stroke.
        if (!undoFailureTold_)
            activex::messageBox(kUndoFailedText, activex::vbExclamation, kUndoFailedTitle);
        undoFailureTold_ = true;
        return false;
    }
    undoFailureTold_ = false;
    removeLevelFiles(undoList_.AddLevel(raster::joinFolder(tempPath_, kWhichMarker + number + QStringLiteral(".bmp"))));
    emit HistoryUpdated();
    return true;
}

bool CanvasTavx::UndoClear()
{
    for (const QString& level : undoList_.ClearList())
        removeLevelFiles(level);
    const bool snapshot = UndoAdd();
    UpdateCanvas();
    emit PictureUpdated();
    emit HistoryCleared();
    return snapshot;
}

bool CanvasTavx::UndoRevert()
{
    input_->endSelection();
    removeLevelFiles(undoList_.DropLevel());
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
