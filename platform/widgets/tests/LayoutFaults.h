#pragma once
// What a user sees at once as wrong in a shown window: a control cut off by the window or by the box it sits in,
// a caption cut off by its button, check box or label, two controls lying over each other, a button without
// caption or picture that can be pressed, a text missing from the language file. The kit's own controls, which draw
// themselves, say what they show.
#include "platform/activex/Control.h"
#include "platform/widgets/PictureButton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>

namespace layoutcheck {

inline QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The controls a user reads or works: buttons, captions and pictures, boxes to type in, lists, sliders, and the
// kit's controls that show a text or a picture.
inline bool isControl(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().trimmed().isEmpty() || !label->pixmap().isNull();
    if (auto* kit = qobject_cast<const activex::Control*>(w))
        return !kit->shownText().trimmed().isEmpty() || kit->showsPicture();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

// Parts of a compound widget (a combo box's list, a spin box's editor, a scroll bar of a list) are its own affair.
// A frame and a caption hold what lies on them: a button on a title band is the window's to check.
inline bool insideControl(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (isControl(p) && !qobject_cast<const QGroupBox*>(p) && !qobject_cast<const QLabel*>(p))
            return true;
    return false;
}

// The scrolling area a control's panel is scrolled in, if any: there only the part in view is seen. Controls named
// in scrollingThrough move through the box they sit in (scrolling credits): the box is their scrolling area.
inline const QWidget* scrollingViewport(const QWidget* w, const QWidget* window,
                                        const QStringList& scrollingThrough = {})
{
    if (scrollingThrough.contains(w->objectName()))
        return w->parentWidget();
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()); area && area->viewport() == p)
            return p;
    return nullptr;
}

// Where a control shows itself: a caption only where its text is drawn, a frame's caption over the controls it
// frames being no overlap.
inline QRect shownRect(const QWidget* w, const QWidget* window, const QStringList& scrollingThrough = {})
{
    QRect r = w->rect();
    if (auto* label = qobject_cast<const QLabel*>(w); label && label->pixmap().isNull()) {
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect inside = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                            -label->margin());
        r = label->fontMetrics().boundingRect(inside, flags, label->text()).intersected(label->rect());
    }
    QRect shown(w->mapTo(window, r.topLeft()), r.size());
    if (const QWidget* viewport = scrollingViewport(w, window, scrollingThrough))
        shown &= QRect(viewport->mapTo(window, QPoint(0, 0)), viewport->size());
    return shown;
}

// A button's caption as it is drawn: an ampersand only marks the access key.
inline QString shownCaption(const QAbstractButton* b)
{
    QString text = b->text();
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The room the style gives a push button's, a check box's or an option button's caption, less its picture.
inline QRect buttonCaptionRoom(const QAbstractButton* b)
{
    QStyleOptionButton option;
    option.initFrom(b);
    option.text = b->text();
    option.icon = b->icon();
    option.iconSize = b->iconSize();
    QRect room;
    if (qobject_cast<const QCheckBox*>(b))
        room = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, b);
    else if (qobject_cast<const QRadioButton*>(b))
        room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, b);
    else
        room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
    if (!b->icon().isNull())
        room.setLeft(room.left() + b->iconSize().width() + 4);
    return room;
}

// A caption wider or taller than the room its label or button gives it is cut off; a label that wraps its words
// is cut off when the lines it needs are taller than the label.
inline bool captionCutOff(const QWidget* w)
{
    if (auto* kit = qobject_cast<const activex::Control*>(w))
        return !kit->shownText().trimmed().isEmpty() && !kit->shownTextFits();
    if (auto* button = qobject_cast<const widgets::PictureButton*>(w))
        return button->fontMetrics().horizontalAdvance(button->text().trimmed()) > button->captionRect().width();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
        if (!qobject_cast<const QPushButton*>(w) && !qobject_cast<const QCheckBox*>(w) &&
            !qobject_cast<const QRadioButton*>(w))
            return false;
        const QString caption = shownCaption(button);
        if (caption.trimmed().isEmpty())
            return false;
        const QRect room = buttonCaptionRoom(button);
        const QRect needed = button->fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), 0, caption);
        return needed.width() > room.width() || button->fontMetrics().height() > button->height();
    }
    auto* label = qobject_cast<const QLabel*>(w);
    if (!label || label->textFormat() == Qt::RichText || !label->pixmap().isNull())
        return false;
    const QRect inside = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                        -label->margin());
    if (label->wordWrap()) {
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, inside.width(), 100000),
                                                               Qt::TextWordWrap, label->text());
        // A word longer than the line is drawn past it; lines below the label are not drawn at all.
        return needed.width() > inside.width() || needed.height() > inside.height();
    }
    int widest = 0;
    for (const QString& line : label->text().split(u'\n'))
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    return widest > inside.width();
}

inline bool hasCaption(const QAbstractButton* b)
{
    if (!b->text().trimmed().isEmpty() || !b->icon().isNull())
        return true;
    auto* picture = qobject_cast<const widgets::PictureButton*>(b);
    return picture && !picture->currentPicture().isNull();
}

// The faults found, one line each; empty when the window looks right. Overlaps of pairs named in allowedOverlaps
// ("a/b", either order) are meant by the design, and so is a control of such a pair reaching past the other that
// holds it (a cover's picture).
inline QStringList layoutFaults(const QWidget& window, const QStringList& allowedOverlaps = {},
                                const QStringList& scrollingThrough = {})
{
    QStringList faults;
    QList<const QWidget*> controls;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || !isControl(w) || insideControl(w, &window))
            continue;
        // A control on a scrolled panel is scrolled into view as needed: only what is in view counts.
        const bool scrolled = scrollingViewport(w, &window, scrollingThrough) != nullptr;
        if (scrolled && shownRect(w, &window, scrollingThrough).isEmpty())
            continue;
        controls << w;
        const QRect inWindow(w->mapTo(&window, QPoint(0, 0)), w->size());
        const QWidget* box = w->parentWidget();
        if (!scrolled && !window.rect().contains(inWindow))
            faults << QStringLiteral("%1 reaches outside the window").arg(nameOf(w));
        else if (!scrolled && box != &window && !box->rect().contains(w->geometry()) &&
                 !allowedOverlaps.contains(nameOf(w) + u'/' + nameOf(box)) &&
                 !allowedOverlaps.contains(nameOf(box) + u'/' + nameOf(w)))
            faults << QStringLiteral("%1 is cut off by %2").arg(nameOf(w), nameOf(box));
        if (captionCutOff(w))
            faults << QStringLiteral("the caption of %1 does not fit").arg(nameOf(w));
        if (auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isEnabled() && !hasCaption(b))
            faults << QStringLiteral("%1 has no caption").arg(nameOf(w));
        QString text = w->toolTip();
        if (auto* label = qobject_cast<const QLabel*>(w))
            text += label->text();
        if (auto* b = qobject_cast<const QAbstractButton*>(w))
            text += b->text();
        if (auto* kit = qobject_cast<const activex::Control*>(w))
            text += kit->shownText();
        if (text.contains(QStringLiteral("xxx")))
            faults << QStringLiteral("%1 shows a missing text").arg(nameOf(w));
    }
    for (const QTabWidget* tabs : window.findChildren<QTabWidget*>())
        for (int i = 0; tabs->isVisibleTo(&window) && i < tabs->count(); ++i)
            if (tabs->tabText(i).trimmed().isEmpty() || tabs->tabText(i).contains(QStringLiteral("xxx")))
                faults << QStringLiteral("tab %1 of %2 has no caption").arg(i).arg(nameOf(tabs));
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j) {
            const QWidget* a = controls[i];
            const QWidget* b = controls[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            if (!shownRect(a, &window, scrollingThrough).intersects(shownRect(b, &window, scrollingThrough)))
                continue;
            const QString pair = nameOf(a) + u'/' + nameOf(b);
            if (!allowedOverlaps.contains(pair) && !allowedOverlaps.contains(nameOf(b) + u'/' + nameOf(a)))
                faults << QStringLiteral("%1 overlap").arg(pair);
        }
    return faults;
}

} // namespace layoutcheck
