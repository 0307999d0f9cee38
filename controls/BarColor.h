#pragma once
// A flat value bar with a centred caption; also an input bar when Interactive.
#include "controls/KitControl.h"

#include <QFont>

namespace tavpim {

class BarColor : public KitControl {
    Q_OBJECT
public:
    explicit BarColor(QWidget* parent = nullptr);

    QString shownText() const override { return caption_; }
    bool shownTextFits() const override;

    int Appearance() const { return appearance_; }
    void setAppearance(int appearance);
    OleColour BackColor() const { return backColor_; }
    void setBackColor(OleColour c);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    // The caption as shown, suffix included.
    QString Caption() const { return caption_; }
    void setCaption(const QString& text);
    QFont Font() const { return font_; }
    void setFont(const QFont& font);
    OleColour ForeColor() const { return foreColor_; }
    void setForeColor(OleColour c);
    double Min() const { return min_; }
    void setMin(double v);
    double Max() const { return max_; }
    void setMax(double v);
    double Value() const { return value_; }
    // Stores v unchecked, fills v / Max of the bar, shows v with StrExtend when AutoCaption, raises Change.
    void setValue(double v);
    // The value at X twips from the bar's inner left edge, within Min and Max.
    int XinValue(int x) const;
    OleColour FillColor() const { return fillColor_; }
    void setFillColor(OleColour c);
    bool Interactive() const { return interactive_; }
    void setInteractive(bool on);
    QString StrExtend() const { return strExtend_; }
    void setStrExtend(const QString& suffix);
    bool AutoCaption() const { return autoCaption_; }
    void setAutoCaption(bool on);

    // The bar's inside, within the border.
    QRect innerRect() const;

signals:
    void Change();
    void DblClick();
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);

protected:
    void initProperties() override;
    void readProperties(const PropertyBag& bag) override;
    void writeProperties(PropertyBag& bag) const override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void layoutControl();
    void centreCaption();
    int borderWidth() const;
    QPointF toTwips(QPointF widgetPoint) const;
    void followMouse(int button, float x);

    int appearance_;
    OleColour backColor_;
    int borderStyle_;
    QString caption_;
    QFont font_;
    OleColour foreColor_;
    double min_;
    double max_;
    double value_;
    OleColour fillColor_;
    bool interactive_;
    QString strExtend_;
    bool autoCaption_;
    // What the last drawing left: the filled width in pixels and the caption's place.
    int fillWidth_ = 0;
    QPoint captionPos_;
};

} // namespace tavpim
