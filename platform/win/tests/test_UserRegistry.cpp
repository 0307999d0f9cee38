/*
 * Checks that a file-backed store of strings, addressed by key path and name, returns what was
 * set, keeps paths apart and falls back to the caller's default.
 */
#include "platform/win/UserRegistry.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kKey = QStringLiteral("Tavlo Software\\Movalo!\\Printer");

TEST(UserRegistry, StoresStringsExactlyAndSurvivesReopening) {
    QTemporaryDir dir;
    const QString file = dir.filePath("store.ini");
    // Each value holds something a settings file could mistake for its own syntax: outer blanks,
    // commas, quotes, separators, a line break, a section heading.
    const QStringList values = {"", " padded ", "a, b, c", "\"quoted\"", "@Invalid()", "x=y;z", "line\nbreak",
                                "caf\u00e9 \u20ac", "true", "[section]"};
    {
        // The block destroys this store before the file is reopened, so the values below must come
        // from disk.
        win::UserRegistry store(file);
        for (int i = 0; i < values.size(); ++i)
            ASSERT_TRUE(store.set(kKey, QString::number(i), values[i]));
    }
    win::UserRegistry reopened(file);
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(reopened.get(kKey, QString::number(i), "default"), values[i]) << i;
    EXPECT_EQ(reopened.get(kKey, "missing", "default"), "default");
    EXPECT_EQ(reopened.get("Tavlo Software\\Movalo!\\Webcam", "0", "default"), "default");
    EXPECT_EQ(QFile::permissions(file) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup), 0);
}

TEST(UserRegistry, KeyPathsAreSeparateAndNamesStayCaseExact) {
    QTemporaryDir dir;
    win::UserRegistry store(dir.filePath("store.ini"));
    ASSERT_TRUE(store.set("Tavlo Software\\Movalo!", "Version", "1.0.0"));
    // The same name under a parent path and its child must hold two values.
    ASSERT_TRUE(store.set("Tavlo Software\\Movalo!\\Toolbar Items", "Version", "other"));
    EXPECT_EQ(store.get("Tavlo Software\\Movalo!", "Version", ""), "1.0.0");
    EXPECT_EQ(store.get("Tavlo Software\\Movalo!\\Toolbar Items", "Version", ""), "other");
    // A name with a slash is refused, and reading it afterwards gives the default.
    EXPECT_FALSE(store.set("Tavlo Software\\Movalo!", "a/b", "x"));
    EXPECT_EQ(store.get("Tavlo Software\\Movalo!", "a/b", "d"), "d");
}

TEST(UserRegistry, DefaultStoreFollowsTheUsersConfigFolder) {
    QTemporaryDir dir;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // This has to be set before the store is constructed, as the default path is taken from it.
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    {
        win::UserRegistry store;
        EXPECT_TRUE(store.storeFilePath().startsWith(dir.path()));
        ASSERT_TRUE(store.set(kKey, "Mode", "2"));
    }
    EXPECT_TRUE(QFile::exists(win::UserRegistry::defaultStoreFilePath()));
    qputenv("XDG_CONFIG_HOME", saved);
}

}  // namespace
