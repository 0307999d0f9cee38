// The chosen sound copied into the working folder as the document's sound file.
#include "document/DocumentSound.h"

#include "canvas/DocumentLimits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct SoundFolders {
    QTemporaryDir root;
    QString work = root.path() + "/work";
    QString sound = work + "/currSound.noi";
    SoundFolders() { QDir().mkpath(work); }
    QStringList workFiles() const { return QDir(work).entryList(QDir::Files | QDir::Hidden); }
};

} // namespace

TEST(DocumentSound, CopiesAndReplacesTheDocumentSound)
{
    SoundFolders f;
    writeBytes(f.sound, "RIFF the old sound");
    // Bigger than one read, so the copy runs over several.
    QByteArray big(200'000, 'x');
    big.prepend("RIFF");
    const QString source = f.root.path() + "/elsewhere/My Sound.WAV";
    writeBytes(source, big);

    const document::SoundCopy copy = document::CopyDocumentSound(source, f.work);
    EXPECT_TRUE(copy.copied) << copy.error.toStdString();
    EXPECT_EQ(copy.path, f.sound);
    EXPECT_EQ(bytesOf(f.sound), big);
    EXPECT_EQ(bytesOf(source), big);
    EXPECT_EQ(f.workFiles(), QStringList{"currSound.noi"});
}

TEST(DocumentSound, TheDocumentSoundItselfIsNotCopiedOntoItself)
{
    SoundFolders f;
    writeBytes(f.sound, "RIFF kept");
    // The same file by another spelling of its path.
    const QString same = f.root.path() + "/work/../work/currSound.noi";
    const document::SoundCopy copy = document::CopyDocumentSound(same, f.work);
    EXPECT_TRUE(copy.copied);
    EXPECT_EQ(copy.path, f.sound);
    EXPECT_EQ(bytesOf(f.sound), "RIFF kept");
    EXPECT_EQ(f.workFiles(), QStringList{"currSound.noi"});
}

TEST(DocumentSound, AFailedCopyLeavesTheOldSoundWhole)
{
    SoundFolders f;
    writeBytes(f.sound, "RIFF the old sound");
    const QString folderSource = f.root.path() + "/aFolder";
    QDir().mkpath(folderSource);
    const QString notAFolder = f.root.path() + "/plainFile";
    writeBytes(notAFolder, "x");
    writeBytes(f.root.path() + "/good.wav", "RIFF good");
    // Longer than a document keeps, which it could not open again (a file with a hole: nothing is written).
    const QString tooLong = f.root.path() + "/long.wav";
    writeBytes(tooLong, "RIFF");
    ASSERT_TRUE(QFile::resize(tooLong, tavx::kMaxSoundBytes + 1));

    struct Case {
        QString source;
        QString folder;
    } cases[] = {
        {f.root.path() + "/gone.wav", f.work}, // missing
        {folderSource, f.work},                // not a file
        {f.root.path() + "/good.wav", QString()},     // no working folder
        {f.root.path() + "/good.wav", notAFolder},    // a working folder that cannot take files
        {tooLong, f.work},                            // past the largest sound
    };
    for (const Case& c : cases) {
        const document::SoundCopy copy = document::CopyDocumentSound(c.source, c.folder);
        if (c.source == tooLong) {
            EXPECT_EQ(copy.error, "The sound file \"long.wav\" is 134.2 MB. Movalo keeps sounds of at most 134.2 MB.");
        }
        EXPECT_FALSE(copy.copied) << c.source.toStdString();
        EXPECT_FALSE(copy.error.isEmpty());
        EXPECT_TRUE(copy.path.isEmpty());
        EXPECT_EQ(bytesOf(f.sound), "RIFF the old sound");
        EXPECT_EQ(f.workFiles(), QStringList{"currSound.noi"});
    }
}
