#pragma once
// The launcher's services for the other windows; they work whether or not a launcher window is loaded
// (a start with a file has none). The launcher window registers itself here while it exists.
#include <QString>

class QWidget;

namespace movalo::launcher {

// What a loaded launcher window does for the other windows.
class LauncherWindow {
public:
    virtual QWidget* widget() = 0;
    virtual void KillTime() = 0;
    virtual void LoadLanguage() = 0;

protected:
    ~LauncherWindow() = default;
};

// The launcher window registers itself when it is made and forgets itself (Unregister) when it goes.
void Register(LauncherWindow* window);
void Unregister(LauncherWindow* window);

// The loaded launcher window, or nullptr.
QWidget* Window();
void KillTime();
void DecryptLanguage(const QString& path);
void LoadLanguage();
// Brings a minimised launcher back to the normal state; nothing when none is loaded or shown.
void SetWindowStateNormal();

} // namespace movalo::launcher
