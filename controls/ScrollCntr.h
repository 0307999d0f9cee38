#pragma once
// A container that scrolls the controls placed in it vertically, by dragging the content or a thumb in its track.
#include "controls/KitControl.h"
#include "platform/raster/OleColour.h"

#include <QList>

namespace tavpim {

class ScrollCntr : public KitControl {
    Q_OBJECT
public:
    explicit ScrollCntr(QWidget* parent = nullptr);

    // Moves every contained control up by Diff twips, within the content's limits; offset and thumb stay.
    void MoveCtr(int Diff);
    raster::OleColour BackColor() const { return backColor_; }
    void setBackColor(raster::OleColour colour);
    // At design time only: moves every contained control down by Value twips.
    void MoveControls(int Value);
    // Write-only texts for the designer: any text moves the contained controls 300 twips up or down.
    void setMoveUp(const QString& text);
    void setMoveDown(const QString& text);

    // The scroll state in twips.
    double offset() const { return offset_; }
    double contentHeight() const { return content_; }
    int thumbTop() const { return thumbTop_; }
    int thumbHeight() const { return thumbHeight_; }

protected:
    void readProperties(const activex::PropertyBag& bag) override;
    void writeProperties(activex::PropertyBag& bag) const override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QList<QWidget*> contained() const;
    double scaleWidth() const;
    double scaleHeight() const;
    double topOf(const QWidget* w) const;
    void setTopOf(QWidget* w, double twips);
    void updateThumb();
    double trackY(double y) const;

    raster::OleColour backColor_;
    double anchor_ = -1;
    double offset_ = 0;
    double content_ = 0;
    bool trackDrag_ = false;
    bool shown_ = false;
    int thumbTop_ = 0;
    int thumbHeight_ = 0;
};

} // namespace tavpim
