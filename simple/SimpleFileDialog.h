#pragma once
// The look and answers the simple open and save dialogs share: a borderless dialog moved by its background, the
// list of animations, the name box, the two big buttons and the button that asks for the Windows-style dialog.
// It answers with an explicit result; Enter is OK, Escape and a close by the window manager are a cancel.
#include "document/FileDialogResult.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
namespace widgets {
class PictureButton;
}

namespace movalo::simple {

class SimpleFileDialog : public QDialog {
    Q_OBJECT
public:
    // The answer of the last showing; Cancelled until an answer was given.
    const document::FileDialogResult& result() const { return result_; }
    // A caller that offers no other style hides picWinDlg.
    void setWinDlgVisible(bool visible);
    // The folder the list shows, ending with a separator.
    QString folder() const { return folder_; }

protected:
    SimpleFileDialog(QWidget* parent, const char* name, int widthTwips, int heightTwips);
    // Places the buttons and picWinDlg (twips, left and top).
    void placeButtons(int buttonsLeft, QPoint winDlgAt);
    // Lists the animations of folder in lstFiles.
    void FillList(const QString& folder);
    // The selected entry's path without extension; "" when nothing is selected.
    QString selectedBase() const;
    // Sets the title band's text from the save-folder setting as a user reads it, shortened as the dialog wants.
    void setTitle(int limit, int head, int tail);
    void finish(const document::FileDialogResult& answer);
    virtual void okClicked() = 0;

    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

    QLabel* lblTitle_ = nullptr;
    QListWidget* lstFiles_ = nullptr;
    QLineEdit* txtFileName_ = nullptr;
    widgets::PictureButton* cmdOK_ = nullptr;
    widgets::PictureButton* cmdCancel_ = nullptr;
    widgets::PictureButton* picWinDlg_ = nullptr;

private:
    QString folder_;
    document::FileDialogResult result_ = document::FileDialogResult::cancelled();
};

// Hands a dialog's answer to the program-wide results: a path clears DialogCancelled and sets DialogFileName, a
// cancel sets DialogCancelled, a switch sets SwitchDialogStyle.
void ApplyDialogResult(const document::FileDialogResult& answer);

} // namespace movalo::simple
