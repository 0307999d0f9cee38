#include "EditorFixture.h"

#include "controls/cTavxPicker.h"
#include "drawing/ThicknessPanel.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>

namespace {
QToolButton* toolBox(frmMain& e, int element)
{
    return e.findChild<QToolButton*>(QStringLiteral("cmdToolBox%1").arg(element));
}
int marked(frmMain& e)
{
    int found = -1;
    for (int i = 0; i < 15; ++i)
        if (toolBox(e, i)->property("borderStyle").toInt() == 1) {
            if (found >= 0)
                return -2; // more than one
            found = i;
        }
    return found;
}
uint back(frmMain& e, int element)
{
    return toolBox(e, element)->property("backColour").toUInt();
}
tavpim::cTavxPicker* palette(frmMain& e)
{
    return e.findChild<tavpim::cTavxPicker*>("cTavxPick");
}
// The panel has no meta object of its own: found by name.
movalo::drawing::ThicknessPanel* thickness(frmMain& e)
{
    return static_cast<movalo::drawing::ThicknessPanel*>(e.findChild<QWidget*>("pnlThickness"));
}
} // namespace

class TestFrmMainTools : public QObject {
    Q_OBJECT
private slots:
    // Each drawing tool button selects its canvas tool and marks itself; every click copies the palette colour.
    void toolButtonsSelectTheirTool()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        QCOMPARE(fx.canvas().SelectedTool(), tavx::Tavx_Thick_Pen);
        QCOMPARE(marked(e), 1);
        const tavx::DrawingTool_Constants tools[13] = {
            tavx::Tavx_Pencil_Tool,      tavx::Tavx_Thick_Pen,  tavx::Tavx_Magic_Eraser, tavx::Tavx_Text_Tool,
            tavx::Tavx_Hollow_Oval_Tool, tavx::Tavx_Oval_Tool,  tavx::Tavx_Hollow_Rectangle_Tool,
            tavx::Tavx_Rectangle_Tool,   tavx::Tavx_Spray_Tool, tavx::Tavx_Fill_Tool,     tavx::Tavx_Line_Tool,
            tavx::Tavx_Selection_Tool,   tavx::Tavx_Eye_Dropper_Tool};
        for (int i = 0; i < 13; ++i) {
            palette(e)->setSelectedColour(raster::rgb(10 + i * 10, 20, 30));
            fx.canvas().setColour(raster::kBlack);
            QTest::mouseClick(toolBox(e, i), Qt::LeftButton);
            QCOMPARE(fx.canvas().SelectedTool(), tools[i]);
            QCOMPARE(marked(e), i);
            if (tools[i] != tavx::Tavx_Magic_Eraser) // the eraser keeps its own colour
                QCOMPARE(fx.canvas().Colour(), palette(e)->SelectedColour());
        }
        // An index outside the box only copies the colour.
        fx.canvas().setColour(raster::kBlack);
        e.cmdToolBox_Click(99);
        QCOMPARE(fx.canvas().SelectedTool(), tavx::Tavx_Eye_Dropper_Tool);
        QCOMPARE(marked(e), 12);
        QCOMPARE(fx.canvas().Colour(), palette(e)->SelectedColour());
        // The stamp stores the frame and is marked although the tool stays.
        QTest::mouseClick(toolBox(e, 13), Qt::LeftButton);
        QCOMPARE(marked(e), 13);
        QVERIFY(QFile::exists(fx.tempFile("cFrameFore0000.bmp")));
    }

    // Only the tools that draw in the colour, and the dots, take on a picked colour.
    void paletteColoursTheDrawingButtons()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        const uint before[5] = {back(e, 2), back(e, 11), back(e, 12), back(e, 13), back(e, 14)};
        palette(e)->setSelectedColour(raster::rgb(0, 128, 0));
        QCOMPARE(fx.canvas().Colour(), raster::rgb(0, 128, 0));
        for (int i : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10})
            QCOMPARE(back(e, i), uint(raster::rgb(0, 128, 0)));
        const int others[5] = {2, 11, 12, 13, 14};
        for (int k = 0; k < 5; ++k)
            QCOMPARE(back(e, others[k]), before[k]);
        QCOMPARE(thickness(e)->dotColour(), raster::rgb(0, 128, 0));
    }

    // A dot sets the thick pen's width and switches to the pen unless the eraser is in use; a miss hides the ring.
    void thicknessDots()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        auto* panel = thickness(e);
        QCOMPARE(fx.canvas().ThickPenWidth(), 10);
        QTest::mouseClick(toolBox(e, 10), Qt::LeftButton);
        QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(44, 24)); // the smallest dot
        QCOMPARE(fx.canvas().ThickPenWidth(), 9);
        QCOMPARE(fx.canvas().SelectedTool(), tavx::Tavx_Thick_Pen);
        QCOMPARE(marked(e), 1);
        QCOMPARE(panel->ring(), QRect(600, 300, 135, 135));

        QTest::mouseClick(toolBox(e, 2), Qt::LeftButton);
        QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(152, 24)); // the largest dot
        QCOMPARE(fx.canvas().ThickPenWidth(), 33);
        QCOMPARE(fx.canvas().SelectedTool(), tavx::Tavx_Magic_Eraser);
        QCOMPARE(marked(e), 2);

        QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(53, 24)); // between the first two
        QVERIFY(panel->ring().isEmpty());
        QCOMPARE(fx.canvas().ThickPenWidth(), 33);
        QCOMPARE(fx.canvas().SelectedTool(), tavx::Tavx_Magic_Eraser);
    }

    // The scan button follows its setting.
    void scanButtonFollowsItsSetting()
    {
        EditorFixture fx;
        movalo::Options.ShowScanner = false;
        frmMain& e = fx.open();
        QVERIFY(toolBox(e, 14)->isHidden());
        movalo::Options.ShowScanner = true;
        e.resize(e.width() + 1, e.height());
        QTRY_VERIFY(!toolBox(e, 14)->isHidden());
        movalo::Options.ShowScanner = false;
    }

    // The eye dropper's hovered colour shows on its button and a picked one goes through the palette.
    void eyeDropperFeedsThePalette()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        const uint hoverBefore = back(e, 12);
        emit fx.canvas().ColourHovered(-1);
        QCOMPARE(back(e, 12), hoverBefore);
        emit fx.canvas().ColourHovered(int(raster::rgb(1, 2, 3)));
        QCOMPARE(back(e, 12), uint(raster::rgb(1, 2, 3)));
        const auto colourBefore = palette(e)->SelectedColour();
        emit fx.canvas().ColourPicked(-5);
        QCOMPARE(palette(e)->SelectedColour(), colourBefore);
        emit fx.canvas().ColourPicked(int(raster::rgb(0, 0, 200)));
        QCOMPARE(palette(e)->SelectedColour(), raster::rgb(0, 0, 200));
        QCOMPARE(fx.canvas().Colour(), raster::rgb(0, 0, 200));
        QCOMPARE(back(e, 0), uint(raster::rgb(0, 0, 200)));
    }
};

QTEST_MAIN(TestFrmMainTools)
#include "test_frmMainTools.moc"
