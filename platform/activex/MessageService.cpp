#include "platform/activex/MessageService.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace activex {

namespace {

constexpr int kButtonsMask = 0x0F;
constexpr int kIconMask = 0xF0;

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

int DialogMessageService::show(const QString& text, int style, const QString& title)
{
    QMessageBox box(QApplication::activeWindow());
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
    switch (style & kButtonsMask) {
    case vbOKCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case vbYesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case vbYesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    if (style & vbDefaultButton2) {
        if (QAbstractButton* second = box.button((style & kButtonsMask) == vbOKCancel ? QMessageBox::Cancel
                                                                                       : QMessageBox::No))
            box.setDefaultButton(qobject_cast<QPushButton*>(second));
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

void setMessageService(std::shared_ptr<MessageService> service)
{
    installedService() = service ? std::move(service) : std::make_shared<DialogMessageService>();
}

int messageBox(const QString& text, int style, const QString& title)
{
    return messageService().show(text, style, title);
}

} // namespace activex
