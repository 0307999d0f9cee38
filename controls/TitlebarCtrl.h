/*
 * Declares a title bar widget whose caption, colours, icon and button flags are members, read back
 * through inline getters with a setter declared beside each. ButtonIndex ties the buttons
 * together: the same number selects a button's visibility flag and its left edge. A point on the
 * bar is described by a Hit, which tells bar, icon and button apart. Positions come in two units,
 * since buttonLeft answers in twips and buttonRect in pixels.
 */
#pragma once
// A caption bar with a colour gradient, icon and caption that drags its window and minimises, maximises or closes it.
#include "controls/KitControl.h"
#include "platform/raster/OleColour.h"

#include <QImage>
#include <array>

namespace tavpim {

class TitlebarCtrl : public KitControl {
    Q_OBJECT
public:
    // Indexes of the three buttons, from the right.
    enum ButtonIndex { CloseIndex = 0, MaximizeIndex = 1, MinimizeIndex = 2 };

    explicit TitlebarCtrl(QWidget* parent = nullptr);

    QString shownText() const override { return caption_; }
    bool showsPicture() const override { return !icon_.isNull(); }

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool MaxButton() const { return visible_[MaximizeIndex]; }
    void setMaxButton(bool shown);
    bool CloseButton() const { return visible_[CloseIndex]; }
    void setCloseButton(bool shown);
    bool MinButton() const { return visible_[MinimizeIndex]; }
    void setMinButton(bool shown);
    bool DefaultButtonAction() const { return defaultAction_; }
    void setDefaultButtonAction(bool act);
    raster::OleColour StartColor() const { return startColor_; }
    void setStartColor(raster::OleColour colour);
    raster::OleColour CaptionColor() const { return captionColor_; }
    void setCaptionColor(raster::OleColour colour);
    raster::OleColour EndColor() const { return endColor_; }
    void setEndColor(raster::OleColour colour);
    QImage IconPicture() const { return icon_; }
    void setIconPicture(const QImage& picture);
    // Reads the widget's own font, so there is no separate font member to keep in step with it.
    QFont Font() const { return font(); }
    void setFont(const QFont& font);
    // Repaints the bar and places the buttons.
    void Draw();
    void About() { ShowAbout(); }

    // Left edge of a button in twips, as the last Draw placed it.
    int buttonLeft(ButtonIndex index) const { return buttonLeft_[index]; }
    // A button's place in pixels.
    QRect buttonRect(ButtonIndex index) const;
    QRect iconRect() const;

signals:
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void DblClick();
    void Click();
    void CloseClick();
    void MinimizeClick();
    void MaximizeClick();
    void IconMouseDown(int Button, int Shift, float X, float Y);
    void IconMouseUp(int Button, int Shift, float X, float Y);

protected:
    void initProperties() override;
    void readProperties(const activex::PropertyBag& bag) override;
    void writeProperties(activex::PropertyBag& bag) const override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    enum class Target { Bar, Icon, Button };
    // A default Hit means the bar itself. Its button of -1 is no ButtonIndex, so it must not be
    // used to index visible_ or buttonLeft_.
    struct Hit {
        Target target = Target::Bar;
        int button = -1;
    };
    Hit hitAt(QPointF p) const;
    void paintBar();
    void buttonClicked(int index);
    void toggleMaximised();

    QString caption_;
    // Indexed by ButtonIndex: close, maximise, minimise. Adding or reordering enumerators means
    // changing this array and buttonLeft_ with them.
    std::array<bool, 3> visible_{true, true, true};
    // Zero-filled at construction, so buttonLeft gives 0 for a button that has not been placed
    // yet.
    std::array<int, 3> buttonLeft_{};
    // -1 stands for no button, as 0 is already CloseIndex.
    int pressedButton_ = -1;
    bool defaultAction_ = true;
    raster::OleColour startColor_;
    raster::OleColour endColor_;
    raster::OleColour captionColor_;
    QImage icon_;
    QImage bar_;
    int anchorX_ = 0;
    int anchorY_ = 0;
    bool pressOnIcon_ = false;
};

} // namespace tavpim
