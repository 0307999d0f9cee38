// The limits of one animation and the disk cost of its frame files, as tables.
#include "canvas/DocumentLimits.h"

#include <gtest/gtest.h>

TEST(DocumentLimits, PicturesFitWithinBothSidesAndThePixelCount)
{
    const struct {
        int w, h;
        bool fits;
        QSize fitted;
    } cases[] = {
        {1, 1, true, {1, 1}},
        {4096, 2048, true, {4096, 2048}},
        {3840, 2160, true, {3840, 2160}},
        {2896, 2896, true, {2896, 2896}},
        {4097, 1, false, {4096, 1}},
        {1, 5000, false, {1, 4096}},
        {4096, 2049, false, {4095, 2048}},
        {16384, 4096, false, {4096, 1024}},
        {4960, 7016, false, {2435, 3444}},
        {0, 10, false, {0, 10}},
    };
    // The pixel count binds apart from the sides: 4096 x 2048 fits, one more row does not, and
    // shrinking keeps the shape, so 4096 x 2049 comes back as 4095 x 2048.
    for (const auto& c : cases) {
        EXPECT_EQ(tavx::pictureFits(c.w, c.h), c.fits) << c.w << " x " << c.h;
        const QSize fitted = tavx::fittedPictureSize({c.w, c.h});
        EXPECT_EQ(fitted, c.fitted) << c.w << " x " << c.h;
        // An empty size comes back as it was and does not fit, so it is left out here.
        if (!fitted.isEmpty()) {
            EXPECT_TRUE(tavx::pictureFits(fitted.width(), fitted.height())) << c.w << " x " << c.h;
        }
    }
}

TEST(DocumentLimits, FramePairsCostTwo24BitFilesWithTheUndoLevelsBeside)
{
    // One pixel takes 3 bytes, padded to a row of 4, after 54 bytes of headers.
    EXPECT_EQ(tavx::frameFileBytes(1, 1), 54 + 4);
    EXPECT_EQ(tavx::frameFileBytes(512, 512), 54 + 512 * 3 * 512);
    EXPECT_EQ(tavx::framePairBytes(640, 480), 2 * (54 + 1920 * 480));
    // 3,000 frames of 512 x 512 with 21 undo levels and the one being replaced: 4.75 GB.
    EXPECT_EQ(tavx::framesWithUndoBytes(3000, 512, 512, 21), 3022LL * 2 * 786486);
    // Even no frames and no undo levels cost one pair, the one being replaced.
    EXPECT_EQ(tavx::framesWithUndoBytes(0, 4096, 2048, 0), 2LL * (54 + 4096LL * 3 * 2048));
}
