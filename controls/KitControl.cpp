#include "controls/KitControl.h"

#include "controls/frmAbout.h"

#include <QPointer>

namespace tavpim {

KitControl::KitControl(QWidget* parent) : activex::Control(parent) {}

void KitControl::ShowAbout()
{
    tavpim::ShowAbout();
}

void ShowAbout()
{
    // One shared instance while it shows; released afterwards so that nothing of it survives.
    static QPointer<frmAbout> shared;
    if (!shared)
        shared = new frmAbout(nullptr);
    shared->exec();
    delete shared.data();
    shared.clear();
}

} // namespace tavpim
