#include "core/Launcher.h"

#include "core/LanguageTexts.h"
#include "core/frmWelcome.h"

namespace movalo::launcher {

frmWelcome* Window()
{
    return frmWelcome::Current();
}

void KillTime()
{
    if (frmWelcome* w = Window())
        w->KillTime();
}

void DecryptLanguage(const QString& path)
{
    movalo::DecryptLanguage(path);
}

void LoadLanguage()
{
    if (frmWelcome* w = Window())
        w->LoadLanguage();
}

void SetWindowStateNormal()
{
    if (frmWelcome* w = Window(); w && w->isVisible())
        w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
}

} // namespace movalo::launcher
