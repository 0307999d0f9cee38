/*
 * Checks the writing and reading of archives on real files in a temporary folder, with unzip and
 * zipinfo as outside judges of the format. Plain archives come from ArchiveWriter and
 * writeArchive; odd ones are made by rawZip, by changing bytes of a finished archive or by laying
 * out the headers by hand. Several tests list the folder tree afterwards, so a stray or temporary
 * file shows up too.
 */
#include "platform/archive/ZipArchive.h"
#include "platform/testing/OutsideTool.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

using testing_tools::filesUnder;
using testing_tools::runTool;
using testing_tools::ToolRun;

// A failed ASSERT_TRUE leaves only this helper, and the calling test goes on. The bytes are
// flushed when f is destroyed, so a caller can read the file straight away.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened reads as empty, so a missing file and an empty one look the same to
// a test.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An archive with any names at all, as a hostile program would write it.
void rawZip(const QString& path, const std::vector<std::pair<QByteArray, QByteArray>>& entries,
            const QByteArray& linkName = {})
{
    int error = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_TRUE(za);
    for (const auto& [name, data] : entries) {
        // libzip keeps a pointer to data, not a copy; entries outlives the zip_close below.
        zip_source_t* s = zip_source_buffer(za, data.constData(), static_cast<zip_uint64_t>(data.size()), 0);
        // Without ZIP_FL_OVERWRITE a second entry of the same name fails here, which is why the
        // test of equal names renames one afterwards.
        ASSERT_GE(zip_file_add(za, name.constData(), s, 0), 0) << name.constData();
    }
    static const char target[] = "/etc/passwd";
    if (!linkName.isEmpty()) {
        // The contents of a link entry are the path it points to; the -1 leaves out the closing
        // zero that sizeof counts.
        zip_source_t* s = zip_source_buffer(za, target, sizeof target - 1, 0);
        const zip_int64_t i = zip_file_add(za, linkName.constData(), s, 0);
        ASSERT_GE(i, 0);
        // Unix as the system and the mode in the upper 16 bits are the two things the reader looks
        // at to tell a link from a plain file.
        zip_file_set_external_attributes(za, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777) << 16);
    }
    ASSERT_EQ(zip_close(za), 0);
}

class ZipArchiveTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    // Extraction refuses a folder that does not exist, so the usual target is made beforehand.
    void SetUp() override { ASSERT_TRUE(QDir(dir.path()).mkpath("out")); }
    QTemporaryDir dir;
};

TEST_F(ZipArchiveTest, WritesEntriesInOrderUnderBareNamesThatStandardToolsAccept)
{
    writeFile(path("cFrameFore0000.bmp"), QByteArray(5000, 'f'));
    writeFile(path("cFrameMask0000.bmp"), QByteArray(5000, 'm'));
    archive::ArchiveWriter writer(path("doc.mvla"));
    writer.addFile(path("cFrameFore0000.bmp"));
    writer.addFile(path("cFrameMask0000.bmp"));
    // The length is given because the record contains zeros, and a plain C string would end at the
    // first one.
    writer.addBytes("aninfo.txt", QByteArray("\xFF\xFF\x04\0\0\0\x32\0\0\0\0\0\0\0", 14));
    writer.addBytes("BGTav.bmp", "background");
    EXPECT_EQ(writer.entryCount(), 4);
    std::vector<double> progress;
    QString error;
    ASSERT_TRUE(writer.write(&error, [&](double d) { progress.push_back(d); })) << error.toStdString();
    EXPECT_FALSE(progress.empty());

    const QStringList order{"cFrameFore0000.bmp", "cFrameMask0000.bmp", "aninfo.txt", "BGTav.bmp"};
    const ToolRun test = runTool("unzip", {"-t", path("doc.mvla")});
    EXPECT_EQ(test.exitCode, 0) << test.out.toStdString();
    const ToolRun names = runTool("zipinfo", {"-1", path("doc.mvla")});
    EXPECT_EQ(QString::fromUtf8(names.out).split('\n', Qt::SkipEmptyParts), order);
    const ToolRun details = runTool("zipinfo", {path("doc.mvla")});
    // zipinfo shows "defN" for an entry deflated at the normal level. Four of them mean that even
    // the 10 bytes of BGTav.bmp were deflated, not stored.
    EXPECT_EQ(QString::fromUtf8(details.out).count("defN"), 4) << details.out.toStdString();

    archive::ZipReader reader;
    ASSERT_TRUE(reader.open(path("doc.mvla")));
    EXPECT_EQ(reader.entries(), order);
    EXPECT_TRUE(reader.contains("aninfo.txt"));
    EXPECT_FALSE(reader.contains("anithm.gif"));
    // This text is 15 bytes long, so the 14 found after extraction can only come from the archive.
    writeFile(path("out/aninfo.txt"), "an older record");
    archive::ExtractReport report;
    ASSERT_TRUE(reader.extractEntries(reader.entries(), path("out"), &report, &error)) << error.toStdString();
    EXPECT_EQ(report.extracted, order);
    EXPECT_TRUE(report.skipped.isEmpty());
    EXPECT_EQ(readFile(path("out/cFrameMask0000.bmp")), QByteArray(5000, 'm'));
    EXPECT_EQ(readFile(path("out/aninfo.txt")).size(), 14) << "an existing file is replaced";
}

TEST_F(ZipArchiveTest, AFailedWriteLeavesTheExistingArchiveWhole)
{
    ASSERT_TRUE(archive::writeArchive(path("doc.mvla"), {{"a.txt", {}, "first"}}));
    const QByteArray before = readFile(path("doc.mvla"));
    QString error;
    // The first entry is fine and the second names a missing file, so the write is given up with
    // an entry already added.
    EXPECT_FALSE(archive::writeArchive(path("doc.mvla"), {{"b.txt", {}, "second"}, {"", path("gone.bmp"), {}}},
                                       &error));
    EXPECT_TRUE(error.contains("gone.bmp")) << error.toStdString();
    EXPECT_EQ(readFile(path("doc.mvla")), before);
    EXPECT_FALSE(archive::writeArchive(path("no/folder/doc.mvla"), {{"a.txt", {}, "x"}}, &error));
    // One listing covers both failed writes: a side file left by either would appear here.
    EXPECT_EQ(filesUnder(dir.path()), QStringList({"doc.mvla", "out"})) << "no temporary file stays";
}

TEST_F(ZipArchiveTest, HostileNamesAndLinksLandNothingOutsideTheTarget)
{
    rawZip(path("evil.zip"),
           {{"good.bmp", "ok"},
            {"../x", "up"},
            {"/abs", "root"},
            {"a/b.bmp", "folder"},
            {"a\\..\\..\\bs.txt", "backslashes"},
            {"C:evil.txt", "drive"},
            {"..", "dots"},
            {"sub/", ""},
            {"...txt", "three dots are a name"},
            {"good.bmp\n", "a name that looks like another"},
            {"tab\tname.bmp", "a control character"}},
           "passwd_link");
    archive::ZipReader reader;
    ASSERT_TRUE(reader.open(path("evil.zip")));
    archive::ExtractReport report;
    QString error;
    ASSERT_TRUE(reader.extractEntries(reader.entries(), path("out"), &report, &error)) << error.toStdString();
    // "...txt" passes because only the exact names "." and ".." are refused, not names that begin
    // with dots.
    EXPECT_EQ(report.extracted, QStringList({"good.bmp", "...txt"}));
    // Eleven entries and the link make twelve; two are unpacked and ten are left. "sub/" is among
    // them because of its slash.
    EXPECT_EQ(report.skipped.size(), 10);
    // Lists from the parent of the target, so an entry that climbed one level up would be seen.
    EXPECT_EQ(filesUnder(dir.path()), QStringList({"evil.zip", "out", "out/...txt", "out/good.bmp"}));
    EXPECT_FALSE(QFileInfo(path("out/passwd_link")).isSymLink());
}

TEST_F(ZipArchiveTest, BombsAndArchivesLargerThanTheDiskFailCleanly)
{
    // 64 MB of zeros whose headers claim 1000 bytes: the entry inflates past what it declares.
    const QByteArray zeros(64 * 1024 * 1024, '\0');
    // A good entry stands before the bomb, so the test also shows that files unpacked before a
    // failure stay.
    rawZip(path("bomb.zip"), {{"first.bmp", "fine"}, {"bomb.bmp", zeros}});
    QByteArray bytes = readFile(path("bomb.zip"));
    // Writes 1000, which is 0x03E8, low byte first over the four bytes of a size field.
    const auto patchSize = [&](qsizetype header, int sizeAt) {
        bytes[header + sizeAt] = char(0xE8);
        bytes[header + sizeAt + 1] = char(0x03);
        bytes[header + sizeAt + 2] = 0;
        bytes[header + sizeAt + 3] = 0;
    };
    // The unpacked size lies 22 bytes into a local header and 24 into a directory record. Both get
    // the same claim, since open compares them. The name begins 30 bytes into the header, so a
    // search from 40 before it finds this header and not the first entry's.
    patchSize(bytes.indexOf("PK\x03\x04", bytes.indexOf("bomb.bmp") - 40), 22);
    // The bomb was added last, so the last directory record is its own.
    patchSize(bytes.lastIndexOf("PK\x01\x02"), 24);
    writeFile(path("bomb.zip"), bytes);
    archive::ZipReader reader;
    ASSERT_TRUE(reader.open(path("bomb.zip")));
    QString error;
    EXPECT_FALSE(reader.extractEntries(reader.entries(), path("out"), nullptr, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(filesUnder(path("out")), QStringList{"first.bmp"}) << "the bomb left nothing behind";

    // An honest archive that declares more than the disk has free besides the margin: refused before anything is
    // written, saying both figures. A disk with little free that still has room takes it.
    rawZip(path("big.zip"), {{"a.bmp", QByteArray(300000, 'a')}, {"b.bmp", QByteArray(300000, 'b')}});
    ASSERT_TRUE(reader.open(path("big.zip")));
    archive::ExtractOptions tight;
    const qint64 margin = tight.margin;
    // Exactly one byte too few for 600000 bytes and the margin; the second try below has that byte
    // and must pass. The 1648575 bytes here are the 1.6 MB in the message.
    tight.freeSpace = [margin](const QString&) { return 600000 + margin - 1; };
    ASSERT_TRUE(QDir(dir.path()).mkpath("big"));
    EXPECT_FALSE(reader.extractEntries(reader.entries(), path("big"), nullptr, &error, tight));
    EXPECT_TRUE(error.contains("unpacks to 600.0 kB, but the disk has 1.6 MB free")) << error.toStdString();
    EXPECT_TRUE(filesUnder(path("big")).isEmpty());
    tight.freeSpace = [margin](const QString&) { return 600000 + margin; };
    EXPECT_TRUE(reader.extractEntries(reader.entries(), path("big"), nullptr, &error, tight)) << error.toStdString();
}

TEST_F(ZipArchiveTest, OnlyTheChosenEntriesAreUnpackedAndCounted)
{
    // 32 MB of junk beside a small entry, on a disk with 8 MB free: the junk is neither counted nor written.
    rawZip(path("mixed.zip"), {{"junk.bin", QByteArray(32 * 1024 * 1024, '\0')}, {"a.bmp", "BM the head and more"}});
    archive::ZipReader reader;
    ASSERT_TRUE(reader.open(path("mixed.zip")));
    const std::vector<archive::EntryInfo> info = reader.entryInfo();
    ASSERT_EQ(info.size(), 2u);
    EXPECT_EQ(info[0].size, 32 * 1024 * 1024);
    EXPECT_TRUE(info[1].unpackable);
    EXPECT_EQ(reader.readHead("a.bmp", 7), QByteArray("BM the "));
    // Asking for more than the entry holds gives all 20 bytes, without padding.
    EXPECT_EQ(reader.readHead("a.bmp", 1000), QByteArray("BM the head and more"));
    EXPECT_TRUE(reader.readHead("none.bmp", 10).isEmpty());
    archive::ExtractOptions small;
    // Less the margin of 1 MB this leaves 7 MB: enough for a.bmp, too little if junk.bin were
    // counted.
    small.freeSpace = [](const QString&) { return qint64(8) * 1024 * 1024; };
    archive::ExtractReport report;
    QString error;
    ASSERT_TRUE(reader.extractEntries({"a.bmp", "missing.bmp"}, path("out"), &report, &error, small))
        << error.toStdString();
    // missing.bmp shows up in neither list, since skipped holds entries of the archive and not
    // names without a match.
    EXPECT_EQ(report.extracted, QStringList{"a.bmp"});
    EXPECT_EQ(report.skipped, QStringList{"junk.bin"});
    EXPECT_EQ(filesUnder(path("out")), QStringList{"a.bmp"});
}

// A hostile archive of many entries whose names look like the wanted ones: choosing by name costs the entries, not
// entries times names. Against the same archive, 20,000 names may cost little more than one.
TEST_F(ZipArchiveTest, ChoosingEntriesByNameCostsTheEntriesNotEntriesTimesNames)
{
    constexpr int kCount = 20000;
    // Empty stored entries, written directly: local headers, then the directory.
    QByteArray local, directory;
    // Appends the lowest bytes of v, low byte first as zip stores numbers: le(b, 10, 2) adds 0x0A
    // and 0x00.
    const auto le = [](QByteArray& b, quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    QStringList names;
    for (int i = 0; i < kCount; ++i) {
        const QString name = QStringLiteral("cFrameFore%1.bmp").arg(i, 5, 10, QLatin1Char('0'));
        const QByteArray junk = name.chopped(3).toUtf8() + "BMP"; // unlike any wanted name only at its very end
        names << name;
        // Taken before the header is appended, because the directory record has to point at the
        // header's first byte.
        const auto offset = static_cast<quint32>(local.size());
        le(local, 0x04034b50, 4);
        le(local, 10, 2);
        // Zeros are true values here: method 0 is stored, and an empty entry has checksum and
        // sizes of 0. The archive therefore passes the consistency check in open.
        for (int field : {2, 2, 2, 2, 4, 4, 4})
            le(local, 0, field); // flags, method, time, date, crc, sizes
        le(local, static_cast<quint32>(junk.size()), 2);
        le(local, 0, 2);
        local += junk;
        le(directory, 0x02014b50, 4);
        le(directory, 20, 2);
        le(directory, 10, 2);
        for (int field : {2, 2, 2, 2, 4, 4, 4})
            le(directory, 0, field);
        le(directory, static_cast<quint32>(junk.size()), 2);
        for (int field : {2, 2, 2, 2, 4})
            le(directory, 0, field); // extra, comment, disk, attributes
        le(directory, offset, 4);
        directory += junk;
    }
    QByteArray zip = local + directory;
    // The closing record. The count goes in twice, for this disk and for the whole archive, and
    // 20000 fits its two bytes. The directory follows the local part at once, so its offset is the
    // size of local.
    le(zip, 0x06054b50, 4);
    le(zip, 0, 4);
    le(zip, kCount, 2);
    le(zip, kCount, 2);
    le(zip, static_cast<quint32>(directory.size()), 4);
    le(zip, static_cast<quint32>(local.size()), 4);
    le(zip, 0, 2);
    writeFile(path("junk.zip"), zip);
    archive::ZipReader reader;
    ASSERT_TRUE(reader.open(path("junk.zip")));
    const auto seconds = [&](const QStringList& wanted) {
        QElapsedTimer timer;
        timer.start();
        archive::ExtractReport report;
        EXPECT_TRUE(reader.extractEntries(wanted, path("out"), &report));
        // No wanted name is in the archive, so every entry is skipped and nothing is written; the
        // time measured is that of choosing alone.
        EXPECT_EQ(report.skipped.size(), kCount);
        return timer.nsecsElapsed() / 1e9;
    };
    const double one = seconds(names.mid(0, 1));
    const double all = seconds(names);
    // Comparing with the run for one name keeps the limit free of the machine's speed, and the
    // half second absorbs noise. Comparing each entry with each name would take up to 400 million
    // comparisons.
    EXPECT_LT(all, 4 * one + 0.5) << "one name " << one << " s, " << kCount << " names " << all << " s";
}

TEST_F(ZipArchiveTest, TwoFilesOfOneNameMakeADamagedArchive)
{
    // Written under two names of one length, then the second renamed to the first in every header.
    rawZip(path("twice.zip"), {{"a.bmp", "first"}, {"b.bmp", "second"}});
    QByteArray bytes = readFile(path("twice.zip"));
    // Names of equal length leave all offsets and sizes valid, and the change reaches the local
    // header and the directory alike, so the doubled name is the only contradiction.
    bytes.replace("b.bmp", "a.bmp");
    writeFile(path("twice.zip"), bytes);
    archive::ZipReader reader;
    QString error;
    EXPECT_FALSE(reader.open(path("twice.zip"), &error));
    EXPECT_TRUE(reader.isDamaged());
    EXPECT_TRUE(error.contains("is damaged: two of its files have the same name")) << error.toStdString();
    // A missing file is no damaged archive, and this open also has to clear the flag set by the
    // one before.
    EXPECT_FALSE(reader.open(path("missing.zip"), &error));
    EXPECT_FALSE(reader.isDamaged());
}

TEST_F(ZipArchiveTest, ForeignDamagedAndEmptyFilesGiveAClearError)
{
    rawZip(path("ok.zip"), {{"a.bmp", QByteArray(20000, 'z')}});
    const QByteArray ok = readFile(path("ok.zip"));
    QByteArray flipped = ok;
    // The data begins at byte 35, behind 30 bytes of header and 5 of name.
    flipped[60] = static_cast<char>(flipped[60] ^ 0xFF); // inside the deflated data
    // The directory lies at the end of a zip archive, so half a file has lost it.
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", {}}, {"foreign", "GIF89a not an archive"}, {"cut short", ok.left(ok.size() / 2)}};
    for (const auto& [name, bytes] : cases) {
        writeFile(path("bad.zip"), bytes);
        archive::ZipReader reader;
        QString error;
        EXPECT_FALSE(reader.open(path("bad.zip"), &error)) << name;
        EXPECT_TRUE(error.contains("bad.zip")) << name;
    }
    writeFile(path("bad.zip"), flipped);
    archive::ZipReader reader;
    QString error;
    // The damage may be found on opening or only while inflating. The test accepts both, but once
    // the archive opens, extraction has to fail.
    if (reader.open(path("bad.zip"), &error)) {
        EXPECT_FALSE(reader.extractEntries(reader.entries(), path("out"), nullptr, &error));
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_TRUE(filesUnder(path("out")).isEmpty()) << "a damaged entry is not written";
}

} // namespace
