// The document's animated thumbnail, checked with gifsicle and read back with Qt's GIF reader.
#include "document/DocumentThumbnail.h"

#include "platform/testing/OutsideTool.h"

#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using testing_tools::runTool;

namespace {

QImage filled(QSize size, QColor colour)
{
    // Format_RGB32 holds no alpha, so the strip pictures are fully opaque; the test that looks for
    // no "transparent" in the GIF's listing relies on that.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The 256-colour reduction moves a colour to the centre of its cell, a few steps at most.
bool near(QRgb pixel, const QColor& colour)
{
    // The limit holds for each channel on its own: for a wanted green of 160, anything from 154 to
    // 166 passes.
    return std::abs(qRed(pixel) - colour.red()) <= 6 && std::abs(qGreen(pixel) - colour.green()) <= 6
        && std::abs(qBlue(pixel) - colour.blue()) <= 6;
}

} // namespace

TEST(DocumentThumbnail, DelayAndLoopRules)
{
    // Each pair is a speed and its delay in hundredths of a second. The delay is 100 minus the
    // speed but at least 1, so 99 and 100 both give 1 and never 0.
    const int delays[][2] = {{0, 100}, {50, 50}, {99, 1}, {100, 1}};
    for (const auto& d : delays)
        EXPECT_EQ(document::frameDelay(d[0]), d[1]) << "speed " << d[0];
    // Each pair is a loop setting and the count stored in the GIF. Above 1 the count is the
    // setting less one, as 3 gives 2. Setting 1 stays 1, because a stored 0 means looping without
    // end, which is what setting 0 asks for.
    const int loops[][2] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {10, 9}};
    for (const auto& l : loops)
        EXPECT_EQ(document::gifLoopCount(l[0]), l[1]) << "setting " << l[0];
}

TEST(DocumentThumbnail, OneSmallImagePerStripPicture)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("anithm.gif");
    // The third picture differs in size and shape from the other two, so it shows that each
    // picture is stretched to the common size instead of being placed as it is.
    const QList<QImage> strip = {filled({200, 120}, Qt::red), filled({200, 120}, Qt::blue),
                                 filled({50, 40}, QColor(0, 160, 0))};
    // Speed 100 and loop setting 3 come back below as "delay 0.01s" and "loop count 2", by the
    // rules of the test above.
    const auto result = document::WriteThumbnailGif(path, strip, 100, 3, dir.path());
    ASSERT_TRUE(result.written) << result.error.toStdString();
    EXPECT_FALSE(result.reductionFailed);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("cFrameThumb0002_256.bmp"))); // the working files stay

    // Unoptimizing makes gifsicle decode the images, so exit code 0 says more than a readable
    // header would.
    const auto decoded = runTool("gifsicle", {"-U", path, "-o", "/dev/null"});
    EXPECT_EQ(decoded.exitCode, 0) << decoded.err.toStdString();
    const QString info = QString::fromUtf8(runTool("gifsicle", {"--info", path}).out);
    EXPECT_TRUE(info.contains("3 images")) << info.toStdString();
    EXPECT_TRUE(info.contains("logical screen 102x64")) << info.toStdString();
    EXPECT_TRUE(info.contains("loop count 2")) << info.toStdString();
    // The line break straight after the size matters: gifsicle would print an offset there, so a
    // match means the image starts at the top left corner.
    EXPECT_EQ(info.count(QRegularExpression("\\+ image #\\d+ 102x64\n")), 3) << info.toStdString();
    EXPECT_EQ(info.count("delay 0.01s"), 3) << info.toStdString();
    EXPECT_FALSE(info.contains("transparent")) << info.toStdString();

    QImageReader reader(path);
    const QColor expected[] = {Qt::red, Qt::blue, QColor(0, 160, 0)};
    // Each read() moves on to the next image, so the expected colours must stand in strip order.
    for (const QColor& colour : expected) {
        const QImage frame = reader.read();
        ASSERT_FALSE(frame.isNull());
        EXPECT_EQ(frame.size(), QSize(102, 64));
        EXPECT_TRUE(near(frame.pixel(51, 32), colour)) << QColor(frame.pixel(51, 32)).name().toStdString();
        EXPECT_TRUE(near(frame.pixel(101, 63), colour)) << "stretched over the whole image";
    }
}

// A photo-like picture of fine unlike colours shrinks to their mix, not to speckles of their AND.
TEST(DocumentThumbnail, APhotoShrinksSmoothly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("anithm.gif");
    // 408x256 is four times 102x64 each way, so one thumbnail pixel covers a 4x4 block with eight
    // pixels of each colour. Their mean is 127.5 per channel, while their AND would be black.
    QImage photo(408, 256, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 255) : qRgb(0, 255, 0));
    ASSERT_TRUE(document::WriteThumbnailGif(path, {photo}, 100, 0, dir.path()).written);
    const QImage frame = QImageReader(path).read();
    ASSERT_FALSE(frame.isNull());
    for (const QPoint p : {QPoint(5, 5), QPoint(51, 32), QPoint(96, 60)}) {
        const QColor c = frame.pixelColor(p);
        EXPECT_TRUE(std::abs(c.red() - 128) < 20 && std::abs(c.green() - 128) < 20 && std::abs(c.blue() - 128) < 20)
            << c.name().toStdString();
    }
}

TEST(DocumentThumbnail, AnUnwritableFolderIsReported)
{
    QTemporaryDir dir;
    // The folder "missing" is not created, and it serves as both the GIF's place and the working
    // folder.
    const auto result = document::WriteThumbnailGif(dir.filePath("missing/anithm.gif"),
                                                    {filled({10, 10}, Qt::red)}, 50, 0, dir.filePath("missing"));
    EXPECT_FALSE(result.written);
    EXPECT_FALSE(result.error.isEmpty());
}
