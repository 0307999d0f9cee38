// Document: the changed flag, saving and the openers of the start-up file.
#include "editor/frmMain.h"

#include "editor/frmMainUi.h"

#include "core/LanguageTexts.h"
#include "platform/activex/MessageService.h"

#include <QAction>
#include <QFileInfo>

namespace movalo::editor {
void notAvailableYet(const QString& key, const QString& english, const QString& path)
{
    QString text = movalo::Message(key, english);
    if (!path.isEmpty())
        text = text + QStringLiteral("\n") + QFileInfo(path).fileName();
    activex::messageBox(text, activex::vbOKOnly | activex::vbInformation, QStringLiteral("Movalo"));
}
} // namespace movalo::editor

using movalo::editor::notAvailableYet;

void frmMain::setDirtyDoc(bool changed)
{
    dirtyDoc_ = changed;
    // Effects work on a frame of a document in hand.
    if (ui_ && ui_->mnuFSFX)
        ui_->mnuFSFX->setEnabled(changed);
}

frmMain::SaveResult frmMain::SaveAnimation()
{
    notAvailableYet(QStringLiteral("SaveNotAvailable"), QStringLiteral("Saving animations is not available yet."));
    return SaveResult::Failed;
}

// The document, GIF and AVI readers come with the document commands; until then the file is named and the
// empty document stays.
void frmMain::OpenDocument(const QString& path)
{
    notAvailableYet(QStringLiteral("OpenNotAvailable"), QStringLiteral("This kind of file cannot be opened yet."),
                    path);
}

void frmMain::loadGIF_Transparent(const QString& path)
{
    notAvailableYet(QStringLiteral("OpenNotAvailable"), QStringLiteral("This kind of file cannot be opened yet."),
                    path);
}

void frmMain::ImportAvi(const QString& path)
{
    notAvailableYet(QStringLiteral("OpenNotAvailable"), QStringLiteral("This kind of file cannot be opened yet."),
                    path);
}
