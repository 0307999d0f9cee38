#include "canvas/FrameComposition.h"

#include "platform/raster/Blit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

using namespace tavx;

namespace {
constexpr raster::OleColour kRed = 0x0000FF;
constexpr raster::OleColour kKey = 0xFFFF00;
constexpr raster::OleColour kGrey = 0x808080;
} // namespace

// Painted mask pixels (black) whiten the base, then the foreground is ANDed in; unpainted ones show the base.
TEST(FrameComposition, BaseThenMaskThenForeground)
{
    raster::Surface mask(2, 1, raster::kWhite);
    mask.setPixel(0, 0, raster::kBlack);
    raster::Surface fore(2, 1, raster::kWhite);
    fore.setPixel(0, 0, kRed);

    raster::Surface target(4, 1, kGrey);
    composeFrame(target, QRect(1, 0, 2, 1), FrameBase{nullptr, kKey}, mask, fore);
    EXPECT_EQ(target.pixel(0, 0), std::int32_t(kGrey)); // outside the area
    EXPECT_EQ(target.pixel(1, 0), std::int32_t(kRed));
    EXPECT_EQ(target.pixel(2, 0), std::int32_t(kKey));

    const raster::Surface picture(8, 8, kGrey);
    raster::Surface onPicture(2, 1);
    composeFrame(onPicture, QRect(0, 0, 2, 1), FrameBase{&picture}, mask, fore);
    EXPECT_EQ(onPicture.pixel(1, 0), std::int32_t(kGrey));

    raster::Surface kept(2, 1, kGrey);
    FrameBase keep;
    keep.fill = false;
    composeFrame(kept, QRect(0, 0, 2, 1), keep, mask, fore);
    EXPECT_EQ(kept.pixel(0, 0), std::int32_t(kRed));
    EXPECT_EQ(kept.pixel(1, 0), std::int32_t(kGrey));
}

// Mask and foreground are stretched over the area whatever their size.
TEST(FrameComposition, LayersStretchOverTheArea)
{
    const raster::Surface mask(64, 64, raster::kBlack);
    const raster::Surface fore(64, 64, kRed);
    raster::Surface target(8, 8, raster::kWhite);
    composeFrame(target, QRect(2, 2, 4, 4), FrameBase{}, mask, fore);
    EXPECT_EQ(target.pixel(2, 2), std::int32_t(kRed));
    EXPECT_EQ(target.pixel(5, 5), std::int32_t(kRed));
    EXPECT_EQ(target.pixel(6, 6), std::int32_t(raster::kWhite));
}

// A photo-like frame (every pixel painted, neighbours of unlike colours) shrinks to the mix of its colours; a
// frame as large as its area composes as composeFrame does.
TEST(FrameComposition, ASmallerAreaShowsTheFrameSmoothly)
{
    const raster::Surface mask(40, 20, raster::kBlack);
    raster::Surface fore(40, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            fore.setPixel(x, y, (x + y) % 2 ? 0xFF00FFu : 0x00FF00u);
    const auto mixed = [](const raster::Surface& s, int x, int y) {
        const QColor c = s.image().pixelColor(x, y);
        return std::abs(c.red() - 128) < 12 && std::abs(c.green() - 128) < 12 && std::abs(c.blue() - 128) < 12;
    };
    const raster::Surface grey(4, 2, kGrey);
    raster::Surface onWhite(12, 8, raster::kWhite), onPicture(12, 8), kept(12, 8, kGrey);
    composeFrameSmooth(onWhite, QRect(1, 1, 10, 5), FrameBase{}, mask, fore);
    composeFrameSmooth(onPicture, QRect(1, 1, 10, 5), FrameBase{&grey}, mask, fore);
    FrameBase keep;
    keep.fill = false;
    composeFrameSmooth(kept, QRect(1, 1, 10, 5), keep, mask, fore);
    for (const raster::Surface* s : {&onWhite, &onPicture, &kept}) {
        EXPECT_TRUE(mixed(*s, 1, 1));
        EXPECT_TRUE(mixed(*s, 10, 5));
    }
    // Outside the area nothing changes.
    EXPECT_EQ(onWhite.pixel(0, 0), std::int32_t(raster::kWhite));
    EXPECT_EQ(onPicture.pixel(11, 6), std::int32_t(raster::kWhite));
    EXPECT_EQ(kept.pixel(11, 7), std::int32_t(kGrey));

    // Unpainted mask pixels show the base: the grey picture or what the target held, shrunk with the frame.
    const raster::Surface clear(40, 20, raster::kWhite);
    const raster::Surface white(40, 20, raster::kWhite);
    raster::Surface baseOnly(10, 5), keptOnly(10, 5, kGrey);
    composeFrameSmooth(baseOnly, QRect(0, 0, 10, 5), FrameBase{&grey}, clear, white);
    composeFrameSmooth(keptOnly, QRect(0, 0, 10, 5), keep, clear, white);
    EXPECT_EQ(baseOnly.pixel(4, 2), std::int32_t(kGrey));
    EXPECT_EQ(keptOnly.pixel(4, 2), std::int32_t(kGrey));

    // At full size: the same pixels as composeFrame.
    raster::Surface same(40, 20), reference(40, 20);
    composeFrameSmooth(same, QRect(0, 0, 40, 20), FrameBase{}, mask, fore);
    composeFrame(reference, QRect(0, 0, 40, 20), FrameBase{}, mask, fore);
    EXPECT_EQ(same.image(), reference.image());
}

TEST(FrameComposition, ThumbnailFit)
{
    const struct {
        int w, h;
        QRect fit;
    } cases[] = {
        {480, 480, {19, 0, 64, 64}},  // square: by height, centred
        {640, 480, {8, 0, 85, 64}},   // 76.5 rows would not fit; x 8.5 rounds to even
        {480, 640, {27, 0, 48, 64}},  // portrait: by height
        {64, 64, {19, 0, 64, 64}},    // 1:1 at x 19
        {1020, 100, {0, 27, 102, 10}}, // wide: by width
    };
    for (const auto& c : cases)
        EXPECT_EQ(thumbnailFit(c.w, c.h, 102, 64), c.fit) << c.w << "x" << c.h;
    EXPECT_TRUE(thumbnailFit(0, 10, 102, 64).isEmpty());
}

// The layers composed in one pass give what the three raster operations give, pixel for pixel, inside the area
// only; layers of another size take the operations themselves.
TEST(FrameComposition, ComposedLayersAreBackgroundMergedWithTheMaskAndAndedWithTheForeground)
{
    const auto noise = [](int w, int h, std::uint32_t seed) {
        raster::Surface s(w, h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                seed = seed * 1103515245u + 12345u;
                s.setPixel(x, y, (seed >> 8) & 0xFFFFFF);
            }
        return s;
    };
    for (const QSize maskSize : {QSize(9, 7), QSize(5, 4)}) {
        const raster::Surface back = noise(9, 7, 1), mask = noise(maskSize.width(), maskSize.height(), 2),
                              fore = noise(9, 7, 3);
        raster::Surface composed = noise(9, 7, 4), expected = noise(9, 7, 4);
        const QRect area(2, 1, 5, 4);
        composeLayers(composed, back, mask, fore, area);
        raster::bitBlt(expected, 2, 1, 5, 4, back, 2, 1, raster::Rop::SrcCopy);
        raster::bitBlt(expected, 2, 1, 5, 4, mask, 2, 1, raster::Rop::MergePaint);
        raster::bitBlt(expected, 2, 1, 5, 4, fore, 2, 1, raster::Rop::SrcAnd);
        EXPECT_EQ(composed.image(), expected.image());
    }
}
