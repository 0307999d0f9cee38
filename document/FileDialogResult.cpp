#include "document/FileDialogResult.h"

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

} // namespace document
