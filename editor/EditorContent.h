#pragma once
// The editor's side of the content tools: the document that a background maker works on, and the chosen sound.
#include "tools/Backgrounds.h"
#include "tools/frmInsertSound.h"

#include <QSize>

#include <memory>

class frmMain;

namespace movalo::editor {

// The editor's canvas, background and changed flag as a background maker sees them.
std::unique_ptr<BackgroundTarget> backgroundTargetOf(frmMain& editor);
// The background maker of this system for a new document of that size; false when it was cancelled.
bool ShowBackgroundMaker(frmMain& editor, QSize size);
// What OK in the sound chooser means for the document: a chosen file is copied in as the document's sound, "no
// sound" takes the sound away, nothing chosen keeps it. A copy that fails is reported and changes nothing.
// True when the document's sound changed.
bool AttachSound(const frmInsertSound::Result& chosen);

} // namespace movalo::editor
