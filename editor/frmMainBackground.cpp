// Content: the background makers of a new document and the sound chosen for the document.
#include "editor/EditorContent.h"

#include "canvas/CanvasTavx.h"
#include "core/AppState.h"
#include "core/CommonFolders.h"
#include "core/LanguageTexts.h"
#include "document/DocumentSound.h"
#include "editor/frmMain.h"
#include "platform/activex/MessageService.h"
#include "tools/frmMakeBG.h"
#include "tools/frmMakeBG98.h"

namespace movalo::editor {

namespace {
// Carries what the background makers produce into the editor, and stores the user's sound choice
// in the application state. The target holds only a reference to the window: size and transparency
// go straight to the canvas, the background and the changed flag through the window. It must not
// be used after that window is gone.
class EditorBackground : public BackgroundTarget {
public:
    explicit EditorBackground(frmMain& editor) : editor_(editor) {}
    void NewPicture(int width, int height) override { editor_.canvas()->NewPicture(width, height); }
    void SetBackground(const raster::Picture& picture, bool newDoc) override { editor_.SetBackground(picture, newDoc); }
    void setTransparent(bool on) override { editor_.canvas()->setTransparent(on); }
    void setDirtyDoc(bool changed) override { editor_.setDirtyDoc(changed); }

private:
    frmMain& editor_;
};
} // namespace

std::unique_ptr<BackgroundTarget> backgroundTargetOf(frmMain& editor)
{
    return std::make_unique<EditorBackground>(editor);
}

bool ShowBackgroundMaker(frmMain& editor, QSize size)
{
    // The target lives only for this call, so a maker must not keep it.
    EditorBackground target(editor);
    return frmMain::IsWindows98() ? frmMakeBG98::MakeBackground(&editor, target, size)
                                  : frmMakeBG::MakeBackground(&editor, target, size);
}

bool AttachSound(const frmInsertSound::Result& chosen)
{
    switch (chosen.choice) {
    case frmInsertSound::Choice::Nothing:
        return false;
    case frmInsertSound::Choice::NoSound: {
        // Read before both are cleared: clearing where there was no sound returns false, so the
        // caller sees no change.
        const bool had = State.HasSound || !State.SoundPath.isEmpty();
        State.SoundPath.clear();
        State.HasSound = false;
        return had;
    }
    case frmInsertSound::Choice::File: {
        // The state points to the copy in the temporary folder, not to the chosen file. When
        // copying fails, the earlier sound stays in place.
        const document::SoundCopy copy = document::CopyDocumentSound(chosen.file, GetTempFolder());
        if (!copy.copied) {
            activex::messageBox(Message(QStringLiteral("SoundNotAdded"), QStringLiteral("The sound could not be added."))
                                    + QStringLiteral("\n") + copy.error,
                                activex::vbOKOnly | activex::vbExclamation, QStringLiteral("Movalo"));
            return false;
        }
        State.SoundPath = copy.path;
        State.HasSound = true;
        return true;
    }
    }
    // Each case above returns, so only a value outside the enumerators gets here.
    return false;
}

} // namespace movalo::editor
