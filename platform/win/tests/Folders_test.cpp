/*
 * Checks how the temporary root is chosen, how the user's private folder is made beneath it, and
 * how the program folder can be overridden. The temporary folder tests steer the code through TEMP
 * and TMPDIR, which the fixture restores, and then inspect real folders on disk.
 */
#include "platform/win/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets TEMP and TMPDIR for one test and puts them back afterwards.
class TempEnvironment : public ::testing::Test {
protected:
    void SetUp() override {
        savedTemp_ = qgetenv("TEMP");
        savedTmpdir_ = qgetenv("TMPDIR");
        // qgetenv gives an empty array for an unset variable and for an empty one, so these flags
        // decide between restoring and unsetting.
        hadTemp_ = qEnvironmentVariableIsSet("TEMP");
        hadTmpdir_ = qEnvironmentVariableIsSet("TMPDIR");
    }
    void TearDown() override {
        hadTemp_ ? qputenv("TEMP", savedTemp_) : qunsetenv("TEMP");
        hadTmpdir_ ? qputenv("TMPDIR", savedTmpdir_) : qunsetenv("TMPDIR");
    }
    QByteArray savedTemp_, savedTmpdir_;
    bool hadTemp_ = false, hadTmpdir_ = false;
};

TEST_F(TempEnvironment, RootIsTempThenTmpdirThenSlashTmp) {
    // The trailing slash must go: "/one/" is expected back as "/one".
    qputenv("TEMP", "/one/");
    qputenv("TMPDIR", "/two");
    EXPECT_EQ(win::userTempRoot(), "/one");
    qunsetenv("TEMP");
    EXPECT_EQ(win::userTempRoot(), "/two");
    qunsetenv("TMPDIR");
    EXPECT_EQ(win::userTempRoot(), "/tmp");
}

TEST_F(TempEnvironment, PrivateFolderIsMadeForTheUserAlone) {
    QTemporaryDir root;
    qputenv("TEMP", root.path().toUtf8());
    const QString expected = root.path() + "/movalo-" + QString::number(::getuid()) + "/";
    EXPECT_EQ(win::userTempFolder(), expected);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(expected).constData(), &info), 0);
    // The mask drops the file type bits that st_mode also carries, leaving the permissions to
    // compare.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // A wider mode left by someone is narrowed again.
    ::chmod(QFile::encodeName(expected).constData(), 0755);
    // The folder exists now, so this call has to reuse the same name and bring 0755 back to 0700.
    EXPECT_EQ(win::userTempFolder(), expected);
    ASSERT_EQ(::stat(QFile::encodeName(expected).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(TempEnvironment, ALinkPlantedAtTheNameIsNotFollowed) {
    QTemporaryDir root, elsewhere;
    qputenv("TEMP", root.path().toUtf8());
    const QString name = root.path() + "/movalo-" + QString::number(::getuid());
    // The link takes the exact name the folder would get and leads to a folder outside the root.
    ASSERT_TRUE(QFile::link(elsewhere.path(), name));
    const QString folder = win::userTempFolder();
    EXPECT_NE(folder, name + "/");
    EXPECT_TRUE(folder.startsWith(name + "-"));
    // The final slash is cut off because a path ending in one resolves through a link, which would
    // hide it from isSymLink.
    EXPECT_FALSE(QFileInfo(folder.chopped(1)).isSymLink());
}

TEST(ProgramFolder, IsTheExecutablesFolderUnlessOverridden) {
    const QString own = win::programFolder();
    EXPECT_TRUE(QFileInfo(own).isDir());
    EXPECT_FALSE(own.endsWith('/'));
    win::setProgramFolderOverride("/opt/test/");
    EXPECT_EQ(win::programFolder(), "/opt/test");
    // An empty override brings the executable's own folder back, so the setting does not leak into
    // later tests.
    win::setProgramFolderOverride({});
    EXPECT_EQ(win::programFolder(), own);
}

}  // namespace
