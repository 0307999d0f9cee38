#include "launcher/WindowOpeners.h"

#include "core/Launcher.h"
#include "editor/EditorServices.h"
#include "help/frmVideos.h"

namespace movalo::launcher {

void RegisterWindowOpeners()
{
    frmVideos::setSampleOpener([](const QString& path) {
        if (editor::LoadedEditor())
            editor::LoadGif(path);
        else
            editor::OpenInNewEditor(path, Window());
    });
}

} // namespace movalo::launcher
