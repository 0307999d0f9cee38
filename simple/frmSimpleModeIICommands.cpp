// Commands whose windows are units of their own: open, save, print, the webcam panel, the options dialog and
// the printer of the settings. Until those windows exist each says that it is not available yet.
#include "simple/frmSimpleModeII.h"

#include "simple/frmSimpleModeIIUi.h"

#include "core/AppState.h"

using movalo::simple::notAvailableYet;

void frmSimpleModeII::OpenAnimation()
{
    // The open steps: the dialog (own or system style), then, once a file was chosen, setToolbarLocked(true),
    // the working folder cleared, the document or GIF read into the strip, setToolbarLocked(false).
    notAvailableYet(QStringLiteral("OpenNotAvailable"), QStringLiteral("Opening animations is not available yet."));
}

frmSimpleModeII::SaveResult frmSimpleModeII::SaveAnimation()
{
    // The save steps: the dialog, then, once a path was chosen, setToolbarLocked(true), the animated GIF of the
    // strip's frames, setToolbarLocked(false).
    notAvailableYet(QStringLiteral("SaveNotAvailable"), QStringLiteral("Saving animations is not available yet."));
    return SaveResult::Cancelled;
}

void frmSimpleModeII::PrintFrames()
{
    notAvailableYet(QStringLiteral("PrintNotAvailable"), QStringLiteral("Printing is not available yet."));
}

void frmSimpleModeII::ShowCapturePanel(bool show)
{
    // Showing the panel also disables the tool bar; leaving capture mode enables it again (setToolbarLocked).
    if (show)
        notAvailableYet(QStringLiteral("CaptureNotAvailable"),
                        QStringLiteral("Taking pictures with the webcam is not available yet."));
}

bool frmSimpleModeII::ShowOptionsDialog()
{
    notAvailableYet(QStringLiteral("OptionsNotAvailable"), QStringLiteral("These settings are not available yet."));
    movalo::State.DialogCancelled = true;
    return false;
}

void frmSimpleModeII::SelectSettingsPrinter()
{
    // The printer named by Options.SelectedPrinter becomes the program's printer once printing exists.
}
