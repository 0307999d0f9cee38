/*
 * Checks the control's properties as a host program sees them: defaults, colour and pen rules,
 * tool changes, saving and loading, notices and refused values. Most tests set a property and then
 * read it back both from the control and from the layers' pens and fills, since a stored value and
 * what is drawn with can differ. Several results depend on the order of calls, because the
 * selected tool decides whether a new colour or width takes effect at once. Creating a canvas also
 * writes undo files, which go below the scratch folder held by each test class.
 */
#include "canvas/CanvasTavx.h"
#include "canvas/FilePaths.h"
#include "canvas/tests/CanvasTestSupport.h"

#include "platform/activex/MessageService.h"
#include "platform/activex/PropertyBag.h"
#include "platform/win/Folders.h"

#include <QFileInfo>
#include <QSignalSpy>

#include <cmath>
#include <limits>

using namespace canvastest;
using tavx::CanvasTavx;

class CanvasTavxTest : public QObject {
    Q_OBJECT
    ScratchTemp temp_;

private slots:
    void newControlDefaults()
    {
        // Read before the canvas exists, because creating the canvas uses this number for its
        // first pair of undo files.
        const long long first = CanvasTavx::nextUndoNumber();
        auto c = newCanvas();
        QCOMPARE(c->PictureWidth(), 300);
        // The height comes back as a variant, so its type is checked as well: a host must receive
        // an int.
        QCOMPARE(c->PictureHeight().metaType(), QMetaType::fromType<int>());
        QCOMPARE(c->PictureHeight().toInt(), 300);
        QCOMPARE(c->ZoomLevel(), 100.0f);
        QCOMPARE(c->ZoomMode(), tavx::Auto_Zoom);
        QCOMPARE(c->SelectedTool(), tavx::Tavx_Thick_Pen);
        QCOMPARE(c->Colour(), 255u);
        QCOMPARE(c->ThickPenWidth(), 10);
        QCOMPARE(c->ThinPenWidth(), 4);
        QCOMPARE(c->DrawWidth(), 10);
        QCOMPARE(c->UndoLevels(), 5);
        QVERIFY(!c->Transparent());
        QVERIFY(!c->RightMenu());
        QCOMPARE(c->TempPath(), win::workingFolder().path);
        QVERIFY(c->TempPath().startsWith(temp_.path()));
        // The blank picture is itself the first level, so a new list holds one entry, not zero.
        QCOMPARE(c->UndoList().ListCount(), 1);
        QCOMPARE(c->PasteCentre(), QPoint(150, 150));
        // Numbers are padded to three digits, so 7 gives 007; longer numbers are left whole.
        const QString number = QString::number(first).rightJustified(3, '0');
        QVERIFY(QFileInfo::exists(c->TempPath() + "UHIfore" + number + ".bmp"));
        QVERIFY(QFileInfo::exists(c->TempPath() + "UHImask" + number + ".bmp"));
        // One list entry stands for both files of a level: it holds the marker [which] where the
        // file names have fore or mask.
        QVERIFY(c->UndoList().TailValue().endsWith("[which]" + number + ".bmp"));
        // Blank: white drawing layers; the background white because Transparent was set False after sizing.
        for (int i : {0, 1, 2, 3})
            QCOMPARE(px(c->layer(L(i)), 24, 0), raster::kWhite);
        for (const char* name : {"picOuter", "picInner", "hScr", "vScr", "txtInput", "picTabs0", "picTabs7"})
            QVERIFY2(c->findChild<QWidget*>(name), name);
    }

    // Pure black and pure white are moved to a close neighbour, while near white passes unchanged.
    // Blue is the high byte, so 0x010000 is black with blue raised to 1, and 0xFFFEFE is white
    // with red and green lowered to 254.
    void reservedColoursAreNeverDrawn_data()
    {
        QTest::addColumn<uint>("set");
        QTest::addColumn<uint>("stored");
        QTest::newRow("black") << 0u << 0x010000u;
        QTest::newRow("white") << 0xFFFFFFu << 0xFFFEFEu;
        QTest::newRow("near white") << 0xFFFFFEu << 0xFFFFFEu;
        QTest::newRow("red") << 255u << 255u;
    }
    void reservedColoursAreNeverDrawn()
    {
        QFETCH(uint, set);
        QFETCH(uint, stored);
        auto c = newCanvas();
        c->setColour(set);
        QCOMPARE(c->Colour(), stored);
        QCOMPARE(c->LineColour(), stored);
        QCOMPARE(c->FillColour(), stored);
        QCOMPARE(c->layer(CanvasTavx::ForegroundLayer).penColour(), stored);
        QCOMPARE(c->layer(CanvasTavx::ForegroundLayer).fillColour(), stored);
        // The mask pen and fill stay black whatever the colour, since the mask records where paint
        // lies and not its colour.
        QCOMPARE(c->layer(CanvasTavx::MaskLayer).penColour(), raster::kBlack);
        QCOMPARE(c->layer(CanvasTavx::MaskLayer).fillColour(), raster::kBlack);
        // Back to red first: setting the colour also set the line and fill colours, which would
        // hide a line or fill setter that did nothing.
        c->setColour(255);
        c->setLineColour(set);
        QCOMPARE(c->LineColour(), stored);
        c->setFillColour(set);
        QCOMPARE(c->FillColour(), stored);
    }

    void eraserRemembersTheColour()
    {
        const raster::OleColour red = 0x0000FF, blue = 0xFF0000, green = 0x00FF00;
        auto c = newCanvas();
        c->setColour(red);
        c->setSelectedTool(tavx::Tavx_Magic_Eraser);
        // The eraser has no width of its own; it takes the thick pen's.
        QCOMPARE(c->DrawWidth(), c->ThickPenWidth());
        // Erasing paints white on both layers, which returns them to their blank state.
        QCOMPARE(c->layer(CanvasTavx::ForegroundLayer).penColour(), raster::kWhite);
        QCOMPARE(c->layer(CanvasTavx::MaskLayer).penColour(), raster::kWhite);
        QCOMPARE(c->FillColour(), raster::kWhite); // the eraser's fill colour is stored unmapped
        c->setColour(blue);
        // While the eraser is selected a new colour is only held back: Colour still reads red, and
        // blue takes effect once a drawing tool is chosen.
        QCOMPARE(c->Colour(), red);
        c->setSelectedTool(tavx::Tavx_Magic_Eraser); // twice: the colour remembered first stays
        c->setSelectedTool(tavx::Tavx_Line_Tool);
        QCOMPARE(c->Colour(), blue);
        QCOMPARE(c->LineColour(), blue);
        QCOMPARE(c->layer(CanvasTavx::ForegroundLayer).penColour(), blue);
        QCOMPARE(c->layer(CanvasTavx::MaskLayer).penColour(), raster::kBlack);
        c->setSelectedTool(tavx::Tavx_Magic_Eraser);
        c->setColour(green);
        // A second round with another tool shows that the held colour is replaced each time and
        // does not stay at blue.
        c->setSelectedTool(tavx::Tavx_Thick_Pen);
        QCOMPARE(c->Colour(), green);
    }

    void penWidthsFollowTheToolAndTheZoom()
    {
        auto c = newCanvas();
        c->setSelectedTool(tavx::Tavx_Spray_Tool);
        c->setThickPenWidth(20);
        // The new thick width is stored, but the spray tool keeps drawing at 10 until the thick
        // pen is selected.
        QCOMPARE(c->DrawWidth(), 10);
        c->setSelectedTool(tavx::Tavx_Thick_Pen);
        QCOMPARE(c->DrawWidth(), 20);
        QCOMPARE(c->sprayStamp().width(), 20);
        c->setThinPenWidth(3);
        // Likewise the thin width waits for its own tool: the thick pen is still selected, so the
        // drawing width stays 20.
        QCOMPARE(c->DrawWidth(), 20);
        c->setSelectedTool(tavx::Tavx_Thin_Pen);
        QCOMPARE(c->DrawWidth(), 3);
        c->setZoomMode(tavx::Custom_Zoom);
        c->setZoomLevel(250.0f);
        QCOMPARE(c->viewPenWidth(), 8); // 7.5 to even
        // Only the view's pen is scaled by the zoom; the layers are drawn in picture pixels and
        // keep 3.
        QCOMPARE(c->layer(CanvasTavx::ForegroundLayer).penWidth(), 3);
        c->setZoomLevel(10.0f);
        // 3 * 0.1 = 0.3 would round to 0, so the view pen is held at a minimum of 1.
        QCOMPARE(c->viewPenWidth(), 1);
        // Zero and negative widths are stored but leave the pens and the stamp as they were.
        for (int bad : {0, -4}) {
            c->setDrawWidth(bad);
            QCOMPARE(c->DrawWidth(), bad);
            QCOMPARE(c->layer(CanvasTavx::MaskLayer).penWidth(), 3);
            QCOMPARE(c->sprayStamp().width(), 3);
        }
    }

    void fillStyleFollowsTheTool()
    {
        auto c = newCanvas();
        const auto& fore = c->layer(CanvasTavx::ForegroundLayer);
        c->setSelectedTool(tavx::Tavx_Hollow_Oval_Tool);
        QCOMPARE(fore.fillStyle(), raster::FillStyle::Transparent);
        c->setSelectedTool(tavx::Tavx_Rectangle_Tool);
        QCOMPARE(fore.fillStyle(), raster::FillStyle::Solid);
        // Chosen after a tool with another fill style and width, so the pencil must set its own:
        // solid and 1 wide.
        c->setSelectedTool(tavx::Tavx_Pencil_Tool);
        QCOMPARE(fore.fillStyle(), raster::FillStyle::Solid);
        QCOMPARE(c->DrawWidth(), 1);
    }

    void unknownToolIsReportedAndKept()
    {
        auto recorder = std::make_shared<activex::RecordingMessageService>();
        // The recorder must be in place before the bad tool is set, so the message is captured and
        // can be read later. Passing nullptr afterwards takes it out again for the tests that
        // follow; the shared pointer keeps the messages readable.
        activex::setMessageService(recorder);
        auto c = newCanvas();
        c->setSelectedTool(tavx::Tavx_Thin_Pen);
        c->setSelectedTool(static_cast<tavx::DrawingTool_Constants>(3));
        activex::setMessageService(nullptr);
        QCOMPARE(c->SelectedTool(), 3);
        // The unknown tool number is kept, but the width stays at the thin pen's 4.
        QCOMPARE(c->DrawWidth(), 4);
        QCOMPARE(recorder->messages().size(), std::size_t(1));
        QCOMPARE(recorder->messages()[0].text, QString("Unknown tool: 3"));
        QCOMPARE(recorder->messages()[0].title, QString("What is it?"));
        QCOMPARE(recorder->messages()[0].style, int(activex::vbCritical));
    }

    void propertiesRoundTripThroughTheBag()
    {
        auto c = newCanvas();
        activex::PropertyBag bag;
        c->save(bag);
        // Values equal to their defaults are not written, so saving an untouched control leaves
        // the bag empty.
        QVERIFY(bag.isEmpty());
        c->setUndoLevels(21);
        c->setColour(0);
        c->setTransparent(true);
        c->setThickPenWidth(12);
        c->setZoomLevel(150.0f); // not kept
        QFont font("DejaVu Sans", 20);
        font.setItalic(true);
        c->setFont(font);
        c->save(bag);
        // The comparison covers order too, so adding a saved property or moving one changes this
        // list.
        QCOMPARE(bag.keys(), (QStringList{"ThickPenWidth", "Colour", "Font", "Transparent", "UndoLevels"}));

        CanvasTavx loaded;
        loaded.resize(417, 417);
        loaded.load(bag);
        QCOMPARE(loaded.ThickPenWidth(), 12);
        QCOMPARE(loaded.DrawWidth(), 12);
        // The bag carries the colour as stored, with black already moved to 0x010000, and loading
        // leaves it so.
        QCOMPARE(loaded.Colour(), 0x010000u);
        QCOMPARE(loaded.UndoLevels(), 21);
        QCOMPARE(loaded.Font(), font);
        QCOMPARE(loaded.findChild<QWidget*>("txtInput")->font(), font);
        QCOMPARE(loaded.ZoomLevel(), 100.0f);
        // UndoLevels is a limit, not a count: after loading 21 the list still holds just the
        // starting level.
        QCOMPARE(loaded.UndoList().ListCount(), 1);
        QVERIFY(loaded.Transparent());
        const auto& bg = loaded.layer(CanvasTavx::BackgroundLayer);
        QCOMPARE(px(bg, 0, 0), raster::kWhite);
        QCOMPARE(px(bg, 24, 0), raster::rgb(247, 247, 247));
    }

    void settersNotifyTheHost()
    {
        auto c = newCanvas();
        QSignalSpy notices(c.get(), &activex::Control::propertyChanged);
        QSignalSpy updated(c.get(), &CanvasTavx::PictureUpdated);
        c->setRightMenu(true);
        c->setTempPath(temp_.path());
        c->setUndoLevels(7);
        QCOMPARE(notices.count(), 3);
        // Notices arrive in the order of the calls, so index 1 belongs to the second setter.
        QCOMPARE(notices.at(1).at(0).toString(), QString("TempPath"));
        QCOMPARE(c->UndoList().UndoLimit(), 7);

        // No picture as background: checkerboard, one PictureUpdated, no notice of its own.
        notices.clear();
        c->setBackgroundPicture(raster::Picture());
        QVERIFY(c->Transparent());
        // This spy was not cleared, so a count of 1 also shows that the three setters above raised
        // no PictureUpdated.
        QCOMPARE(updated.count(), 1);
        for (const auto& n : notices)
            QVERIFY(n.at(0).toString() != "BackgroundPicture");

        // Picture is accepted and ignored.
        QImage red(4, 4, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QImage before = c->Picture().image();
        c->setPicture(raster::Picture(red));
        QCOMPARE(c->Picture().image(), before);
    }

    void badZoomsAndSizesAreRefused()
    {
        auto c = newCanvas();
        c->setZoomMode(tavx::Custom_Zoom);
        // Created after the zoom mode is set, so that change is not counted among the notices.
        QSignalSpy notices(c.get(), &activex::Control::propertyChanged);
        // NaN compares false with everything, so a plain test for zero or less would let it
        // through; infinity passes such a test as well.
        for (float bad : {0.0f, -50.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
            c->setZoomLevel(bad);
        QCOMPARE(c->ZoomLevel(), 100.0f);
        QCOMPARE(notices.count(), 0);
        // A refused size returns false, leaves an error text and keeps the old 300-pixel picture.
        QVERIFY(!c->NewPicture(0, 10));
        QVERIFY(!c->NewPicture(10, -1));
        QVERIFY(!c->lastError().isEmpty());
        QCOMPARE(c->PictureWidth(), 300);
    }
};

QTEST_MAIN(CanvasTavxTest)
#include "test_CanvasTavx.moc"
