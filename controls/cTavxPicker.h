#pragma once
// The colour palette picker: a grid of swatches with custom-colour slots in its last row.
#include "controls/KitControl.h"

#include <QRect>
#include <vector>

namespace tavpim {

class cTavxPicker : public KitControl {
    Q_OBJECT
public:
    explicit cTavxPicker(QWidget* parent = nullptr);

    int SelectedIndex() const { return selectedIndex_; }
    // Selects that swatch; an index outside the grid is ignored.
    void setSelectedIndex(int index);
    OleColour BackColour() const { return backColour_; }
    void setBackColour(OleColour colour);
    OleColour SelectedColour() const { return selectedColour_; }
    // Selects an equal swatch, else puts the colour into a free or the chosen slot of the last row.
    void setSelectedColour(OleColour colour);
    int Cols() const { return cols_; }
    void setCols(int cols);
    int Rows() const { return rows_; }
    void setRows(int rows);

    int swatchCount() const { return static_cast<int>(swatches_.size()); }
    OleColour swatchColour(int index) const;
    QRect swatchRect(int index) const;
    // The swatch under a point, or -1.
    int swatchAt(QPoint p) const;
    int lastRowStart() const { return swatchCount() - cols_; }
    QSize requiredSize() const;

signals:
    void ColourPicked(unsigned int Colour);

protected:
    void initProperties() override;
    void readProperties(const PropertyBag& bag) override;
    void writeProperties(PropertyBag& bag) const override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void SelectSwatch(int index);
    void BuildGrid();
    void fitSize();
    void pickCustomColour(int index);
    static bool isSmallScreen();

    int cols_ = 8;
    int rows_ = 7;
    OleColour backColour_;
    int selectedIndex_ = 24;
    OleColour selectedColour_;
    std::vector<OleColour> swatches_;
    QRect frame_;
    int pressedSwatch_ = -1;
};

} // namespace tavpim
