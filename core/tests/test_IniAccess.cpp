/*
 * Checks reading and writing single INI entries: the length limit on reading, the default for a
 * missing file, section or key, and writes that are refused without changing the file.
 */
#include "core/IniAccess.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace movalo;

namespace {

TEST(IniAccess, ReadsAtMost899CharactersAndTellsEmptyFromMissing) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("texts.ini");
    const QString longText(1000, u'w');
    ASSERT_TRUE(WriteINI(ini, "Texts", "Long", longText));
    ASSERT_TRUE(WriteINI(ini, "Texts", "Empty", ""));
    // All 1000 characters were accepted by the write; the cut to 899 happens on reading.
    EXPECT_EQ(ReadINI(ini, "Texts", "Long", "d"), longText.left(899));
    EXPECT_EQ(ReadINI(ini, "Texts", "Empty", "d"), "");
    EXPECT_EQ(ReadINI(ini, "Texts", "Missing", "d"), "d");
    EXPECT_EQ(ReadINI(ini, "Other", "Long", "d"), "d");
    EXPECT_EQ(ReadINI(dir.filePath("none.ini"), "Texts", "Long", "d"), "d");
}

// A refused write leaves the file as it was and tells the caller.
TEST(IniAccess, ARefusedWriteIsReported) {
    QTemporaryDir dir;
    const QString ini = dir.filePath("ro.ini");
    ASSERT_TRUE(WriteINI(ini, "A", "k", "1"));
    const QByteArray before = [&] { QFile f(ini); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    // A line break inside a value would start a new line in the file, here even a new section, so
    // it is refused, as it is in section and key names below.
    for (const QString& broken : {QString("2\n[Evil]\nk=3"), QString("2\r3")})
        EXPECT_FALSE(WriteINI(ini, "A", "k", broken));
    EXPECT_FALSE(WriteINI(ini, "A\nB", "k", "2"));
    EXPECT_FALSE(WriteINI(ini, "A", "k\r", "2"));
    ASSERT_TRUE(QFile::setPermissions(ini, QFile::ReadOwner));
    EXPECT_FALSE(WriteINI(ini, "A", "k", "2"));
    EXPECT_EQ(ReadINI(ini, "A", "k", "d"), "1");
    EXPECT_EQ([&] { QFile f(ini); f.open(QIODevice::ReadOnly); return f.readAll(); }(), before);
}

}  // namespace
