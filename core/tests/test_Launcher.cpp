// The launcher's services: what reaches a registered launcher window, and that nothing does without one.
#include "core/Launcher.h"

#include "LauncherStandIn.h"

#include <QTest>

class TestLauncher : public QObject {
    Q_OBJECT
private slots:
    void servicesWithoutALauncherDoNothing()
    {
        QCOMPARE(movalo::launcher::Window(), nullptr);
        movalo::launcher::KillTime();
        movalo::launcher::LoadLanguage();
        movalo::launcher::SetWindowStateNormal();
    }

    void servicesReachTheRegisteredLauncher()
    {
        LauncherStandIn launcher;
        QCOMPARE(movalo::launcher::Window(), &launcher);
        movalo::launcher::KillTime();
        movalo::launcher::LoadLanguage();
        QCOMPARE(launcher.killTimes, 1);
        QCOMPARE(launcher.languageLoads, 1);
        // Only a shown launcher is brought back from minimised.
        launcher.setWindowState(Qt::WindowMinimized);
        movalo::launcher::SetWindowStateNormal();
        QVERIFY(launcher.windowState() & Qt::WindowMinimized);
        launcher.show();
        launcher.setWindowState(Qt::WindowMinimized);
        movalo::launcher::SetWindowStateNormal();
        QVERIFY(!(launcher.windowState() & Qt::WindowMinimized));
    }

    // A window that goes unregisters only itself: the loaded launcher stays reachable.
    void onlyTheLoadedLauncherIsForgotten()
    {
        LauncherStandIn first;
        {
            LauncherStandIn second;
            QCOMPARE(movalo::launcher::Window(), &second);
            movalo::launcher::Unregister(&first);
            QCOMPARE(movalo::launcher::Window(), &second);
        }
        QCOMPARE(movalo::launcher::Window(), nullptr);
    }
};

QTEST_MAIN(TestLauncher)
#include "test_Launcher.moc"
