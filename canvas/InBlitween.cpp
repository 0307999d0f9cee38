/*
 * Takes a rectangle of one frame's mask and foreground and pastes it onto each frame of a run,
 * moving and resizing it by whole-pixel steps. FrameTransition loads a frame's two files into the
 * layers, lifts the piece at the first frame or stretches that first piece at later ones, stamps
 * it and writes both files back before going on. The layers and the current piece are members
 * reused from frame to frame, and failures leave their text in lastError_. The trace gathered on
 * the way is written out after the last frame.
 */
#include "canvas/InBlitween.h"

#include "canvas/DocumentLimits.h"
#include "canvas/FilePaths.h"
#include "canvas/PieceStamp.h"

#include "platform/raster/Blit.h"
#include "platform/raster/BmpFile.h"
#include "platform/raster/FileNames.h"
#include "platform/raster/Picture.h"
#include "platform/raster/Rounding.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tavx {

namespace {

enum { MaskLayer = 0, ForegroundLayer = 1 };

// Positions are worked out in long long, as start + k * step can leave the int range; a plain cast
// would then wrap to the other side.
int clampToInt(long long v)
{
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// diff must not be zero and keeps its sign. The step is rounded, so the last rectangle can miss
// the end one: 0 to 10 with diff 3 gives step 3 and ends at 9. The doubles keep the subtraction
// from overflowing int.
int stepOf(int startSide, int endSide, int diff)
{
    return raster::nearest((static_cast<double>(endSide) - static_cast<double>(startSide)) / diff);
}

QString rectText(const SelectionRect& r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom);
}

} // namespace

InBlitween::InBlitween(QWidget* parent) : GuardedWidget(parent)
{
    setObjectName(QStringLiteral("InBlitween"));
    setFixedSize(kSide, kSide);
    picSelection_.setBackgroundColour(raster::kWhite);
    picSelectionMask_.setBackgroundColour(raster::kWhite);
}

// Returns false so that a caller can store the reason and leave in one statement.
bool InBlitween::fail(const QString& error)
{
    lastError_ = error;
    return false;
}

// A missing foreground is no error: both layers are cleared, the mask file is not looked at, and
// the caller goes on to write files for that frame. A foreground whose mask cannot be read does
// fail.
bool InBlitween::loadFrame(const QString& folder, int index, QString& trace)
{
    raster::Surface& fore = picComponent_[ForegroundLayer];
    raster::Surface& mask = picComponent_[MaskLayer];
    const QString foreName = raster::joinFolder(folder, frameForegroundName(index));
    const bool exists = QFileInfo::exists(foreName);
    trace += QStringLiteral("frame %1: foreground %2\n").arg(index).arg(exists ? "found" : "missing");
    if (!exists) {
        fore.clear();
        mask.clear();
        return true;
    }
    // Both are read before either layer changes.
    QString error;
    const raster::Picture forePicture = raster::loadPicture(foreName, &error);
    if (forePicture.isNull())
        return fail(error);
    const raster::Picture maskPicture = raster::loadPicture(raster::joinFolder(folder, frameMaskName(index)), &error);
    if (maskPicture.isNull())
        return fail(error);
    // Drawn to the layer's bounds, so a frame of another size is scaled to the size given to
    // FrameTransition.
    raster::drawPicture(fore, forePicture, fore.bounds());
    raster::drawPicture(mask, maskPicture, mask.bounds());
    return true;
}

bool InBlitween::FrameTransition(int intStartFrame, int intEndFrame, const SelectionRect& StartSelection,
                                 const SelectionRect& EndSelection, int lngPictureWidth, int lngPictureHeight,
                                 const QString& TempPath)
{
    lastError_.clear();
    const int diff = intEndFrame - intStartFrame;
    // Must come before stepOf, which divides by diff. Such a run touches no file and emits no
    // signal.
    if (diff == 0)
        return true;
    if (!pictureFits(lngPictureWidth, lngPictureHeight))
        return fail(QStringLiteral("Picture size %1 x %2 refused").arg(lngPictureWidth).arg(lngPictureHeight));

    picSelection_ = raster::Surface();
    picSelectionMask_ = raster::Surface();
    raster::Surface startColours;
    // Stays null until a piece is lifted at the first frame; the tests below use that to tell
    // whether there is anything to paste.
    raster::Surface startMask;

    const int stepLeft = stepOf(StartSelection.Left, EndSelection.Left, diff);
    const int stepTop = stepOf(StartSelection.Top, EndSelection.Top, diff);
    const int stepRight = stepOf(StartSelection.Right, EndSelection.Right, diff);
    const int stepBottom = stepOf(StartSelection.Bottom, EndSelection.Bottom, diff);
    const int direction = intStartFrame > intEndFrame ? -1 : 1;

    for (raster::Surface& layer : picComponent_) {
        layer = raster::Surface(lngPictureWidth, lngPictureHeight);
        if (layer.isNull())
            return fail(QStringLiteral("Out of memory for %1 x %2").arg(lngPictureWidth).arg(lngPictureHeight));
    }

    QString trace;
    trace += QStringLiteral("FrameTransition start %1 end %2 start rect %3 end rect %4 size %5 x %6 folder %7\n")
                 .arg(intStartFrame)
                 .arg(intEndFrame)
                 .arg(rectText(StartSelection), rectText(EndSelection))
                 .arg(lngPictureWidth)
                 .arg(lngPictureHeight)
                 .arg(TempPath);
    trace += QStringLiteral("diff %1 steps (%2, %3, %4, %5) direction %6\n")
                 .arg(diff)
                 .arg(stepLeft)
                 .arg(stepTop)
                 .arg(stepRight)
                 .arg(stepBottom)
                 .arg(direction);

    raster::Surface& fore = picComponent_[ForegroundLayer];
    raster::Surface& mask = picComponent_[MaskLayer];
    // The exit test stands at the bottom so that the end frame is handled too: 5 to 3 runs 5, 4,
    // 3.
    for (int i = intStartFrame;; i += direction) {
        if (!loadFrame(TempPath, i, trace))
            return false;
        // Negative in a backward run, where the steps were divided by a negative diff as well.
        // Left 10 to 30 over frames 5 to 1 gives step -5, so frame 4 has k = -1 and left 15.
        const long long k = i - intStartFrame;
        const raster::Rect current{clampToInt(StartSelection.Left + k * stepLeft),
                                   clampToInt(StartSelection.Top + k * stepTop),
                                   clampToInt(StartSelection.Right + k * stepRight),
                                   clampToInt(StartSelection.Bottom + k * stepBottom)};
        trace += QStringLiteral("  rect (%1, %2, %3, %4)")
                     .arg(current.left)
                     .arg(current.top)
                     .arg(current.right)
                     .arg(current.bottom);
        // An empty or turned-over rectangle takes and pastes nothing: no mirrored or negative-size pieces.
        if (!pieceFits(current)) {
            // The frame is still saved below. If this happens at the first frame, no piece is
            // lifted and the whole run pastes nothing.
            trace += QStringLiteral(" empty or too large, nothing pasted\n");
        } else if (i == intStartFrame) {
            // Lifted at its own size, so stamping it back below leaves the start frame's pixels as
            // they are.
            liftPiece(mask, fore, current, picSelection_, picSelectionMask_, current.width(), current.height());
            // Later frames stretch from these copies, not from the previous frame's piece, so
            // scaling losses do not add up.
            startColours = picSelection_;
            startMask = picSelectionMask_;
        } else if (!startMask.isNull()) {
            picSelection_.resize(current.width(), current.height());
            picSelection_.clear();
            picSelectionMask_.resize(current.width(), current.height());
            picSelectionMask_.clear();
            raster::stretchBlt(picSelection_, 0, 0, current.width(), current.height(), startColours, 0, 0,
                               startColours.width(), startColours.height(), raster::Rop::SrcCopy);
            raster::stretchBlt(picSelectionMask_, 0, 0, current.width(), current.height(), startMask, 0, 0,
                               startMask.width(), startMask.height(), raster::Rop::SrcCopy);
        }
        if (pieceFits(current)) {
            trace += QStringLiteral(" piece %1 x %2\n").arg(picSelection_.width()).arg(picSelection_.height());
            // Without a start piece, or with a piece surface that did not get the current size,
            // the frame is saved unstamped.
            if (!startMask.isNull() && picSelection_.width() == current.width() &&
                picSelection_.height() == current.height())
                stampPiece(mask, fore, picSelection_, picSelectionMask_, current);
        }

        QString error;
        if (!raster::saveBmp(fore, raster::joinFolder(TempPath, frameForegroundName(i)), &error) ||
            !raster::saveBmp(mask, raster::joinFolder(TempPath, frameMaskName(i)), &error))
            return fail(error);
        // The total is negative in a backward run: -4 for frames 5 to 1.
        emit ProgressUpdate(i, diff);
        if (i == intEndFrame)
            break;
    }

    QFile file(raster::joinFolder(TempPath, QString::fromLatin1(kTraceFileName)));
    // Fails the call although all frames are already written; ProgressComplete is then not
    // emitted.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return fail(file.errorString());
    file.write(trace.toUtf8());
    file.close();
    emit ProgressComplete();
    return true;
}

} // namespace tavx
