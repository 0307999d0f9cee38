// Where frames land on pages for each layout, what reaches the page sink, and how a frame is composed for paper.
#include "document/FrameLayers.h"
#include "document/PrintLayouts.h"
#include "platform/printing/Printers.h"
#include "platform/printing/RecordingPageSink.h"
#include "platform/raster/BmpFile.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

using document::placeFrames;
using movalo::printing::RecordingPageSink;

namespace {

// "page:x,y wxh" for each placed frame.
std::vector<std::string> places(int layout, QSize picture, QSizeF page, int count)
{
    std::vector<std::string> out;
    for (const document::PlacedFrame& f : placeFrames(layout, picture, page, count))
        out.push_back(QStringLiteral("%1:%2,%3 %4x%5")
                          .arg(f.page)
                          .arg(f.rect.x())
                          .arg(f.rect.y())
                          .arg(f.rect.width())
                          .arg(f.rect.height())
                          .toStdString());
    return out;
}

using Places = std::vector<std::string>;
const QSizeF kA4(11000, 15000);

} // namespace

TEST(PrintLayouts, OneFramePerPageFillsTheWidthElseTheHeight)
{
    EXPECT_EQ(places(document::kOneFramePerPage, {480, 480}, kA4, 2), (Places{"0:0,0 11000x11000", "1:0,0 11000x11000"}));
    EXPECT_EQ(places(document::kOneFramePerPage, {480, 480}, kA4, 5).size(), 5u);
    EXPECT_EQ(places(document::kOneFramePerPage, {480, 480}, kA4, 5).back(), "4:0,0 11000x11000");
    // 640 x 240 on 15000 x 5000: the height 5625 does not fit, so 5000 high and 13333 wide.
    EXPECT_EQ(places(document::kOneFramePerPage, {640, 240}, {15000, 5000}, 1), (Places{"0:0,0 13333x5000"}));
    // A tall picture on a wide page.
    EXPECT_EQ(places(document::kOneFramePerPage, {100, 400}, {15000, 11000}, 1), (Places{"0:0,0 2750x11000"}));
}

TEST(PrintLayouts, AllFramesShareOnePageInAGridOfTheLargestFrames)
{
    // Two columns give 5000 (one column 3000, three 3666): rows of two from the corner.
    EXPECT_EQ(places(document::kAllFrames, {480, 480}, kA4, 5),
              (Places{"0:0,0 5000x5000", "0:5000,0 5000x5000", "0:0,5000 5000x5000", "0:5000,5000 5000x5000",
                      "0:0,10000 5000x5000"}));
    // Wide frames: one column, the page width limits.
    EXPECT_EQ(places(document::kAllFrames, {1000, 100}, kA4, 3),
              (Places{"0:0,0 11000x1100", "0:0,1100 11000x1100", "0:0,2200 11000x1100"}));
    // One frame takes the page as one frame per page does.
    EXPECT_EQ(places(document::kAllFrames, {640, 240}, {15000, 5000}, 1), (Places{"0:0,0 13333x5000"}));
    // A hundred frames of 640 x 480: eight columns of thirteen rows, 1375 x 1031 each (not a column of 150).
    const auto hundred = placeFrames(document::kAllFrames, {640, 480}, kA4, 100);
    ASSERT_EQ(hundred.size(), 100u);
    EXPECT_EQ(hundred[8].rect, QRect(0, 1031, 1375, 1031));
    EXPECT_EQ(hundred[99].rect, QRect(4125, 12372, 1375, 1031));

    // Whatever the counts and shapes: one page, the picture's proportions, nothing off the page or overlapping.
    const QSize pictures[] = {{640, 480}, {480, 640}, {1, 1000}, {1000, 1}, {300, 300}};
    const QSizeF pages[] = {kA4, {15000, 11000}, {2000, 30000}};
    for (const QSize picture : pictures)
        for (const QSizeF page : pages)
            for (int count : {1, 2, 7, 24, 100, 999}) {
                const auto placed = placeFrames(document::kAllFrames, picture, page, count);
                ASSERT_EQ(placed.size(), std::size_t(count)) << count;
                const QRect r0 = placed[0].rect;
                const double drift = std::abs(r0.width() * double(picture.height()) / picture.width() - r0.height());
                EXPECT_LE(drift, 1.0 + r0.height() / 1000.0) << picture.width() << "x" << picture.height() << " " << count;
                for (std::size_t i = 0; i < placed.size(); ++i) {
                    EXPECT_EQ(placed[i].page, 0);
                    EXPECT_TRUE(QRectF(QPointF(0, 0), page).contains(QRectF(placed[i].rect))) << i;
                    if (i > 0) {
                        EXPECT_FALSE(placed[i].rect.intersects(placed[i - 1].rect)) << i;
                    }
                }
            }
}

TEST(PrintLayouts, RealSizeStacksFramesAtFifteenTwipsAPixelOntoNewPages)
{
    EXPECT_EQ(places(document::kRealSize, {480, 480}, kA4, 3),
              (Places{"0:0,0 7200x7200", "0:0,7200 7200x7200", "1:0,0 7200x7200"}));
    // Larger than the page: each frame takes the one-per-page size, so each gets its page.
    EXPECT_EQ(places(document::kRealSize, {1024, 768}, kA4, 2), (Places{"0:0,0 11000x8250", "1:0,0 11000x8250"}));
    // Small frames: many on a page.
    EXPECT_EQ(places(document::kRealSize, {100, 50}, kA4, 21).back(), "1:0,0 1500x750");
}

TEST(PrintLayouts, NothingIsPlacedForUnknownLayoutsOrEmptyInput)
{
    for (int layout : {-1, 3, 99})
        EXPECT_TRUE(places(layout, {480, 480}, kA4, 3).empty()) << layout;
    EXPECT_TRUE(places(document::kAllFrames, {480, 480}, kA4, 0).empty());
    EXPECT_TRUE(places(document::kOneFramePerPage, {0, 480}, kA4, 2).empty());
    EXPECT_TRUE(places(document::kOneFramePerPage, {480, 480}, {0, 0}, 2).empty());
}

TEST(PrintLayouts, EachFrameIsDrawnThenOutlinedWithPageBreaksBetweenPages)
{
    RecordingPageSink sink(kA4);
    std::vector<int> asked;
    const auto placed = placeFrames(document::kOneFramePerPage, {480, 480}, sink.pageSize(), 2);
    ASSERT_TRUE(document::printFrames(sink, placed, [&](int i) {
        asked.push_back(i);
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(i == 0 ? Qt::red : Qt::blue);
        return img;
    }));
    EXPECT_EQ(asked, (std::vector<int>{0, 1}));
    EXPECT_EQ(sink.text(), QStringList({"image 0,0 11000x11000", "rect 0,0 11000x11000", "page",
                                        "image 0,0 11000x11000", "rect 0,0 11000x11000", "end"}));
    EXPECT_EQ(sink.calls()[3].picture.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(sink.pages(), 2);

    // All frames: no page break.
    RecordingPageSink one(kA4);
    ASSERT_TRUE(document::printFrames(one, placeFrames(document::kAllFrames, {480, 480}, kA4, 5),
                                      [](int) { return QImage(); }));
    EXPECT_EQ(one.pages(), 1);
    EXPECT_EQ(one.text().count("end"), 1);
    // A frame without a picture still gets its outline.
    EXPECT_EQ(one.text().count("rect 0,10000 5000x5000"), 1);
    EXPECT_EQ(one.text().filter("image").size(), 0);
}

// On paper: a hundred frames printed into a PDF cover most of the page, not a strip down its left edge.
TEST(PrintLayouts, AHundredFramesFillAPrintedPage)
{
    int argc = 1;
    char name[] = "test_PrintLayouts";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv); // printing paints through the GUI
    QTemporaryDir dir;
    const QString path = dir.filePath("all.pdf");
    movalo::printing::PrintJob job = movalo::printing::openPdf(path, QStringLiteral("Test"));
    ASSERT_TRUE(job.sink);
    QImage red(640, 480, QImage::Format_RGB32);
    red.fill(Qt::red);
    const auto placed = placeFrames(document::kAllFrames, red.size(), job.sink->pageSize(), 100);
    ASSERT_TRUE(document::printFrames(*job.sink, placed, [&red](int) { return red; }));

    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {"-r", "20", "-png", "-singlefile", path, dir.filePath("page")});
    ASSERT_TRUE(render.waitForFinished(30000));
    const QImage page(dir.filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    const QString shots = qEnvironmentVariable("MOVALO_TEST_SHOTS");
    if (!shots.isEmpty())
        page.save(shots + QStringLiteral("/all-frames-page.png"));
    int reddish = 0, rightHalf = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 120 && c.blue() < 120) {
                ++reddish;
                rightHalf += x > page.width() / 2;
            }
        }
    const int all = page.width() * page.height();
    EXPECT_GT(reddish, all / 3);
    EXPECT_GT(rightHalf, all / 10);
}

TEST(PrintLayouts, AFailingDeviceAbortsTheJob)
{
    RecordingPageSink sink(kA4);
    sink.failFromPage(2);
    const auto placed = placeFrames(document::kOneFramePerPage, {480, 480}, kA4, 4);
    EXPECT_FALSE(document::printFrames(sink, placed, [](int) { return QImage(); }));
    EXPECT_TRUE(sink.aborted());
    EXPECT_FALSE(sink.ended());
    EXPECT_EQ(sink.text().last(), "abort");
    EXPECT_EQ(sink.text().count("rect 0,0 11000x11000"), 2);

    RecordingPageSink atEnd(kA4);
    atEnd.failFromPage(0);
    EXPECT_FALSE(document::printFrames(atEnd, placeFrames(document::kAllFrames, {480, 480}, kA4, 2),
                                       [](int) { return QImage(); }));
    EXPECT_TRUE(atEnd.aborted());
}

TEST(FrameLayers, AFrameIsComposedOverItsBackgroundOrWhite)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    // Frame 0: red in the left half, the mask painted there. Frame 1: foreground only. Frame 2: nothing. Frame 3:
    // mask only.
    raster::Surface fore(8, 4, raster::kWhite);
    raster::Surface mask(8, 4, raster::kWhite);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            fore.setPixel(x, y, 0x0000FF);
            mask.setPixel(x, y, raster::kBlack);
        }
    ASSERT_TRUE(raster::saveBmp(fore, folder + "cFrameFore0000.bmp"));
    ASSERT_TRUE(raster::saveBmp(mask, folder + "cFrameMask0000.bmp"));
    ASSERT_TRUE(raster::saveBmp(fore, folder + "cFrameFore0001.bmp"));
    ASSERT_TRUE(raster::saveBmp(mask, folder + "cFrameMask0003.bmp"));
    const raster::Surface blue(2, 2, 0xFF0000);

    const QImage first = document::composeFramePicture(folder, 0, {16, 8}, blue);
    ASSERT_EQ(first.size(), QSize(16, 8));
    EXPECT_EQ(first.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(first.pixelColor(12, 6), QColor(Qt::blue));
    // A frame lacking one file keeps what the other holds: a foreground alone shows whole, a mask alone its shape
    // in white. No files at all: the background alone.
    const struct {
        int frame;
        QColor left, right;
    } cases[] = {{1, Qt::red, Qt::white}, {2, Qt::blue, Qt::blue}, {3, Qt::white, Qt::blue}};
    for (const auto& c : cases) {
        const QImage shown = document::composeFramePicture(folder, c.frame, {16, 8}, blue);
        EXPECT_EQ(shown.pixelColor(2, 2), c.left) << c.frame;
        EXPECT_EQ(shown.pixelColor(12, 6), c.right) << c.frame;
        EXPECT_EQ(document::readFrameLayers(folder, c.frame).isNull(), c.frame == 2) << c.frame;
    }
    // No background: white under the frame.
    const QImage white = document::composeFramePicture(folder, 0, {16, 8}, raster::Surface());
    EXPECT_EQ(white.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(white.pixelColor(12, 6), QColor(Qt::white));
}
