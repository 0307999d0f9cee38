#pragma once
// The launcher's services for the other windows; they work whether or not a launcher window is loaded
// (a start with a file has none).
#include <QString>

class frmWelcome;

namespace movalo::launcher {

// The loaded launcher window, or nullptr.
frmWelcome* Window();
void KillTime();
void DecryptLanguage(const QString& path);
void LoadLanguage();
// Brings a minimised launcher back to the normal state; nothing when none is loaded or shown.
void SetWindowStateNormal();

} // namespace movalo::launcher
