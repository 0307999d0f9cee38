#pragma once
// A flat tool-palette button with an icon above its caption that lights up under the pointer and toggles on click.
#include "controls/KitControl.h"

#include <QImage>
#include <QRectF>

namespace tavpim {

class OptionsButton : public KitControl {
    Q_OBJECT
public:
    enum TeacherButtonStateTav { down = 0, up = 1, hover = 2 };

    explicit OptionsButton(QWidget* parent = nullptr);

    QString shownText() const override { return caption_; }
    bool shownTextFits() const override;
    bool showsPicture() const override { return !picture_.isNull(); }

    int ButtonState() const { return buttonState_; }
    void setButtonState(int state);
    bool Selected() const { return selected_; }
    void setSelected(bool selected);
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    QFont Font() const { return font(); }
    void setFont(const QFont& font);
    QImage Picture() const { return picture_; }
    void setPicture(const QImage& picture);
    // Shows the look of a state without storing it.
    void SetState(const int& State);
    void ToggleButton();

    // Where the layout put the caption and the icon (pixels, unrounded).
    QRectF captionRect() const { return captionRect_; }
    QRectF iconRect() const { return iconRect_; }
    // The look now shown (what SetState last applied).
    int shownState() const { return shownState_; }

signals:
    void onMouseOver();
    void onMouseOut();
    void onMouseMove();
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
    void hideEvent(QHideEvent* event) override;

private:
    enum class Part { Surface, Caption, Icon };
    Part partAt(QPointF p) const;
    bool isInside(QPointF p) const;
    void layOut();
    void releaseCapture();

    int buttonState_ = up;
    int shownState_ = up;
    bool selected_ = false;
    bool pointerInside_ = false;
    bool capturing_ = false;
    QString caption_;
    QImage picture_;
    QRectF captionRect_;
    QRectF iconRect_;
    // The part a press began on: a click on the caption or the icon is a press and release on it.
    Part pressedPart_ = Part::Surface;
};

} // namespace tavpim
