#pragma once
// The main editor's services for other windows; safe when no editor is loaded, and they never touch its widgets.
class frmMain;
class QString;
class QWidget;

namespace movalo::editor {

// The loaded main editor, or nullptr.
frmMain* LoadedEditor();
// Registered by the editor itself while it exists.
void setLoadedEditor(frmMain* editor);

// Asks to remove the selected frame of the loaded editor; nothing without one.
void RemoveFrames();
// Stops the loaded editor's timers; nothing without one.
void StopAllTimers();
// Opens an animated GIF as the loaded editor's frames (the help window's examples); nothing without one. False
// when nothing was opened: no editor, or the user cancelled its save question.
bool LoadGif(const QString& path);
// Opens a file in a new main editor of its own window, owned by owner (none for a window of its own).
void OpenInNewEditor(const QString& path, QWidget* owner);

} // namespace movalo::editor
