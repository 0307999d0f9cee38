/*
 * Declares a box that stores its open and closed heights itself and leaves the caption's text,
 * style and colours to a child button. Hosts drive it through the properties or OpenBox and
 * CloseBox, and learn of the result through Expand and Collapse. Sizes given to the setters are in
 * twips.
 */
#pragma once
// A framed box with a caption button along its top that closes it to a short height or opens it to its full height.
#include "controls/KitControl.h"
#include "platform/raster/OleColour.h"

namespace tavpim {

// A forward declaration is enough here, as the header uses the class only through pointers.
class SwitchButton;

class MaxBox : public KitControl {
    Q_OBJECT
public:
    explicit MaxBox(QWidget* parent = nullptr);

    QString Caption() const;
    void setCaption(const QString& caption);
    int OpenSize() const { return openSize_; }
    void setOpenSize(int twips);
    int CloseSize() const { return closeSize_; }
    void setCloseSize(int twips);
    bool IsOpen() const { return isOpen_; }
    // Goes through OpenBox or CloseBox, so it resizes the box and raises the matching signal even
    // when the state stays the same.
    void setIsOpen(bool open);
    void OpenBox();
    void CloseBox();
    int SwitchMode() const;
    void setSwitchMode(int style);
    int ButtonHeight() const { return buttonHeight_; }
    void setButtonHeight(int twips);
    raster::OleColour ButtonColor() const;
    void setButtonColor(raster::OleColour colour);
    raster::OleColour ButtonColorDown() const;
    void setButtonColorDown(raster::OleColour colour);
    raster::OleColour BackColor() const { return backColor_; }
    void setBackColor(raster::OleColour colour);
    int ButtonPosition() const;
    void setButtonPosition(int position);
    void About() { ShowAbout(); }

    // The caption button, for hosts and tests that reach it by name ("CmdCaption").
    SwitchButton* captionButton() const { return cmdCaption_; }

signals:
    void Expand();
    void Collapse();
    // The Button signals are relayed from the caption button; the Box signals come from the
    // frame's own mouse events, in twips from its top left corner.
    void ButtonMouseMouve(int Button, int Shift, float X, float Y);
    void ButtonMouseDown(int Button, int Shift, float X, float Y);
    void BoxMouseMouve(int Button, int Shift, float X, float Y);
    void BoxMouseDown(int Button, int Shift, float X, float Y);

protected:
    void initProperties() override;
    void readProperties(const activex::PropertyBag& bag) override;
    void writeProperties(activex::PropertyBag& bag) const override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void setHeightTwips(int twips);
    void placeButton();
    void captionClicked();

    // Created with the box as its parent, so Qt deletes it together with the box.
    SwitchButton* cmdCaption_;
    int buttonHeight_;
    bool isOpen_ = true;
    int openSize_;
    int closeSize_;
    raster::OleColour backColor_;
};

} // namespace tavpim
