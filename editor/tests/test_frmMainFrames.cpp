#include "EditorFixture.h"

#include "canvas/CanvasInput.h"
#include "canvas/InBlitween.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QToolButton>

using namespace testcolours;

class TestFrmMainFrames : public QObject {
    Q_OBJECT

    static void click(frmMain& e, const char* name) { QTest::mouseClick(e.findChild<QToolButton*>(name), Qt::LeftButton); }

private slots:
    // A drawing survives stepping away and back; the thumbnail follows the canvas and marks the change.
    void steppingAwayAndBackKeepsTheDrawing()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.draw(kRed);
        QCOMPARE(fx.thumbCentre(0), qt(kRed));
        QVERIFY(e.DirtyDoc());
        click(e, "cmdNextFrame");
        QCOMPARE(fx.strip().SelectedImage(), 1);
        QCOMPARE(fx.canvasPixel(), std::int32_t(kWhite));
        QVERIFY(QFile::exists(fx.tempFile("cFrameFore0000.bmp")));
        click(e, "cmdPreviousFrame");
        QCOMPARE(fx.canvasPixel(), std::int32_t(kRed));
        QCOMPARE(fx.thumbCentre(0), qt(kRed));
    }

    // First and Last set the selection from code; the next user move must save into the frame they chose.
    void userMoveAfterCodeSelectionSavesTheRightFrame()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.draw(kRed);
        click(e, "cmdLastFrame");
        QCOMPARE(fx.strip().SelectedImage(), 3);
        QCOMPARE(fx.strip().FirstImageShown(), 0); // all four fit
        fx.draw(kGreen);
        click(e, "cmdPreviousFrame");
        click(e, "cmdfirstFrame");
        QCOMPARE(fx.strip().SelectedImage(), 0);
        QCOMPARE(fx.canvasPixel(), std::int32_t(kRed));
        click(e, "cmdLastFrame");
        QCOMPARE(fx.canvasPixel(), std::int32_t(kGreen));
        QCOMPARE(fx.thumbCentre(3), qt(kGreen));
        QCOMPARE(fx.thumbCentre(2), qt(kWhite));
    }

    // Inserting after a frame opens a blank frame there; the thumbnails follow the moved files.
    void insertOpensABlankFrameAfterTheSelection()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.writeFrame(1, kRed);
        fx.writeFrame(2, kGreen);
        fx.writeFrame(3, kBlue);
        e.RefreshFilmStrip();
        fx.strip().setSelectedImage(1);
        e.AddFrames();
        QCOMPARE(fx.strip().ImageCount(), 5);
        QCOMPARE(fx.strip().SelectedImage(), 1);
        QCOMPARE(fx.thumbCentre(1), qt(kRed));
        QCOMPARE(fx.thumbCentre(2), qt(kWhite));
        QCOMPARE(fx.thumbCentre(3), qt(kGreen));
        QCOMPARE(fx.thumbCentre(4), qt(kBlue));
        QVERIFY(!QFile::exists(fx.tempFile("cFrameFore0002.bmp")));
        QCOMPARE(fx.canvasPixel(), std::int32_t(kRed));
        QVERIFY(!e.BusyCover());
    }

    // Removing asks first; with two frames nothing is asked or changed.
    void removeAsksThenMovesTheLaterFramesDown()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.writeFrame(0, kRed);
        fx.writeFrame(1, kGreen);
        fx.writeFrame(3, kBlue);
        e.RefreshFilmStrip();
        fx.answers = {false};
        e.RemoveFrames();
        QCOMPARE(fx.asked, QStringList{"remove"});
        QCOMPARE(fx.strip().ImageCount(), 4);
        fx.answers = {true};
        e.RemoveFrames();
        QCOMPARE(fx.strip().ImageCount(), 3);
        QCOMPARE(fx.strip().SelectedImage(), 0);
        QCOMPARE(fx.thumbCentre(0), qt(kGreen));
        QCOMPARE(fx.thumbCentre(1), qt(kWhite));
        QCOMPARE(fx.thumbCentre(2), qt(kBlue));
        QCOMPARE(fx.canvasPixel(), std::int32_t(kGreen));
        QVERIFY(!QFile::exists(fx.tempFile("cFrameFore0003.bmp")));
        fx.answers = {true};
        e.RemoveFrames();
        QCOMPARE(fx.strip().ImageCount(), 2);
        fx.asked.clear();
        e.RemoveFrames();
        QVERIFY(fx.asked.isEmpty());
        e.deleteFrame(0);
        QCOMPARE(fx.strip().ImageCount(), 2);
    }

    // The strip's add place appends a blank frame and selects it, after storing the frame that was selected.
    void addPlaceAppendsAndSelects()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.draw(kBlue);
        e.resize(1024, 768);
        widgets::FilmStrip& s = fx.strip();
        s.setFirstImageShown(1);
        QTest::mouseClick(&s, Qt::LeftButton, {}, s.cellRect(4).center());
        QCOMPARE(s.ImageCount(), 5);
        QCOMPARE(s.SelectedImage(), 4);
        QCOMPARE(fx.canvasPixel(), std::int32_t(kWhite));
        QCOMPARE(fx.thumbCentre(0), qt(kBlue));
        QVERIFY(QFile::exists(fx.tempFile("cFrameFore0000.bmp")));
    }

    // At the frame limit neither the add command nor the strip's add place adds a frame: a message says why.
    void noFrameIsAddedPastTheLimit()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        e.resize(1024, 768);
        widgets::FilmStrip& s = fx.strip();
        s.setImageCount(tavx::kMaxFrames);
        s.setSelectedImage(tavx::kMaxFrames - 1);
        s.setFirstImageShown(tavx::kMaxFrames - 2);
        QTest::mouseClick(&s, Qt::LeftButton, {}, s.cellRect(s.ImageCount()).center());
        QCOMPARE(s.ImageCount(), tavx::kMaxFrames);
        e.AddFrames();
        QCOMPARE(s.ImageCount(), tavx::kMaxFrames);
        QCOMPARE(s.SelectedImage(), tavx::kMaxFrames - 1);
        const auto& shown = fx.messages->messages();
        QCOMPARE(shown.size(), std::size_t(2));
        QCOMPARE(shown[0].text, QStringLiteral("An animation has at most 5,000 frames: no more can be added."));
        QCOMPARE(shown[1].text, shown[0].text);
        QVERIFY(!QFile::exists(fx.tempFile("cFrameFore5000.bmp")));

        s.setImageCount(tavx::kMaxFrames - 1);
        e.AddFrames();
        QCOMPARE(s.ImageCount(), tavx::kMaxFrames);
        QCOMPARE(shown.size(), std::size_t(2));
    }

    // A copy stores the canvas first, then selects and loads the target.
    void copyStoresTheCanvasThenLoadsTheTarget()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.draw(kGreen);
        emit fx.strip().FrameCopy(0, 2);
        QCOMPARE(fx.strip().SelectedImage(), 2);
        QCOMPARE(fx.canvasPixel(), std::int32_t(kGreen));
        QCOMPARE(fx.thumbCentre(2), qt(kGreen));
        QVERIFY(QFile::exists(fx.tempFile("cFrameMask0002.bmp")));
        Q_UNUSED(e);
    }

    // A frame that cannot be stored keeps the selection and the drawing, and says so.
    void failedStoreKeepsTheSelectionAndTheDrawing()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.draw(kRed);
        fx.canvas().setTempPath(fx.root.path() + "/gone/");
        click(e, "cmdNextFrame");
        QCOMPARE(fx.strip().SelectedImage(), 0);
        QCOMPARE(fx.canvasPixel(), std::int32_t(kRed));
        QCOMPARE(fx.messages->messages().size(), size_t(1));
    }

    // Thumbnails: fitted and centred; a half pair or an unreadable file shows the background alone, and the
    // progress display ends whatever happens.
    void thumbnailsFitAndSurviveBadFiles()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        // Frame 0 stays selected: its thumbnail is the canvas's own.
        fx.strip().setImageCount(5);
        fx.writeFrame(1, kRed, 640, 480);
        fx.writeFrame(2, kGreen, 480, 640);
        fx.writeFrame(3, kBlue, 480, 480, false);
        QFile bad(fx.tempFile("cFrameFore0004.bmp"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("BM broken");
        bad.close();
        QFile::copy(fx.tempFile("cFrameMask0001.bmp"), fx.tempFile("cFrameMask0004.bmp"));
        e.RefreshFilmStrip();
        QVERIFY(!e.BusyCover());
        const QImage wide = fx.strip().picture(1);
        QCOMPARE(wide.size(), QSize(102, 64));
        QCOMPARE(wide.pixelColor(51, 0), qt(kRed));         // 102 x 76 does not fit: 85 x 64 at x 8.5 -> 8
        QCOMPARE(wide.pixelColor(7, 32), QColor(Qt::white));
        QCOMPARE(wide.pixelColor(8, 32), qt(kRed));
        QCOMPARE(wide.pixelColor(92, 32), qt(kRed));
        QCOMPARE(wide.pixelColor(93, 32), QColor(Qt::white));
        const QImage tall = fx.strip().picture(2);         // 48 x 64 at x 27
        QCOMPARE(tall.pixelColor(26, 32), QColor(Qt::white));
        QCOMPARE(tall.pixelColor(27, 32), qt(kGreen));
        QCOMPARE(tall.pixelColor(74, 32), qt(kGreen));
        QCOMPARE(tall.pixelColor(75, 32), QColor(Qt::white));
        // A frame without its mask shows whole; one whose file is broken shows the background alone.
        QCOMPARE(fx.thumbCentre(3), qt(kBlue));
        QCOMPARE(fx.thumbCentre(4), QColor(Qt::white));
    }

    // In a see-through animation every frame's thumbnail shows the checkerboard where nothing is painted, as the
    // selected frame's does.
    void seeThroughThumbnailsShowTheCheckerboard()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        e.canvas()->setTransparent(true);
        fx.strip().setImageCount(3);
        for (int index : {1, 2}) {
            // Red on the left half, nothing painted on the right.
            raster::Surface fore(640, 480, raster::kWhite);
            raster::Surface mask(640, 480, raster::kWhite);
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 320; ++x) {
                    fore.setPixel(x, y, kRed);
                    mask.setPixel(x, y, raster::kBlack);
                }
            QVERIFY(raster::saveBmp(fore, fx.tempFile(QStringLiteral("cFrameFore%1.bmp").arg(index, 4, 10, QChar('0')))));
            QVERIFY(raster::saveBmp(mask, fx.tempFile(QStringLiteral("cFrameMask%1.bmp").arg(index, 4, 10, QChar('0')))));
        }
        e.RefreshFilmStrip();
        const auto showsChecks = [](const QImage& thumb) {
            for (int y = 4; y < 60; ++y)
                for (int x = 56; x < 90; ++x)
                    if (thumb.pixelColor(x, y) != QColor(Qt::white))
                        return true;
            return false;
        };
        QVERIFY(showsChecks(fx.strip().picture(0)));
        for (int index : {1, 2}) {
            const QImage thumb = fx.strip().picture(index);
            QCOMPARE(thumb.pixelColor(20, 32), qt(kRed));
            QVERIFY2(showsChecks(thumb), qPrintable(QString::number(index)));
        }
    }

    // A photo-like frame (every pixel painted, neighbours of unlike colours) shrinks to the mix of its colours on
    // the strip: no speckles of black.
    void photoThumbnailsAreSmooth()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.strip().setImageCount(2);
        raster::Surface photo(640, 480);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                photo.setPixel(x, y, (x + y) % 2 ? 0xFF00FFu : 0x00FF00u);
        const QString name = fx.tempFile("cFrameFore0001.bmp");
        QVERIFY(raster::saveBmp(photo, name));
        QVERIFY(raster::saveBmp(raster::Surface(640, 480, raster::kBlack), fx.tempFile("cFrameMask0001.bmp")));
        e.RefreshFilmStrip();
        const QImage thumb = fx.strip().picture(1);
        for (const QPoint p : {QPoint(20, 10), QPoint(51, 32), QPoint(85, 60)}) {
            const QColor c = thumb.pixelColor(p);
            QVERIFY2(std::abs(c.red() - 128) < 16 && std::abs(c.green() - 128) < 16 && std::abs(c.blue() - 128) < 16,
                     qPrintable(c.name()));
        }
        ProgramFolderFixture::saveShot(e, QStringLiteral("photo-thumbnail.png"));
    }

    // After an in-between run the canvas shows the rewritten frame, so its old picture is never stored over it.
    void inbetweenCompletionReloadsTheCanvas()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.draw(kRed);
        auto* ib = e.findChild<tavx::InBlitween*>("InBlitween1");
        e.StartProgress("In-betweening");
        emit ib->ProgressUpdate(3, 2);
        emit ib->ProgressUpdate(4, 2);
        fx.writeFrame(0, kBlue);
        emit ib->ProgressComplete();
        QVERIFY(!e.BusyCover());
        QCOMPARE(fx.canvasPixel(), std::int32_t(kBlue));
        QCOMPARE(fx.thumbCentre(0), qt(kBlue));
    }

    // A pasted piece still floating stays on its frame: going to the next frame puts it down, and a drag there
    // moves nothing of the other frame; Undo right after a paste takes the piece and its outline away.
    void pastedPieceStaysOnItsFrame()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.writeFrame(1, kGreen);
        e.RefreshFilmStrip();
        fx.draw(kRed);
        tavx::CanvasTavx& c = fx.canvas();
        QWidget* view = c.findChild<QWidget*>("picInner");
        QWidget* outline = c.findChild<QWidget*>("shpSelection");
        QTest::mouseClick(e.findChild<QToolButton*>("cmdToolBox11"), Qt::LeftButton); // the selection tool
        const auto pasteBlue = [&] {
            QImage piece(40, 40, QImage::Format_RGB32);
            piece.fill(QColor(0, 0, 200));
            QGuiApplication::clipboard()->setImage(piece);
            QTest::keyPress(view, Qt::Key_V, Qt::ControlModifier);
            QTest::keyRelease(view, Qt::Key_V, Qt::ControlModifier);
            QVERIFY(outline->isVisible());
            QCOMPARE(fx.canvasPixel(470, 470), std::int32_t(0xC80000)); // in the corner, floating
        };
        // A drag from the piece's place to the middle, in picture pixels.
        const auto drag = [&] {
            const auto send = [&](QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons held) {
                const QPointF p(c.PictureToView(x), c.PictureToView(x));
                QMouseEvent event(type, p, view->mapToGlobal(p), button, held, Qt::NoModifier);
                QApplication::sendEvent(view, &event);
            };
            send(QEvent::MouseButtonPress, 460, Qt::LeftButton, Qt::LeftButton);
            send(QEvent::MouseMove, 240, Qt::NoButton, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, 240, Qt::LeftButton, Qt::NoButton);
        };

        pasteBlue();
        click(e, "cmdNextFrame");
        QCOMPARE(fx.strip().SelectedImage(), 1);
        QVERIFY(!outline->isVisible());
        drag();
        QCOMPARE(fx.canvasPixel(460, 460), std::int32_t(kGreen));
        QCOMPARE(fx.canvasPixel(240, 240), std::int32_t(kGreen));
        // The piece stayed down on frame 0 where it was pasted.
        click(e, "cmdPreviousFrame");
        QCOMPARE(fx.canvasPixel(470, 470), std::int32_t(0xC80000));
        QCOMPARE(fx.canvasPixel(150, 150), std::int32_t(kRed));

        click(e, "cmdNextFrame");
        pasteBlue();
        QTest::mouseClick(toolbarKey(e, "keyUndo"), Qt::LeftButton);
        QVERIFY(!outline->isVisible());
        QCOMPARE(fx.canvasPixel(470, 470), std::int32_t(kGreen));
        drag();
        QCOMPARE(fx.canvasPixel(240, 240), std::int32_t(kGreen));
        QCOMPARE(fx.canvasPixel(470, 470), std::int32_t(kGreen));
    }
};

QTEST_MAIN(TestFrmMainFrames)
#include "test_frmMainFrames.moc"
