#pragma once
// The shared confirmation dialogs: leave the editor, save the changes, remove a frame, and the notice that a save
// is done. Each is shown modally with exec() and reads its texts anew every time it is made.
#include "help/SaveAnswer.h"

#include <QDialog>
#include <QImage>

class QLabel;
namespace widgets {
class PictureButton;
}

// The common look and keys: borderless, moved by its background, Enter presses the focused button, else the
// default one, and the dialog takes the keyboard as soon as it shows. Escape and the
// window manager's close press the button that stops the command (Cancel, or No where No stops it); a question
// without such a button closes only through its buttons, so it never leaves a stale answer.
class ConfirmDialog : public QDialog {
    Q_OBJECT
public:
    // The answer of the last show: true for the affirmative button.
    bool affirmed() const { return affirmed_; }
    QLabel* lblTitle() const { return lblTitle_; }

protected:
    ConfirmDialog(QWidget* parent, const char* name, int widthTwips, int heightTwips, double fontPoints,
                  bool question);
    // Sets DialogCancelled and closes; restoreLauncher brings a minimised launcher back.
    void answer(bool affirmative, bool restoreLauncher);
    void setDefaultButton(widgets::PictureButton* b) { default_ = b; }
    void setEscapeButton(widgets::PictureButton* b) { escape_ = b; }
    QLabel* label(const char* name, double points, QRect twips, bool wrap);

    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    QLabel* lblTitle_ = nullptr;
    widgets::PictureButton* default_ = nullptr;
    widgets::PictureButton* escape_ = nullptr;
    bool question_ = true;
    bool affirmed_ = false;
};

// "Leave the editor?" (section ExitDlg); No is the default, and Escape answers No: the editor stays.
class frmExit : public ConfirmDialog {
    Q_OBJECT
public:
    explicit frmExit(QWidget* parent = nullptr);
    void LoadLanguage();
};

// "Save the changes?" (section SaveConfDlg) with Yes, No and Cancel; Yes is the default, Escape cancels. No and
// Cancel both set DialogCancelled; answerGiven() tells them apart.
class frmSaveConfirm : public ConfirmDialog {
    Q_OBJECT
public:
    explicit frmSaveConfirm(QWidget* parent = nullptr);
    void LoadLanguage();
    SaveAnswer answerGiven() const { return answer_; }

private:
    SaveAnswer answer_ = SaveAnswer::Cancel;
};

// Shows "Save it?" modally; a close other than by a button is a Cancel.
SaveAnswer askSaveChanges(QWidget* owner);

// "Remove this frame?" with the frame's picture (section RemoveFrameDlg); Cancel is the default.
class frmRemoveFrame : public ConfirmDialog {
    Q_OBJECT
public:
    explicit frmRemoveFrame(QWidget* parent = nullptr);
    void LoadLanguage();
    // The frame that would be removed, shown in picFrame.
    void setFramePicture(const QImage& picture);
};

// The notice that something was saved (section ConfirmDlg); its one button is the default.
class frmDone : public ConfirmDialog {
    Q_OBJECT
public:
    explicit frmDone(QWidget* parent = nullptr);
    void LoadLanguage();
};

// Shows a question modally and answers true for its affirmative button.
template <class Question>
bool askQuestion(QWidget* owner)
{
    Question dialog(owner);
    dialog.exec();
    return dialog.affirmed();
}
