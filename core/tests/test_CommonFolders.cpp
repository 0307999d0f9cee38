/*
 * Checks the life of the private working folder: where it is made, that it stays put once made,
 * what the clean-up may delete in it and what happens when it can't be had. Further tests cover
 * the documents keyword in both directions, as shown to the user and as read back. The first
 * GetTempFolder or KillTempFiles call of a test settles the folder, so Options.TempPath and any
 * prepared link must be in place before it.
 */
#include "core/CommonFolders.h"

#include "ServicesFixture.h"
#include "core/AppState.h"
#include "core/Options.h"
#include "platform/activex/MessageService.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

using namespace movalo;

namespace {

class CommonFolders : public ServicesFixture {
protected:
    QString privateFolder() const { return tempRoot() + "/movalo-" + QString::number(::getuid()) + "/"; }
};

TEST_F(CommonFolders, TheWorkingFolderIsMadeUnderTheTempRootOrTheChosenFolder) {
    // An empty base stands for the TEMP root. The keyword, blank and slash-only settings lead
    // there, and so does the relative "temp/x"; an absolute path is its own base, without the
    // closing slash.
    const std::pair<const char*, QString> bases[] = {
        {"TEMP", ""}, {" t E m P ", ""}, {"", ""}, {"/", ""}, {"//", ""}, {"temp/x", ""},
        {"/work/frames", "/work/frames"}, {"/work/frames/", "/work/frames"},
    };
    for (const auto& [setting, base] : bases)
        EXPECT_EQ(WorkingFolderBase(setting), base) << setting;
    Options.TempPath = "TEMP";
    EXPECT_EQ(GetTempFolder(), privateFolder());
    EXPECT_TRUE(QDir(privateFolder()).exists());
    // A changed setting counts from the next start: one document's frames never spread over two folders.
    Options.TempPath = tempRoot() + "/elsewhere";
    EXPECT_EQ(GetTempFolder(), privateFolder());
}

// The chosen folder holds the user's own pictures; only the private folder made inside it is ever swept.
TEST_F(CommonFolders, KillTempFilesLeavesTheChosenFolderAlone) {
    // This folder exists already and lies outside the fixture's TEMP, so the private folder has to
    // appear inside it.
    QTemporaryDir chosen;
    for (const char* name : {"holiday.jpg", "drawing.bmp", "tune.noi"})
        writeBytes(chosen.filePath(name), "mine");
    Options.TempPath = chosen.path();
    // Stops the test on a mismatch, because the next line writes a frame into whatever folder this
    // call names.
    ASSERT_EQ(GetTempFolder(), chosen.path() + QStringLiteral("/movalo-%1/").arg(::getuid()));
    writeBytes(GetTempFolder() + "cFrameFore0000.bmp", "frame");

    KillTempFiles();
    EXPECT_EQ(QDir(chosen.path()).entryList({"*.*"}, QDir::Files, QDir::Name),
              QStringList({"drawing.bmp", "holiday.jpg", "tune.noi"}));
    // isEmpty skips hidden entries by default, so the .lock and .owner files kept in the folder
    // don't count against it.
    EXPECT_TRUE(QDir(GetTempFolder()).isEmpty());
    EXPECT_EQ(Options.TempPath, chosen.path()) << "the setting keeps what the user chose";
}

TEST_F(CommonFolders, KillTempFilesNeverFollowsAPlantedLink) {
    QTemporaryDir victim;
    writeBytes(victim.filePath("holiday.jpg"), "mine");
    // chopped(1) drops the closing slash, since the link itself must bear the private folder's
    // name. It has to exist before KillTempFiles first looks for the folder.
    ASSERT_TRUE(QFile::link(victim.path(), privateFolder().chopped(1)));
    KillTempFiles();
    EXPECT_TRUE(QFile::exists(victim.filePath("holiday.jpg")));
    // With the plain name taken by a link, a folder with a longer name is used instead: for user
    // id 1000 it starts with "movalo-1000-".
    EXPECT_TRUE(GetTempFolder().startsWith(privateFolder().chopped(1) + "-"));
}

TEST_F(CommonFolders, SaveKeywordIsTheDocumentsFolder) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(GetSpecialFolder(kCsidlPersonal), documents);
    EXPECT_EQ(GetSpecialFolder(0), "");
    Options.SavePath = "my docs";
    EXPECT_EQ(GetSaveFolder(), documents.endsWith('/') ? documents : documents + "/");
    Options.SavePath = "/home/kid/anims";
    EXPECT_EQ(GetSaveFolder(), "/home/kid/anims/");
}

// What a user reads for the setting: the documents folder's own name for the keyword, other settings as they are.
TEST_F(CommonFolders, TheKeywordShowsAsTheDocumentsFoldersName) {
    // Just the last part of the path: "/home/kid/Documents" would show as "Documents".
    const QString name = QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).fileName();
    ASSERT_FALSE(name.isEmpty());
    for (const char* keyword : {"MY DOCS", "my docs", "MyDocs", " m y d o c s "}) {
        EXPECT_TRUE(IsDocumentsKeyword(keyword)) << keyword;
        EXPECT_EQ(SaveFolderShown(keyword), name) << keyword;
    }
    // "My Documents" looks like the keyword but isn't one, so it passes through unchanged, as do a
    // path with its closing slash and an empty setting.
    for (const char* other : {"/home/kid/anims/", "My Documents", ""}) {
        EXPECT_FALSE(IsDocumentsKeyword(other)) << other;
        EXPECT_EQ(SaveFolderShown(other), other) << other;
    }
}

// Read back from an options dialog's folder box: the shown name is the keyword, kept as written where it was set.
TEST_F(CommonFolders, TheDocumentsFoldersNameReadsBackAsTheKeyword) {
    const QString name = SaveFolderShown("MY DOCS");
    // A result means the box stands for the documents folder and gives the text to store; nullopt
    // means it doesn't. The folder's name over a path setting yields "MY DOCS", but over "my docs"
    // that spelling is kept. A keyword typed into the box wins over the stored spelling, so "My
    // Docs" replaces "MY DOCS".
    const struct {
        QString shown, setting;
        std::optional<QString> meant;
    } cases[] = {
        {name, "/home/kid/anims/", QString("MY DOCS")},
        {name, "my docs", QString("my docs")},
        {"mydocs", "/home/kid/anims/", QString("mydocs")},
        {"My Docs", "MY DOCS", QString("My Docs")},
        {"/home/kid/anims/", "MY DOCS", std::nullopt},
        {"", "MY DOCS", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DocumentsSettingFor(c.shown, c.setting), c.meant) << c.shown.toStdString() << " / "
                                                                    << c.setting.toStdString();
}

// Nothing of an open document stays: its frames, sound, thumbnail and record.
TEST_F(CommonFolders, KillTempFilesDeletesOnlyTheOpenDocumentsFilesOfTheWorkingFolder) {
    // Asking for the folder also creates it, which the writes below depend on.
    const QDir work(GetTempFolder());
    // anithm.gif and aninfo.txt go by their full names, as keep.gif and keep.txt with the same
    // extensions must stay.
    for (const char* name : {"cFrameFore0000.bmp", "cFrameMask0000.BMP", "shot.Jpg", "currSound.noi", "anithm.gif",
                             "aninfo.txt", "keep.gif", "keep.txt", "keep.avi", "keep.wav", "keep.jpeg", "keep.bmp.txt",
                             ".hidden.bmp"})
        writeBytes(work.filePath(name), "x");
    ASSERT_TRUE(work.mkdir("folder.bmp"));
    writeBytes(work.filePath("folder.bmp/inner.bmp"), "x");
    State.DialogCancelled = true;

    KillTempFiles();
    EXPECT_FALSE(State.DialogCancelled);
    QStringList left = work.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    // The test never writes .lock and .owner: they come with the working folder and have to
    // outlast the sweep.
    EXPECT_EQ(left, QStringList({".hidden.bmp", ".lock", ".owner", "folder.bmp", "keep.avi", "keep.bmp.txt", "keep.gif",
                                 "keep.jpeg", "keep.txt", "keep.wav"}));
    EXPECT_TRUE(QFile::exists(work.filePath("folder.bmp/inner.bmp")));
}

TEST_F(CommonFolders, WithoutAWorkingFolderNothingIsDeletedAndTheUserIsToldOnce) {
    // Takes the place of the fixture's recorder, so the count below must be read from this one and
    // not through messages().
    auto recorder = std::make_shared<activex::RecordingMessageService>();
    activex::setMessageService(recorder);
    Options.TempPath = tempRoot() + "/does-not-exist";
    State.DialogCancelled = true;
    KillTempFiles();
    EXPECT_FALSE(State.DialogCancelled);
    // An empty result means there is no folder. Appending a file name to it would give a path
    // relative to the current directory.
    EXPECT_EQ(GetTempFolder(), "");
    EXPECT_FALSE(QFileInfo::exists(tempRoot() + "/does-not-exist"));
    EXPECT_FALSE(CheckWorkingFolder());
    EXPECT_FALSE(CheckWorkingFolder());
    // Both checks fail but one message is recorded, and that count takes in the KillTempFiles and
    // GetTempFolder calls above as well. ASSERT guards the index on the next line.
    ASSERT_EQ(recorder->messages().size(), 1u);
    EXPECT_TRUE(recorder->messages()[0].text.contains(tempRoot() + "/does-not-exist"));
    activex::setMessageService(nullptr);
}

TEST_F(CommonFolders, ShortPathIsThePathItselfWhenItExists) {
    EXPECT_EQ(GetShortPath(tempRoot()), tempRoot());
    EXPECT_EQ(GetShortPath(tempRoot() + "/missing"), "");
    EXPECT_EQ(GetShortPath(""), "");
}

TEST_F(CommonFolders, UnderTempRootComparesTopLevelFolders) {
    QDir top(tempRoot());
    ASSERT_TRUE(top.mkpath("a/b"));
    // For a TEMP of "/tmp/abc" this is "/tmp", which counts as under the root although it is the
    // parent. "/proc/self" differs at that first level and fails.
    const QString topLevel = "/" + tempRoot().section('/', 1, 1);  // the top folder holding TEMP
    EXPECT_TRUE(IsUnderTempRoot(tempRoot() + "/a/b"));
    EXPECT_TRUE(IsUnderTempRoot(topLevel));
    EXPECT_FALSE(IsUnderTempRoot("/proc/self"));
    EXPECT_FALSE(IsUnderTempRoot("/no-such-top/x"));
    EXPECT_FALSE(IsUnderTempRoot(""));
}

}  // namespace
