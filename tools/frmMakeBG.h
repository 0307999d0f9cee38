#pragma once
// The background maker: a new animation starts with no background, a plain colour, a template picture, a blank
// white page or a page the child draws. Every choice makes the document's new picture and background, then closes.
#include "tools/Backgrounds.h"

#include <QDialog>
#include <QSize>

class BackgroundDrawingPage;
namespace widgets {
class PictureButton;
}

class frmMakeBG : public QDialog {
    Q_OBJECT
public:
    static constexpr int kColourPage = 0;
    static constexpr int kTemplatePage = 1;
    static constexpr int kDrawingPage = 2;

    frmMakeBG(movalo::BackgroundTarget& target, QSize documentSize, QWidget* parent = nullptr);

    // Shows the maker modally; false when it was cancelled (DialogCancelled is then True).
    static bool MakeBackground(QWidget* owner, movalo::BackgroundTarget& target, QSize documentSize);

    void LoadLanguage();
    // The drawing page's picture import.
    void ImportBKG();

    // cmdColor1.
    void NoBackgroundClick();
    // cmdColor2 to cmdColor11 as 0 to 9.
    void ColourClick(int index);
    // cmdBkg1 to cmdBkg10 as 0 to 9; an unreadable picture keeps the dialog open with a message.
    void TemplateClick(int index);
    void BlankClick();
    void OKClick();
    // Cancel, Escape and a close by the window manager.
    void reject() override;

    int page() const;
    void setPage(int page);
    BackgroundDrawingPage* drawingPage() const { return drawingPage_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The new picture on the dialog's canvas, then on the document's.
    void newPictures();
    void finish();

    movalo::BackgroundTarget& target_;
    QSize size_;
    bool blnChoiceMade_ = false;

    BackgroundDrawingPage* drawingPage_ = nullptr;
    movalo::ChoicePages pages_;
    widgets::PictureButton* cmdOK_ = nullptr;
    widgets::PictureButton* cmdCancel_ = nullptr;
};
