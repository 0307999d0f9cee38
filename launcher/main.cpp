// Movalo's entry: settings first, then the command line decides between the splash, the main editor with
// a file, or no window at all.
#include "core/CommonFolders.h"
#include "core/Options.h"
#include "core/StartDecision.h"
#include "editor/EditorServices.h"
#include "launcher/WindowOpeners.h"
#include "launcher/frmSplash.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    movalo::SetDefaultOptions();
    movalo::LoadOptions();
    movalo::launcher::RegisterWindowOpeners();

    const movalo::StartDecision start = movalo::decideStart(movalo::CommandLineText(app.arguments().mid(1)));
    switch (start.action) {
    case movalo::StartAction::Exit:
        return 0; // before the event loop: with no window it would never end
    case movalo::StartAction::Splash:
        (new frmSplash)->show();
        break;
    case movalo::StartAction::MainEditor:
        if (!movalo::CheckWorkingFolder())
            return 1;
        movalo::editor::OpenInNewEditor(start.path, nullptr);
        break;
    }
    return app.exec();
}
