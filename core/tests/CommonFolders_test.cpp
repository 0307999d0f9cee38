/*
 * Checks how the folder settings become paths and what the temp clean-up removes, on real folders
 * under a fresh TEMP for each test. The tests write straight into the global Options and State,
 * then call the free functions, which read them there. The fixture's reset before each test is
 * what keeps one test's settings out of the next.
 */
#include "core/CommonFolders.h"

#include "ServicesFixture.h"
#include "core/AppState.h"
#include "core/Options.h"

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

using namespace movalo;

namespace {

class CommonFolders : public ServicesFixture {
protected:
    // The trailing slash is part of the expected value, as GetTempFolder is compared as plain
    // text: user id 1000 gives TEMP plus "/movalo-1000/".
    QString privateFolder() const { return tempRoot() + "/movalo-" + QString::number(::getuid()) + "/"; }
};

TEST_F(CommonFolders, TempKeywordIsThePrivateFolderOtherPathsAreKept) {
    // Case and spaces don't matter in the keyword, but it must be the whole setting: " t E m P "
    // selects the private folder, while "temp/x" is a path of its own. A path gets one closing
    // slash, not a second.
    const std::pair<const char*, QString> cases[] = {
        {"TEMP", privateFolder()},
        {" t E m P ", privateFolder()},
        {"", privateFolder()},
        {"/", privateFolder()},
        {"/work/frames", "/work/frames/"},
        {"/work/frames/", "/work/frames/"},
        {"temp/x", "temp/x/"},
    };
    for (const auto& [setting, expected] : cases) {
        Options.TempPath = setting;
        EXPECT_EQ(GetTempFolder(), expected) << setting;
    }
    EXPECT_TRUE(QDir(privateFolder()).exists());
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

TEST_F(CommonFolders, KillTempFilesDeletesOnlyPicturesAndSoundsOfTheWorkingFolder) {
    const QDir work(GetTempFolder());
    for (const char* name : {"cFrameFore0000.bmp", "cFrameMask0000.BMP", "shot.Jpg", "currSound.noi", "keep.gif",
                             "keep.txt", "keep.avi", "keep.wav", "keep.jpeg", "keep.bmp.txt", ".hidden.bmp"})
        writeBytes(work.filePath(name), "x");
    ASSERT_TRUE(work.mkdir("folder.bmp"));
    writeBytes(work.filePath("folder.bmp/inner.bmp"), "x");
    // Raised beforehand, so that the false seen afterwards can only come from KillTempFiles.
    State.DialogCancelled = true;

    KillTempFiles();
    EXPECT_FALSE(State.DialogCancelled);
    // Without QDir::Hidden the list would miss .hidden.bmp, and its survival would go unproved.
    // Extensions match in any case, so .BMP and .Jpg go, but only the last one counts:
    // keep.bmp.txt stays.
    QStringList left = work.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    EXPECT_EQ(left, QStringList({".hidden.bmp", "folder.bmp", "keep.avi", "keep.bmp.txt", "keep.gif", "keep.jpeg",
                                 "keep.txt", "keep.wav"}));
    EXPECT_TRUE(QFile::exists(work.filePath("folder.bmp/inner.bmp")));
}

TEST_F(CommonFolders, KillTempFilesOnAMissingFolderStillClearsTheCancelFlag) {
    Options.TempPath = tempRoot() + "/does-not-exist";
    State.DialogCancelled = true;
    KillTempFiles();
    EXPECT_FALSE(State.DialogCancelled);
}

TEST_F(CommonFolders, ShortPathIsThePathItselfWhenItExists) {
    EXPECT_EQ(GetShortPath(tempRoot()), tempRoot());
    EXPECT_EQ(GetShortPath(tempRoot() + "/missing"), "");
    EXPECT_EQ(GetShortPath(""), "");
}

TEST_F(CommonFolders, UnderTempRootComparesTopLevelFolders) {
    QDir top(tempRoot());
    ASSERT_TRUE(top.mkpath("a/b"));
    // With TEMP at "/tmp/abc", field 0 is the empty text before the first slash and field 1 is
    // "tmp", giving "/tmp". That folder passes although it lies above TEMP, since just the first
    // level is compared.
    const QString topLevel = "/" + tempRoot().section('/', 1, 1);  // the top folder holding TEMP
    EXPECT_TRUE(IsUnderTempRoot(tempRoot() + "/a/b"));
    EXPECT_TRUE(IsUnderTempRoot(topLevel));
    EXPECT_FALSE(IsUnderTempRoot("/proc/self"));
    EXPECT_FALSE(IsUnderTempRoot("/no-such-top/x"));
    EXPECT_FALSE(IsUnderTempRoot(""));
}

}  // namespace
