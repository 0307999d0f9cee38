/*
 * Tests gif::reduceTo256 on small pictures made in memory. They cover its two cases: up to 256
 * colours must survive unchanged, and above that each palette entry must be the rounded mean of
 * the pixels mapped to it. A last picture with many colours checks that the palette is well used
 * and stays close to the source.
 */
#include "platform/gif/ColourReduction.h"

#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

namespace {

// Indices lie row by row without padding, unlike the rows of a BMP file.
QRgb colourAt(const raster::IndexedPicture& p, int x, int y) { return p.palette[p.indices[y * p.width + x]]; }

TEST(ColourReduction, AtMost256ColoursAreKeptExactly)
{
    QImage image(4, 2, QImage::Format_RGB32);
    // Six different colours in eight pixels: the first two come twice, and the sixth pixel is
    // close to the first but must not merge with it.
    const QRgb in[] = {qRgb(0, 255, 255), qRgb(255, 0, 0), qRgb(255, 255, 255), qRgb(0, 0, 0),
                       qRgb(0, 255, 255), qRgb(1, 254, 250), qRgb(100, 101, 102), qRgb(255, 0, 0)};
    for (int i = 0; i < 8; ++i)
        image.setPixel(i % 4, i / 4, in[i]);
    const raster::IndexedPicture out = gif::reduceTo256(image);
    ASSERT_EQ(out.width, 4);
    ASSERT_EQ(out.height, 2);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(colourAt(out, i % 4, i / 4), in[i]) << "pixel " << i;
    EXPECT_EQ(out.palette.size(), 6) << "exactly the colours used";

    // 256 colours, each at one pixel: every one kept, however close.
    QImage full(16, 16, QImage::Format_RGB32);
    // Red equals i, so all 256 colours differ, while neighbours are only one step apart in red and
    // green.
    for (int i = 0; i < 256; ++i)
        full.setPixel(i % 16, i / 16, qRgb(i, 255 - i, (i * 7) % 3));
    const raster::IndexedPicture kept = gif::reduceTo256(full);
    ASSERT_EQ(kept.palette.size(), 256);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(colourAt(kept, i % 16, i / 16), full.pixel(i % 16, i / 16)) << "pixel " << i;
}

TEST(ColourReduction, AboveThat256EachEntryIsTheMeanOfTheColoursItStandsFor)
{
    // 301 colours: 300 close ones that must share entries, and white drawn large, far from them.
    QImage image(30, 12, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    // Rows 0 to 9 get one colour per pixel; rows 10 and 11 stay white, 60 pixels.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 30; ++x)
            image.setPixel(x, y, qRgb(x * 4, 100 + y * 3, 100));
    const raster::IndexedPicture out = gif::reduceTo256(image);
    ASSERT_LE(out.palette.size(), 256);
    // Each entry against the mean of the pixels mapped to it.
    std::vector<std::array<long long, 4>> sums(out.palette.size(), {0, 0, 0, 0});
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Three channel sums and the pixel count for each entry.
            auto& s = sums[out.indices[y * out.width + x]];
            s[0] += qRed(c), s[1] += qGreen(c), s[2] += qBlue(c), ++s[3];
        }
    for (int i = 0; i < out.palette.size(); ++i) {
        const auto& s = sums[i];
        // Every entry must be used; this also keeps the division below from meeting a zero count.
        ASSERT_GT(s[3], 0);
        // Adding half the count rounds to the nearest value: a sum of 301 over 2 pixels gives 302
        // / 2 = 151.
        const auto mean = [&](int k) { return static_cast<int>((s[k] + s[3] / 2) / s[3]); };
        EXPECT_EQ(out.palette[i], qRgb(mean(0), mean(1), mean(2))) << "entry " << i;
    }
    // Pixel (29, 11) lies in the white rows. Any other colour sharing its entry would have pulled
    // the mean below 255.
    EXPECT_EQ(colourAt(out, 29, 11), qRgb(255, 255, 255)) << "white stands for itself alone";
}

TEST(ColourReduction, ManyColoursGiveAtMost256DistinctUsedEntriesCloseToTheSource)
{
    QImage image(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 255 / 319, y * 255 / 239, (x * y) % 256));
    const raster::IndexedPicture out = gif::reduceTo256(image);
    ASSERT_LE(out.palette.size(), 256);
    // The lower bound catches a reduction that merges far more than it has to.
    EXPECT_GE(out.palette.size(), 200) << "the boxes are used";
    std::set<QRgb> distinct(out.palette.begin(), out.palette.end());
    // Two equal entries would make the set smaller than the palette.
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
    // The error is summed over 76800 pixels, so the total must stay below 40 x 76800 = 3072000.
    EXPECT_LT(error / (image.width() * image.height()), 40) << "mean error per pixel, all three channels";
}

} // namespace
