#pragma once
// The large-button open dialog of simple mode: the animations of the save folder or of the samples, an animated
// preview of the one chosen, and the answer: the document's path, else the GIF's.
#include "simple/SimpleFileDialog.h"

class QAbstractButton;
class QLabel;
namespace widgets {
class AniGifView;
}

class frmSimpleOpen : public movalo::simple::SimpleFileDialog {
    Q_OBJECT
public:
    explicit frmSimpleOpen(QWidget* parent = nullptr);
    void LoadLanguage();

    // Shows the dialog modally (picWinDlg only when offerOtherStyle) and hands its answer to the program-wide
    // results as well.
    static document::FileDialogResult Ask(QWidget* owner, bool offerOtherStyle);

    // The file a listed name opens: the document when it exists, else the GIF, else "".
    static QString ChosenFile(const QString& base);

protected:
    void okClicked() override;

private:
    void entryChosen();
    void samplesToggled(bool samples);
    // The chosen file's answer; a name whose files are gone says so and answers nothing.
    bool AcceptChoice();

    widgets::AniGifView* Loopet_ = nullptr;
    QLabel* picNoPreview_ = nullptr;
    QAbstractButton* chkSamples_ = nullptr;
};
