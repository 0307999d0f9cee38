#pragma once
// The program-wide variables through which windows hand results to each other.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace movalo {

struct AppState {
    bool DialogCancelled = false;        // the last modal dialog was cancelled
    QString DialogFileName;              // full path chosen in the simple open and save dialogs
    bool SwitchDialogStyle = false;      // the user asked for the standard system dialog
    std::int32_t NewDocWidth = 0;        // size in pixels of the new animation
    std::int32_t NewDocHeight = 0;
    std::int32_t ChosenPrintLayout = 0;  // 0 real size, 1 one frame per page, 2 all frames
    std::int32_t CurrentFrameSpeed = 0;  // frame delay in use
    QString SoundPath;                   // the document's sound file, "" when none
    QString OpenAnimation;               // the document or GIF the editor's animation was opened from or last
                                         // saved as; "" for a new one: its save replaces it unasked
    QStringList OwnCopies;               // the copies the last save wrote beside OwnCopiesOf: while that is still
    QString OwnCopiesOf;                 // OpenAnimation, the next save replaces them unasked too
    bool HasSound = false;
    bool NoCamera = false;               // no capture device, or the configured one was not found
    bool EditorLoaded = false;           // the main editor window is loaded
    bool VideosFromEditor = false;       // the main editor opened the help videos
    bool IWBStringOn = false;            // the whiteboard pull string is shown
    bool InCaptureMode = false;          // the main editor is capturing from the webcam
    bool ScanManually = false;           // the scan was started from the scan dialog itself
    std::int32_t StringGrabY = 0;        // where the pull string was grabbed
    std::int32_t StringDragY = 0;        // how far the pull string was dragged
    bool IsOnline = false;               // result of the last internet test
};

// The one instance, alive for the whole run.
extern AppState State;

}  // namespace movalo
