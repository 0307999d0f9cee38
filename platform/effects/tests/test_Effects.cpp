// What each effect must keep or change, on small pictures, and that none fails on degenerate sizes.
#include "platform/effects/EffectTable.h"
#include "platform/effects/Effects.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <map>
#include <vector>

using namespace effects;

namespace {

// Every pixel its own colour, so any move of a pixel shows.
QImage pattern(int w, int h)
{
    // Red and green alone tell the pixels apart as long as one side is at most 128 pixels; a
    // larger picture in both directions would repeat those two channels.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * 5 + y * 53) % 256, (x * y + 17) % 256));
    return image;
}

// Moving or averaging pixels of one colour cannot show, so a different colour in the result must
// come from the fill or from a wrong sample.
QImage uniform(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Duplicates collapse, so subtracting the input's set from the output's leaves just the colours an
// effect has introduced.
QSet<QRgb> colours(const QImage& image)
{
    QSet<QRgb> set;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            set.insert(image.pixel(x, y));
    return set;
}

// Differs from white in all three channels, so the fill is easy to tell from the picture.
const QRgb kRed = qRgb(200, 30, 40);

} // namespace

TEST(StripEffects, KeepSizeRepeatChangeAndReportProgressToTheEnd)
{
    const QImage in = pattern(40, 30);
    // A plain assignment would share the pixel data with in, and a write that went past Qt's
    // copy-on-write would then change both and go unnoticed.
    const QImage before = in.copy();
    for (const StripEffect& effect : stripEffects()) {
        SCOPED_TRACE(effect.key);
        std::vector<int> reported;
        const Result first = effect.run(in, [&](int p) { reported.push_back(p); });
        // Stops here when there is no result, since the lines below dereference it.
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(first->size(), in.size());
        EXPECT_EQ(first->format(), QImage::Format_RGB32);
        EXPECT_NE(*first, in) << "no visible change";
        // This second run also passes an empty progress callback, which must be accepted and must
        // not affect the pixels.
        EXPECT_EQ(*effect.run(in, {}), *first) << "not repeatable";
        EXPECT_EQ(in, before) << "input changed";
        ASSERT_FALSE(reported.empty());
        EXPECT_EQ(reported.back(), 100);
        // Sorted order still allows equal neighbours; together with the adjacent_find check below
        // it means strictly rising values.
        EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
        EXPECT_EQ(std::adjacent_find(reported.begin(), reported.end()), reported.end()) << "a value twice";
    }
}

TEST(StripEffects, DegenerateSizesNeverFailBadlyAndTinyTilesAreRefused)
{
    // At least one side is below 10 in each size, so the scramble's tile has a zero side. A side
    // of 1 also gives the radial effects a disc of radius 0.
    for (const QSize size : {QSize(1, 1), QSize(1, 7), QSize(9, 1), QSize(2, 2), QSize(3, 11)}) {
        const QImage in = pattern(size.width(), size.height());
        for (const StripEffect& effect : stripEffects()) {
            SCOPED_TRACE(std::string(effect.key) + " " + std::to_string(size.width()) + "x" +
                         std::to_string(size.height()));
            // Apart from the scramble, an effect may return a picture or nothing here; a picture
            // must keep the size.
            const Result out = effect.run(in, {});
            // Tiles of a tenth of a side below 10 pixels are 0 wide: the scramble refuses them.
            if (std::string(effect.key) == "scramble") {
                EXPECT_FALSE(out.has_value());
            } else if (out) {
                EXPECT_EQ(out->size(), in.size());
            }
        }
    }
    // A null picture has no pixels to work on, and every table entry must answer it with nothing.
    for (const StripEffect& effect : stripEffects())
        EXPECT_FALSE(effect.run(QImage(), {}).has_value()) << effect.key;
}

TEST(StripEffects, ButtonsPassTheirArgumentsFromThePictureSize)
{
    // Two different sides, so swapped width and height arguments show: the centre is (32, 24), and
    // a tenth of the sides, rounded down, is 6 x 4.
    const QImage in = pattern(64, 48);
    // Keyed by the table's own keys, which need not describe the effect: erode_bdrs is expected to
    // run Twirl by 50 degrees.
    const std::map<std::string, Result> expected = {
        {"keyGreyScale", Grayscale(in, 0)},
        {"blobs", Blobs(in, 10, 6)},
        {"fisheye", FishEye(in, kWhite)},
        {"ref_btm", Reflect(in, 2)},
        {"ref_top", Reflect(in, 0)},
        {"ref_left", Reflect(in, 3)},
        {"ref_right", Reflect(in, 1)},
        {"flip", Flip(in)},
        {"fade_bdrs", FadeBorder(in, 9, kWhite)},
        {"erode_bdrs", Twirl(in, 32, 24, 50)},
        {"mosaic", Mosaic(in, 10, 10)},
        {"melt", Melt(in)},
        {"pinch", Pinch(in, 32, 24, 20, kWhite)},
        {"punch", Punch(in, 32, 24, 10)},
        {"scramble", Scramble(in, 6, 4)},
        {"wave", SineWave(in, 10, 10, 2.5f, 2.5f, kWhite)},
    };
    // Catches an expected entry that the table lacks; the other way round, at() below throws for a
    // table key that is not listed here.
    ASSERT_EQ(expected.size(), stripEffects().size());
    for (const StripEffect& effect : stripEffects())
        EXPECT_EQ(*effect.run(in, {}), *expected.at(effect.key)) << effect.key;
}

TEST(Grayscale, WeighsTheChannelsAndKeepsGreys)
{
    // Red gives 299 * 255 / 1000 = 76.245, so 76; green 149.685 rounds up to 150, which truncation
    // would miss. The weights add up to 1000, so greys keep their value.
    const struct {
        QRgb in;
        int grey;
    } cases[] = {{qRgb(255, 0, 0), 76}, {qRgb(0, 255, 0), 150}, {qRgb(0, 0, 255), 29},
                 {qRgb(255, 255, 255), 255}, {qRgb(0, 0, 0), 0}, {qRgb(90, 90, 90), 90}};
    for (const auto& c : cases)
        EXPECT_EQ(Grayscale(uniform(2, 1, c.in), 0)->pixel(1, 0), qRgb(c.grey, c.grey, c.grey)) << c.grey;
    // Mode 1 stands for the modes other than 0, which are refused.
    EXPECT_FALSE(Grayscale(pattern(3, 3), 1).has_value());
}

TEST(Reflect, MirrorsIntoTheNamedSideAndKeepsTheOther)
{
    // The odd size has a middle row and column that belong to neither half; the even size has
    // none.
    for (const QSize size : {QSize(7, 5), QSize(6, 4)}) {
        const QImage in = pattern(size.width(), size.height());
        const int w = in.width();
        const int h = in.height();
        for (int side : {ReflectTop, ReflectRight, ReflectBottom, ReflectLeft}) {
            SCOPED_TRACE(side);
            const QImage out = *Reflect(in, side);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const bool vertical = side == ReflectTop || side == ReflectBottom;
                    // The partner across the mirror axis. On an odd middle line a pixel is its own
                    // partner, so symmetry says nothing there and the kept check below has to
                    // cover it.
                    const int mx = vertical ? x : w - 1 - x;
                    const int my = vertical ? h - 1 - y : y;
                    EXPECT_EQ(out.pixel(x, y), out.pixel(mx, my)) << "not symmetric at " << x << "," << y;
                    // The bounds include the middle line on both sides: with h = 5, ReflectTop
                    // keeps rows 2 to 4 and ReflectBottom rows 0 to 2.
                    const bool kept = side == ReflectTop ? y >= h / 2 : side == ReflectBottom ? y < (h + 1) / 2
                                      : side == ReflectLeft ? x >= w / 2 : x < (w + 1) / 2;
                    if (kept) {
                        EXPECT_EQ(out.pixel(x, y), in.pixel(x, y)) << x << "," << y;
                    }
                }
        }
    }
    // 4 is the first value past ReflectLeft.
    EXPECT_FALSE(Reflect(pattern(3, 3), 4).has_value());
}

TEST(Flip, TurnsTopToBottomAndTwiceIsTheIdentity)
{
    // The sides differ, so mixing up width and height would show. With height 4, row 0 must come
    // from row 3.
    const QImage in = pattern(5, 4);
    const QImage once = *Flip(in);
    EXPECT_EQ(once.pixel(2, 0), in.pixel(2, 3));
    EXPECT_EQ(*Flip(once), in);
}

TEST(FadeBorder, OuterRingIsTheFillAndTheDepthBeyondStays)
{
    const QImage in = pattern(20, 16);
    const int s = 4;
    const QImage out = *FadeBorder(in, s, kWhite);
    for (int y = 0; y < in.height(); ++y)
        for (int x = 0; x < in.width(); ++x) {
            // Distance to the nearest edge, 0 on the outermost ring and at most 7 in this picture.
            const int d = std::min({x, y, in.width() - 1 - x, in.height() - 1 - y});
            // Depths between 0 and s are blends, which the black pictures below check with exact
            // values.
            if (d == 0) {
                EXPECT_EQ(out.pixel(x, y), kWhite);
            } else if (d >= s) {
                EXPECT_EQ(out.pixel(x, y), in.pixel(x, y));
            }
        }
    // Halfway in, black is half faded: (0 * 2 + 255 * 2 + 2) / 4.
    EXPECT_EQ(FadeBorder(uniform(20, 16, qRgb(0, 0, 0)), s, kWhite)->pixel(2, 8), qRgb(128, 128, 128));
    // A size of 0 or less means no border, and the picture comes back as it was rather than being
    // refused.
    EXPECT_EQ(*FadeBorder(in, 0, kWhite), in);
    EXPECT_EQ(*FadeBorder(in, -5, kWhite), in);
    // A size past the middle still divides by the size: a long thin picture fades only partly at its centre line,
    // (0 * 2 + 255 * 3 + 2) / 5, and a huge size fades everything to the fill.
    EXPECT_EQ(FadeBorder(uniform(60, 5, qRgb(0, 0, 0)), 5, kWhite)->pixel(30, 2), qRgb(153, 153, 153));
    // The deepest pixel here has distance 1, so by the same formula red becomes (200 * 1 + 255 *
    // 999999 + 500000) / 1000000 = 255.
    EXPECT_EQ(colours(*FadeBorder(uniform(5, 3, kRed), 1000000, kWhite)), QSet<QRgb>({kWhite}));
}

TEST(RadialEffects, KeepTheCentreTheOutsideAndUniformPictures)
{
    // With 31 x 21 the point (15, 10) is the exact middle and the disc's radius is 21 / 2 = 10, so
    // the disc fits inside the picture.
    const QImage in = pattern(31, 21);
    const int cx = 15;
    const int cy = 10;
    const int radius = 10;
    // Each effect runs on the pattern, to show which pixels moved, and on plain red, to show any
    // fill or stray sample.
    const struct {
        const char* name;
        Result out;
        Result flat;
    } cases[] = {
        {"twirl", Twirl(in, cx, cy, 50), Twirl(uniform(31, 21, kRed), cx, cy, 50)},
        {"pinch", Pinch(in, cx, cy, 20, kWhite), Pinch(uniform(31, 21, kRed), cx, cy, 20, kWhite)},
        {"punch", Punch(in, cx, cy, 10), Punch(uniform(31, 21, kRed), cx, cy, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The offset at the centre is zero, so whatever the rotation or scale, the pixel samples
        // itself.
        EXPECT_EQ(c.out->pixel(cx, cy), in.pixel(cx, cy));
        // The rim counts as outside: a pixel at exactly distance 10 is copied, not sampled.
        for (int y = 0; y < in.height(); ++y)
            for (int x = 0; x < in.width(); ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) >= radius * radius) {
                    EXPECT_EQ(c.out->pixel(x, y), in.pixel(x, y)) << x << "," << y;
                }
        // The pinch was given white, yet none may appear: its samples stay within the radius, and
        // here the whole disc lies inside the picture.
        EXPECT_EQ(*c.flat, uniform(31, 21, kRed));
    }
    // A centre by the edge samples past it: the pinch fills with white there, the others keep their pixels.
    EXPECT_EQ(Pinch(uniform(31, 21, kRed), 1, 10, 20, kWhite)->pixel(0, 10), kWhite);
    // Twirl has no fill colour, so a sample left of column 0 keeps the pixel and the picture stays
    // red.
    EXPECT_EQ(*Twirl(uniform(31, 21, kRed), 1, 10, 50), uniform(31, 21, kRed));
    // The centre may lie outside the picture; part of the disc still reaches in.
    EXPECT_EQ(*Punch(uniform(31, 21, kRed), -3, 10, 10), uniform(31, 21, kRed));
    // The first refused amount: its exponent would be 0, and all pixels of the disc except the
    // centre would sample at the rim.
    EXPECT_FALSE(Pinch(in, cx, cy, 100, kWhite).has_value());
    EXPECT_FALSE(Punch(in, cx, cy, -1).has_value());
}

TEST(FishEye, WhiteCornersKeptCentreUniformInside)
{
    // The odd size has one central pixel; in the even one the centre falls between four.
    for (const QSize size : {QSize(21, 15), QSize(20, 14)}) {
        const QImage in = pattern(size.width(), size.height());
        const QImage out = *FishEye(in, kWhite);
        // These are the last column and row, not the sizes.
        const int w = in.width() - 1;
        const int h = in.height() - 1;
        // The lens touches the sides but not the corners: for 21 x 15 the corner lies at (10 /
        // 10.5)^2 + (7 / 7.5)^2, about 1.78, and from 1 on the fill applies.
        for (const QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
            EXPECT_EQ(out.pixel(corner), kWhite);
        // For 20 x 14 this is (9, 6) and the next check (10, 7), two pixels next to the true
        // centre (9.5, 6.5). For the odd size both checks read the same pixel.
        EXPECT_EQ(out.pixel(w / 2, h / 2), in.pixel(w / 2, h / 2));
        EXPECT_EQ(out.pixel((w + 1) / 2, (h + 1) / 2), in.pixel((w + 1) / 2, (h + 1) / 2));
        const QImage flat = *FishEye(uniform(size.width(), size.height(), kRed), kWhite);
        // Both colours must be present and no blend of them, since the lens picks whole pixels.
        EXPECT_EQ(colours(flat), QSet<QRgb>({kRed, kWhite}));
        EXPECT_EQ(flat.pixel(w / 2, h / 2), kRed);
    }
}

TEST(Mosaic, EveryCellHoldsTheRoundedMeanOfItsPixels)
{
    // Neither side is a multiple of 10, so the right cells are 3 wide and the bottom ones 4 high.
    const QImage in = pattern(23, 14);
    const QImage out = *Mosaic(in, 10, 10);
    for (int top = 0; top < 14; top += 10)
        for (int left = 0; left < 23; left += 10) {
            // Cutting the cell to the picture makes the mean count just the pixels that exist.
            const QRect cell = QRect(left, top, 10, 10).intersected(in.rect());
            long long red = 0;
            // QRect's bottom and right are the last row and column inside it, hence <=.
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    red += qRed(in.pixel(x, y));
                    EXPECT_EQ(out.pixel(x, y), out.pixel(cell.topLeft()));
                }
            // The right bottom cell has 3 * 4 = 12 pixels, not 100. Adding n / 2 before dividing
            // rounds to nearest.
            const long long n = cell.width() * cell.height();
            EXPECT_EQ(qRed(out.pixel(cell.topLeft())), (red + n / 2) / n);
        }
    EXPECT_EQ(*Mosaic(uniform(23, 14, kRed), 10, 10), uniform(23, 14, kRed));
    // A cell without width is refused.
    EXPECT_FALSE(Mosaic(in, 0, 10).has_value());
}

TEST(Melt, EachColumnSlidesDownAndRepeatsItsTopPixel)
{
    // A height of 40 allows drops from 0 to 10.
    const QImage in = pattern(30, 40);
    const QImage out = *Melt(in);
    for (int x = 0; x < in.width(); ++x) {
        // The drop is read back from the output: with a drop of 3, rows 0 to 3 repeat the top
        // pixel, so the count stops at 4 and is then lowered by one.
        int drop = 0;
        while (drop < in.height() && out.pixel(x, drop) == in.pixel(x, 0) && drop <= in.height() / 4)
            ++drop;
        --drop; // the last row that still repeats the top is the first shifted one
        // A first row that is not the input's top pixel leaves -1 and fails here, before a
        // negative row is read.
        ASSERT_GE(drop, 0);
        ASSERT_LE(drop, in.height() / 4);
        for (int y = drop; y < in.height(); ++y)
            ASSERT_EQ(out.pixel(x, y), in.pixel(x, y - drop)) << "column " << x;
    }
    EXPECT_TRUE(colours(out).subtract(colours(in)).isEmpty());
}

TEST(Scramble, ShufflesWholeTilesAndKeepsTheLeftoverStrips)
{
    // 4 x 4 whole tiles cover 20 x 16 pixels, leaving 3 columns at the right and 1 row at the
    // bottom.
    const QImage in = pattern(23, 17);
    const int tw = 5;
    const int th = 4;
    const QImage out = *Scramble(in, tw, th);
    auto tile = [&](const QImage& image, int tx, int ty) { return image.copy(tx * tw, ty * th, tw, th); };
    std::vector<QImage> before;
    std::vector<QImage> after;
    for (int ty = 0; ty < 17 / th; ++ty)
        for (int tx = 0; tx < 23 / tw; ++tx) {
            before.push_back(tile(in, tx, ty));
            after.push_back(tile(out, tx, ty));
        }
    // The order depends on the random sequence, so the tiles are compared as a collection: each
    // must occur as often as before, which shows a lost or doubled tile.
    for (const QImage& t : after)
        EXPECT_EQ(std::count(after.begin(), after.end(), t), std::count(before.begin(), before.end(), t));
    // Over the full height and the full width, so the corner where the strips meet is checked
    // twice.
    EXPECT_EQ(out.copy(20, 0, 3, 17), in.copy(20, 0, 3, 17));
    EXPECT_EQ(out.copy(0, 16, 23, 1), in.copy(0, 16, 23, 1));
    // A zero side would otherwise divide by zero when the tiles are counted.
    EXPECT_FALSE(Scramble(in, 0, 4).has_value());
    EXPECT_FALSE(Scramble(in, 4, 0).has_value());
}

TEST(SineWave, KeepsTheOriginAndUniformInteriors)
{
    const QImage in = pattern(40, 30);
    // Both sines are 0 at row 0 and column 0, so the origin samples itself.
    EXPECT_EQ(SineWave(in, 10, 10, 2.5f, 2.5f, kWhite)->pixel(0, 0), in.pixel(0, 0));
    const QImage flat = *SineWave(uniform(40, 30, kRed), 10, 10, 2.5f, 2.5f, kWhite);
    // The waves take whole pixels without blending, so red and the fill are the only possible
    // colours.
    EXPECT_TRUE(colours(flat).subtract({kRed, kWhite}).isEmpty());
    // Shifts reach 10 at most, so from here samples stay within rows 0 to 29 and columns 0 to 39
    // and the fill cannot appear.
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 30; ++x)
            EXPECT_EQ(flat.pixel(x, y), kRed);
}

TEST(Blobs, PaintOnlyColoursOfThePicture)
{
    const QImage in = pattern(33, 25);
    // An ellipse takes its colour from one pixel, so mixed or averaged colours must not appear.
    EXPECT_TRUE(colours(*Blobs(in, 10, 6)).subtract(colours(in)).isEmpty());
    // On a plain picture any spot left unpainted in another colour would show.
    EXPECT_EQ(*Blobs(uniform(33, 25, kRed), 10, 6), uniform(33, 25, kRed));
    EXPECT_FALSE(Blobs(in, 0, 6).has_value());
}
