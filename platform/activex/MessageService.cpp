/*
 * Passes each message to one replaceable process-wide service. The dialog service splits the style
 * into buttons, icon and default button, runs a modal QMessageBox and turns its result into a
 * MessageResult; the recording one stores the message and answers without showing anything. A
 * focus watcher connected at application start feeds the history from which a dialog without an
 * owner picks its parent when no modal or active window will do.
 */
#include "platform/activex/MessageService.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

namespace activex {

namespace {

// A style is the sum of three fields, which these masks separate: 292 = 4 + 32 + 256 means Yes/No,
// the question icon and the second button as default.
constexpr int kButtonsMask = 0x0F;
constexpr int kIconMask = 0xF0;
constexpr int kDefaultMask = 0xF00;

// The windows that had the focus, the latest first; a dialog that had it (a file dialog, a message) is gone or
// hidden when the next message comes, and the window under it asks.
QList<QPointer<QWindow>>& focusHistory()
{
    static QList<QPointer<QWindow>> windows;
    return windows;
}

// From the application's start on.
void followFocus()
{
    auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!gui)
        return; // a program without windows
    QObject::connect(gui, &QGuiApplication::focusWindowChanged, gui, [](QWindow* w) {
        // Null means that no window of the program has the focus; skipping it keeps the last one
        // at the front.
        if (!w)
            return;
        QList<QPointer<QWindow>>& history = focusHistory();
        // Removing the window's older entry keeps each window in the list once; the same pass
        // drops windows destroyed since.
        history.removeIf([w](const QPointer<QWindow>& p) { return !p || p == w; });
        history.prepend(w);
    });
}
Q_COREAPP_STARTUP_FUNCTION(followFocus)

bool canOwn(const QWidget* w)
{
    return w && w->isVisible() && !w->isMinimized();
}

std::shared_ptr<MessageService>& installedService()
{
    static std::shared_ptr<MessageService> service = std::make_shared<DialogMessageService>();
    return service;
}

int firstButton(int style)
{
    switch (style & kButtonsMask) {
    case vbYesNoCancel:
    case vbYesNo:
        return vbYes;
    default:
        return vbOK;
    }
}

} // namespace

QWidget* DialogMessageService::askingWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget(); canOwn(modal))
        return modal;
    if (QWidget* active = QApplication::activeWindow(); canOwn(active))
        return active;
    // The history holds QWindows but a box needs a widget as parent, so each entry is matched to
    // the top-level widget with that handle. The history is the outer loop so that the latest
    // focus wins.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QPointer<QWindow>& had : focusHistory())
        for (QWidget* w : windows)
            if (had && w->windowHandle() == had && canOwn(w))
                return w;
    return nullptr;
}

int DialogMessageService::show(const QString& text, int style, const QString& title)
{
    return showFor(nullptr, text, style, title);
}

int DialogMessageService::showFor(QWidget* owner, const QString& text, int style, const QString& title)
{
    QMessageBox box(owner ? owner->window() : askingWindow());
    box.setText(text);
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationName() : title);
    switch (style & kIconMask) {
    case vbCritical:
        box.setIcon(QMessageBox::Critical);
        break;
    case vbQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case vbExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case vbInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    // The buttons in the order the style names them; the style may make another than the first the default.
    QList<QMessageBox::StandardButton> order{QMessageBox::Ok};
    switch (style & kButtonsMask) {
    case vbOKCancel:
        order = {QMessageBox::Ok, QMessageBox::Cancel};
        break;
    case vbYesNoCancel:
        order = {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
        break;
    case vbYesNo:
        order = {QMessageBox::Yes, QMessageBox::No};
        break;
    default:
        break;
    }
    QMessageBox::StandardButtons all;
    for (QMessageBox::StandardButton b : order)
        all |= b;
    box.setStandardButtons(all);
    // Dividing by 256 gives the index into order: 256 gives 1, 512 gives 2. An index past the last
    // button, such as 2 under Yes/No, leaves the choice to QMessageBox.
    const int defaultIndex = (style & kDefaultMask) / vbDefaultButton2;
    if (defaultIndex > 0 && defaultIndex < order.size()) {
        auto* chosen = qobject_cast<QPushButton*>(box.button(order[defaultIndex]));
        box.setDefaultButton(chosen);
        // In a dialog Enter presses the push button that has the focus, so the focus moves with
        // the default.
        chosen->setFocus();
    }
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return vbCancel;
    case QMessageBox::Yes:
        return vbYes;
    case QMessageBox::No:
        return vbNo;
    default:
        // Closing a box that has no Cancel button answers with its only button.
        return (style & kButtonsMask) == vbYesNo ? vbNo : vbOK;
    }
}

// Messages sent with an owner also arrive here, through the base class's showFor(). Queued answers
// are used up in order and not checked against the style: with only vbNo queued, two Yes/No
// messages return 7, then 6.
int RecordingMessageService::show(const QString& text, int style, const QString& title)
{
    messages_.push_back({text, style, title});
    if (answers_.empty())
        return firstButton(style);
    const int answer = answers_.front();
    answers_.erase(answers_.begin());
    return answer;
}

MessageService& messageService()
{
    return *installedService();
}

// A reference obtained earlier from messageService() stays valid only while someone still holds
// the replaced service.
void setMessageService(std::shared_ptr<MessageService> service)
{
    installedService() = service ? std::move(service) : std::make_shared<DialogMessageService>();
}

int messageBox(const QString& text, int style, const QString& title, QWidget* owner)
{
    return owner ? messageService().showFor(owner, text, style, title) : messageService().show(text, style, title);
}

} // namespace activex
