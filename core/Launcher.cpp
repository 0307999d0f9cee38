/*
 * Passes the other windows' requests on to the one registered LauncherWindow, kept as a pointer
 * that is not owned here. With none registered, KillTime and LoadLanguage do nothing, while
 * DecryptLanguage needs no window.
 */
#include "core/Launcher.h"

#include "core/LanguageTexts.h"

#include <QWidget>

namespace movalo::launcher {

namespace {
LauncherWindow*& loaded()
{
    static LauncherWindow* window = nullptr;
    return window;
}
} // namespace

void Register(LauncherWindow* window) { loaded() = window; }

void Unregister(LauncherWindow* window)
{
    // A launcher that goes after another has registered must not clear the other's entry.
    if (loaded() == window)
        loaded() = nullptr;
}

QWidget* Window()
{
    return loaded() ? loaded()->widget() : nullptr;
}

void KillTime()
{
    if (LauncherWindow* w = loaded())
        w->KillTime();
}

void DecryptLanguage(const QString& path)
{
    movalo::DecryptLanguage(path);
}

void LoadLanguage()
{
    if (LauncherWindow* w = loaded())
        w->LoadLanguage();
}

void SetWindowStateNormal()
{
    if (QWidget* w = Window(); w && w->isVisible())
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
}

} // namespace movalo::launcher
