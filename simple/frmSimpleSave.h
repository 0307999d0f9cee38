#pragma once
// The large-button save dialog of simple mode: the animations already in the save folder, a name box holding a
// child-friendly default name, and the answer "save folder + name + .mvla".
#include "simple/SimpleFileDialog.h"

class frmSimpleSave : public movalo::simple::SimpleFileDialog {
    Q_OBJECT
public:
    explicit frmSimpleSave(QWidget* parent = nullptr);
    void LoadLanguage();
    QString defaultName() const { return defaultName_; }

    // Shows the dialog modally (picWinDlg only when offerOtherStyle) and hands its answer to the program-wide
    // results as well.
    static document::FileDialogResult Ask(QWidget* owner, bool offerOtherStyle);

protected:
    void okClicked() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Choice { Taken, Empty, NotAName };
    // The answer for the name box's text: nothing when it is empty, or when it is not a bare name (a folder part
    // such as "/" or ".."), which is said to the user.
    Choice AcceptChoice();

    QString defaultName_;
};
