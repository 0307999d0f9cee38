/*
 * Connects the video window's samples to the editors through one static callback.
 */
#include "launcher/WindowOpeners.h"

#include "core/Launcher.h"
#include "editor/EditorServices.h"
#include "help/frmVideos.h"

namespace movalo::launcher {

void RegisterWindowOpeners()
{
    frmVideos::setSampleOpener([](const QString& path) {
        // A loaded editor's own answer is passed back; opening a new editor counts as success.
        if (editor::LoadedEditor())
            return editor::LoadGif(path);
        editor::OpenInNewEditor(path, Window());
        return true;
    });
}

} // namespace movalo::launcher
