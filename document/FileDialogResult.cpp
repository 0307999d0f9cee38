#include "document/FileDialogResult.h"

#include "core/AppState.h"
#include "core/LanguageTexts.h"
#include "platform/activex/MessageService.h"

#include <QDir>
#include <QFileInfo>

namespace document {

FileDialogResult chooseFileInStyle(bool systemStyleFirst,
                                   const std::function<FileDialogResult(bool systemStyle)>& showDialog)
{
    bool systemStyle = systemStyleFirst;
    FileDialogResult answer = showDialog(systemStyle);
    if (answer.kind == FileDialogResult::Kind::SwitchStyle && !systemStyle)
        answer = showDialog(!systemStyle);
    if (answer.kind == FileDialogResult::Kind::SwitchStyle)
        return FileDialogResult::cancelled();
    if (answer.isConfirmed() && answer.path.trimmed().isEmpty())
        return FileDialogResult::cancelled();
    return answer;
}

namespace {
QString fileText(const QString& key, const QString& english)
{
    return movalo::LangText(QStringLiteral("FileDlg"), key, english);
}

QString samePath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
} // namespace

SaveTargets saveTargets(const QStringList& written, const QString& openAnimation, const QStringList& ownCopies)
{
    QStringList own;
    if (!openAnimation.isEmpty())
        own << samePath(openAnimation);
    for (const QString& copy : ownCopies)
        own << samePath(copy);
    SaveTargets targets;
    for (const QString& path : written) {
        const QFileInfo info(path);
        if (info.isDir()) {
            if (targets.folder.isEmpty())
                targets.folder = path;
            continue;
        }
        // A link, even one that leads nowhere, is replaced by the save's file.
        if (!info.exists() && !info.isSymLink())
            continue;
        targets.existing << path;
        if (!own.contains(samePath(path)))
            targets.ask = true;
    }
    return targets;
}

bool confirmReplacing(const QStringList& written)
{
    const QString title = fileText(QStringLiteral("SaveTitle"), QStringLiteral("Save Animation"));
    const movalo::AppState& state = movalo::State;
    const SaveTargets targets = saveTargets(
        written, state.OpenAnimation, state.OwnCopiesOf == state.OpenAnimation ? state.OwnCopies : QStringList());
    if (!targets.folder.isEmpty()) {
        activex::messageBox(fileText(QStringLiteral("ReplaceFolder"), QStringLiteral("%1 is a folder."))
                                .arg(QFileInfo(targets.folder).fileName()),
                            activex::vbOKOnly | activex::vbExclamation, title);
        return false;
    }
    if (!targets.ask)
        return true;
    QStringList names;
    for (const QString& path : targets.existing)
        names << QFileInfo(path).fileName();
    const QString text =
        names.size() == 1
            ? fileText(QStringLiteral("ReplaceExists"), QStringLiteral("%1 already exists.")).arg(names.front())
                  + u'\n' + fileText(QStringLiteral("ReplaceAsk"), QStringLiteral("Do you want to replace it?"))
            : fileText(QStringLiteral("ReplaceExistMany"), QStringLiteral("These files already exist:")) + u'\n'
                  + names.join(u'\n') + u'\n'
                  + fileText(QStringLiteral("ReplaceAskMany"), QStringLiteral("Do you want to replace them?"));
    return activex::messageBox(text, activex::vbYesNo | activex::vbExclamation | activex::vbDefaultButton2, title)
           == activex::vbYes;
}

void sayTypeAName(const QString& title)
{
    activex::messageBox(movalo::Message(QStringLiteral("NoName"), QStringLiteral("Type a name for your animation.")),
                        activex::vbOKOnly | activex::vbExclamation, title);
}

} // namespace document
