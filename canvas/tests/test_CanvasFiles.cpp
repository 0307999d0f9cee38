/*
 * Exercises the canvas against real files: saving and loading frame pairs, refusing damaged input,
 * reporting folders that cannot be written, and limiting the size of new pictures. Most tests
 * paint a few telling pixels, go through SaveFrame or LoadFrame, and then compare layers, undo
 * history and events. Files are also built by hand, to give the loader sizes and contents that the
 * canvas itself would not have written.
 */
#include "canvas/CanvasTavx.h"
#include "canvas/CanvasView.h"
#include "canvas/tests/CanvasTestSupport.h"
#include "platform/activex/MessageService.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSignalSpy>

using namespace canvastest;
using tavx::CanvasTavx;

namespace {

// QVERIFY in a helper marks the test as failed but returns only from the helper, so the calling
// test runs on.
void writeImage(const QString& path, const QImage& image) { QVERIFY(image.save(path, "BMP")); }

QImage filled(int w, int h, QColor colour)
{
    QImage i(w, h, QImage::Format_RGB32);
    i.fill(colour);
    return i;
}

} // namespace

// One scratch folder serves the whole class, so files from one test may still lie there in the
// next. The tests therefore use frame numbers of their own, or rewrite and remove the files they
// depend on.
class CanvasFilesTest : public QObject {
    Q_OBJECT
    ScratchTemp temp_;
    std::shared_ptr<QStringList> events_ = std::make_shared<QStringList>();

    // Starts a fresh list, so call it after the set-up steps: only events sent from then on are
    // compared. The connected handlers share ownership of the list, which keeps it alive when a
    // later call replaces it.
    void record(CanvasTavx& c) { events_ = recordHistoryEvents(c); }

private slots:
    void savesAPairOtherProgramsOpen()
    {
        auto c = newCanvas();
        c->NewPicture(640, 480);
        // Colours are stored as 0xBBGGRR, so this is blue 1 and reads back as QColor(0, 0, 1). It
        // and the next one, (254, 254, 255), are one step away from black and from white, so any
        // rounding on the way to disk would show.
        paint(*c, 0, 0, 0x010000);
        paint(*c, 639, 479, 0xFFFEFE);
        paint(*c, 320, 240, raster::rgb(12, 34, 56));
        QVERIFY(c->SaveFrame(12));
        const QString fore = c->TempPath() + "cFrameFore0012.bmp";
        const QString mask = c->TempPath() + "cFrameMask0012.bmp";
        for (const QString& path : {fore, mask}) {
            QImageReader reader(path);
            QCOMPARE(reader.format(), QByteArray("bmp"));
            QCOMPARE(reader.size(), QSize(640, 480));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // In a BMP the 14-byte file header is followed by the info header, whose depth field
            // lies 14 bytes in, hence offset 28. Reading the low byte is enough for a depth of 24.
            const QByteArray head = f.read(30);
            QCOMPARE(int(head[28]), 24); // bits per pixel
        }
        const QImage f = QImage(fore);
        QCOMPARE(QColor(f.pixel(0, 0)), QColor(0, 0, 1));
        QCOMPARE(QColor(f.pixel(639, 479)), QColor(254, 254, 255));
        QCOMPARE(QColor(f.pixel(320, 240)), QColor(12, 34, 56));
        QCOMPARE(QColor(QImage(mask).pixel(320, 240)), QColor(Qt::black));
        QCOMPARE(QColor(QImage(mask).pixel(321, 240)), QColor(Qt::white));

        // Loaded back, pixel for pixel; the folder may end with a separator or not.
        const QImage foreBefore = c->ForegroundPicture().image();
        const QImage maskBefore = c->MaskingPicture().image();
        auto other = newCanvas();
        other->NewPicture(640, 480);
        // TempPath ends with a separator; cutting it off tests the other form of the setting.
        QString folder = c->TempPath();
        folder.chop(1);
        other->setTempPath(folder);
        QVERIFY(other->LoadFrame(12));
        QCOMPARE(other->ForegroundPicture().image(), foreBefore);
        QCOMPARE(other->MaskingPicture().image(), maskBefore);
    }

    // A frame lacking its mask shows its whole foreground: a full mask.
    void anIncompletePairKeepsWhatItHas()
    {
        auto c = newCanvas();
        c->NewPicture(50, 50);
        paint(*c, 5, 5, 0x0000FF);
        // Adds a second level, so that the count of 1 after loading proves the history was started
        // anew.
        c->UndoAdd();
        writeImage(c->TempPath() + "cFrameFore0003.bmp", filled(50, 50, Qt::blue));
        // The mask must be absent for this case; removing a file that does not exist does no harm.
        QFile::remove(c->TempPath() + "cFrameMask0003.bmp");
        record(*c);
        QVERIFY(c->LoadFrame(3));
        QCOMPARE(px(c->layer(CanvasTavx::ForegroundLayer), 5, 5), raster::OleColour(0xFF0000));
        // Black comes from the missing mask being filled in, and the foreground has changed from
        // the painted red to the file's blue.
        QCOMPARE(px(c->layer(CanvasTavx::MaskLayer), 5, 5), raster::kBlack);
        QCOMPARE(c->UndoList().ListCount(), 1);
        QCOMPARE(*events_, (QStringList{"HistoryUpdated", "PictureUpdated", "HistoryCleared"}));
    }

    void loadingStretchesToTheLayers()
    {
        auto c = newCanvas();
        c->NewPicture(400, 200);
        // 200 x 100 into 400 x 200: every pixel repeated.
        QImage small = filled(200, 100, Qt::white);
        // Doubling puts pixel (10, 10) on columns and rows 20 and 21, so 22 is the first white one
        // again.
        small.setPixel(10, 10, qRgb(1, 2, 3));
        writeImage(c->TempPath() + "cFrameFore0001.bmp", small);
        writeImage(c->TempPath() + "cFrameMask0001.bmp", small);
        // The loaded frame is composed into the view and the thumbnail once.
        int compositions = 0;
        // Each new thumbnail is announced as a change of ThumbPicture, which makes that notice a
        // counter for compositions.
        connect(c.get(), &CanvasTavx::propertyChanged, this,
                [&compositions](const QString& key) { compositions += key == "ThumbPicture"; });
        QVERIFY(c->LoadFrame(1));
        QCOMPARE(compositions, 1);
        QCOMPARE(px(c->findChild<tavx::CanvasView*>("picInner")->live(), 21, 21), raster::rgb(1, 2, 3));
        const auto& fore = c->layer(CanvasTavx::ForegroundLayer);
        for (int y : {20, 21})
            for (int x : {20, 21})
                QCOMPARE(px(fore, x, y), raster::rgb(1, 2, 3));
        QCOMPARE(px(fore, 22, 20), raster::kWhite);
        // 800 x 400 into 400 x 200: a lone dark pixel wins over its white neighbours.
        QImage large = filled(800, 400, Qt::white);
        // Halving merges columns 100 and 101 and rows 50 and 51, so this one pixel decides layer
        // pixel (50, 25) and leaves (51, 25) white.
        large.setPixel(101, 51, qRgb(0, 0, 0));
        writeImage(c->TempPath() + "cFrameFore0002.bmp", large);
        writeImage(c->TempPath() + "cFrameMask0002.bmp", large);
        QVERIFY(c->LoadFrame(2));
        QCOMPARE(px(c->layer(CanvasTavx::MaskLayer), 50, 25), raster::kBlack);
        QCOMPARE(px(c->layer(CanvasTavx::MaskLayer), 51, 25), raster::kWhite);
    }

    void badFilesAreReportedAndChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not a picture") << QByteArray("this is no picture at all");
        QByteArray truncated;
        {
            QBuffer b(&truncated);
            b.open(QIODevice::WriteOnly);
            filled(64, 64, Qt::red).save(&b, "BMP");
        }
        // The header survives intact while most pixel rows are gone, so the damage shows only when
        // the pixels are read.
        truncated.truncate(truncated.size() / 3);
        QTest::newRow("truncated") << truncated;
        // A header claiming 100000 x 100000 pixels.
        QByteArray absurd(54, '\0');
        // The fields follow the BMP layout: pixel data starts at 54, after the 14-byte and 40-byte
        // headers; width is at 18, height at 22, planes at 26 and depth at 28. At 3 bytes a pixel
        // the claimed size would need about 30 GB, so it has to be refused before any memory is
        // taken for it.
        absurd[0] = 'B';
        absurd[1] = 'M';
        absurd[10] = 54;
        absurd[14] = 40;
        const qint32 side = 100000;
        memcpy(absurd.data() + 18, &side, 4);
        memcpy(absurd.data() + 22, &side, 4);
        absurd[26] = 1;
        absurd[28] = 24;
        QTest::newRow("absurd size") << absurd;
    }
    void badFilesAreReportedAndChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        auto c = newCanvas();
        c->NewPicture(30, 30);
        paint(*c, 3, 3, 0x0000FF);
        QVERIFY(c->SaveFrame(8)); // a good neighbour that must stay
        const QByteArray neighbour = [&] {
            QFile f(c->TempPath() + "cFrameFore0008.bmp");
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        // The mask is good and entirely white. Had it been taken over before the foreground
        // failed, the pixel at (3, 3) would no longer be black on the mask, so the check below
        // proves that a pair is loaded whole or not at all.
        writeImage(c->TempPath() + "cFrameMask0009.bmp", filled(30, 30, Qt::white));
        QFile f(c->TempPath() + "cFrameFore0009.bmp");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        // Both the count and the tail value are kept, because a history that was cleared and
        // filled again could have the same count.
        const int levels = c->UndoList().ListCount();
        const QString tail = c->UndoList().TailValue();
        QVERIFY(!c->LoadFrame(9));
        QVERIFY(!c->lastError().isEmpty());
        QCOMPARE(px(c->layer(CanvasTavx::ForegroundLayer), 3, 3), 0x0000FFu);
        QCOMPARE(px(c->layer(CanvasTavx::MaskLayer), 3, 3), raster::kBlack);
        QCOMPARE(c->UndoList().ListCount(), levels);
        QCOMPARE(c->UndoList().TailValue(), tail);
        QFile n(c->TempPath() + "cFrameFore0008.bmp");
        QVERIFY(n.open(QIODevice::ReadOnly));
        QCOMPARE(n.readAll(), neighbour);
    }

    void aFolderThatCannotBeWrittenIsReported()
    {
        // Collects the messages, so that the test can count what the user would be told.
        auto recorder = std::make_shared<activex::RecordingMessageService>();
        activex::setMessageService(recorder);
        auto c = newCanvas();
        const QString working = c->TempPath();
        // The parent folders are missing too, and saving is expected to fail rather than create
        // them.
        c->setTempPath(temp_.path() + "/no/such/folder");
        QVERIFY(!c->SaveFrame(0));
        QVERIFY(!c->lastError().isEmpty());
        const int levels = c->UndoList().ListCount();
        // A lost undo level is told once, not at every stroke; once levels are kept again, a new loss is told.
        QVERIFY(!c->UndoAdd());
        QVERIFY(!c->UndoAdd());
        QCOMPARE(c->UndoList().ListCount(), levels);
        QCOMPARE(recorder->messages().size(), std::size_t(1));
        QVERIFY(recorder->messages()[0].text.contains("undone"));
        // A level that is kept again re-arms the warning: two failures gave one message, and the
        // failure after this success gives the second.
        c->setTempPath(working);
        QVERIFY(c->UndoAdd());
        c->setTempPath(temp_.path() + "/no/such/folder");
        QVERIFY(!c->UndoAdd());
        QCOMPARE(recorder->messages().size(), std::size_t(2));
        // The message service is global, not part of the canvas, so the recorder is taken out
        // before other tests run.
        activex::setMessageService(nullptr);
    }

    // Frame numbers are whole ints: no number wraps into another file's name.
    void framesPastSixteenBitsKeepTheirNumbers()
    {
        auto c = newCanvas();
        c->NewPicture(20, 10);
        paint(*c, 3, 3, 0x0000FF);
        // Held in a signed 16-bit number, 40000 would become 40000 - 65536 = -25536. The name
        // would then contain a minus sign, which the folder listing below looks for.
        QVERIFY(c->SaveFrame(40000));
        QVERIFY(QFileInfo::exists(c->TempPath() + "cFrameFore40000.bmp"));
        QVERIFY(QFileInfo::exists(c->TempPath() + "cFrameMask40000.bmp"));
        QVERIFY(QDir(c->TempPath()).entryList({"cFrame*-*"}).isEmpty());
        // Wiped first, so that the red pixel has to come back from the file.
        c->layer(CanvasTavx::ForegroundLayer).clear();
        QVERIFY(c->LoadFrame(40000));
        QCOMPARE(px(c->layer(CanvasTavx::ForegroundLayer), 3, 3), 0x0000FFu);
    }

    // The largest picture: 4096 pixels a side and 8 Mi pixels; anything larger leaves the picture as it was.
    void newPictureRefusesWhatNoAnimationMayHold_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("made");
        // Exactly at the limit: 4096 x 2048 is 8388608 pixels. One more row exceeds the area
        // although both sides are allowed, while 4097 x 10 fails on its side alone despite its
        // small area.
        QTest::newRow("4096 x 2048") << QSize(4096, 2048) << true;
        QTest::newRow("3840 x 2160") << QSize(3840, 2160) << true;
        QTest::newRow("4097 x 10") << QSize(4097, 10) << false;
        QTest::newRow("10 x 4097") << QSize(10, 4097) << false;
        QTest::newRow("4096 x 2049") << QSize(4096, 2049) << false;
        QTest::newRow("0 x 10") << QSize(0, 10) << false;
    }
    void newPictureRefusesWhatNoAnimationMayHold()
    {
        QFETCH(QSize, size);
        QFETCH(bool, made);
        auto c = newCanvas();
        // A known picture to fall back on: after a refusal its width of 64 and height of 48 must
        // still be there.
        QVERIFY(c->NewPicture(64, 48));
        QCOMPARE(c->NewPicture(size.width(), size.height()), made);
        QCOMPARE(c->PictureWidth(), made ? size.width() : 64);
        QCOMPARE(c->layer(CanvasTavx::ForegroundLayer).height(), made ? size.height() : 48);
    }

    void newPictureSizesEveryLayer()
    {
        auto c = newCanvas();
        // Zoom and transparency are moved off the values checked later, to show that NewPicture
        // resets the zoom but leaves Transparent as it was set.
        c->setZoomMode(tavx::Custom_Zoom);
        c->setZoomLevel(150.0f);
        c->setTransparent(false);
        record(*c);
        QVERIFY(c->NewPicture(640, 480));
        for (int i : {0, 1, 2, 3}) {
            QCOMPARE(c->layer(L(i)).width(), 640);
            QCOMPARE(c->layer(L(i)).height(), 480);
        }
        QCOMPARE(c->ZoomMode(), tavx::Auto_Zoom);
        QCOMPARE(c->ZoomLevel(), 100.0f);
        QCOMPARE(c->UndoList().ListCount(), 1);
        // The middle of the new picture: 640 / 2 and 480 / 2.
        QCOMPARE(c->PasteCentre(), QPoint(320, 240));
        // The checkerboard whatever Transparent says.
        QVERIFY(!c->Transparent());
        QCOMPARE(px(c->layer(CanvasTavx::BackgroundLayer), 24, 0), raster::rgb(247, 247, 247));
        QCOMPARE(*events_, (QStringList{"HistoryUpdated", "PictureUpdated", "HistoryCleared"}));
    }
};

QTEST_MAIN(CanvasFilesTest)
#include "test_CanvasFiles.moc"
