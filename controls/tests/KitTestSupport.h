#pragma once
// Helpers the kit's control tests share: pixels of a rendered widget, resolved colours, mouse events, event logs.
#include "platform/activex/SystemColours.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>
#include <QMouseEvent>
#include <QObject>
#include <QStringList>
#include <QImage>
#include <QWidget>

namespace kittest {

// Keeps a picture of a control for people to look at, in this test's own folder (tests run in parallel).
inline void saveShot(const QImage& shot, const QString& name)
{
    const QString folder = qEnvironmentVariable("MOVALO_TEST_SHOTS");
    if (!folder.isEmpty())
        shot.save(folder + u'/' + name);
}

inline QImage render(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour a rendered widget shows at (x, y), as 0xRRGGBB.
inline unsigned pixelAt(QWidget& w, int x, int y)
{
    return render(w).pixel(x, y) & 0xFFFFFFu;
}

// An OLE colour (system colours resolved) as 0xRRGGBB.
inline unsigned rgbOf(raster::OleColour ole)
{
    return activex::oleToQColor(ole).rgb() & 0xFFFFFFu;
}

// Sends one mouse event as the window system would.
inline void mouse(QWidget& w, QEvent::Type type, QPointF pos, Qt::MouseButton button = Qt::LeftButton,
                  Qt::MouseButtons held = Qt::NoButton, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    if (type == QEvent::MouseButtonPress)
        held |= button;
    QMouseEvent e(type, pos, w.mapToGlobal(pos), button, held, mods);
    QCoreApplication::sendEvent(&w, &e);
}
inline void press(QWidget& w, QPointF p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
{
    mouse(w, QEvent::MouseButtonPress, p, b, Qt::NoButton, m);
}
inline void move(QWidget& w, QPointF p, Qt::MouseButtons held = Qt::LeftButton)
{
    mouse(w, QEvent::MouseMove, p, Qt::NoButton, held);
}
inline void release(QWidget& w, QPointF p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {})
{
    mouse(w, QEvent::MouseButtonRelease, p, b, Qt::NoButton, m);
}

// Arms a check that the kit's About box comes up modally, and closes it with its OK button; counts showings.
inline void closeAboutBoxWhenShown(int& shown)
{
    QTimer::singleShot(0, [&shown] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++shown;
            if (auto* ok = box->findChild<QPushButton*>(QStringLiteral("cmdOK")))
                ok->click();
            else
                box->close();
        }
    });
}

// Records the names of signals in the order they arrive.
struct EventLog {
    QStringList names;
    template <typename Sender, typename Signal>
    void watch(Sender* s, Signal signal, const QString& name)
    {
        QObject::connect(s, signal, [this, name] { names << name; });
    }
};

} // namespace kittest
