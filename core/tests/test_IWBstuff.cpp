/*
 * Checks the pull string of a whiteboard window: where showing it places the string and its grip,
 * how the window changes between covering the screen and being maximised, and how far the string
 * can be pulled. The tests share the global State.IWBStringOn, which ShowIWBString and
 * HideIWBString set and ApplyIWBString follows, so a test that depends on the flag sets it first.
 */
#include "core/IWBstuff.h"

#include "core/AppState.h"
#include "platform/raster/Rounding.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {
// The window is declared first because both children are built with it as parent, and it deletes
// them. The tested functions receive only the window, so the children must be reachable through
// it.
struct Form {
    QWidget w;
    QWidget* string = new QWidget(&w);
    QWidget* handle = new QWidget(&w);
    explicit Form(int handleHeight)
    {
        string->setObjectName("String");
        handle->setObjectName("StringHandle");
        string->setGeometry(500, 50, 20, 100);
        handle->setGeometry(480, 150, 40, handleHeight);
        w.resize(640, 480);
    }
};
} // namespace

class TestIWBstuff : public QObject {
    Q_OBJECT
private slots:
    // Geometry in twips at 15 per pixel: the grip ends 0.66 screen heights below the string's top.
    void showLaysOutTheString_data()
    {
        QTest::addColumn<int>("handleHeight");
        QTest::newRow("grip 60") << 60;
        QTest::newRow("grip 37") << 37;
    }
    void showLaysOutTheString()
    {
        QFETCH(int, handleHeight);
        Form f(handleHeight);
        f.w.show();
        const QRect screen = f.w.screen()->geometry();
        movalo::ShowIWBString(&f.w);
        QVERIFY(movalo::State.IWBStringOn);
        QCOMPARE(f.w.frameGeometry(), screen);
        QVERIFY(!(f.w.windowState() & Qt::WindowMaximized));
        QVERIFY(f.string->isVisible() && f.handle->isVisible());
        QCOMPARE(f.string->y(), 50);
        // On a screen 800 high, 0.66 gives 528: a grip of 60 leaves a string of 468, and the grip
        // ends at 50 + 528 = 578.
        const int expectedHeight = raster::nearest(0.66 * screen.height()) - handleHeight;
        QCOMPARE(f.string->height(), expectedHeight);
        QCOMPARE(f.handle->y() + f.handle->height(), 50 + raster::nearest(0.66 * screen.height()));
        QCOMPARE(f.handle->x(), f.w.width() - 40);
        // For a window 800 wide: 780 * 15 - 100 = 11600 twips, which is 773.33 and rounds to 773.
        QCOMPARE(f.string->x(), raster::nearest(((f.w.width() - 20) * 15 - 100) / 15.0));
    }

    void applyFollowsTheFlagBothWays()
    {
        Form f(60);
        f.w.show();
        movalo::State.IWBStringOn = false;
        movalo::ApplyIWBString(&f.w);
        QVERIFY(f.w.windowState() & Qt::WindowMaximized);
        QVERIFY(!f.string->isVisible() && !f.handle->isVisible());
        QVERIFY(!movalo::State.IWBStringOn);
        movalo::State.IWBStringOn = true;
        movalo::ApplyIWBString(&f.w);
        QVERIFY(!(f.w.windowState() & Qt::WindowMaximized));
        QVERIFY(f.string->isVisible());
        QCOMPARE(f.w.frameGeometry(), f.w.screen()->geometry());
    }

    void worksOnAWindowWithoutTheControls()
    {
        QWidget plain;
        plain.show();
        movalo::ShowIWBString(&plain);
        QVERIFY(movalo::State.IWBStringOn);
        movalo::HideIWBString(&plain);
        QVERIFY(!movalo::State.IWBStringOn);
    }

    void pullStringSnapsHomeAndStopsAtThreeQuarters()
    {
        const double screen = 11520;
        // Below 480 the string snaps back to 0, while 480 itself is kept. The upper stop is 0.75 *
        // 11520 = 8640.
        QCOMPARE(movalo::pullStringTop(479, screen), 0);
        QCOMPARE(movalo::pullStringTop(-300, screen), 0);
        QCOMPARE(movalo::pullStringTop(480, screen), 480);
        QCOMPARE(movalo::pullStringTop(5000, screen), 5000);
        QCOMPARE(movalo::pullStringTop(100000, screen), 8640);
    }
};

QTEST_MAIN(TestIWBstuff)
#include "test_IWBstuff.moc"
