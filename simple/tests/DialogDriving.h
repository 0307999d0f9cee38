#pragma once
// Driving the simple dialogs as a user does: finding controls by name and bringing a dialog up active.
#include <QDialog>
#include <QtTest>

namespace simpletest {

template <class T> T* find(QWidget& d, const char* name)
{
    auto* w = d.findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// Focus moves only inside the active window.
inline bool showUp(QDialog& d)
{
    d.show();
    d.activateWindow();
    return QTest::qWaitForWindowActive(&d);
}

} // namespace simpletest
