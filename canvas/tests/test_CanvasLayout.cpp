/*
 * Checks how the canvas places and scales its inner view: conversion between view and picture
 * coordinates, centring, scrolling, and the background laid again after a zoom. Each test makes
 * its own canvas, sets a size or zoom, then reads geometry and scroll values from child widgets.
 * Those widgets are found by object name, so renaming one in the canvas breaks the lookups here.
 */
#include "canvas/CanvasTavx.h"
#include "canvas/CanvasView.h"
#include "canvas/FlatScrollBar.h"
#include "canvas/tests/CanvasTestSupport.h"


using namespace canvastest;
using tavx::CanvasTavx;
using tavx::FlatScrollBar;

class CanvasLayoutTest : public QObject {
    Q_OBJECT
    ScratchTemp temp_;

    static QWidget* view(CanvasTavx& c) { return c.findChild<QWidget*>("picInner"); }
    static FlatScrollBar* bar(CanvasTavx& c, const char* name) { return c.findChild<FlatScrollBar*>(name); }

private slots:
    void convertsBetweenViewAndPicture()
    {
        auto c = newCanvas();
        QCOMPARE(c->TranslateX(50), 50);
        c->setZoomMode(tavx::Custom_Zoom);
        c->setZoomLevel(200.0f);
        QCOMPARE(c->ViewToPicture(101), 50); // 50.5 to even
        QCOMPARE(c->ViewToPicture(103), 52); // 51.5 to even
        QCOMPARE(c->PictureToView(3), 6);
        c->setZoomLevel(150.0f);
        // At 150% a picture distance of 50 spans 50 * 1.5 = 75 view pixels, on both axes.
        QCOMPARE(c->TranslateX(50), 75);
        QCOMPARE(c->TranslateY(50), 75);
    }

    void centresASmallViewAndDisablesTheBars()
    {
        auto c = newCanvas(600, 500, true);
        QCOMPARE(c->findChild<QWidget*>("picOuter")->size(), QSize(600, 500));
        c->NewPicture(444, 384);
        // The spare room is split evenly: (600 - 444) / 2 = 78 and (500 - 384) / 2 = 58.
        QCOMPARE(view(*c)->geometry(), QRect(78, 58, 444, 384));
        QVERIFY(!bar(*c, "hScr")->Enabled());
        QVERIFY(!bar(*c, "vScr")->Enabled());
        QCOMPARE(bar(*c, "hScr")->Max(), 0);
        QCOMPARE(bar(*c, "vScr")->Max(), 0);
        // A bar's value is the view's offset negated, so a centred view gives values below zero
        // even though Max is 0.
        QCOMPARE(bar(*c, "hScr")->Value(), -78);
        QCOMPARE(bar(*c, "vScr")->Value(), -58);
        saveShot(*c, "movalo-canvas-centred.png");
    }

    void scrollsALargeView()
    {
        auto c = newCanvas(500, 400, true);
        c->NewPicture(644, 484);
        QCOMPARE(view(*c)->pos(), QPoint(0, 0));
        QVERIFY(bar(*c, "hScr")->Enabled());
        // Max is the part that does not fit: 644 - 500 = 144 and 484 - 400 = 84.
        QCOMPARE(bar(*c, "hScr")->Max(), 144);
        QCOMPARE(bar(*c, "vScr")->Max(), 84);
        bar(*c, "hScr")->setValue(100);
        QCOMPARE(view(*c)->x(), -100);
        bar(*c, "vScr")->setValue(30);
        QCOMPARE(view(*c)->pos(), QPoint(-100, -30));
        // A new layout starts at the top-left again.
        c->setZoomLevel(100.0f);
        QCOMPARE(view(*c)->pos(), QPoint(0, 0));
    }

    void aNewViewSizeBringsTheCheckerboardBack()
    {
        auto c = newCanvas();
        c->NewPicture(100, 100);
        QImage red(10, 10, QImage::Format_RGB32);
        red.fill(Qt::red);
        c->setBackgroundPicture(raster::Picture(red));
        QVERIFY(!c->Transparent());
        // x = 30 lies beyond the 10-pixel picture, so red here shows that the background covers
        // more than the picture's own size.
        QCOMPARE(px(c->layer(CanvasTavx::BackgroundLayer), 30, 0), raster::rgb(255, 0, 0));
        c->setZoomMode(tavx::Custom_Zoom);
        c->setZoomLevel(200.0f);
        // Laid at view scale: 24 view pixels are 12 picture pixels.
        QCOMPARE(px(c->layer(CanvasTavx::BackgroundLayer), 0, 0), raster::kWhite);
        QCOMPARE(px(c->layer(CanvasTavx::BackgroundLayer), 12, 0), raster::rgb(247, 247, 247));
    }
};

QTEST_MAIN(CanvasLayoutTest)
#include "test_CanvasLayout.moc"
