/*
 * Stretches a window over its whole screen and lays out or hides its pull string, while
 * State.IWBStringOn remembers which layout is wanted. ApplyIWBString turns that flag into a
 * layout; ShowIWBString and HideIWBString carry it out and set the flag to match. Showing passes
 * through FillScreen, which measures the frame and leaves a FrameWatch to repeat the layout when
 * the frame is not yet there.
 */
#include "core/IWBstuff.h"

#include "core/AppState.h"
#include "platform/activex/Units.h"
#include "platform/raster/Rounding.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>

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

bool frameKnown(QWidget* form)
{
    return form->isVisible() && form->frameGeometry() != form->geometry();
}

// The window manager frames a window only after it is shown, so a layout made before that leaves the frame
// hanging off the screen. This runs the layout once more when the frame has come, while the window is still
// in the normal state; a window that gets no frame simply lets it go.
class FrameWatch : public QObject {
public:
    static constexpr int kFrameWaitMs = 2000;
    static inline const QString kName = QStringLiteral("IWBFrameWatch");

    static void install(QWidget* form, std::function<void()> relayout)
    {
        if (frameKnown(form) || form->findChild<FrameWatch*>(kName, Qt::FindDirectChildrenOnly))
            return;
        new FrameWatch(form, std::move(relayout));
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            QTimer::singleShot(kFrameWaitMs, this, &QObject::deleteLater);
        if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && frameKnown(form_)) {
            // The filter goes first, because the layout below moves and resizes the form;
            // deleteLater keeps this object, and with it relayout_, alive until control is back in
            // the event loop.
            form_->removeEventFilter(this);
            deleteLater();
            if (form_->windowState() == Qt::WindowNoState)
                relayout_();
        }
        return false;
    }

private:
    FrameWatch(QWidget* form, std::function<void()> relayout)
        : QObject(form), form_(form), relayout_(std::move(relayout))
    {
        setObjectName(kName);
        form->installEventFilter(this);
        if (form->isVisible())
            QTimer::singleShot(kFrameWaitMs, this, &QObject::deleteLater);
    }

    QWidget* form_;
    std::function<void()> relayout_;
};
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
    // resize takes the inner size but move places the outer frame: on a screen 1920 wide, with a
    // frame 16 wider than the inside, the form becomes 1904 wide.
    const int extraW = frame.width() - inner.width();
    const int extraH = frame.height() - inner.height();
    form->resize(screen.width() - extraW, screen.height() - extraH);
    form->move(screen.topLeft());
    // The flag is read when the frame comes, not now: ShowIWBString sets it only after this call,
    // so the second run picks the layout then in force.
    FrameWatch::install(form, [form] {
        if (State.IWBStringOn)
            ShowIWBString(form);
        else
            FillScreen(form);
    });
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
        // On a screen 1000 pixels high with a handle of 60, the string gets about 660 - 60 = 600
        // pixels. The handle is placed from this height, so the resize has to come before its
        // move.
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
    // Window states are flags that can be set together, so the minimised one is cleared or the
    // window would stay minimised.
    form->setWindowState((form->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    State.IWBStringOn = false;
}

// Both arguments are in twips. With a screen of 16200 the reach is 12150: a proposed 479 gives 0,
// 480 stays 480 and 13000 becomes 12150; a negative top also gives 0.
int pullStringTop(double proposedTop, double screenHeight)
{
    if (proposedTop < kPullSnapTwips)
        return 0;
    const double reach = kPullReach * screenHeight;
    return raster::nearest(proposedTop > reach ? reach : proposedTop);
}

} // namespace movalo
