#pragma once
// The background maker of the old system: no background, ten plain colours, a blank page or ten templates, each
// built at exactly the document's size in a hidden picture and handed to the document; no drawing page.
#include "tools/Backgrounds.h"

#include "platform/raster/Surface.h"

#include <QDialog>
#include <QSize>

namespace widgets {
class PictureButton;
}

class frmMakeBG98 : public QDialog {
    Q_OBJECT
public:
    static constexpr int kColourTab = 0;
    static constexpr int kTemplateTab = 1;

    frmMakeBG98(movalo::BackgroundTarget& target, QSize documentSize, QWidget* parent = nullptr);

    // Shows the maker modally; false when it was cancelled (DialogCancelled is then True).
    static bool MakeBackground(QWidget* owner, movalo::BackgroundTarget& target, QSize documentSize);

    void LoadLanguage();
    // cmdColor1.
    void NoneClick();
    // cmdColor2 to cmdColor11 as 0 to 9.
    void ColourClick(int index);
    // cmdBkg1 to cmdBkg10 as 0 to 9; an unreadable picture keeps the window open with a message.
    void TemplateClick(int index);
    void BlankClick();
    void OKClick();
    // Cancel, Escape and a close by the window manager.
    void reject() override;

    int tab() const;
    void setTab(int tab);
    // The hidden picture the last background was built in.
    const raster::Surface& picBG() const { return picBG_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // picBG at the document's size, cleared to colour.
    void clearPicture(raster::OleColour colour);
    void plainBackground(raster::OleColour colour);

    movalo::BackgroundTarget& target_;
    QSize size_;
    raster::Surface picBG_;

    movalo::ChoicePages pages_;
    widgets::PictureButton* cmdOK_ = nullptr;
    widgets::PictureButton* cmdCancel_ = nullptr;
};
