#pragma once
// What an open or save dialog of either style answered, as a value: a confirmed path, a cancel, or the wish for
// the other dialog style.
#include <QString>
#include <QStringList>

#include <functional>

namespace document {

struct FileDialogResult {
    enum class Kind { Confirmed, Cancelled, SwitchStyle };
    Kind kind = Kind::Cancelled;
    QString path; // the chosen file, only when confirmed
    // The save dialog's choice of copies, its filter entry counted from 1 (1 GIF, 2 GIF and web page, 3 none);
    // 0 for a dialog without choices, which writes the GIF copy.
    int saveChoice = 0;

    static FileDialogResult confirmed(const QString& path) { return {Kind::Confirmed, path}; }
    static FileDialogResult cancelled() { return {Kind::Cancelled, {}}; }
    static FileDialogResult switchStyle() { return {Kind::SwitchStyle, {}}; }
    bool isConfirmed() const { return kind == Kind::Confirmed; }
};

// Shows a file dialog of the style that the setting names first (true: the system's style, false: the simple
// one); when the simple dialog asks for the other style, shows that one once. The system-style dialog offers no
// switch, so at most two dialogs are shown. A confirmed path that is blank counts as cancelled.
FileDialogResult chooseFileInStyle(bool systemStyleFirst,
                                   const std::function<FileDialogResult(bool systemStyle)>& showDialog);

// The first of the files a save writes that exists and is not one of the open animation's (the same folder and
// name, whatever the ending); "" when the save replaces nothing else. openAnimation is "" for a new animation.
QString fileToReplace(const QStringList& written, const QString& openAnimation);

// Asks, in the system-style save dialog's words, whether the save may replace the file at path; true for Yes.
bool askToReplace(const QString& path);

} // namespace document
