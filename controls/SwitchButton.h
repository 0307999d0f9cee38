/*
 * Declares a button whose stored properties are kept apart from the look being painted. Setters
 * change the properties, and the private drawing methods copy the relevant colours into look_.
 * Position and style are plain ints, so a host can store any number: just down selects the down
 * look, and just Normal selects the push behaviour.
 */
#pragma once
// A rectangular push or toggle button with a two-tone 3-D edge of eight lines and a caption.
#include "controls/KitControl.h"
#include "platform/raster/OleColour.h"

namespace tavpim {

class SwitchButton : public KitControl {
    Q_OBJECT
public:
    // The numbers are what property storage holds, so renumbering would change the meaning of
    // saved controls.
    enum EnumPosition { down = 0, up = 1 };
    enum EnumStyle { Normal = 0, Switch = 1 };

    explicit SwitchButton(QWidget* parent = nullptr);

    QString shownText() const override { return caption_; }
    bool shownTextFits() const override;

    raster::OleColour ForeColor() const { return foreColor_; }
    void setForeColor(raster::OleColour colour);
    bool Enabled() const { return isEnabled(); }
    // Hides the QWidget method of the same name in order to notify the host. A call through a
    // QWidget pointer skips that notification, and setFont is alike.
    void setEnabled(bool enabled);
    QFont Font() const { return font(); }
    void setFont(const QFont& font);
    int Position() const { return position_; }
    void setPosition(int position);
    bool CaptionAuto() const { return captionAuto_; }
    void setCaptionAuto(bool automatic);
    int CaptionTop() const { return captionTop_; }
    // Pixels from the control's top; replaced by the centred value while CaptionAuto is on.
    void setCaptionTop(int top);
    int CaptionLeft() const { return captionLeft_; }
    void setCaptionLeft(int left);
    int Style() const { return style_; }
    void setStyle(int style);
    raster::OleColour ColorDownRightOne() const { return downRightOne_; }
    void setColorDownRightOne(raster::OleColour colour);
    raster::OleColour ColorDownRightTwo() const { return downRightTwo_; }
    void setColorDownRightTwo(raster::OleColour colour);
    raster::OleColour ColorTopLeftTwo() const { return topLeftTwo_; }
    void setColorTopLeftTwo(raster::OleColour colour);
    raster::OleColour ColorTopLeftOne() const { return topLeftOne_; }
    void setColorTopLeftOne(raster::OleColour colour);
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    raster::OleColour BackColor() const { return backColor_; }
    void setBackColor(raster::OleColour colour);
    raster::OleColour BackColorDown() const { return backColorDown_; }
    // Unlike the other colour setters, requests no repaint.
    void setBackColorDown(raster::OleColour colour);

    // Whether the down look is what is drawn now.
    bool showsDownLook() const { return look_.down; }

signals:
    // X and Y of the mouse signals are pixels relative to the control's top-left corner.
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    // Sent for a left release inside the control, before MouseUp.
    void Click();

protected:
    void initProperties() override;
    void readProperties(const activex::PropertyBag& bag) override;
    void writeProperties(activex::PropertyBag& bag) const override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The colours as last drawn: the look persists until the next redraw.
    struct Look {
        // Filled by position in an aggregate initialiser, so the order of these fields matters.
        bool down = false;
        raster::OleColour outerTopLeft = 0;
        raster::OleColour innerTopLeft = 0;
        raster::OleColour outerDownRight = 0;
        raster::OleColour innerDownRight = 0;
        raster::OleColour background = 0;
    };
    // Recomputes the caption origin when automatic, then requests a repaint.
    void layOut();
    void drawUpLook();
    void drawDownLook();
    void redrawByPosition();

    // The colours without an initialiser here get their defaults from the constructor.
    raster::OleColour foreColor_;
    int position_ = up;
    bool captionAuto_ = true;
    // With captionAuto_ set these hold the last computed origin, which writeProperties also
    // stores.
    int captionTop_ = 0;
    int captionLeft_ = 0;
    int style_ = Normal;
    raster::OleColour downRightOne_;
    raster::OleColour downRightTwo_;
    raster::OleColour topLeftTwo_;
    raster::OleColour topLeftOne_;
    QString caption_;
    raster::OleColour backColor_;
    raster::OleColour backColorDown_;
    Look look_;
};

} // namespace tavpim
