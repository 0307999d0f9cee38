#pragma once
// A window's design table: each control's rectangle in twips, relative to its container, found by the control's name.
#include "platform/activex/Units.h"

#include <QRect>
#include <QWidget>

#include <cstring>
#include <span>

namespace activex {

struct DesignRect {
    const char* name;
    int left, top, width, height;
};

// The named control's rectangle (twips); an empty rectangle for names the table does not hold.
inline QRect findDesignRect(std::span<const DesignRect> table, const char* name)
{
    for (const DesignRect& d : table)
        if (std::strcmp(d.name, name) == 0)
            return {d.left, d.top, d.width, d.height};
    return {};
}

// Sets a geometry in twips, skipping it when nothing changes.
inline void setTwipsGeometry(QWidget* w, double left, double top, double width, double height)
{
    const QRect r(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
    if (w && w->geometry() != r)
        w->setGeometry(r);
}

// Gives a widget its object name and the table's rectangle for that name.
inline void placeFromTable(std::span<const DesignRect> table, QWidget* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    const QRect r = findDesignRect(table, name);
    setTwipsGeometry(w, r.x(), r.y(), r.width(), r.height());
}

} // namespace activex
