/*
 * Gives the small programs their common surroundings: texts from Language.ini with an English
 * fallback, the system's dialogs behind one shared set of hooks, a starting folder, filter strings
 * in Qt's form and an About entry. The texts pass from LangText through ReadINI, which trims the
 * fallback and limits the length. AboutMenuHook works by itself once constructed, through an
 * action and an event filter on its window, until it is removed.
 */
#include "gifwizard/SmallShell.h"

#include "gifwizard/frmAbout.h"
#include "platform/win/Folders.h"
#include "platform/widgets/FileDialogSize.h"
#include "platform/win/IniFile.h"

#include "movalo_config.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

namespace smallprogs {

namespace {
constexpr int kIniBufferChars = 900;
const QString kSection = QStringLiteral("Mvlaexpress");

QString defaultChooseFile(QWidget* owner, const FileQuestion& q)
{
    QFileDialog dialog(owner, q.title, q.folder);
    dialog.setNameFilter(q.filter);
    if (q.save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(q.fileName);
        // A name typed without its ending gets the proposed name's. The program asks before it replaces a file, once
        // it knows the file the save writes.
        dialog.setDefaultSuffix(QFileInfo(q.fileName).suffix());
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    return widgets::askShowingEveryColumn(dialog);
}

QStringList defaultChooseFiles(QWidget* owner, const FileQuestion& q)
{
    QFileDialog dialog(owner, q.title, q.folder);
    dialog.setNameFilter(q.filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    widgets::openShowingEveryColumn(dialog, dialog);
    // Cancelling gives an empty list, so callers need no separate sign for it.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}
} // namespace

QString ReadINI(const QString& file, const QString& section, const QString& key, const QString& defaultValue)
{
    // Trailing blanks of the default are dropped, so "Speed: " comes back as "Speed:" when the key
    // is missing; a caller that needs the space must add it itself.
    QString fallback = defaultValue;
    while (fallback.endsWith(u' '))
        fallback.chop(1);
    // The limit counts a closing null as a buffer would, so at most 899 characters come back, from
    // the file or the default.
    return win::readProfileString(file, section, key, fallback).left(kIniBufferChars - 1);
}

QString LangText(const QString& key, const QString& defaultValue)
{
    return ReadINI(win::programFileForReading(QStringLiteral("Language.ini")), kSection, key, defaultValue);
}

QString versionLine(int major, int minor, int revision, const QString& comments)
{
    return QStringLiteral("Version %1.%2.%3 - %4").arg(major).arg(minor).arg(revision).arg(comments);
}

QString versionLine()
{
    return versionLine(MOVALO_VERSION_MAJOR, MOVALO_VERSION_MINOR, MOVALO_VERSION_PATCH,
                       QStringLiteral(MOVALO_BUILD_STAMP));
}

Dialogs& dialogs()
{
    // Built at the first call and handed out by reference: all callers share this one set, so a
    // hook changed by one is changed for the others.
    static Dialogs hooks{
        defaultChooseFile,
        defaultChooseFiles,
        [](QWidget* owner, const QString& title, const QString& text) {
            // No is the default button, so pressing Enter at once does not agree.
            return QMessageBox::question(owner, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
                   QMessageBox::Yes;
        },
        [](QWidget* owner, const QString& title, const QString& text) {
            QMessageBox::critical(owner, title, text);
        },
        [](QWidget* owner, const QString& title, const QString& text) {
            QMessageBox::information(owner, title, text);
        },
        [] { QApplication::beep(); },
        [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); },
    };
    return hooks;
}

QString picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Qt may name a folder that does not exist, hence the check. The documents folder is tried
    // next, and the home folder is the last resort.
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    const QString documents = win::documentsFolder();
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString qtFilter(const QString& windowsFilter)
{
    const int bar = windowsFilter.indexOf(u'|');
    // Without a bar there is nothing to split, and the text is returned as it came.
    if (bar < 0)
        return windowsFilter;
    QStringList patterns;
    for (const QString& p : windowsFilter.mid(bar + 1).split(u';', Qt::SkipEmptyParts)) {
        patterns << p;
        // Adds the upper-case form for systems where file names are matched by case; a pattern
        // without lower-case letters is not doubled. Mixed case such as "*.Gif" is not added.
        if (p.toUpper() != p)
            patterns << p.toUpper();
    }
    QString description = windowsFilter.left(bar);
    // Drops the patterns listed in the description, since they are put back in Qt's form:
    // "Pictures (*.gif;*.jpg)|*.gif;*.jpg" becomes "Pictures (*.gif *.GIF *.jpg *.JPG)".
    description.remove(QRegularExpression(QStringLiteral("\\s*\\(.*\\)$")));
    return description + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

AboutMenuHook::AboutMenuHook(QWidget* window, const QString& product)
    : QObject(window), window_(window), product_(product)
{
    // The action belongs to the window, not to this hook, so removing the hook detaches it without
    // deleting it.
    action_ = new QAction(QStringLiteral("About ") + product + QStringLiteral("..."), window);
    action_->setObjectName(QStringLiteral("mnuAbout"));
    action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
    action_->setShortcutContext(Qt::WindowShortcut);
    connect(action_, &QAction::triggered, this, &AboutMenuHook::showAbout);
    // The shortcut works only while the action is attached to a widget; the context menu alone
    // would not enable it.
    window->addAction(action_);
    window->installEventFilter(this);
}

AboutMenuHook::~AboutMenuHook()
{
    remove();
}

void AboutMenuHook::remove()
{
    // A second call does nothing, so an explicit remove may come before the destructor's own.
    if (!window_)
        return;
    window_->removeEventFilter(this);
    window_->removeAction(action_);
    window_ = nullptr;
}

void AboutMenuHook::showAbout()
{
    frmAbout about(window_, product_);
    about.exec();
}

bool AboutMenuHook::eventFilter(QObject* watched, QEvent* event)
{
    // Only events delivered to the window itself count; a child that handles its own context menu
    // keeps it.
    if (watched == window_ && event->type() == QEvent::ContextMenu) {
        QMenu menu(window_);
        menu.addSeparator();
        menu.addAction(action_);
        // Blocks until the menu closes, which lets the menu live on the stack; it only borrows the
        // action.
        menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        // Stops the event here, so the window's own context menu handling does not run as well.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace smallprogs
