// Clip art pasted as a movable selection from the stamp and the popup, and a scanned page as the background.
#include "EditorFixture.h"

#include "canvas/CanvasInput.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QToolButton>

namespace {
QToolButton* toolBox(frmMain& e, int element)
{
    return e.findChild<QToolButton*>(QStringLiteral("cmdToolBox%1").arg(element));
}
QSize selectionSize(EditorFixture& fx)
{
    const tavx::SelectionRect r = fx.canvas().GetSelectionRect();
    return {r.Right - r.Left, r.Bottom - r.Top};
}
} // namespace

class TestFrmMainPictures : public QObject {
    Q_OBJECT
private slots:
    // The stamp stores the frame, then the chosen clip art lands as a selection with the selection tool active;
    // the popup's import does the same. A name in capitals is a picture too.
    void clipArtLandsAsASelection_data()
    {
        QTest::addColumn<bool>("fromStamp");
        QTest::newRow("stamp") << true;
        QTest::newRow("popup") << false;
    }
    void clipArtLandsAsASelection()
    {
        QFETCH(bool, fromStamp);
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.draw(testcolours::kRed);
        const QString sun = fx.root.path() + "/SUN.JPG";
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(QColor(255, 200, 0));
        QVERIFY(picture.save(sun, "JPG"));
        fx.files.push_back(document::FileDialogResult::confirmed(sun));
        if (fromStamp)
            QTest::mouseClick(toolBox(e, 13), Qt::LeftButton);
        else
            e.findChild<QAction*>("mnuFImport")->trigger();
        QVERIFY(fx.asked.contains("clipart"));
        QCOMPARE(fx.canvas().SelectedTool(), tavx::Tavx_Selection_Tool);
        QCOMPARE(selectionSize(fx), QSize(60, 40));
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(60, 40));
        // The selection lies on the frame in the picture's colours.
        const tavx::SelectionRect r = fx.canvas().GetSelectionRect();
        const QColor middle =
            testcolours::qt(static_cast<raster::OleColour>(fx.canvasPixel((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2)));
        QVERIFY2(middle.red() > 230 && middle.green() > 180 && middle.blue() < 40, qPrintable(middle.name()));
        if (fromStamp) {
            QCOMPARE(toolBox(e, 13)->property("borderStyle").toInt(), 1);
            QVERIFY(QFile::exists(fx.tempFile("cFrameFore0000.bmp"))); // stored before the import
        }
        QVERIFY(e.DirtyDoc());
    }

    // Cancelling pastes nothing; a file that is no picture says so and leaves canvas and clipboard alone.
    void nothingOrNoPicturePastesNothing()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.draw(testcolours::kGreen);
        QClipboard* clip = QGuiApplication::clipboard();
        clip->setText(QStringLiteral("kept"));
        const auto tool = fx.canvas().SelectedTool();

        e.findChild<QAction*>("mnuFImport")->trigger(); // the dialog is cancelled
        QCOMPARE(fx.canvas().SelectedTool(), tool);
        QCOMPARE(clip->text(), QStringLiteral("kept"));
        QVERIFY(fx.messages->messages().empty());

        const QString drawing = fx.root.path() + "/drawing.wmf";
        QFile f(drawing);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("not a picture we can read") > 0);
        f.close();
        fx.files.push_back(document::FileDialogResult::confirmed(drawing));
        e.findChild<QAction*>("mnuFImport")->trigger();
        QCOMPARE(fx.messages->messages().size(), std::size_t(1));
        QCOMPARE(fx.messages->messages().back().text, QStringLiteral("Invalid picture - 481"));
        QCOMPARE(fx.messages->messages().back().title, QStringLiteral("Error"));
        QCOMPARE(fx.canvas().SelectedTool(), tool);
        QCOMPARE(clip->text(), QStringLiteral("kept"));
        QCOMPARE(fx.canvasPixel(), std::int32_t(testcolours::kGreen));
    }

    // A picture larger than any picture may be is not pasted: a message says how large a picture may be.
    void aPictureBeyondTheLimitsIsNotPasted()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.draw(testcolours::kGreen);
        const QString wide = fx.root.path() + "/wide.png";
        QImage picture(4097, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(wide));
        fx.files.push_back(document::FileDialogResult::confirmed(wide));
        e.findChild<QAction*>("mnuFImport")->trigger();
        QCOMPARE(fx.messages->messages().size(), std::size_t(1));
        QCOMPARE(fx.messages->messages().back().text,
                 QStringLiteral("This picture is too big to paste. Movalo works with pictures of at most 4096 pixels "
                                "a side and 8,388,608 pixels in all."));
        QCOMPARE(fx.canvasPixel(), std::int32_t(testcolours::kGreen));
        QCOMPARE(fx.canvas().input().selectionPicture().width(), 1);
    }

    // The scan button's picture becomes the background; every frame file stays as it was, and so does the drawing
    // on the frame being edited.
    void scannedPageBecomesTheBackground()
    {
        EditorFixture fx;
        movalo::Options.ShowScanner = true;
        frmMain& e = fx.open();
        fx.draw(testcolours::kRed);
        fx.writeFrame(1, testcolours::kBlue);
        fx.writeFrame(2, testcolours::kGreen);
        const QStringList frames = {"cFrameFore0001.bmp", "cFrameMask0001.bmp", "cFrameFore0002.bmp",
                                    "cFrameMask0002.bmp"};
        QList<QByteArray> before;
        for (const QString& name : frames)
            before << bytesOf(fx.tempFile(name));
        QImage page(157, 196, QImage::Format_RGB32);
        page.fill(QColor(0, 0, 0));
        fx.scans.push_back(page);

        QTest::mouseClick(toolBox(e, 14), Qt::LeftButton);
        QVERIFY(fx.asked.contains("scan"));
        QVERIFY(fx.scanAccepted);
        QVERIFY(!fx.canvas().Transparent());
        QCOMPARE(raster::loadPicture(fx.tempFile("BGTav.bmp")).image().size(), QSize(157, 196));
        for (int i = 0; i < frames.size(); ++i)
            QCOMPARE(bytesOf(fx.tempFile(frames[i])), before[i]);
        // The thumbnails show the page where a frame leaves the background free.
        QCOMPARE(fx.strip().ImageCount(), 4);
        QCOMPARE(fx.thumbCentre(3), QColor(0, 0, 0));
        QCOMPARE(fx.strip().SelectedImage(), 0);
        QCOMPARE(fx.canvasPixel(), std::int32_t(testcolours::kRed));

        // Leaving the scanning window without a picture changes nothing.
        fx.scanAccepted = false;
        QTest::mouseClick(toolBox(e, 14), Qt::LeftButton);
        QVERIFY(!fx.scanAccepted);
        QVERIFY(!fx.canvas().Transparent());
        QCOMPARE(raster::loadPicture(fx.tempFile("BGTav.bmp")).image().size(), QSize(157, 196));

        // A page scanned finely, larger than any picture may be, is kept at the largest size of its shape that
        // fits, so that the document opens again.
        QImage fine(2480 * 2, 3508, QImage::Format_RGB32);
        fine.fill(QColor(0, 0, 255));
        fx.scans.push_back(fine);
        QTest::mouseClick(toolBox(e, 14), Qt::LeftButton);
        QVERIFY(fx.scanAccepted);
        const QImage kept = raster::loadPicture(fx.tempFile("BGTav.bmp")).image();
        QCOMPARE(kept.size(), QSize(3443, 2435));
        QCOMPARE(kept.pixelColor(100, 100), QColor(0, 0, 255));
        movalo::Options.ShowScanner = false;
    }
};

QTEST_MAIN(TestFrmMainPictures)
#include "test_frmMainPictures.moc"
