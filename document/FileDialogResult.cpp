/*
 * Turns a file dialog's answer into a path to use, and asks before a save replaces a file. The
 * dialog comes in as a callback, so the switch between the two styles is decided here without
 * knowing how either is shown. fileToReplace picks the first existing file that is not the open
 * animation's, a path askToReplace can name in its question.
 */
#include "document/FileDialogResult.h"

#include "core/FileNames.h"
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
    // With systemStyleFirst false, a SwitchStyle answer leads to showDialog(true); a second
    // SwitchStyle ends as a cancel.
    if (answer.kind == FileDialogResult::Kind::SwitchStyle && !systemStyle)
        answer = showDialog(!systemStyle);
    if (answer.kind == FileDialogResult::Kind::SwitchStyle)
        return FileDialogResult::cancelled();
    if (answer.isConfirmed() && answer.path.trimmed().isEmpty())
        return FileDialogResult::cancelled();
    return answer;
}

QString fileToReplace(const QStringList& written, const QString& openAnimation)
{
    // Endings are left out of the comparison: with walk.gif open, an existing walk.html in the
    // same folder is passed over.
    const auto animation = [](const QString& path) {
        return movalo::StripExtension(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    };
    const QString open = openAnimation.isEmpty() ? QString() : animation(openAnimation);
    for (const QString& path : written)
        if (QFileInfo::exists(path) && (open.isEmpty() || animation(path) != open))
            return path;
    return {};
}

bool askToReplace(const QString& path)
{
    const QString fileDlg = QStringLiteral("FileDlg");
    const QString text =
        movalo::LangText(fileDlg, QStringLiteral("ReplaceExists"), QStringLiteral("%1 already exists."))
            .arg(QFileInfo(path).fileName())
        + u'\n' + movalo::LangText(fileDlg, QStringLiteral("ReplaceAsk"), QStringLiteral("Do you want to replace it?"));
    // No is the default button, and an answer other than Yes keeps the file.
    return activex::messageBox(text, activex::vbYesNo | activex::vbExclamation | activex::vbDefaultButton2,
                               movalo::LangText(fileDlg, QStringLiteral("SaveTitle"), QStringLiteral("Save Animation")))
        == activex::vbYes;
}

} // namespace document
