#pragma once
// The in-between control: copies an area of one frame onto every frame of a run, moving and resizing it in steps.
#include "canvas/CanvasTypes.h"

#include "platform/activex/Control.h"
#include "platform/raster/Surface.h"

#include <QString>
#include <QWidget>

namespace tavx {

class InBlitween : public activex::GuardedWidget {
    Q_OBJECT
public:
    // The control shows nothing and keeps this size whatever the host gives it.
    static constexpr int kSide = 32;
    static constexpr const char* kTraceFileName = "DebugScript.txt";

    explicit InBlitween(QWidget* parent = nullptr);

    // Composites the area StartSelection of frame intStartFrame onto every frame from intStartFrame to intEndFrame
    // (both included, either order), its rectangle stepping towards EndSelection, and writes each frame back at
    // lngPictureWidth x lngPictureHeight. Returns false with the reason in lastError() when a frame cannot be read or
    // written (frames written before stay written) or when the picture size does not fit tavx::pictureFits.
    bool FrameTransition(int intStartFrame, int intEndFrame, const SelectionRect& StartSelection,
                         const SelectionRect& EndSelection, int lngPictureWidth, int lngPictureHeight,
                         const QString& TempPath);
    QString lastError() const { return lastError_; }

signals:
    // lngStage is the number of the frame just written; lngTotal is intEndFrame - intStartFrame.
    void ProgressUpdate(int lngStage, int lngTotal);
    void ProgressComplete();

private:
    bool fail(const QString& error);
    bool loadFrame(const QString& folder, int index, QString& trace);

    // Mask (0) and foreground (1) of the frame being processed, and the piece for the current frame.
    raster::Surface picComponent_[2];
    raster::Surface picSelection_;
    raster::Surface picSelectionMask_;
    QString lastError_;
};

} // namespace tavx
