// The background makers on the editor's document: what each choice, OK, Cancel and Escape leave of the old
// document in the working folder, on the canvas and in the sound; missing pictures; and the drawing page's canvas
// beside the editor's.
#include "BackgroundFixture.h"

#include "canvas/CanvasTavx.h"
#include "tools/BackgroundDrawingPage.h"
#include "tools/frmMakeBG.h"
#include "tools/frmMakeBG98.h"

namespace {
const QSize kSize(320, 200);
} // namespace

class TestFrmMainBackground : public QObject {
    Q_OBJECT
private slots:
    // OK takes the page's default: no background, a white page, or the (empty) drawing; each starts a new
    // document of the size: the old frames, pictures and sound files go, other files stay.
    void okGivesThePagesDefault_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("colours") << frmMakeBG::kColourPage;
        QTest::newRow("templates") << frmMakeBG::kTemplatePage;
        QTest::newRow("drawing") << frmMakeBG::kDrawingPage;
    }

    void okGivesThePagesDefault()
    {
        QFETCH(int, page);
        BackgroundFixture fx;
        frmMain& e = fx.openOldDocument();
        fx.writeTemp("old.jpg", "jpeg");
        frmMakeBG maker(*fx.target, kSize, &e);
        maker.show();
        maker.setPage(page);
        // The drawing page's canvas is laid out when it shows: its picture must stay white.
        QCoreApplication::processEvents();
        clickNamed(&maker, "cmdOK");

        QCOMPARE(maker.result(), int(QDialog::Accepted));
        QVERIFY(!movalo::State.DialogCancelled);
        QVERIFY(movalo::State.SoundPath.isEmpty());
        QVERIFY(!e.DirtyDoc());
        QCOMPARE(fx.canvas().PictureWidth(), kSize.width());
        QCOMPARE(fx.canvas().PictureHeight().toInt(), kSize.height());
        QStringList left = fx.workingFiles().keys();
        left.removeAll("BGTav.bmp");
        QCOMPARE(left, QStringList{"keep.txt"});
        if (page == frmMakeBG::kColourPage) {
            QVERIFY(fx.canvas().Transparent());
            QVERIFY(fx.background().isNull());
        } else {
            QVERIFY(!fx.canvas().Transparent());
            QCOMPARE(fx.background().size(), kSize);
            QVERIFY(allOneColour(fx.background(), Qt::white));
        }
    }

    // Every colour fills a background of the document's size; a missing colour picture gives the same colour.
    void eachColourFillsTheDocument()
    {
        struct Case {
            int index;
            QColor colour;
            bool fileMissing;
        } cases[] = {{0, {255, 255, 255}, false}, {1, {255, 255, 0}, false},  {2, {170, 100, 0}, false},
                     {3, {0, 255, 0}, false},     {4, {255, 128, 0}, false},  {5, {255, 0, 0}, false},
                     {6, {128, 0, 128}, false},   {7, {0, 0, 255}, false},    {8, {210, 210, 210}, false},
                     {9, {0, 0, 0}, false},       {5, {255, 0, 0}, true},     {8, {210, 210, 210}, true}};
        BackgroundFixture fx;
        frmMain& e = fx.openOldDocument();
        for (const Case& c : cases) {
            const QString button = QStringLiteral("cmdColor%1").arg(c.index + 2);
            if (c.fileMissing)
                QVERIFY(QFile::remove(movalo::ColourFile(c.index)));
            frmMakeBG maker(*fx.target, kSize, &e);
            maker.show();
            clickNamed(&maker, qPrintable(button));
            QVERIFY2(maker.result() == QDialog::Accepted, qPrintable(button));
            QCOMPARE(fx.background().size(), kSize);
            QVERIFY2(allOneColour(fx.background(), c.colour), qPrintable(button));
            QVERIFY2(allOneColour(fx.canvas().Picture().image(), c.colour), qPrintable(button));
            QVERIFY(!fx.canvas().Transparent());
            QCOMPARE(fx.workingFiles().keys(), (QStringList{"BGTav.bmp", "keep.txt"}));
            QVERIFY(movalo::State.SoundPath.isEmpty());
            QVERIFY(!e.DirtyDoc());
            fx.oldDocument();
        }
    }

    // A template is stretched to exactly the document's size, whatever its own size; its background sets
    // Transparent False through the canvas.
    void templateIsStretchedToTheDocument()
    {
        BackgroundFixture fx;
        frmMain& e = fx.openOldDocument();
        fx.replaceTemplate("desert.jpg");
        e.canvas()->setTransparent(true);
        frmMakeBG maker(*fx.target, QSize(640, 480), &e);
        maker.show();
        clickNamed(&maker, "cmdBkg3");
        const QImage bg = fx.background();
        QCOMPARE(bg.size(), QSize(640, 480));
        QCOMPARE(bg.pixelColor(0, 0), QColor(0, 0, 255));
        QCOMPARE(bg.pixelColor(319, 479), QColor(0, 0, 255));
        QCOMPARE(bg.pixelColor(320, 0), QColor(255, 255, 0));
        QCOMPARE(bg.pixelColor(639, 479), QColor(255, 255, 0));
        QVERIFY(!fx.canvas().Transparent());
        QCOMPARE(fx.workingFiles().keys(), (QStringList{"BGTav.bmp", "keep.txt"}));

        // The shipped map of Europe, from its own folder.
        frmMakeBG again(*fx.target, QSize(240, 180), &e);
        again.show();
        clickNamed(&again, "cmdBkg9");
        QCOMPARE(fx.background().size(), QSize(240, 180));
        QVERIFY(!allOneColour(fx.background(), Qt::white));
    }

    // Colours and no background clear the sound; a template and the blank page leave it.
    void soundAfterAChoice_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("kept");
        QTest::newRow("no background") << "cmdColor1" << false;
        QTest::newRow("colour") << "cmdColor4" << false;
        QTest::newRow("template") << "cmdBkg1" << true;
        QTest::newRow("blank") << "cmdBlank" << true;
    }

    void soundAfterAChoice()
    {
        QFETCH(QString, button);
        QFETCH(bool, kept);
        BackgroundFixture fx;
        frmMain& e = fx.openOldDocument();
        frmMakeBG maker(*fx.target, kSize, &e);
        maker.show();
        clickNamed(&maker, qPrintable(button));
        QCOMPARE(maker.result(), int(QDialog::Accepted));
        QCOMPARE(movalo::State.SoundPath.isEmpty(), !kept);
    }

    // Cancel, Escape and the window manager's close leave the document as it was.
    void cancelChangesNothing_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Cancel") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("window close") << 2;
    }

    void cancelChangesNothing()
    {
        QFETCH(int, how);
        BackgroundFixture fx;
        frmMain& e = fx.openOldDocument();
        e.SetBackground(movalo::PlainPicture(QSize(480, 480), 0x00FF00), false);
        const QMap<QString, QByteArray> before = fx.workingFiles();
        const QImage canvasBefore = fx.canvas().Picture().image();
        frmMakeBG maker(*fx.target, kSize, &e);
        maker.show();
        maker.setPage(frmMakeBG::kDrawingPage);
        if (how == 0)
            clickNamed(&maker, "cmdCancel");
        else if (how == 1)
            QTest::keyClick(&maker, Qt::Key_Escape);
        else
            maker.close();
        QCOMPARE(maker.result(), int(QDialog::Rejected));
        QVERIFY(movalo::State.DialogCancelled);
        QCOMPARE(fx.workingFiles(), before);
        QCOMPARE(fx.canvas().Picture().image(), canvasBefore);
        QCOMPARE(fx.canvas().PictureWidth(), 480);
        QVERIFY(e.DirtyDoc());
        QVERIFY(!movalo::State.SoundPath.isEmpty());
    }

    // A template that cannot be read keeps the maker open with a message and nothing changed.
    void unreadableTemplateKeepsTheMakerOpen()
    {
        BackgroundFixture fx;
        frmMain& e = fx.openOldDocument();
        QVERIFY(QFile::remove(movalo::TemplateFile(0)));
        fx.write("Background/ocean.jpg", "not a picture");
        const QMap<QString, QByteArray> before = fx.workingFiles();
        frmMakeBG maker(*fx.target, kSize, &e);
        maker.show();
        maker.setPage(frmMakeBG::kTemplatePage);
        for (const char* button : {"cmdBkg1", "cmdBkg5"}) {
            fx.messages->clear();
            clickNamed(&maker, button);
            QVERIFY(maker.isVisible());
            QCOMPARE(fx.messages->messages().size(), size_t(1));
            QVERIFY(fx.messages->messages().front().text.startsWith("This background picture cannot be read:"));
            QCOMPARE(fx.workingFiles(), before);
        }
        QVERIFY(fx.messages->messages().front().text.contains("ocean.jpg"));
        // No choice was made: OK still gives the blank page.
        clickNamed(&maker, "cmdOK");
        QVERIFY(allOneColour(fx.background(), Qt::white));
    }

    // OK on the drawing page: exactly the drawing, at the document's size, becomes the background.
    void drawingBecomesTheBackground()
    {
        BackgroundFixture fx;
        frmMain& e = fx.openOldDocument();
        frmMakeBG maker(*fx.target, kSize, &e);
        maker.show();
        maker.setPage(frmMakeBG::kDrawingPage);
        QCoreApplication::processEvents();
        tavx::CanvasTavx& page = *maker.drawingPage()->canvas();
        QCOMPARE(page.PictureWidth(), kSize.width());
        for (int y = 20; y < 60; ++y)
            for (int x = 30; x < 90; ++x) {
                page.layer(tavx::CanvasTavx::ForegroundLayer).setPixel(x, y, 0xFF0000);
                page.layer(tavx::CanvasTavx::MaskLayer).setPixel(x, y, raster::kBlack);
            }
        page.UpdateCanvas();
        page.UndoAdd();
        clickNamed(&maker, "cmdOK");
        const QImage bg = fx.background();
        QCOMPARE(bg.size(), kSize);
        QCOMPARE(bg.pixelColor(30, 20), QColor(0, 0, 255));
        QCOMPARE(bg.pixelColor(89, 59), QColor(0, 0, 255));
        QCOMPARE(bg.pixelColor(90, 59), QColor(Qt::white));
        QCOMPARE(bg.pixelColor(300, 190), QColor(Qt::white));
        QVERIFY(!fx.canvas().Transparent());
        QVERIFY(!e.DirtyDoc());
    }

    // The page's canvas shares the working folder with the editor's: their undo files stay apart.
    void pageAndEditorKeepTheirOwnUndo()
    {
        BackgroundFixture fx;
        frmMain& e = fx.open();
        fx.target = movalo::editor::backgroundTargetOf(e);
        fx.draw(0x0000FF, QRect(10, 10, 20, 20));
        fx.draw(0x00FF00, QRect(100, 100, 20, 20));
        {
            frmMakeBG maker(*fx.target, kSize, &e);
            maker.show();
            maker.setPage(frmMakeBG::kDrawingPage);
            tavx::CanvasTavx& page = *maker.drawingPage()->canvas();
            for (int i = 0; i < 3; ++i) {
                page.layer(tavx::CanvasTavx::ForegroundLayer).setPixel(15 + i, 15, 0xFF0000);
                page.layer(tavx::CanvasTavx::MaskLayer).setPixel(15 + i, 15, raster::kBlack);
                page.UpdateCanvas();
                QVERIFY(page.UndoAdd());
            }
            clickNamed(&maker, "cmdCancel");
        }
        QVERIFY(fx.canvas().UndoRevert());
        QCOMPARE(fx.canvasPixel(15, 15), std::int32_t(0x0000FF));
        QCOMPARE(fx.canvasPixel(105, 105), std::int32_t(raster::kWhite));
    }

    // The old system's maker from here on.
    void eachColourIsItsFixedValue()
    {
        const QColor colours[] = {{255, 255, 255}, {255, 255, 0}, {170, 100, 0}, {0, 255, 0},   {255, 128, 0},
                                  {255, 0, 0},     {128, 0, 128}, {0, 0, 255},   {210, 210, 210}, {0, 0, 0}};
        BackgroundFixture fx;
        frmMain& e = fx.openOldDocument();
        for (int index = 0; index < 10; ++index) {
            const QString button = QStringLiteral("cmdColor%1").arg(index + 2);
            e.canvas()->setTransparent(true);
            frmMakeBG98 maker(*fx.target, QSize(640, 480), &e);
            maker.show();
            clickNamed(&maker, qPrintable(button));
            QVERIFY2(maker.result() == QDialog::Accepted, qPrintable(button));
            QCOMPARE(maker.picBG().image().size(), QSize(640, 480));
            QVERIFY2(allOneColour(maker.picBG().image(), colours[index]), qPrintable(button));
            QVERIFY2(allOneColour(fx.background(), colours[index]), qPrintable(button));
            QVERIFY(!fx.canvas().Transparent());
            QCOMPARE(fx.workingFiles().keys(), (QStringList{"BGTav.bmp", "keep.txt"}));
            // Only no background and OK clear the sound here.
            QVERIFY(!movalo::State.SoundPath.isEmpty());
            QVERIFY(!e.DirtyDoc());
            fx.oldDocument();
        }
    }

    // Stretched to exactly the document's size.
    void oldTemplateIsStretchedToTheDocument()
    {
        BackgroundFixture fx;
        fx.replaceTemplate("desert.jpg", QSize(64, 30));
        frmMain& e = fx.openOldDocument();
        frmMakeBG98 maker(*fx.target, QSize(640, 480), &e);
        maker.show();
        clickNamed(&maker, "cmdBkg3");
        const QImage bg = fx.background();
        QCOMPARE(bg.size(), QSize(640, 480));
        QCOMPARE(bg.pixelColor(319, 479), QColor(0, 0, 255));
        QCOMPARE(bg.pixelColor(320, 0), QColor(255, 255, 0));
    }

    void cancelAndEscapeChangeNothing()
    {
        for (bool escape : {false, true}) {
            BackgroundFixture fx;
            frmMain& e = fx.openOldDocument();
            const QMap<QString, QByteArray> before = fx.workingFiles();
            frmMakeBG98 maker(*fx.target, QSize(200, 100), &e);
            maker.show();
            if (escape)
                QTest::keyClick(&maker, Qt::Key_Escape);
            else
                clickNamed(&maker, "cmdCancel");
            QCOMPARE(maker.result(), int(QDialog::Rejected));
            QVERIFY(movalo::State.DialogCancelled);
            QCOMPARE(fx.workingFiles(), before);
            QVERIFY(e.DirtyDoc());
        }
    }
};

QTEST_MAIN(TestFrmMainBackground)
#include "test_frmMainBackground.moc"
