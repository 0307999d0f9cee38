// Every sample layout a scanner sends becomes the same picture.
#include "platform/scan/ScanFrames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

using scan::FrameAssembler;
using scan::FrameFormat;

namespace {

// Each int is narrowed to one byte, so a value such as 255 or 0b10100000 needs no cast where it is
// used.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray data;
    for (int v : values)
        data.append(static_cast<char>(v));
    return data;
}

// Copies each value as it lies in memory, so the samples have the machine's own byte order. The
// padding goes once after the last value, not after each row.
QByteArray words(std::initializer_list<std::uint16_t> values, int padding = 0)
{
    QByteArray data;
    for (std::uint16_t v : values)
        data.append(reinterpret_cast<const char*>(&v), sizeof v);
    data.append(QByteArray(padding, '\0'));
    return data;
}

// EXPECT_TRUE rather than ASSERT_TRUE, because gtest's ASSERT macros return without a value and do
// not compile in a function that returns one.
QImage assemble(const FrameFormat& format, const QByteArray& data)
{
    FrameAssembler frames;
    EXPECT_TRUE(frames.addFrame(format, data));
    return frames.picture();
}

} // namespace

// The numbers in each format are, in order, bytes per row, pixels per row, rows and bits per
// sample; the flag before them marks the last frame.
TEST(ScanFrames, GreyAtEveryDepthWithPaddedRows)
{
    // 3 x 2 grey at 8 bits, each row padded to 4 bytes.
    const QImage grey8 = assemble({FrameFormat::Gray, true, 4, 3, 2, 8}, bytes({0, 128, 255, 9, 10, 20, 30, 9}));
    ASSERT_EQ(grey8.size(), QSize(3, 2));
    EXPECT_EQ(grey8.pixel(1, 0), qRgb(128, 128, 128));
    // Row 1 starts at byte 4, so pixel 2 is byte 6, which is 30. Ignoring the padding would read
    // byte 5 and give 20.
    EXPECT_EQ(grey8.pixel(2, 1), qRgb(30, 30, 30));
    // 16 bits in the machine's order: the high byte counts.
    const QImage grey16 = assemble({FrameFormat::Gray, true, 6, 3, 1, 16}, words({0x0000, 0xABCD, 0xFFFF}));
    EXPECT_EQ(grey16.pixel(1, 0), qRgb(0xAB, 0xAB, 0xAB));
    // 1 bit, first pixel in the top bit: a set bit is black.
    const QImage lineArt = assemble({FrameFormat::Gray, true, 2, 10, 1, 1}, bytes({0b10100000, 0b01000000}));
    EXPECT_EQ(lineArt.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(lineArt.pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(lineArt.pixel(2, 0), qRgb(0, 0, 0));
    // Pixel 9 is the second bit of the second byte: 0b01000000 has it set, so it is black, and
    // pixel 8 before it is white.
    EXPECT_EQ(lineArt.pixel(9, 0), qRgb(0, 0, 0));
    EXPECT_EQ(lineArt.pixel(8, 0), qRgb(255, 255, 255));
}

TEST(ScanFrames, ColourInOnePassOrThree)
{
    const QImage rgb8 = assemble({FrameFormat::Rgb, true, 6, 2, 1, 8}, bytes({10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(rgb8.pixel(1, 0), qRgb(40, 50, 60));
    const QImage rgb16 = assemble({FrameFormat::Rgb, true, 6, 1, 1, 16}, words({0x1000, 0x2000, 0x3000}));
    EXPECT_EQ(rgb16.pixel(0, 0), qRgb(0x10, 0x20, 0x30));

    FrameAssembler passes;
    ASSERT_TRUE(passes.addFrame({FrameFormat::Red, false, 2, 2, 1, 8}, bytes({10, 40})));
    EXPECT_TRUE(passes.picture().isNull()) << "not whole before the last pass";
    ASSERT_TRUE(passes.addFrame({FrameFormat::Green, false, 2, 2, 1, 8}, bytes({20, 50})));
    ASSERT_TRUE(passes.addFrame({FrameFormat::Blue, true, 2, 2, 1, 8}, bytes({30, 60})));
    // The passes 10 40, 20 50 and 30 60 interleave to 10 20 30 40 50 60, the very bytes of rgb8.
    EXPECT_EQ(passes.picture(), rgb8);
}

TEST(ScanFrames, UnknownLineCountsAndShortPagesKeepWholeRows)
{
    // With -1 rows the data decides: 7 bytes in rows of 2 give 3 rows, and the odd byte is
    // dropped. Below, 10 rows are announced but 4 bytes hold only 2.
    EXPECT_EQ(assemble({FrameFormat::Gray, true, 2, 2, -1, 8}, bytes({1, 2, 3, 4, 5, 6, 7})).size(), QSize(2, 3));
    EXPECT_EQ(assemble({FrameFormat::Gray, true, 2, 2, 10, 8}, bytes({1, 2, 3, 4})).size(), QSize(2, 2));
}

TEST(ScanFrames, UnusableFramesAreRefused)
{
    // Each case breaks one rule. The last has data for one full row of 100000 bytes, so it is the
    // width that is refused and not a lack of data.
    const struct {
        const char* why;
        FrameFormat format;
        QByteArray data;
    } cases[] = {
        {"no rows", {FrameFormat::Gray, true, 2, 2, 3, 8}, bytes({1})},
        {"rows shorter than their pixels", {FrameFormat::Rgb, true, 4, 2, 1, 8}, bytes({1, 2, 3, 4})},
        {"depth 4", {FrameFormat::Gray, true, 2, 4, 1, 4}, bytes({1, 2})},
        {"no width", {FrameFormat::Gray, true, 2, 0, 1, 8}, bytes({1, 2})},
        {"absurd width", {FrameFormat::Gray, true, 100000, 100000, -1, 8}, QByteArray(100000, '\0')},
    };
    for (const auto& c : cases) {
        FrameAssembler frames;
        EXPECT_FALSE(frames.addFrame(c.format, c.data)) << c.why;
        EXPECT_TRUE(frames.picture().isNull()) << c.why;
    }
    // The green frame is sound by itself; it is refused because it is 3 pixels wide and the red
    // one before it is 2.
    FrameAssembler mismatched;
    ASSERT_TRUE(mismatched.addFrame({FrameFormat::Red, false, 2, 2, 1, 8}, bytes({1, 2})));
    EXPECT_FALSE(mismatched.addFrame({FrameFormat::Green, false, 3, 3, 1, 8}, bytes({1, 2, 3})));
}
