/*
 * Opens the main editor window through EditorFixture, then resizes it, drives its progress calls
 * or drags its handle, and compares the geometry of child widgets found by object name with
 * formulas in twips. Expected values pass through px, so the conversion's own rounding is part of
 * each comparison. A resize takes effect through the event loop, so geometry is read only after
 * QTRY_COMPARE has seen the new size.
 */
#include "EditorFixture.h"

#include "controls/BarColor.h"
#include "platform/activex/Units.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace {
int px(double twips) { return activex::twipsToPixels(twips); }
} // namespace

class TestFrmMainLayout : public QObject {
    Q_OBJECT

    template <class W = QWidget>
    static W* child(frmMain& e, const char* name) { return e.findChild<W*>(name); }

private slots:
    // Qt Test runs the slot of the same name once for each row added here.
    void controlsFollowTheWindowSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024 x 768") << QSize(1024, 768);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    }
    void controlsFollowTheWindowSize()
    {
        QFETCH(QSize, size);
        EditorFixture fx;
        frmMain& e = fx.open();
        e.resize(size);
        QTRY_COMPARE(e.size(), size);
        // Window size in twips at 15 to a pixel, the unit of the margins below. For 1024 pixels W
        // is 15360, so cmdTOS belongs at (15360 - 3300) / 15 = 804.
        const double W = size.width() * 15.0, H = size.height() * 15.0;
        QCOMPARE(child(e, "cmdExit")->x(), px(W - 790));
        QCOMPARE(child(e, "cmdTOS")->x(), px(W - 3300));
        QCOMPARE(child(e, "picCanvas")->width(), px(W - 3495 - 200));
        QCOMPARE(child(e, "picCanvas")->height(), px(H - 855 - 2000));
        QCOMPARE(child(e, "FilmStrip1")->width(), px(W - 2200));
        QCOMPARE(child(e, "cmdLastFrame")->x(), px(W - 600));
        QCOMPARE(child(e, "cmdNextFrame")->x(), px(W - 1100));
        // Wider than the window on purpose: the line runs 250 twips past it, and
        // picCaptureContainer 500.
        QCOMPARE(child(e, "HorLine2")->width(), px(W + 250));
        QCOMPARE(child(e, "SidePanel1")->height(), px(H - 855));
        QCOMPARE(child(e, "picCaptureContainer")->width(), px(W + 500));
        // The canvas's right edge stays inside the window.
        QVERIFY(child(e, "picCanvas")->geometry().right() < size.width());
        EditorFixture::saveShot(e, QStringLiteral("frmMain-%1x%2.png").arg(size.width()).arg(size.height()));
    }

    // Too narrow for the canvas: it keeps its width, every other rule still runs.
    void aNarrowWindowKeepsTheCanvasWidth()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        e.resize(1024, 768);
        QTRY_COMPARE(e.width(), 1024);
        // Read after the first resize has settled, so it is the width the narrow window has to
        // preserve.
        const int canvasWidth = child(e, "picCanvas")->width();
        // 240 pixels are 3600 twips, less than the 3695 the canvas rule subtracts, so its width
        // would come out at -95.
        e.resize(240, 700);
        QTRY_COMPARE(e.width(), 240);
        QCOMPARE(child(e, "picCanvas")->width(), canvasWidth);
        QCOMPARE(child(e, "FilmStrip1")->width(), px(240 * 15 - 2200));
        QCOMPARE(child(e, "picCanvas")->height(), px(700 * 15 - 855 - 2000));
    }

    // The progress display covers everything from the canvas row down and shows the percentage.
    void progressDisplayCoversAndCounts()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        auto* bar = child<tavpim::BarColor>(e, "barProgress");
        auto* cover = child<QFrame>(e, "pnlCover");
        e.StartProgress("Loading & converting");
        QVERIFY(e.BusyCover());
        QVERIFY(bar->isVisible() && cover->isVisible());
        const int top = child(e, "picCanvas")->y();
        // The cover starts at the canvas's top edge and takes the full width down to the bottom of
        // the window.
        QCOMPARE(cover->geometry(), QRect(0, top, e.width(), e.height() - top));
        QCOMPARE(bar->pos(), QPoint(e.width() / 2 - bar->width() / 2, e.height() / 2 - bar->height() / 2));
        // Until the first update the caption is the bare percentage; the text given to
        // StartProgress is not in it.
        QCOMPARE(bar->Caption(), QString("0%"));
        QVERIFY(!child(e, "FilmStrip1")->isEnabled());
        e.UpdateProgress(9, 15, "Loading & converting");
        QCOMPARE(bar->Value(), 60.0);
        QCOMPARE(bar->Caption(), QString("Loading & converting: 60%"));
        EditorFixture::saveShot(e, "frmMain-progress.png");
        // A total of zero gives no percentage, so the bar stays at the 60 of 9 out of 15.
        e.UpdateProgress(5, 0, "Loading & converting");
        QCOMPARE(bar->Value(), 60.0);
        // Without a text the caption drops the colon too, and 1 of 3 is cut to 33%.
        e.UpdateProgress(1, 3, "");
        QCOMPARE(bar->Caption(), QString("33%"));
        e.EndProgress();
        QVERIFY(!e.BusyCover());
        QVERIFY(!bar->isVisible() && !cover->isVisible());
        QVERIFY(child(e, "FilmStrip1")->isEnabled());
    }

    // In whiteboard mode the pull string shows and moves the window down, snapping home near the top and
    // stopping at three quarters of the screen.
    void pullStringMovesTheWindow()
    {
        EditorFixture fx;
        movalo::Options.IWBEnabled = true;
        frmMain& e = fx.open();
        auto* handle = child(e, "StringHandle");
        QVERIFY(handle->isVisible() && child(e, "String")->isVisible());
        EditorFixture::saveShot(e, "frmMain-whiteboard.png");
        // The cord hangs clear of the frame row's buttons.
        for (const char* name : {"cmdLastFrame", "cmdNextFrame", "FilmStrip1"})
            QVERIFY2(!child(e, "String")->geometry().intersects(child(e, name)->geometry()), name);
        const int screenHeight = e.screen()->geometry().height();
        const QPoint grip(handle->width() / 2, handle->height() / 2);
        QTest::mousePress(handle, Qt::LeftButton, {}, grip);
        // Positions are relative to the handle, which travels with the window.
        QTest::mouseMove(handle, grip + QPoint(0, 100));
        QTRY_COMPARE(e.y(), 100);
        // The grip now sits 100 lower, so moving to -80 asks for a window top of 20, near enough
        // to snap to 0.
        QTest::mouseMove(handle, grip + QPoint(0, 20 - 100));
        QTRY_COMPARE(e.y(), 0);
        QTest::mouseMove(handle, grip + QPoint(0, 5000));
        // On a screen 800 pixels high the drag of 5000 stops at 600.
        QTRY_COMPARE(e.y(), px(0.75 * screenHeight * 15));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, grip);
    }
};

QTEST_MAIN(TestFrmMainLayout)
#include "test_frmMainLayout.moc"
