#include "editor/EditorServices.h"

#include "editor/frmMain.h"

#include <QPointer>

namespace movalo::editor {

namespace {
QPointer<frmMain>& loaded()
{
    static QPointer<frmMain> editor;
    return editor;
}
} // namespace

frmMain* LoadedEditor() { return loaded().data(); }

void setLoadedEditor(frmMain* editor) { loaded() = editor; }

void RemoveFrames()
{
    if (frmMain* e = LoadedEditor())
        e->RemoveFrames();
}

void StopAllTimers()
{
    if (frmMain* e = LoadedEditor())
        e->StopAllTimers();
}

void LoadGif(const QString& path)
{
    if (frmMain* e = LoadedEditor())
        e->loadGIF_Transparent(path);
}

} // namespace movalo::editor
