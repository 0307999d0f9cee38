// The background maker: each choice's new document, OK on each page, Cancel, missing pictures, and the drawing
// page's canvas beside the editor's.
#include "MakerFixture.h"

#include "canvas/CanvasTavx.h"
#include "platform/widgets/tests/LayoutFaults.h"
#include "tools/BackgroundDrawingPage.h"
#include "tools/frmMakeBG.h"

#include <QLabel>
#include <QTabWidget>

namespace {
const QSize kSize(320, 200);

bool noCaptionIsMissing(QWidget& window)
{
    for (QWidget* w : window.findChildren<QWidget*>()) {
        QString text = w->toolTip();
        if (auto* label = qobject_cast<QLabel*>(w))
            text += label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            text += button->text();
        if (text.contains(QStringLiteral("xxx")))
            return false;
    }
    auto* tabs = window.findChild<QTabWidget*>("XTab1");
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i).isEmpty() || tabs->tabText(i) == QStringLiteral("xxx"))
            return false;
    return true;
}
} // namespace

class TestFrmMakeBG : public QObject {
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
        MakerFixture fx;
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
        MakerFixture fx;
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
        MakerFixture fx;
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
        MakerFixture fx;
        frmMain& e = fx.openOldDocument();
        frmMakeBG maker(*fx.target, kSize, &e);
        maker.show();
        clickNamed(&maker, qPrintable(button));
        QCOMPARE(maker.result(), int(QDialog::Accepted));
        QCOMPARE(movalo::State.SoundPath.isEmpty(), !kept);
    }

    // The order of each choice's work on the document; only no background sets Transparent itself.
    void choicesWorkInTheirOrder_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("no background") << "cmdColor1"
                                       << QStringList{"SetBackground none 1", "NewPicture 320x200", "Transparent 1",
                                                      "DirtyDoc 0"};
        QTest::newRow("colour") << "cmdColor7"
                                << QStringList{"NewPicture 320x200", "SetBackground 320x200 1", "DirtyDoc 0"};
        QTest::newRow("template") << "cmdBkg5"
                                  << QStringList{"NewPicture 320x200", "SetBackground 320x200 1", "DirtyDoc 0"};
        QTest::newRow("blank") << "cmdBlank"
                               << QStringList{"NewPicture 320x200", "SetBackground 320x200 1", "DirtyDoc 0"};
    }
    void choicesWorkInTheirOrder()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, calls);
        MakerFixture fx;
        RecordingTarget target;
        frmMakeBG maker(target, kSize);
        maker.show();
        clickNamed(&maker, qPrintable(button));
        QCOMPARE(target.calls, calls);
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
        MakerFixture fx;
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
        MakerFixture fx;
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
        MakerFixture fx;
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
        MakerFixture fx;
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

    void captionsComeFromTheLanguageFile()
    {
        MakerFixture fx;
        RecordingTarget target;
        frmMakeBG maker(target, kSize);
        QVERIFY(noCaptionIsMissing(maker));
        QCOMPARE(maker.findChild<QLabel*>("lblTitle")->text(), QStringLiteral("Choose a Background"));
        QCOMPARE(maker.findChild<QAbstractButton*>("cmdOK")->text(), QStringLiteral("OK   "));
    }

    // Each page shows every control whole, none over another, each with its caption.
    void looksRight()
    {
        MakerFixture fx;
        RecordingTarget target;
        frmMakeBG maker(target, QSize(640, 480));
        maker.show();
        for (int page = 0; page < 3; ++page) {
            maker.setPage(page);
            QCoreApplication::processEvents();
            MakerFixture::saveShot(maker, QStringLiteral("frmMakeBG-%1.png").arg(page));
            const QStringList faults = layoutcheck::layoutFaults(maker);
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(page) + faults.join(", ")));
        }
    }
};

QTEST_MAIN(TestFrmMakeBG)
#include "test_frmMakeBG.moc"
