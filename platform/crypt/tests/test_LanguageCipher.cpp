/*
 * Tests the cipher through its public functions and the build tool by running it as a separate
 * process. The cipher tests share two fixed pass phrases and cover round trips, fresh IVs, altered
 * files and refused pass phrases. The header and tag sizes are spelled out here instead of being
 * taken from the implementation, so a change of the file layout makes a test fail.
 */
#include "platform/crypt/LanguageCipher.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const QByteArray kPassPhrase("0123456789abcdef0123456789abcdef");
const QByteArray kOtherPassPhrase("fedcba9876543210fedcba9876543210");
constexpr qsizetype kHeaderBytes = 16;
constexpr qsizetype kTagBytes = 32;

TEST(LanguageCipher, RoundTripsEveryLengthAroundTheBlockSize) {
    for (const qsizetype length : {0, 1, 7, 8, 9, 16, 1000}) {
        QByteArray plain(length, '\0');
        // As 37 is odd, the bytes repeat only after 256 positions, so blocks swapped or repeated
        // near each other would show.
        for (qsizetype i = 0; i < length; ++i)
            plain[i] = static_cast<char>(i * 37 + 11);
        const auto enciphered = cipher::encipher(plain, kPassPhrase);
        ASSERT_TRUE(enciphered);
        EXPECT_TRUE(enciphered->startsWith("MVLALNG1"));
        // Length 7 gives one body block and 56 bytes in all; length 8 gives two blocks and 64,
        // because a full block still gets padding.
        EXPECT_EQ(enciphered->size(), kHeaderBytes + (length / 8 + 1) * 8 + kTagBytes);
        EXPECT_EQ(cipher::decipher(*enciphered, kPassPhrase), plain) << length;
    }
}

TEST(LanguageCipher, EachEncipheringUsesAFreshIv) {
    const QByteArray plain = "[WelcomeDlg]\r\nBtnHelp=Help\r\n";
    // Two empty results would compare equal, so this also fails if enciphering is refused.
    EXPECT_NE(cipher::encipher(plain, kPassPhrase), cipher::encipher(plain, kPassPhrase));
}

TEST(LanguageCipher, DamagedForeignOrTruncatedFilesDecipherToNothing) {
    const QByteArray plain = "[Error Messages]\r\nInternetConnection=This requires an internet connection.\r\n";
    const QByteArray good = *cipher::encipher(plain, kPassPhrase);
    // Flips the lowest bit of one byte in a copy, leaving the length intact so that the length
    // checks cannot catch the damage.
    const auto flipped = [&](qsizetype at) {
        QByteArray bytes = good;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
        return bytes;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        QByteArray passPhrase;
    };
    // Cutting a whole block leaves a body of valid length, so the tag has to catch it; cutting or
    // adding one byte already breaks the multiple of 8. Header and tag alone leave a body of 0
    // bytes.
    const Case cases[] = {
        {"other pass phrase", good, kOtherPassPhrase},
        {"magic", flipped(0), kPassPhrase},
        {"iv", flipped(9), kPassPhrase},
        {"first block", flipped(kHeaderBytes), kPassPhrase},
        {"last block", flipped(good.size() - kTagBytes - 1), kPassPhrase},
        {"tag", flipped(good.size() - 1), kPassPhrase},
        {"truncated by a block", good.left(good.size() - 8), kPassPhrase},
        {"truncated by a byte", good.chopped(1), kPassPhrase},
        {"extra byte", good + 'x', kPassPhrase},
        {"header only", good.left(kHeaderBytes + kTagBytes), kPassPhrase},
        {"empty", QByteArray(), kPassPhrase},
        {"plain text", plain, kPassPhrase},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(cipher::decipher(c.bytes, c.passPhrase)) << c.name;
}

TEST(LanguageCipher, RefusesMalformedPassPhrases) {
    for (const QByteArray& bad : {QByteArray(), QByteArray("0123456789abcdef"),
                                  QByteArray("0123456789ABCDEF0123456789ABCDEF"),
                                  QByteArray("0123456789abcdef0123456789abcdeg"), kPassPhrase + "00"}) {
        EXPECT_FALSE(cipher::isUsablePassPhrase(bad)) << bad.constData();
        EXPECT_FALSE(cipher::encipher("x", bad));
    }
    EXPECT_TRUE(cipher::isUsablePassPhrase(kPassPhrase));
}

// The build tool reads no more than a language file can be: an endless device or a huge file is refused.
TEST(LanguageTool, RefusesInputsOverTheSizeCap) {
    QTemporaryDir dir;
    const QString big = dir.filePath("big.ini");
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(cipher::kMaxLanguageFileBytes + 1));
    }
    // The device never ends, so only a bounded read lets the tool finish; the file is one byte
    // over the cap, the smallest size to refuse.
    for (const QString& input : {QStringLiteral("/dev/zero"), big}) {
        const QString command = QStringLiteral("'%1' '%2' '%3' 2>/dev/null")
                                    .arg(QStringLiteral(MOVALO_LANGTOOL), input, dir.filePath("out.ini"));
        EXPECT_NE(std::system(command.toLocal8Bit().constData()), 0) << input.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath("out.ini")));
    }
}

}  // namespace
