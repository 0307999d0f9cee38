/*
 * Paints the frame of borderless dialogs, builds their animated buttons and wires their keys.
 * Enter follows one rule, in enterTarget, whether it arrives through EnterPresses or through the
 * shortcuts of DialogKeys. Taking the keyboard on show is the work of an event filter that belongs
 * to the window.
 */
#include "core/DialogChrome.h"

#include "core/Artwork.h"
#include "platform/activex/Units.h"
#include "platform/raster/OleColour.h"
#include "platform/widgets/ButtonRing.h"
#include "platform/widgets/PictureButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QPointer>
#include <QShortcut>

#include <functional>

namespace movalo {

namespace {
const QColor kNavy(0, 0, 128);
constexpr int kEdgePixels = 4;
} // namespace

void PaintDialogChrome(QWidget& dialog)
{
    QPainter p(&dialog);
    const int w = dialog.width();
    const int h = dialog.height();
    // The background covers everything, so it must come before the navy parts.
    p.fillRect(dialog.rect(), kDialogBack);
    const int band = activex::twipsToPixels(kDialogTitleBandTwips);
    p.fillRect(0, 0, w, band, kNavy);
    p.fillRect(0, band, kEdgePixels, h - band, kNavy);
    p.fillRect(w - kEdgePixels, band, kEdgePixels, h - band, kNavy);
    p.fillRect(0, h - kEdgePixels, w, kEdgePixels, kNavy);
}

widgets::PictureButton* DialogRingButton(QWidget* parent, const char* name, QRect place, int ring)
{
    auto* b = new widgets::PictureButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setArrangement(widgets::PictureButton::Arrangement::PictureLeft);
    b->setGeometry(place);
    b->setBackColour(raster::rgb(kDialogBack.red(), kDialogBack.green(), kDialogBack.blue()));
    const auto pictures = DialogRingPictures(ring);
    if (!pictures.empty()) {
        // Puts a picture on the button before the animation starts.
        b->setPicture(pictures.front());
        auto* animation = new widgets::ButtonRing(widgets::ButtonRing::mirrored(pictures),
                                                  [b](const QPixmap& p) { b->setPicture(p); }, b);
        animation->setObjectName(QStringLiteral("Ring%1").arg(ring));
        animation->ring().start();
    }
    return b;
}

namespace {
// The button Enter presses: the window's focused command button (not a tick box or an option), else confirm.
QAbstractButton* enterTarget(QAbstractButton* confirm)
{
    auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    // A focused tick box, or a button in another window, does not count, and Enter then goes to
    // confirm. Without a confirm the result is null, so callers check it first.
    if (focused && confirm && !focused->isCheckable() && focused->window() == confirm->window() &&
        focused->isVisible() && focused->isEnabled())
        return focused;
    return confirm;
}

// Gives the window the keyboard once it shows: its focused button, else confirm, else the window.
class KeysOnShow : public QObject {
public:
    // The owner is the parent, so the filter is deleted with it.
    KeysOnShow(QWidget* owner, QAbstractButton* confirm) : QObject(owner), confirm_(confirm)
    {
        owner->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            takeKeys(static_cast<QWidget*>(watched));
        // False lets the owner handle the event as usual.
        return false;
    }

private:
    void takeKeys(QWidget* owner)
    {
        QWidget* window = owner->window();
        window->activateWindow();
        // The window remembers its focus widget even while inactive, unlike
        // QApplication::focusWidget.
        QWidget* focus = window->focusWidget();
        if (!focus || !focus->isVisible())
            focus = confirm_ && confirm_->isVisible() ? static_cast<QWidget*>(confirm_.data()) : window;
        focus->setFocus(Qt::ActiveWindowFocusReason);
    }

    // Becomes null if the button is deleted before the window, and the focus then falls to the
    // window.
    QPointer<QAbstractButton> confirm_;
};
} // namespace

bool EnterPresses(const QKeyEvent& e, QAbstractButton* confirm)
{
    if ((e.key() != Qt::Key_Return && e.key() != Qt::Key_Enter) || !confirm)
        return false;
    // A disabled confirm ignores the click, but the key still counts as used.
    enterTarget(confirm)->click();
    return true;
}

void DialogKeys(QWidget* owner, QAbstractButton* confirm, QAbstractButton* cancel)
{
    // The handlers hold the buttons as bare pointers, so both buttons must live as long as owner
    // can receive keys.
    const auto key = [owner](int k, const std::function<void()>& press) {
        auto* shortcut = new QShortcut(QKeySequence(k), owner);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, owner, press);
    };
    if (cancel)
        key(Qt::Key_Escape, [cancel] { cancel->click(); });
    if (confirm) {
        // Return and the keypad's Enter are separate keys in Qt. The target is looked up at each
        // press, because the focus may have moved.
        key(Qt::Key_Return, [confirm] { enterTarget(confirm)->click(); });
        key(Qt::Key_Enter, [confirm] { enterTarget(confirm)->click(); });
    }
    // A panel inside a window does not take the focus when it appears.
    if (owner->isWindow())
        KeysWhenShown(owner, confirm);
}

void KeysWhenShown(QWidget* window, QAbstractButton* confirm)
{
    new KeysOnShow(window, confirm);
}

} // namespace movalo
