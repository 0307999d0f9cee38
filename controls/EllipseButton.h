#pragma once
// A push button whose face is an ellipse outline with a centred caption; only points inside the ellipse count.
#include "controls/KitControl.h"
#include "platform/raster/OleColour.h"
#include "platform/raster/Surface.h"

namespace tavpim {

class EllipseButton : public KitControl {
    Q_OBJECT
public:
    explicit EllipseButton(QWidget* parent = nullptr);

    QString shownText() const override { return caption_; }
    bool shownTextFits() const override;

    raster::OleColour BackColor() const { return backColor_; }
    void setBackColor(raster::OleColour colour);
    raster::OleColour ColorDark() const { return colorDark_; }
    void setColorDark(raster::OleColour colour);
    raster::OleColour ColorLight() const { return colorLight_; }
    void setColorLight(raster::OleColour colour);
    raster::OleColour ForeColor() const { return foreColor_; }
    void setForeColor(raster::OleColour colour);
    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool enabled);
    QFont Font() const { return font(); }
    void setFont(const QFont& font);
    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    void About() { ShowAbout(); }

    // Geometry of the outline in twips, as the last resize computed it.
    int centreX() const { return centreX_; }
    int centreY() const { return centreY_; }
    double radiusX() const { return radiusX_; }
    double radiusY() const { return radiusY_; }
    // A point (twips) is inside when strictly within the ellipse; a degenerate ellipse has no inside.
    bool isInside(double x, double y) const;
    // Top-left of the caption label in twips.
    QPointF labelPosition() const { return labelPos_; }

signals:
    void Click();
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);

protected:
    void readProperties(const activex::PropertyBag& bag) override;
    void writeProperties(activex::PropertyBag& bag) const override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double scaleWidth() const;
    double scaleHeight() const;
    QSizeF labelSize() const;
    bool overLabel(double x, double y) const;
    // Centres the label, clears the surface and draws the raised outline.
    void redraw();
    void drawOutline(bool sunken, bool roundPoints);

    raster::Surface surface_;
    raster::OleColour backColor_;
    raster::OleColour colorDark_;
    raster::OleColour colorLight_;
    raster::OleColour foreColor_;
    QString caption_;
    int centreX_ = 0;
    int centreY_ = 0;
    double radiusX_ = 0;
    double radiusY_ = 0;
    QPointF labelPos_;
};

} // namespace tavpim
