#pragma once
// What the wizard and the viewer share: their language texts, version line, the About entry of the main window
// and the dialogs they show (replaceable, so that tests answer them).
#include "platform/activex/Units.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QWidget;

namespace smallprogs {

// One value of an INI file; the default when the file, section or key is missing, "" for a key present but empty.
// Values are cut at 899 characters; the default's trailing blanks are dropped.
QString ReadINI(const QString& file, const QString& section, const QString& key, const QString& defaultValue);
// A text of the section both programs read from the language file.
QString LangText(const QString& key, const QString& defaultValue);

inline const QString kWizardProduct = QStringLiteral("Movalo Express");
inline const QString kViewerProduct = QStringLiteral("Loopet");

// Places and sizes of the windows are given in twips.
using activex::twipsRect;

QString versionLine(int major, int minor, int revision, const QString& comments);
// The line of this build.
QString versionLine();

// The answers of the dialogs the programs show. Each hook may be replaced; the defaults show the real dialogs.
struct FileQuestion {
    QString title;
    QString filter;      // "Description (*.a *.b)"
    QString fileName;    // proposed name, for saving
    bool save = false;
    QString folder;      // where the dialog starts ("" for the dialog's own choice)
};
struct Dialogs {
    // The chosen path, whole; "" when cancelled. A save's dialog asks nothing about an existing file: its caller does.
    std::function<QString(QWidget* owner, const FileQuestion&)> chooseFile;
    // Several existing files at once, in the order the dialog gives them; none when cancelled.
    std::function<QStringList(QWidget* owner, const FileQuestion&)> chooseFiles;
    // True for Yes.
    std::function<bool(QWidget* owner, const QString& title, const QString& text)> askYesNo;
    std::function<void(QWidget* owner, const QString& title, const QString& text)> showError;
    // Information, not an error: what opened was not whole.
    std::function<void(QWidget* owner, const QString& title, const QString& text)> showNotice;
    std::function<void()> beep;
    std::function<void(const QString& url)> openUrl;
};
Dialogs& dialogs();
// Where the open dialogs start: the user's Pictures folder, else the documents folder, else the home folder.
QString picturesFolder();

// Turns the patterns of "Description|*.a;*.b" into a Qt filter that also matches the upper-case names.
QString qtFilter(const QString& windowsFilter);

// The About entry of a main window: a context-menu item and a shortcut that open the about box; every other
// event goes on unchanged. Removed from the window by remove() or when this object is destroyed.
class AboutMenuHook : public QObject {
    Q_OBJECT
public:
    AboutMenuHook(QWidget* window, const QString& product);
    ~AboutMenuHook() override;
    void remove();
    QAction* action() const { return action_; }
    // Shows the about box modally; for the action and for tests.
    void showAbout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QString product_;
    QAction* action_;
};

} // namespace smallprogs
