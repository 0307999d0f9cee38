/*
 * Pins down how INI text is read and written back. Bytes go through IniDocument::parse, then
 * value() is compared with the expected text, or setValue() changes one key and toBytes() is
 * compared byte for byte with a whole expected file. The last tests take the same rules through
 * readProfileString and writeProfileString on real files in a temporary folder.
 */
#include "platform/win/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using win::IniDocument;

namespace {

// The line ends are mixed on purpose: CRLF first, then bare LF from [Other], a lone CR after
// [Last], and no line end at all after the final value.
const QByteArray kFixture =
    "; a comment line\r\n"
    "[Toolbar Items]\r\n"
    "New = True \r\n"
    "  open=  \"quoted value\"  \r\n"
    "Quote='single'\r\n"
    "Mixed=\"half'\r\n"
    "Empty=\r\n"
    "Blanks=   \r\n"
    "Sum=a=b\r\n"
    "NoEquals line\r\n"
    "dup=first\r\n"
    "DUP=second\r\n"
    "\r\n"
    "[ toolbar items ]\r\n"
    "Later=only in the second occurrence\r\n"
    "[Other]\n"
    "Key=LF line\n"
    "Tabbed\t=\tvalue\t\n"
    "[Last]\r"
    "Cr=lone CR";

struct ReadCase {
    const char* section;
    const char* key;
    // nullopt means the key is not found, while "" means it is there without a value: "Empty="
    // gives "", but "NoEquals line" gives nullopt.
    std::optional<QString> expected;
};

class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, FollowsProfileStringRules) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(IniDocument::parse(kFixture).value(c.section, c.key), c.expected) << c.section << "/" << c.key;
}

// Section and key names match in any case. Blanks around a value go first, then one matching pair
// of quotes, so "half' keeps both of its unlike marks. Only the first equals sign splits, so Sum
// yields a=b. Of two equal keys the first wins, and Later is not found because it stands only
// under the second heading of that name.
INSTANTIATE_TEST_SUITE_P(
    Fixture, IniRead,
    ::testing::Values(ReadCase{"Toolbar Items", "New", "True"},
                      ReadCase{"TOOLBAR ITEMS", "OPEN", "quoted value"},
                      ReadCase{"toolbar items", "Quote", "single"},
                      ReadCase{"Toolbar Items", "Mixed", "\"half'"},
                      ReadCase{"Toolbar Items", "Empty", ""},
                      ReadCase{"Toolbar Items", "Blanks", ""},
                      ReadCase{"Toolbar Items", "Sum", "a=b"},
                      ReadCase{"Toolbar Items", "NoEquals line", std::nullopt},
                      ReadCase{"Toolbar Items", "dup", "first"},
                      ReadCase{"Toolbar Items", "Later", std::nullopt},
                      ReadCase{"Toolbar Items", "comment", std::nullopt},
                      ReadCase{"Other", "key", "LF line"},
                      ReadCase{"Other", "Tabbed", "value"},
                      ReadCase{"Last", "Cr", "lone CR"},
                      ReadCase{"Missing", "New", std::nullopt}));

TEST(IniDecoding, ReadsUtf8WithBomAndFallsBackToWindows1252PerLine) {
    // The utf line is valid UTF-8. The ansi line is not, since E9 followed by a blank is no
    // complete sequence, so that line alone is read as Windows-1252.
    const QByteArray bytes = "\xEF\xBB\xBF[A]\r\n"
                             "utf=caf\xC3\xA9\r\n"
                             "ansi=caf\xE9 \x80 \x96\r\n";
    const IniDocument doc = IniDocument::parse(bytes);
    // Finding section "a" also shows that the byte order mark does not stick to the [A] heading on
    // the same line.
    EXPECT_EQ(doc.value("a", "utf"), QString::fromUtf8("caf\xC3\xA9"));
    // In Windows-1252 E9 is é, 80 is the euro sign and 96 an en dash, written here as their UTF-8
    // bytes.
    EXPECT_EQ(doc.value("a", "ansi"), QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x93"));
}

struct WriteCase {
    const char* name;
    QByteArray before;
    const char* section;
    const char* key;
    const char* value;
    QByteArray after;
};

class IniWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, ChangesOnlyWhatItMust) {
    const WriteCase& c = GetParam();
    IniDocument doc = IniDocument::parse(c.before);
    doc.setValue(c.section, c.key, c.value);
    // Comparing all bytes, not just the changed value, makes a case fail when any other line is
    // reformatted or re-encoded.
    EXPECT_EQ(doc.toBytes(), c.after) << c.name;
}

// A replaced line takes the caller's spelling and loses its blanks: "k = old" becomes "K=new",
// while the later duplicate stays. A new key goes right after the section's last key, ahead of
// trailing comments and blank lines. A new section first completes an unfinished last line, then
// leaves one blank line. The k=0 above [A] belongs to no section, so it is not the key that gets
// changed.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniWrite,
    ::testing::Values(
        WriteCase{"replaces the first key line in place",
                  "[A]\r\nx = 1 ; keep\r\n; note\r\nk = old\r\nk=second\r\n[B]\r\nk=b\r\n", "a", "K", "new",
                  "[A]\r\nx = 1 ; keep\r\n; note\r\nK=new\r\nk=second\r\n[B]\r\nk=b\r\n"},
        WriteCase{"adds a key after the last key of its section", "[A]\r\nx=1\r\n; trailing\r\n\r\n[B]\r\ny=2\r\n",
                  "A", "z", "3", "[A]\r\nx=1\r\nz=3\r\n; trailing\r\n\r\n[B]\r\ny=2\r\n"},
        WriteCase{"adds a key to a section without keys", "[A]\r\n[B]\r\n", "A", "k", "v", "[A]\r\nk=v\r\n[B]\r\n"},
        WriteCase{"adds a section at the end in the file's line ends", "[A]\nx=1", "B", "y", "2",
                  "[A]\nx=1\n\n[B]\ny=2\n"},
        WriteCase{"starts a new file with CRLF", "", "User Settings", "HKCU", "True",
                  "[User Settings]\r\nHKCU=True\r\n"},
        WriteCase{"keeps the byte order mark", "\xEF\xBB\xBF" "k=0\r\n[A]\r\n", "A", "k", "1",
                  "\xEF\xBB\xBF" "k=0\r\n[A]\r\nk=1\r\n"},
        WriteCase{"writes into the first occurrence only", "[A]\r\n[B]\r\n[a]\r\nk=1\r\n", "A", "k", "2",
                  "[A]\r\nk=2\r\n[B]\r\n[a]\r\nk=1\r\n"},
        WriteCase{"leaves foreign bytes of other lines alone", "[A]\r\nold=caf\xE9\r\nk=1\r\n", "A", "k",
                  "caf\xC3\xA9", "[A]\r\nold=caf\xE9\r\nk=caf\xC3\xA9\r\n"}));

class IniFiles : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir_.filePath(name); }
    // Gives empty bytes when the file cannot be opened, so a missing file and an empty one look
    // alike here.
    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir dir_;
};

TEST_F(IniFiles, RoundTripsThroughTheFileAndCreatesIt) {
    const QString ini = path("Movalo.ini");
    // Nothing has created the file yet, so the default comes back.
    EXPECT_EQ(win::readProfileString(ini, "Paths", "Temp", "TEMP"), "TEMP");
    ASSERT_TRUE(win::writeProfileString(ini, "Paths", "Temp", "/work/frames"));
    ASSERT_TRUE(win::writeProfileString(ini, "Paths", "Save", "MY DOCS"));
    EXPECT_EQ(bytesOf(ini), "[Paths]\r\nTemp=/work/frames\r\nSave=MY DOCS\r\n");
    EXPECT_EQ(win::readProfileString(ini, "PATHS", "temp", "TEMP"), "/work/frames");
}

TEST_F(IniFiles, ReadOnlyFileAndUnreachableFolderAreLeftAlone) {
    const QString ini = path("ro.ini");
    const QByteArray before = "[A]\r\nk=1\r\n";
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(before);
    // Closing flushes the bytes to disk before the permissions change and the file is read again.
    file.close();
    ASSERT_TRUE(QFile::setPermissions(ini, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    EXPECT_FALSE(win::writeProfileString(ini, "A", "k", "2"));
    EXPECT_EQ(bytesOf(ini), before);
    EXPECT_EQ(win::readProfileString(ini, "A", "k", "d"), "1");

    // A path below a plain file can never be a folder, so this write has nowhere to go whatever
    // the user's rights.
    EXPECT_FALSE(win::writeProfileString(ini + "/below-a-file.ini", "A", "k", "2"));
}

}  // namespace
