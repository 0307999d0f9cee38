/*
 * Checks how a frame index becomes the file names of its foreground and mask bitmaps: padded to at
 * least four digits, longer numbers kept whole, and a minus sign put before the padding.
 */
#include "canvas/FilePaths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

TEST(FilePathsTest, FrameNamesHaveAtLeastFourDigits)
{
    const struct {
        int index;
        const char* fore;
        const char* mask;
    } cases[] = {
        {0, "cFrameFore0000.bmp", "cFrameMask0000.bmp"},
        {7, "cFrameFore0007.bmp", "cFrameMask0007.bmp"},
        {12345, "cFrameFore12345.bmp", "cFrameMask12345.bmp"},
        {-3, "cFrameFore-0003.bmp", "cFrameMask-0003.bmp"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tavx::frameForegroundName(c.index), c.fore);
        EXPECT_EQ(tavx::frameMaskName(c.index), c.mask);
    }
}
