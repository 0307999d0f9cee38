/*
 * Runs index data through the encoder and decoder and expects it back unchanged, then walks one
 * coded stream block by block to check its framing. Both tests build their input in a repeatable
 * way, so a failure comes back on the next run.
 */
#include "platform/gif/Lzw.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct LzwCase {
    const char* name;
    int count;
    int minCodeSize;
    int colours; // indices drawn from 0..colours-1; 1 gives one long run
};

TEST(Lzw, OurDecoderGetsBackWhatWasCoded)
{
    const LzwCase cases[] = {
        {"one pixel", 1, 2, 1},          {"two colours", 997, 2, 2},    {"long run", 200000, 8, 1},
        {"sixteen colours", 4099, 4, 16}, {"noise fills the table", 300000, 8, 256},
    };
    std::mt19937 random(7);
    for (const LzwCase& c : cases) {
        std::vector<std::uint8_t> in(static_cast<std::size_t>(c.count));
        for (auto& v : in)
            v = static_cast<std::uint8_t>(random() % static_cast<unsigned>(c.colours));
        const QByteArray data = gif::lzwEncode(in.data(), in.size(), c.minCodeSize);
        EXPECT_EQ(static_cast<unsigned char>(data[0]), c.minCodeSize) << c.name;
        EXPECT_EQ(data.back(), '\0') << c.name;
        std::vector<std::uint8_t> out;
        ASSERT_TRUE(gif::lzwDecode(data, in.size(), &out)) << c.name;
        EXPECT_EQ(out, in) << c.name;
    }
}

TEST(Lzw, SubBlocksHoldAtMost255Bytes)
{
    std::vector<std::uint8_t> in(50000);
    for (std::size_t i = 0; i < in.size(); ++i)
        in[i] = static_cast<std::uint8_t>((i * 7919) % 251);
    const QByteArray data = gif::lzwEncode(in.data(), in.size(), 8);
    qsizetype at = 1;
    int blocks = 0;
    while (at < data.size() && data[at] != '\0') {
        ++blocks;
        // Each block opens with its length, so a length of 255 at position 1 leads to position
        // 257. The cast matters where char is signed: 255 would read as -1 and the walk would
        // stand still.
        at += 1 + static_cast<unsigned char>(data[at]);
    }
    EXPECT_EQ(at, data.size() - 1) << "the blocks end with the terminator";
    EXPECT_GT(blocks, 10);
}

} // namespace
