#pragma once
// The large-button save dialog of simple mode: the animations already in the save folder, a name box holding the
// open animation's name or a child-friendly default name, and the answer "save folder + name + ending". Before it
// answers with a name whose files would replace another animation's, it asks.
#include "simple/SimpleFileDialog.h"

class frmSimpleSave : public movalo::simple::SimpleFileDialog {
    Q_OBJECT
public:
    explicit frmSimpleSave(QWidget* parent = nullptr);
    void LoadLanguage();
    QString defaultName() const { return defaultName_; }

    // The endings of the files the caller's save writes: first the one of the file it answers with (".mvla" or
    // ".gif"), then those of the copies written beside it. Every existing one is named when one of them is not the
    // open animation's. ".mvla" and ".gif" until set.
    void setWrittenEndings(const QStringList& endings) { writtenEndings_ = endings; }

    // Shows the dialog modally (picWinDlg only when offerOtherStyle) and hands its answer to the program-wide
    // results as well.
    static document::FileDialogResult Ask(QWidget* owner, bool offerOtherStyle, const QStringList& writtenEndings);

protected:
    void okClicked() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Choice { Taken, Empty, NotAName, NotReplaced };
    // The answer for the name box's text: nothing when it is empty, or when it is not a bare name (a folder part
    // such as "/" or "..", or only an ending), which is said to the user, or when the user would not replace a
    // file it names.
    Choice AcceptChoice();

    QString defaultName_;
    bool ownName_ = false; // the box was filled with the open animation's name, kept when the box is entered
    QString proposedName_; // what an emptied box gets back
    QStringList writtenEndings_{QStringLiteral(".mvla"), QStringLiteral(".gif")};
};
