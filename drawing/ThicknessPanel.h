#pragma once
// The pen thickness panel: four dots in the pen colour and a ring over the chosen one, and which dot a press hits.
#include "platform/raster/Surface.h"

#include <QColor>

#include <QRect>
#include <QWidget>

#include <functional>

namespace movalo::drawing {

// The four thickness dots in the panel (twips): left, top and side.
struct ThicknessDot {
    int left;
    int top;
    int side;
};
using ThicknessDots = ThicknessDot[4];
inline constexpr ThicknessDots kThicknessDots = {{600, 300, 135}, {960, 240, 255}, {1440, 180, 375}, {2040, 120, 495}};
// The background drawing page's panel: the same dots, 120 twips further left.
inline constexpr ThicknessDots kPageThicknessDots = {{480, 300, 135}, {840, 240, 255}, {1320, 180, 375}, {1920, 120, 495}};
// The dot strictly inside whose square a press (twips) lies, tested from the smallest; -1 for none.
int thicknessDotAt(int x, int y, const ThicknessDots& dots = kThicknessDots);

class ThicknessPanel : public QWidget {
public:
    explicit ThicknessPanel(QWidget* parent = nullptr, const ThicknessDots& dots = kThicknessDots,
                            QColor ringColour = Qt::white);
    const ThicknessDots& dots() const { return dots_; }

    // A press anywhere in the panel, in pixels of the panel.
    std::function<void(QPoint)> pressed;

    void setDotColour(raster::OleColour colour);
    raster::OleColour dotColour() const { return dotColour_; }
    // The ring over a dot's square (twips); hidden when empty.
    void setRing(const QRect& twips);
    QRect ring() const { return ring_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    const ThicknessDots& dots_;
    QColor ringColour_;
    raster::OleColour dotColour_ = 0xFF;
    QRect ring_;
};

} // namespace movalo::drawing
