#pragma once
// A picture box of the in-betweening wizard: shows a surface at (0, 0) with what the window draws over it, and
// passes the mouse to the window.
#include "tools/frmInblitweezard.h"

#include "platform/activex/Control.h"

#include <QMouseEvent>
#include <QPainter>

#include <functional>

class frmInblitweezard::View : public activex::GuardedWidget {
public:
    View(QWidget* parent, const QString& name, const raster::Surface* shown) : GuardedWidget(parent), shown_(shown)
    {
        setObjectName(name);
    }
    std::function<void(QPainter&)> overlay;
    std::function<void(QMouseEvent*)> pressed, moved, released, doubleClicked;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (shown_ && !shown_->isNull())
            p.drawImage(0, 0, shown_->image());
        if (overlay)
            overlay(p);
    }
    void mousePressEvent(QMouseEvent* e) override { call(pressed, e); }
    void mouseMoveEvent(QMouseEvent* e) override { call(moved, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { call(released, e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { call(doubleClicked, e); }

private:
    static void call(const std::function<void(QMouseEvent*)>& f, QMouseEvent* e)
    {
        if (f)
            f(e);
    }
    const raster::Surface* shown_;
};

