#include "core/IWBstuff.h"

#include "core/AppState.h"
#include "platform/activex/Units.h"

#include <QScreen>
#include <algorithm>
#include <QWidget>

namespace movalo {

namespace {
QWidget* child(QWidget* form, const char* name)
{
    return form->findChild<QWidget*>(QString::fromLatin1(name));
}

QRect screenOf(QWidget* form)
{
    QScreen* s = form->screen();
    return s ? s->geometry() : QRect();
}
} // namespace

void ApplyIWBString(QWidget* form)
{
    if (State.IWBStringOn)
        ShowIWBString(form);
    else
        HideIWBString(form);
}

void FillScreen(QWidget* form)
{
    if (!form)
        return;
    const QRect screen = screenOf(form);
    form->setWindowState(Qt::WindowNoState);
    // The window's outer frame covers the screen.
    const QRect frame = form->frameGeometry();
    const QRect inner = form->geometry();
    const int extraW = frame.width() - inner.width();
    const int extraH = frame.height() - inner.height();
    form->resize(screen.width() - extraW, screen.height() - extraH);
    form->move(screen.topLeft());
}

void ShowIWBString(QWidget* form)
{
    if (!form)
        return;
    FillScreen(form);
    QWidget* string = child(form, "String");
    QWidget* handle = child(form, "StringHandle");
    if (string && handle) {
        string->show();
        handle->show();
        const double screenTwips = activex::pixelsToTwips(screenOf(form).height());
        const double handleTwips = activex::pixelsToTwips(handle->height());
        const int stringHeight = activex::twipsToPixels(kStringReach * screenTwips - handleTwips);
        string->resize(string->width(), std::max(0, stringHeight));
        const int innerWidth = form->width();
        handle->move(innerWidth - handle->width(), string->y() + string->height());
        string->move(activex::twipsToPixels(activex::pixelsToTwips(innerWidth - string->width()) - kStringGapTwips),
                     string->y());
    }
    State.IWBStringOn = true;
}

void HideIWBString(QWidget* form)
{
    if (!form)
        return;
    if (QWidget* string = child(form, "String"))
        string->hide();
    if (QWidget* handle = child(form, "StringHandle"))
        handle->hide();
    form->setWindowState((form->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    State.IWBStringOn = false;
}

} // namespace movalo
