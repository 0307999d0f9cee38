// The background maker's drawing page: tools, thickness dots, palette, eye dropper and the picture import.
#include "ProgramFolderFixture.h"

#include "canvas/CanvasTavx.h"
#include "controls/cTavxPicker.h"
#include "drawing/ThicknessPanel.h"
#include "platform/activex/MessageService.h"
#include "platform/activex/SystemColours.h"
#include "tools/BackgroundDrawingPage.h"

#include <QTest>
#include <QToolButton>

namespace {
// Ten times the width and fifteen times the height of the 20 x 10 picture importBackground makes,
// so the stretched colour edge falls exactly at x = 100.
const QSize kSize(200, 150);

// A shown page with a started picture, in its own program folder. The base class and the members
// are built before the constructor body, so the recorder takes over only once the page exists. The
// destructor body takes it away again while the page is still alive.
struct PageFixture : ProgramFolderFixture {
    std::shared_ptr<activex::RecordingMessageService> messages = std::make_shared<activex::RecordingMessageService>();
    BackgroundDrawingPage page;
    PageFixture()
    {
        activex::setMessageService(messages);
        page.resize(689, 470);
        page.startPicture(kSize);
        page.show();
        // Lets the pending show and layout events run, so a test starts from a settled page.
        QCoreApplication::processEvents();
    }
    ~PageFixture() { activex::setMessageService(nullptr); }

    tavx::CanvasTavx& canvas() { return *page.canvas(); }
    // The number has red in its lowest byte: 0xFF is red, 0x00FF00 green.
    uint back(int i) const { return page.toolButton(i)->property("backColour").toUInt(); }
    // Indices of the buttons whose border style is 1, in ascending order. Tests compare the whole
    // list, so a second button left marked by mistake fails too.
    QList<int> marked() const
    {
        QList<int> m;
        for (int i = 0; i < BackgroundDrawingPage::kToolCount; ++i)
            if (page.toolButton(i)->property("borderStyle").toInt() == 1)
                m << i;
        return m;
    }
    // Paints 30 green pixels, x 10 to 39 at y = 20, straight into the layers without the mouse.
    // Colour and mask are written as a pair, black in the mask standing for a painted pixel;
    // UpdateCanvas then brings the canvas up to date with them.
    void stroke()
    {
        for (int x = 10; x < 40; ++x) {
            canvas().layer(tavx::CanvasTavx::ForegroundLayer).setPixel(x, 20, 0x00FF00);
            canvas().layer(tavx::CanvasTavx::MaskLayer).setPixel(x, 20, raster::kBlack);
        }
        canvas().UpdateCanvas();
    }
};
} // namespace

// Each test builds its own PageFixture, so no tool, colour or message carries over to the next. Qt
// Test runs a slot once for each row of the _data slot with the same name.
class TestBackgroundDrawingPage : public QObject {
    Q_OBJECT
private slots:
    void opensWhiteWithTheThickPenAndNothingMarked()
    {
        PageFixture fx;
        QCOMPARE(fx.canvas().PictureWidth(), kSize.width());
        QCOMPARE(fx.canvas().SelectedTool(), tavx::Tavx_Thick_Pen);
        QVERIFY(fx.marked().isEmpty());
        QVERIFY(!fx.canvas().RightMenu());
        const QImage picture = fx.page.composedPicture().image();
        QCOMPARE(picture.size(), kSize);
        QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(picture.pixelColor(17, 9), QColor(Qt::white));
        // Button 2, the eraser, has a fixed grey; the drawing buttons start out red.
        QCOMPARE(fx.back(2), 0xC0C0C0u);
        QCOMPARE(fx.back(0), 0xFFu);
    }

    // Pixels of the panel against the dots (strictly inside, at 15 twips per pixel).
    void thicknessDots_data()
    {
        // A width of -1 marks a press that hits no dot. The rows sit one pixel either side of an
        // edge: x = 33 is 495 twips and inside the smallest dot, x = 32 is 480 and not.
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<int>("width");
        QTest::newRow("smallest") << QPoint(33, 21) << 9;
        QTest::newRow("left of it") << QPoint(32, 21) << -1;
        QTest::newRow("second") << QPoint(57, 17) << 17;
        QTest::newRow("third") << QPoint(89, 13) << 25;
        QTest::newRow("largest") << QPoint(160, 40) << 33;
        QTest::newRow("right of it") << QPoint(161, 40) << -1;
    }
    void thicknessDots()
    {
        QFETCH(QPoint, press);
        QFETCH(int, width);
        PageFixture fx;
        // Sets a known width of 25 and a ring first, so that a miss can be seen to keep the width
        // yet clear the ring.
        fx.page.pnlThickness_MouseDown(QPoint(89, 13));
        fx.page.pnlThickness_MouseDown(press);
        if (width < 0) {
            QCOMPARE(fx.canvas().ThickPenWidth(), 25);
            QVERIFY(fx.page.thicknessPanel()->ring().isEmpty());
        } else {
            QCOMPARE(fx.canvas().ThickPenWidth(), width);
            // The ring is measured in twips: a pen of 9 pixels has a ring 135 wide.
            QCOMPARE(fx.page.thicknessPanel()->ring().width(), width * 15);
        }
    }

    void aDotSwitchesDrawingToolsToTheThickPen()
    {
        PageFixture fx;
        // The pencil cannot take a thickness, so the dot changes to the thick pen and moves the
        // mark to button 1. The eraser below has a width of its own: it stays chosen and only
        // becomes 9 wide.
        fx.page.cmdToolBox_Click(0);
        fx.page.pnlThickness_MouseDown(QPoint(160, 40));
        QCOMPARE(fx.canvas().SelectedTool(), tavx::Tavx_Thick_Pen);
        QCOMPARE(fx.marked(), QList<int>{1});

        fx.page.cmdToolBox_Click(2);
        fx.page.pnlThickness_MouseDown(QPoint(33, 21));
        QCOMPARE(fx.canvas().SelectedTool(), tavx::Tavx_Magic_Eraser);
        QCOMPARE(fx.marked(), QList<int>{2});
        QCOMPARE(fx.canvas().ThickPenWidth(), 9);
    }

    void paletteColoursTheDrawingButtonsAndDots()
    {
        PageFixture fx;
        tavpim::cTavxPicker& palette = *fx.page.palette();
        // A colour the buttons do not have yet; the canvas keeps black for its masks, so not black either.
        int swatch = 0;
        // Red is skipped because the buttons start with it and a change to it would not show.
        while (palette.swatchColour(swatch) == 0 || palette.swatchColour(swatch) == 0xFF)
            ++swatch;
        QTest::mouseClick(&palette, Qt::LeftButton, {}, palette.swatchRect(swatch).center());
        const raster::OleColour colour = palette.swatchColour(swatch);
        QCOMPARE(palette.SelectedColour(), colour);
        QCOMPARE(fx.canvas().Colour(), colour);
        for (int i : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10})
            QCOMPARE(fx.back(i), colour);
        QCOMPARE(fx.back(2), 0xC0C0C0u);
        // These three are no drawing tools and keep their starting red.
        for (int i : {11, 12, 13})
            QCOMPARE(fx.back(i), 0xFFu);
        QCOMPARE(fx.page.thicknessPanel()->dotColour(), colour);
    }

    // The eye dropper's colour shows on its own button only.
    void eyeDropperShowsItsColourOnly()
    {
        PageFixture fx;
        fx.page.cmdToolBox_Click(12);
        // Taken after the tool is chosen, so the comparisons below cover only what the two signals
        // do.
        const raster::OleColour drawing = fx.canvas().Colour();
        const raster::OleColour selected = fx.page.palette()->SelectedColour();
        emit fx.canvas().ColourHovered(0x00FF00);
        QCOMPARE(fx.back(12), 0x00FF00u);
        emit fx.canvas().ColourPicked(0x123456);
        // -1 means no colour was picked; the button must keep 0x123456.
        emit fx.canvas().ColourPicked(-1);
        QCOMPARE(fx.back(12), 0x123456u);
        QCOMPARE(fx.canvas().Colour(), drawing);
        QCOMPARE(fx.page.palette()->SelectedColour(), selected);
    }

    // Import: a picture becomes the background, stretched, under the drawing; a cancel or a file that is no
    // picture leaves the canvas as it was, and the Import button is marked while the tool stays.
    void importBackground_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("imported");
        QTest::newRow("picture") << "two.BMP" << true;
        QTest::newRow("cancelled") << "" << false;
        QTest::newRow("not a picture") << "notes.jpg" << false;
        QTest::newRow("too large a picture") << "huge.bmp" << false;
    }
    void importBackground()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, imported);
        PageFixture fx;
        QImage two(20, 10, QImage::Format_RGB32);
        two.fill(QColor(255, 0, 0));
        // The left half stays red and the right half becomes blue, which shows both the stretch
        // and its direction.
        for (int y = 0; y < 10; ++y)
            for (int x = 10; x < 20; ++x)
                two.setPixelColor(x, y, QColor(0, 0, 255));
        QVERIFY(two.save(fx.program + "/two.BMP", "BMP"));
        fx.write("notes.jpg", "these are notes");
        // The headers of a 24-bit picture of 65535 x 65535.
        QByteArray huge(54, '\0');
        // Little-endian fields: pixel data at offset 54 (14 + 40 header bytes), a 40-byte info
        // header, width and height 0xFFFF each, one plane, 24 bits. No pixels follow, so the size
        // in the refusal can come only from the headers.
        huge[0] = 'B';
        huge[1] = 'M';
        huge[10] = 54;
        huge[14] = 40;
        huge[18] = huge[19] = huge[22] = huge[23] = char(0xFF);
        huge[26] = 1;
        huge[28] = 24;
        fx.write("huge.bmp", huge);
        // A tool other than the opening thick pen, so the check after the import proves the tool
        // was kept and not reset.
        fx.page.cmdToolBox_Click(0);
        fx.stroke();
        const QImage before = fx.page.composedPicture().image();
        // Stands in for the file dialog, which would otherwise wait for a person; an empty string
        // is a cancel.
        fx.page.setPictureDialog([&](QWidget*) { return chosen.isEmpty() ? QString() : fx.program + '/' + chosen; });
        fx.page.cmdToolBox_Click(BackgroundDrawingPage::kImportButton);
        QCOMPARE(fx.marked(), QList<int>{13});
        QCOMPARE(fx.canvas().SelectedTool(), tavx::Tavx_Pencil_Tool);
        const QImage after = fx.page.composedPicture().image();
        if (!imported) {
            QCOMPARE(after, before);
            // A cancel is silent, while a file that cannot be read gives exactly one message.
            QCOMPARE(fx.messages->messages().size(), size_t(chosen.isEmpty() ? 0 : 1));
            if (chosen == "huge.bmp") {
                // The refusal names the user's file and the limit, in the language file's words.
                const QString text = fx.messages->messages().front().text;
                QVERIFY2(text.endsWith("\nThe picture \"huge.bmp\" is 65535 x 65535 pixels. Movalo reads pictures of "
                                       "at most 16384 pixels a side and 67,108,864 pixels in all."),
                         qPrintable(text));
                // The message gives the bare file name, without the folder it lies in.
                QVERIFY(!text.contains(fx.program));
            }
            return;
        }
        QCOMPARE(after.size(), kSize);
        QCOMPARE(after.pixelColor(0, 100), QColor(255, 0, 0));
        // Each source column becomes 10 wide: column 9 covers x 90 to 99 and column 10 starts at
        // 100. Pure red beside pure blue also shows that the stretch blends no colours.
        QCOMPARE(after.pixelColor(99, 100), QColor(255, 0, 0));
        QCOMPARE(after.pixelColor(100, 100), QColor(0, 0, 255));
        QCOMPARE(after.pixelColor(199, 149), QColor(0, 0, 255));
        // A pixel of the stroke: the drawing stays on top of the new background.
        QCOMPARE(after.pixelColor(20, 20), QColor(0, 255, 0));
        // A new layout of the canvas keeps the picture.
        fx.page.resize(600, 400);
        QCoreApplication::processEvents();
        QCOMPARE(fx.page.composedPicture().image(), after);
    }
};

// Supplies a main with the QApplication that widgets need. The moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestBackgroundDrawingPage)
#include "test_BackgroundDrawingPage.moc"
