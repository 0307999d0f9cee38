#include "platform/raster/PictureFit.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace raster;

// Every shown picture keeps its proportions, stays inside its box, is centred in it and grows at most twofold.
TEST(PictureFit, PicturesAreFittedCentredAndAtMostTwiceTheirSize)
{
    const struct {
        QSize picture;
        QRect box;
        QRect place;
    } cases[] = {
        {{320, 240}, {0, 0, 193, 137}, {5, 0, 183, 137}},          // larger than the box: shrunk to its height
        {{320, 240}, {0, 57, 1280, 900}, {320, 267, 640, 480}},    // a maximised window: twice, centred
        {{160, 120}, {10, 20, 561, 545}, {130, 172, 320, 240}},    // a sample in the help window
        {{100, 60}, {0, 0, 241, 249}, {20, 64, 200, 120}},         // a document thumbnail in an open dialog
        {{102, 64}, {0, 0, 185, 121}, {0, 2, 185, 116}},           // a frame in the remove-frame question
        {{100, 300}, {0, 0, 241, 249}, {79, 0, 83, 249}},          // portrait: by height
        {{241, 249}, {0, 0, 241, 249}, {0, 0, 241, 249}},          // exactly the box
    };
    for (const auto& c : cases) {
        const QRect r = pictureInBox(c.picture, c.box);
        EXPECT_EQ(r, c.place) << c.picture.width() << "x" << c.picture.height();
        EXPECT_TRUE(c.box.contains(r)) << c.picture.width() << "x" << c.picture.height();
        EXPECT_LE(r.width(), 2 * c.picture.width());
        // Centred within a pixel, proportions kept within the rounding.
        EXPECT_LE(std::abs((r.left() - c.box.left()) - (c.box.right() - r.right())), 1);
        EXPECT_LE(std::abs((r.top() - c.box.top()) - (c.box.bottom() - r.bottom())), 1);
        EXPECT_NEAR(double(r.width()) / r.height(), double(c.picture.width()) / c.picture.height(), 0.02);
    }
    EXPECT_TRUE(pictureInBox({0, 10}, {0, 0, 100, 100}).isEmpty());
    EXPECT_TRUE(pictureInBox({10, 10}, {0, 0, 0, 100}).isEmpty());
    // Without a limit a thumbnail fills its box.
    EXPECT_EQ(fitCentred(64, 64, 102, 64, kNoEnlargementLimit), QRect(19, 0, 64, 64));
    EXPECT_EQ(fitCentred(16, 10, 102, 64, kNoEnlargementLimit), QRect(0, 0, 102, 64));
}

// Twice the size keeps every pixel a sharp 2 x 2 block; a box around it stays untouched.
TEST(PictureFit, WholeStepsAreDrawnWithoutBlur)
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 0, 255));
    picture.setPixel(0, 1, qRgb(0, 255, 0));
    picture.setPixel(1, 1, qRgb(0, 0, 0));
    QImage target(10, 6, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        QPainter p(&target);
        drawPictureInBox(p, QRect(0, 0, 10, 6), picture);
    }
    // Placed at (3, 1), 4 x 4.
    EXPECT_EQ(target.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(3, 1), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(4, 2), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(5, 2), qRgb(0, 0, 255));
    EXPECT_EQ(target.pixel(4, 3), qRgb(0, 255, 0));
    EXPECT_EQ(target.pixel(6, 4), qRgb(0, 0, 0));
    EXPECT_EQ(target.pixel(7, 3), qRgb(255, 255, 255));
    EXPECT_EQ(target.pixel(4, 5), qRgb(255, 255, 255));
}
