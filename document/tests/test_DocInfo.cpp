// The record file: its 14 bytes, and how a stored record is read back.
#include "document/DocInfo.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using document::DocInfo;

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the spaces in the test data
// just separate the fields.
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

} // namespace

// The record is a two-byte flag followed by frame count, speed and loop count, four bytes each
// with the low byte first: 2 + 3 x 4 = 14. A count of 300 is 0x12C and is stored as 2c 01 00 00.
TEST(DocInfo, RecordBytes)
{
    struct Case {
        DocInfo info;
        const char* bytes;
    } cases[] = {
        {{true, 4, 50, 0}, "ffff 04000000 32000000 00000000"},
        {{false, 12, 100, 3}, "0000 0c000000 64000000 03000000"},
        {{false, 300, 0, -1}, "0000 2c010000 00000000 ffffffff"}, // a negative loop setting is sign-extended
    };
    for (const Case& c : cases) {
        const QByteArray bytes = document::encodeDocInfo(c.info);
        EXPECT_EQ(bytes.size(), document::kDocInfoSize);
        EXPECT_EQ(bytes.toHex(), hex(c.bytes).toHex()) << c.bytes;
        // Decoding the encoded bytes must return the same four values, including the loop count of
        // -1.
        DocInfo back;
        ASSERT_TRUE(document::decodeDocInfo(bytes, back));
        EXPECT_EQ(back.Transparent, c.info.Transparent);
        EXPECT_EQ(back.FrameCount, c.info.FrameCount);
        EXPECT_EQ(back.FrameSpeed, c.info.FrameSpeed);
        EXPECT_EQ(back.LoopCount, c.info.LoopCount);
    }
}

// Decoding is tolerant: a speed outside 0 to 100 is moved to the nearer end, and the record is
// still accepted.
TEST(DocInfo, StoredValuesAreHeldToTheirMeaning)
{
    struct Case {
        const char* bytes;
        bool transparent;
        int speed;
    } cases[] = {
        {"0100 04000000 32000000 00000000", true, 50}, // any non-zero flag is True
        {"0000 04000000 c8000000 00000000", false, 100}, // speed 200
        {"0000 04000000 ffffffff 00000000", false, 0},   // speed -1
    };
    for (const Case& c : cases) {
        DocInfo info;
        ASSERT_TRUE(document::decodeDocInfo(hex(c.bytes), info));
        EXPECT_EQ(info.Transparent, c.transparent) << c.bytes;
        EXPECT_EQ(info.FrameSpeed, c.speed) << c.bytes;
    }
}

TEST(DocInfo, MissingOrShortRecordKeepsTheValuesInUse)
{
    QTemporaryDir dir;
    const DocInfo inUse{true, 7, 33, 2};
    const QString shortPath = dir.filePath("short.txt");
    QFile f(shortPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Flag, frame count 4 and speed 100 are complete here, yet none of them may be taken over from
    // a record that ends early.
    f.write(hex("0000 04000000 6400000000")); // 13 bytes
    f.close();
    for (const QString& path : {shortPath, dir.filePath("missing.txt"), QString()}) {
        // A fresh copy for each path keeps one failed read from hiding behind another.
        DocInfo info = inUse;
        EXPECT_FALSE(document::ReadDocInfo(path, info)) << path.toStdString();
        EXPECT_EQ(info.Transparent, inUse.Transparent);
        EXPECT_EQ(info.FrameSpeed, inUse.FrameSpeed);
        EXPECT_EQ(info.FrameCount, inUse.FrameCount);
    }
}

TEST(DocInfo, WritingReplacesALongerFileWithExactly14Bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("aninfo.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Forty bytes are more than a record, so writing without truncating would leave old bytes at
    // the end.
    f.write(QByteArray(40, 'x'));
    f.close();
    ASSERT_TRUE(document::WriteDocInfo(path, {true, 4, 50, 0}));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Comparing the whole content also checks the length.
    EXPECT_EQ(f.readAll().toHex(), hex("ffff 04000000 32000000 00000000").toHex());
    f.close();
    DocInfo info;
    EXPECT_TRUE(document::ReadDocInfo(path, info));
    EXPECT_EQ(info.FrameSpeed, 50);
}
