#pragma once
// A plain window registered as the loaded launcher, for the windows that restore or own the launcher.
#include "core/Launcher.h"

#include <QWidget>

struct LauncherStandIn : QWidget, movalo::launcher::LauncherWindow {
    int killTimes = 0;
    int languageLoads = 0;

    LauncherStandIn() { movalo::launcher::Register(this); }
    ~LauncherStandIn() override { movalo::launcher::Unregister(this); }

    QWidget* widget() override { return this; }
    void KillTime() override { ++killTimes; }
    void LoadLanguage() override { ++languageLoads; }
};
