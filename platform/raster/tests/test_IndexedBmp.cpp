/*
 * Encodes a small palette picture as an 8-bit BMP, then checks the header bytes, reads it back
 * with the matching decoder and opens it with Qt as an independent reader. The second test damages
 * a good encoding one field at a time and expects a null picture with a reason for each.
 */
#include "platform/raster/IndexedBmp.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

raster::IndexedPicture sample()
{
    raster::IndexedPicture p;
    p.width = 5; // rows of 5 bytes are padded to 8
    p.height = 3;
    p.palette = {qRgb(10, 20, 30), qRgb(200, 100, 0), qRgb(0, 0, 255)};
    p.indices = {0, 1, 2, 1, 0, 2, 2, 2, 2, 2, 1, 0, 0, 0, 1};
    return p;
}

TEST(IndexedBmp, WritesAStandardFileThatReadsBackAndOpensInQt)
{
    const QByteArray bytes = raster::encodeIndexedBmp(sample());
    // File header, info header, three palette entries of four bytes and three padded rows: 90
    // bytes.
    EXPECT_EQ(bytes.size(), 14 + 40 + 3 * 4 + 8 * 3);
    EXPECT_EQ(bytes[28], 8) << "bits per pixel";
    EXPECT_EQ(bytes[46], 3) << "colours used";
    QString problem;
    const raster::IndexedPicture back = raster::decodeIndexedBmp(bytes, &problem);
    ASSERT_FALSE(back.isNull()) << problem.toStdString();
    EXPECT_EQ(back.palette, sample().palette);
    EXPECT_EQ(back.indices, sample().indices);
    const QImage qt = QImage::fromData(bytes, "BMP");
    ASSERT_FALSE(qt.isNull());
    EXPECT_EQ(qt.pixel(1, 0), qRgb(200, 100, 0));
    // The last index is 1. Were the rows upside down, this pixel would show index 0, the colour
    // (10, 20, 30).
    EXPECT_EQ(qt.pixel(4, 2), qRgb(200, 100, 0));
}

TEST(IndexedBmp, RefusesOtherAndDamagedFiles)
{
    const QByteArray good = raster::encodeIndexedBmp(sample());
    QByteArray deep = good;
    deep[28] = 24;
    QByteArray rle = good;
    rle[30] = 1;
    QByteArray bigTable = good;
    // The colour count is little-endian, so bytes 0 and 2 give 2 x 256, more than an 8-bit index
    // can reach.
    bigTable[46] = 0;
    bigTable[47] = 2; // 512 colours
    for (const QByteArray& bad : {QByteArray("BM"), QByteArray("not a picture at all, not a picture at all, not."),
                                  good.left(good.size() - 1), deep, rle, bigTable}) {
        QString problem;
        EXPECT_TRUE(raster::decodeIndexedBmp(bad, &problem).isNull());
        EXPECT_FALSE(problem.isEmpty());
    }
}

} // namespace
