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
    // The dialog itself asked before replacing every file the save writes (or found none to ask about).
    bool replaceAsked = false;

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

// What a save that writes the files written (the document, its copies) would do to the files already there.
struct SaveTargets {
    QString folder;         // the first of them that is a folder: the save cannot go there
    QStringList existing;   // every one of them that exists and would be replaced, in the order given
    bool ask = false;       // one of existing is neither the open animation itself nor a copy its last save wrote
};
// openAnimation is that very file ("" for a new animation), not its name with another ending; ownCopies are the
// copies the last save of it wrote.
SaveTargets saveTargets(const QStringList& written, const QString& openAnimation,
                        const QStringList& ownCopies = {});

// The one place a save asks before it replaces files, with the open animation and its copies as the program-wide
// state holds them: a folder in the way is said ("… is a folder.") and stops the save; when a file would be
// replaced that is not the animation's own, every existing file is listed in one question whose default is No.
// True when the save may go ahead.
bool confirmReplacing(const QStringList& written);

// Says that a name typed as only an ending, or with nothing before it, is no name ("Type a name for your
// animation."); for every save road whose naming rule (movalo::WithEnding) gave no file.
void sayTypeAName(const QString& title);

} // namespace document
