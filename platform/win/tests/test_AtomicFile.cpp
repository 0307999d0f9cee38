// The atomic writer: a file replaced whole or not at all, also when the disk runs out of room.
#include "platform/win/AtomicFile.h"
#include "platform/win/tests/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fills the disk of folder to the last byte.
void fill(const QString& folder) {
    QFile filler(folder + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) {}
    while (filler.write("f", 1) == 1) {}
}

// On a full disk every size of new contents fails and says so; the earlier file stays whole and nothing is left
// beside it. Small contents are the ones a buffered writer reports written.
TEST(AtomicFile, AFullDiskLeavesTheEarlierFileWholeAndSaysSo) {
    QTemporaryDir root;
    SmallDisk disk(root.filePath("disk"), 64);
    if (!disk.mounted)
        GTEST_SKIP() << "no small disk can be made here";
    const QString settings = disk.path + "/Movalo.ini";
    writeFile(settings, "[Options]\nLanguage=English - UK\n");
    fill(disk.path);
    for (const qsizetype size : {qsizetype(40), qsizetype(5000), qsizetype(100000)}) {
        SCOPED_TRACE(size);
        QString why;
        EXPECT_FALSE(win::writeFileAtomically(settings, QByteArray(size, 'x'), &why));
        EXPECT_EQ(why, win::kDiskFullText);
        EXPECT_EQ(contents(settings), "[Options]\nLanguage=English - UK\n");
        EXPECT_EQ(QDir(disk.path).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  (QStringList{"Movalo.ini", "filler"}));
    }
    QFile::remove(disk.path + "/filler");
    QString why;
    EXPECT_TRUE(win::writeFileAtomically(settings, "[Options]\n", &why)) << why.toStdString();
    EXPECT_EQ(contents(settings), "[Options]\n");
}

// A read-only file is left as it is and the reason says so; when nothing was asked, a file that is there already
// is not replaced.
TEST(AtomicFile, ReadOnlyAndUnaskedFilesStay) {
    QTemporaryDir dir;
    const QString page = dir.filePath("cat.html");
    writeFile(page, "old page");
    ASSERT_EQ(::chmod(QFile::encodeName(page).constData(), 0444), 0);
    QString why;
    EXPECT_FALSE(win::writeFileAtomically(page, "new page", &why));
    EXPECT_EQ(why, win::kReadOnlyText);
    ASSERT_EQ(::chmod(QFile::encodeName(page).constData(), 0644), 0);
    EXPECT_FALSE(win::writeFileAtomically(page, "new page", &why, win::Placing::NewOnly));
    EXPECT_EQ(why, win::kTargetAppearedText);
    EXPECT_EQ(contents(page), "old page");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"cat.html"});
}

}  // namespace
