#include "platform/raster/PixelMemory.h"

#include <gtest/gtest.h>

using namespace raster;

TEST(PixelMemory, MemoryIsReusedOnlyOnceNoImageHoldsIt)
{
    const uchar* released = nullptr;
    {
        QImage first = reusableImage(64, 48);
        ASSERT_FALSE(first.isNull());
        EXPECT_EQ(first.format(), QImage::Format_RGB32);
        EXPECT_EQ(first.size(), QSize(64, 48));
        first.fill(Qt::red);
        released = first.constBits();
    }
    QImage held = reusableImage(64, 48);
    EXPECT_EQ(held.constBits(), released);
    held.fill(Qt::blue);

    // While an image or any copy of it lives, its memory is not handed out again.
    const QImage copy = held;
    held = QImage();
    const QImage other = reusableImage(64, 48);
    EXPECT_NE(other.constBits(), copy.constBits());
    EXPECT_EQ(copy.pixel(63, 47), QColor(Qt::blue).rgb());

    // Another size gets memory of its own size.
    QImage wider = reusableImage(65, 48);
    ASSERT_FALSE(wider.isNull());
    wider.fill(Qt::green);
    EXPECT_EQ(wider.pixel(64, 47), QColor(Qt::green).rgb());
    EXPECT_EQ(copy.pixel(63, 47), QColor(Qt::blue).rgb());

    EXPECT_TRUE(reusableImage(0, 5).isNull());
    EXPECT_TRUE(reusableImage(5, -1).isNull());
}
