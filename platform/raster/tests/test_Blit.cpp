#include "platform/raster/Blit.h"

#include "SurfaceArt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

using namespace raster;
using rastertest::Art;
using rastertest::fromArt;
using rastertest::toArt;

namespace {

Surface single(OleColour c)
{
    return Surface(1, 1, c);
}

// A row of distinct colours whose bits overlap, so that an AND is visible.
Surface row(std::initializer_list<OleColour> colours)
{
    Surface s(static_cast<int>(colours.size()), 1);
    int x = 0;
    for (OleColour c : colours)
        s.setPixel(x++, 0, c);
    return s;
}


// The default stretch mode pixel by pixel: each destination pixel ANDs every source pixel of its block, white outside.
Surface stretchedOnePixelAtATime(const Surface& start, int dx, int dy, int dw, int dh, const Surface& src, int sx,
                                 int sy, int sw, int sh)
{
    const auto span = [](std::int64_t d, int dn, int s0, int sn) {
        const std::int64_t first = s0 + d * sn / dn;
        return std::pair{first, sn > dn ? s0 + (d + 1) * sn / dn : first + 1};
    };
    Surface out = Surface::fromImage(start.image().copy());
    for (int y = std::max(dy, 0); y < std::min(dy + dh, out.height()); ++y)
        for (int x = std::max(dx, 0); x < std::min(dx + dw, out.width()); ++x) {
            const auto [r0, r1] = span(y - dy, dh, sy, sh);
            const auto [c0, c1] = span(x - dx, dw, sx, sw);
            OleColour acc = kWhite;
            for (std::int64_t v = r0; v < r1; ++v)
                for (std::int64_t u = c0; u < c1; ++u)
                    if (src.contains(static_cast<int>(u), static_cast<int>(v)))
                        acc &= static_cast<OleColour>(src.pixel(static_cast<int>(u), static_cast<int>(v)));
            out.setPixel(x, y, acc);
        }
    return out;
}

} // namespace

TEST(Blit, RasterOperationsActOnTheLow24BitsAndKeepPixelsOpaque)
{
    struct Case {
        Rop rop;
        OleColour d, s, brush, expected;
    };
    const Case cases[] = {
        {Rop::SrcCopy, 0x123456, 0x0F0F0F, 0, 0x0F0F0F},
        {Rop::SrcAnd, 0x123456, 0x0F0F0F, 0, 0x020406},
        {Rop::SrcAnd, 0xFFFFFF, 0x010000, 0, 0x010000},
        {Rop::MergePaint, 0x123456, 0x0F0F0F, 0, 0xF2F4F6},
        {Rop::MergePaint, 0x000000, 0xFFFFFF, 0, 0x000000}, // white piece mask: no change
        {Rop::MergePaint, 0x123456, 0x000000, 0, 0xFFFFFF}, // black piece mask: whitened
        {Rop::MergeCopy, 0x123456, 0x0F0F0F, 0x00FF00, 0x000F00},
    };
    for (const Case& c : cases) {
        Surface dst = single(c.d);
        dst.setFillColour(c.brush);
        bitBlt(dst, 0, 0, 1, 1, single(c.s), 0, 0, c.rop);
        EXPECT_EQ(static_cast<OleColour>(dst.pixel(0, 0)), c.expected) << std::hex << static_cast<unsigned>(c.rop);
        EXPECT_TRUE(rastertest::allOpaque(dst));
    }
}

TEST(Blit, ShrinkingAndsEverySourcePixelThatMapsOntoADestinationPixel)
{
    const Surface src = row({0x0F0F0F, 0xF0F0F1, 0x333333, 0x0000FF, 0xFFFF00});
    Surface dst(2, 1);
    // 5 -> 2: destination 0 takes source [0, 2), destination 1 takes [2, 5).
    stretchBlt(dst, 0, 0, 2, 1, src, 0, 0, 5, 1, Rop::SrcCopy);
    EXPECT_EQ(static_cast<OleColour>(dst.pixel(0, 0)), 0x0F0F0Fu & 0xF0F0F1u);
    EXPECT_EQ(static_cast<OleColour>(dst.pixel(1, 0)), 0x333333u & 0x0000FFu & 0xFFFF00u);

    // Both axes: a 2x2 block becomes one pixel; one dark pixel anywhere in it wins.
    const Surface block = fromArt({"..", ".#"});
    Surface one(1, 1);
    stretchBlt(one, 0, 0, 1, 1, block, 0, 0, 2, 2, Rop::SrcCopy);
    EXPECT_EQ(one.pixel(0, 0), static_cast<std::int32_t>(kBlack));
}

TEST(Blit, HalvingKeepsAOnePixelLineWhereverItLies)
{
    for (int lineRow = 0; lineRow < 4; ++lineRow) {
        Surface src(8, 4);
        for (int x = 0; x < 8; ++x)
            src.setPixel(x, lineRow, kBlack);
        Surface dst(4, 2);
        stretchBlt(dst, 0, 0, 4, 2, src, 0, 0, 8, 4, Rop::SrcCopy);
        Art expected = {"....", "...."};
        expected[static_cast<size_t>(lineRow / 2)] = "####";
        EXPECT_EQ(toArt(dst), expected) << "line on row " << lineRow;
    }
}

// A colour picture of fine magenta and green stripes shrinks to their mix, where the mask rule's AND gives black.
TEST(Blit, APictureShrinksSmoothlyAndGrowsAsTheStretch)
{
    Surface stripes(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            stripes.setPixel(x, y, x % 2 ? 0xFF00FFu : 0x00FF00u);
    Surface dst(12, 12, 0x123456);
    stretchPicture(dst, 1, 1, 10, 10, stripes);
    for (const auto& [x, y] : {std::pair{1, 1}, {5, 6}, {10, 10}}) {
        const QColor c = dst.image().pixelColor(x, y);
        EXPECT_NEAR(c.red(), 128, 8) << x << "," << y;
        EXPECT_NEAR(c.green(), 128, 8) << x << "," << y;
        EXPECT_NEAR(c.blue(), 128, 8) << x << "," << y;
    }
    EXPECT_EQ(static_cast<OleColour>(dst.pixel(0, 0)), 0x123456u);
    EXPECT_EQ(static_cast<OleColour>(dst.pixel(11, 11)), 0x123456u);
    EXPECT_TRUE(rastertest::allOpaque(dst));

    // Growing in both directions repeats pixels, as the stretch does.
    const Surface src = fromArt({"#r", "gb"});
    Surface grown(5, 3), stretched(5, 3);
    stretchPicture(grown, 0, 0, 5, 3, src);
    stretchBlt(stretched, 0, 0, 5, 3, src, 0, 0, 2, 2, Rop::SrcCopy);
    EXPECT_EQ(toArt(grown), toArt(stretched));
}

TEST(Blit, EnlargingRepeatsPixels)
{
    const Surface src = fromArt({"#r", "gb"});
    Surface dst(5, 3);
    // 2 -> 5 across: source floor(d * 2 / 5) = 0 0 0 1 1; 2 -> 3 down: 0 0 1.
    stretchBlt(dst, 0, 0, 5, 3, src, 0, 0, 2, 2, Rop::SrcCopy);
    EXPECT_EQ(toArt(dst), (Art{"###rr", "###rr", "gggbb"}));
}

TEST(Blit, EqualSizesCopyOneToOneAndMixedAxesCombineBothRules)
{
    const Surface src = fromArt({"#r..", "gb.y", "..#."});
    Surface dst(4, 3);
    stretchBlt(dst, 1, 1, 3, 2, src, 0, 0, 3, 2, Rop::SrcCopy);
    EXPECT_EQ(toArt(dst), (Art{"....", ".#r.", ".gb."}));

    // Shrink across (4 -> 2) and enlarge down (1 -> 2).
    const Surface wide = row({0x00FFFF, 0xFFFF00, 0xFFFFFF, 0x0000FF});
    Surface mixed(2, 2);
    stretchBlt(mixed, 0, 0, 2, 2, wide, 0, 0, 4, 1, Rop::SrcCopy);
    EXPECT_EQ(toArt(mixed), (Art{"gr", "gr"}));
}

TEST(Blit, DestinationIsClippedAndSourceOutsideReadsWhite)
{
    const Surface src = fromArt({"#rgb"});
    Surface dst(3, 1, 0x0000FF);
    // Starts two pixels left of the surface: the visible pixels are source 2 and 3.
    stretchBlt(dst, -2, 0, 4, 1, src, 0, 0, 4, 1, Rop::SrcCopy);
    EXPECT_EQ(toArt(dst), (Art{"gbr"}));

    // One column of the source lies left of it: it reads white.
    Surface fresh(3, 1, 0x00FF00);
    bitBlt(fresh, 0, 0, 3, 1, src, -1, 0, Rop::SrcCopy);
    EXPECT_EQ(toArt(fresh), (Art{".#r"}));

    // Enlarged from a source rectangle that starts above the source: the missing row repeats as white.
    Surface zoomed(4, 4, 0x00FF00);
    stretchBlt(zoomed, 0, 0, 4, 4, src, 0, -1, 2, 2, Rop::SrcCopy);
    EXPECT_EQ(toArt(zoomed), (Art{"....", "....", "##rr", "##rr"}));

    // White outside the source leaves the destination as it was under SRCAND.
    Surface anded = fromArt({"rgb"});
    bitBlt(anded, 0, 0, 3, 1, src, 3, 5, Rop::SrcAnd);
    EXPECT_EQ(toArt(anded), (Art{"rgb"}));
}

TEST(Blit, ZeroOrNegativeExtentsDoNothing)
{
    const Surface src = fromArt({"##", "##"});
    const int extents[][4] = {{0, 2, 2, 2}, {2, 0, 2, 2}, {2, 2, 0, 2}, {2, 2, 2, 0}, {-2, 2, 2, 2}, {2, 2, 2, -1}};
    for (const auto& e : extents) {
        Surface dst(2, 2);
        stretchBlt(dst, 0, 0, e[0], e[1], src, 0, 0, e[2], e[3], Rop::SrcCopy);
        EXPECT_EQ(toArt(dst), (Art{"..", ".."})) << e[0] << " " << e[1] << " " << e[2] << " " << e[3];
    }
}

TEST(Blit, HugeExtentsUseWideArithmeticAndOnlyTheVisiblePixels)
{
    const Surface src = fromArt({"#r"});
    Surface dst(4, 1);
    // d * sw would overflow 32 bits: destination pixels 0..3 all map to source 0.
    stretchBlt(dst, 0, 0, 2000000000, 1, src, 0, 0, 2, 1, Rop::SrcCopy);
    EXPECT_EQ(toArt(dst), (Art{"####"}));
    // A source far larger than the picture: the part outside reads white and is never walked.
    Surface big(2, 2);
    stretchBlt(big, 0, 0, 2, 2, src, 0, 0, 2000000000, 2000000000, Rop::SrcCopy);
    EXPECT_EQ(toArt(big), (Art{"#.", ".."}));
}

TEST(Blit, ReadingAndWritingOneSurfaceUsesTheOriginalPixels)
{
    Surface s = fromArt({"#rgb."});
    bitBlt(s, 1, 0, 4, 1, s, 0, 0, Rop::SrcCopy);
    EXPECT_EQ(toArt(s), (Art{"##rgb"}));
}

TEST(Blit, StampingAMaskedPieceKeepsTheLayerInvariant)
{
    // Layers: mask (black painted) and foreground; the piece: its mask and colours.
    Surface mask = fromArt({"##.."});
    Surface fore = fromArt({"rr.."});
    const Surface pieceMask = fromArt({".##."});
    const Surface pieceColours = fromArt({".bg."});
    bitBlt(mask, 0, 0, 4, 1, pieceMask, 0, 0, Rop::SrcAnd);
    bitBlt(fore, 0, 0, 4, 1, pieceMask, 0, 0, Rop::MergePaint);
    bitBlt(fore, 0, 0, 4, 1, pieceColours, 0, 0, Rop::SrcAnd);
    EXPECT_EQ(toArt(mask), (Art{"###."}));
    EXPECT_EQ(toArt(fore), (Art{"rbg."}));
}

TEST(Blit, EveryStretchEqualsTheOnePixelAtATimeDefinition)
{
    std::mt19937 random(20261217);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // Sparse dark bits on white, so that ANDed blocks keep telling pixels apart.
    Surface src(97, 61);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            src.setPixel(x, y, kWhite & ~(1u << between(0, 23)) & ~(1u << between(0, 23)));
    for (int round = 0; round < 60; ++round) {
        // Mostly shrinking, some enlarging and mixed; source rectangles that reach outside, clipped destinations.
        const int sw = between(1, 97 + 20);
        const int sh = between(1, 61 + 20);
        const int dw = between(1, round % 4 == 0 ? 150 : sw);
        const int dh = between(1, round % 5 == 0 ? 100 : sh);
        const int sx = between(-10, 20);
        const int sy = between(-10, 20);
        const int dx = between(-8, 8);
        const int dy = between(-8, 8);
        Surface dst(between(1, 60), between(1, 60), 0x123456);
        const Surface expected = stretchedOnePixelAtATime(dst, dx, dy, dw, dh, src, sx, sy, sw, sh);
        stretchBlt(dst, dx, dy, dw, dh, src, sx, sy, sw, sh, Rop::SrcCopy);
        ASSERT_EQ(dst.image(), expected.image()) << "source " << sx << "," << sy << " " << sw << "x" << sh
                                                 << " onto " << dx << "," << dy << " " << dw << "x" << dh;
    }
    // The thumbnail's shrink of a whole frame.
    Surface frame(1024, 768);
    for (int i = 0; i < 4000; ++i)
        frame.setPixel(between(0, 1023), between(0, 767), kWhite & ~(1u << between(0, 23)));
    Surface thumb(85, 64, 0x123456);
    const Surface expected = stretchedOnePixelAtATime(thumb, 0, 0, 85, 64, frame, 0, 0, 1024, 768);
    stretchBlt(thumb, 0, 0, 85, 64, frame, 0, 0, 1024, 768, Rop::SrcCopy);
    EXPECT_EQ(thumb.image(), expected.image());
}
