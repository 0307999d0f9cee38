/*
 * Holds one pointer to the registered editor and forwards requests to it, or does nothing when
 * there is none. The pointer becomes null by itself when the window is destroyed.
 */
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

bool LoadGif(const QString& path)
{
    frmMain* e = LoadedEditor();
    return e && e->loadGIF_Transparent(path);
}

void OpenInNewEditor(const QString& path, QWidget* owner)
{
    auto* created = new frmMain(owner);
    created->setWindowFlag(Qt::Window);
    created->setAttribute(Qt::WA_DeleteOnClose);
    // Must be set before show(), because the first show event runs the load, which reads and
    // clears this path.
    created->strStartupFile = path;
    created->show();
}

} // namespace movalo::editor
