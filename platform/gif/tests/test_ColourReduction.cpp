#include "platform/gif/ColourReduction.h"

#include <QImage>

#include <gtest/gtest.h>

#include <set>

namespace {

QRgb colourAt(const raster::IndexedPicture& p, int x, int y) { return p.palette[p.indices[y * p.width + x]]; }

TEST(ColourReduction, ColoursAloneInTheirBoxBecomeTheirCellCentres)
{
    QImage image(4, 2, QImage::Format_RGB32);
    const QRgb in[] = {qRgb(0, 255, 255), qRgb(255, 0, 0), qRgb(255, 255, 255), qRgb(0, 0, 0),
                       qRgb(0, 255, 255), qRgb(1, 254, 250), qRgb(100, 101, 102), qRgb(255, 0, 0)};
    for (int i = 0; i < 8; ++i)
        image.setPixel(i % 4, i / 4, in[i]);
    const raster::IndexedPicture out = gif::reduceTo256(image);
    ASSERT_EQ(out.width, 4);
    ASSERT_EQ(out.height, 2);
    EXPECT_EQ(colourAt(out, 0, 0), qRgb(4, 254, 252)) << "the key colour of the export";
    EXPECT_EQ(colourAt(out, 1, 0), qRgb(252, 2, 4));
    EXPECT_EQ(colourAt(out, 2, 0), qRgb(252, 254, 252));
    EXPECT_EQ(colourAt(out, 3, 0), qRgb(4, 2, 4));
    EXPECT_EQ(colourAt(out, 2, 1), qRgb(100, 102, 100));
    // (1,254,250) shares the key colour's histogram cell: it turns into the same entry.
    EXPECT_EQ(out.indices[5], out.indices[0]);
    EXPECT_EQ(out.palette.size(), 5) << "exactly the colours used";
}

TEST(ColourReduction, ManyColoursGiveAtMost256DistinctUsedEntriesCloseToTheSource)
{
    QImage image(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / 319, y * 255 / 239, (x * y) % 256));
    const raster::IndexedPicture out = gif::reduceTo256(image);
    ASSERT_LE(out.palette.size(), 256);
    EXPECT_GE(out.palette.size(), 200) << "the boxes are used";
    std::set<QRgb> distinct(out.palette.begin(), out.palette.end());
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(out.palette.size()));
    std::vector<bool> used(out.palette.size(), false);
    long long error = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int index = out.indices[y * out.width + x];
            used[index] = true;
            const QRgb a = image.pixel(x, y), b = out.palette[index];
            error += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    EXPECT_EQ(std::count(used.begin(), used.end(), false), 0);
    EXPECT_LT(error / (image.width() * image.height()), 40) << "mean error per pixel, all three channels";
}

} // namespace
