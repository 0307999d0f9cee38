/*
 * Each attribute setter copies the held font, alters the copy and hands it to setFont, which
 * stores it and emits changed() only if it differs, so setting an equal value stays silent.
 */
#include "controls/StdFont.h"

namespace tavpim {

void StdFont::setFont(const QFont& font)
{
    if (font == font_)
        return;
    font_ = font;
    emit changed();
}

void StdFont::setName(const QString& name)
{
    QFont f = font_;
    f.setFamily(name);
    setFont(f);
}

void StdFont::setSize(double points)
{
    // QFont accepts only positive point sizes, so others leave the font alone.
    if (points <= 0)
        return;
    QFont f = font_;
    f.setPointSizeF(points);
    setFont(f);
}

void StdFont::setBold(bool bold)
{
    QFont f = font_;
    f.setBold(bold);
    setFont(f);
}

void StdFont::setItalic(bool italic)
{
    QFont f = font_;
    f.setItalic(italic);
    setFont(f);
}

void StdFont::setUnderline(bool underline)
{
    QFont f = font_;
    f.setUnderline(underline);
    setFont(f);
}

} // namespace tavpim
