#pragma once
// The pen thickness panel: four dots in the pen colour and a ring over the chosen one.
#include "editor/EditorGeometry.h"
#include "platform/raster/Surface.h"

#include <QColor>

#include <QRect>
#include <QWidget>

#include <functional>

namespace movalo::editor {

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

} // namespace movalo::editor
