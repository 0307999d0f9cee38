#pragma once
// Shared by the tool, selection and clipboard tests: the canvas's input side and scripted mouse strokes on its view.
#include "canvas/CanvasInput.h"
#include "canvas/CanvasTavx.h"
#include "canvas/tests/CanvasTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>

namespace canvastest {

inline tavx::CanvasInput& inputOf(tavx::CanvasTavx& c) { return c.input(); }

// A shown canvas with a frame of 400 x 400, so that the 300 x 300 picture sits whole in it.
inline std::unique_ptr<tavx::CanvasTavx> newInputCanvas() { return newCanvas(400, 400, true); }

inline QWidget* viewOf(tavx::CanvasTavx& c) { return c.findChild<QWidget*>(QStringLiteral("picInner")); }

inline void mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held,
                  Qt::KeyboardModifiers mods = {})
{
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, held, mods);
    QApplication::sendEvent(w, &e);
}

// Press at the first point, move through the others with the button held, release at the last.
inline void stroke(QWidget* w, const QList<QPoint>& points, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonPress, points.front(), button, button);
    for (int i = 1; i < points.size(); ++i)
        mouse(w, QEvent::MouseMove, points[i], Qt::NoButton, button);
    mouse(w, QEvent::MouseButtonRelease, points.back(), button, Qt::NoButton);
}

// Saves a grab of a widget where a person can look at it.
inline void look(QWidget* w, const QString& name)
{
    const QString dir = QDir::temp().filePath(QStringLiteral("movalo-look"));
    QDir().mkpath(dir);
    w->grab().save(dir + "/" + name + ".png");
}

// The layer rule: a foreground pixel is white exactly where the mask is white, and the mask holds only black and
// white. Returns the first pixel that breaks it, or (-1, -1).
inline QPoint layerRuleBreak(tavx::CanvasTavx& c)
{
    const raster::Surface& fore = c.layer(tavx::CanvasTavx::ForegroundLayer);
    const raster::Surface& mask = c.layer(tavx::CanvasTavx::MaskLayer);
    for (int y = 0; y < fore.height(); ++y)
        for (int x = 0; x < fore.width(); ++x) {
            const raster::OleColour m = px(mask, x, y);
            const bool foreWhite = px(fore, x, y) == raster::kWhite;
            if ((m != raster::kWhite && m != raster::kBlack) || foreWhite != (m == raster::kWhite))
                return {x, y};
        }
    return {-1, -1};
}

inline int paintedCount(tavx::CanvasTavx& c)
{
    const raster::Surface& mask = c.layer(tavx::CanvasTavx::MaskLayer);
    int n = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            n += px(mask, x, y) == raster::kBlack;
    return n;
}

inline void choose(tavx::CanvasTavx& c, tavx::DrawingTool_Constants tool) { c.setSelectedTool(tool); }

} // namespace canvastest
