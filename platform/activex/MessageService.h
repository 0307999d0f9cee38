#pragma once
// Message boxes through one injectable service: dialogs in the program, a recorder in tests.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

namespace activex {

// Buttons, icon and default button as the platform's message box numbers them (sum one of each).
enum MessageStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256, // Enter answers with the second button (No of Yes/No)
    vbDefaultButton3 = 512,
};
enum MessageResult : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows a modal message and returns the button chosen.
    virtual int show(const QString& text, int style, const QString& title) = 0;
    // The same, for the window that asks.
    virtual int showFor(QWidget* owner, const QString& text, int style, const QString& title)
    {
        (void)owner;
        return show(text, style, title);
    }
};

// QMessageBox, modal to the window that asks: the given one, else the dialog in front, else the active window,
// else the window that had the focus last (while the focus passes between windows, none is active). A box
// without a window of its own would bring every window of the program forward.
class DialogMessageService : public MessageService {
public:
    int show(const QString& text, int style, const QString& title) override;
    int showFor(QWidget* owner, const QString& text, int style, const QString& title) override;
    static QWidget* askingWindow();
};

// Records every message and answers from a queue (then with the first button of the style).
class RecordingMessageService : public MessageService {
public:
    struct Message {
        QString text;
        int style = 0;
        QString title;
    };
    int show(const QString& text, int style, const QString& title) override;
    void queueAnswer(int result) { answers_.push_back(result); }
    const std::vector<Message>& messages() const { return messages_; }
    void clear() { messages_.clear(); answers_.clear(); }

private:
    std::vector<Message> messages_;
    std::vector<int> answers_;
};

// The process's service: DialogMessageService until another is installed; nullptr restores it.
MessageService& messageService();
void setMessageService(std::shared_ptr<MessageService> service);
// Shorthand for messageService().show(), or showFor() where owner is given.
int messageBox(const QString& text, int style = vbOKOnly, const QString& title = {}, QWidget* owner = nullptr);

} // namespace activex
