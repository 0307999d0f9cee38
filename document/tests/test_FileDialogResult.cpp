// The style loop of the open and save dialogs, with scripted dialogs.
#include "document/FileDialogResult.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using document::FileDialogResult;
using Kind = FileDialogResult::Kind;

TEST(FileDialogResult, AtMostTwoDialogsAndNoStaleAnswer)
{
    struct Case {
        const char* what;
        bool systemFirst;
        std::vector<FileDialogResult> answers; // in the order the dialogs are shown
        std::vector<bool> stylesShown;
        Kind kind;
        QString path;
    } cases[] = {
        {"system style alone", true, {FileDialogResult::confirmed("/a.mvla")}, {true}, Kind::Confirmed, "/a.mvla"},
        {"simple style alone", false, {FileDialogResult::confirmed("/b.mvla")}, {false}, Kind::Confirmed, "/b.mvla"},
        {"simple cancelled", false, {FileDialogResult::cancelled()}, {false}, Kind::Cancelled, ""},
        {"switch, then confirm", false,
         {FileDialogResult::switchStyle(), FileDialogResult::confirmed("/c.gif")}, {false, true}, Kind::Confirmed,
         "/c.gif"},
        {"switch, then cancel", false, {FileDialogResult::switchStyle(), FileDialogResult::cancelled()},
         {false, true}, Kind::Cancelled, ""},
        {"a switch from the system style is no answer", true, {FileDialogResult::switchStyle()}, {true},
         Kind::Cancelled, ""},
        {"blank path", true, {FileDialogResult::confirmed("   ")}, {true}, Kind::Cancelled, ""},
    };
    for (const Case& c : cases) {
        std::vector<bool> shown;
        const FileDialogResult answer = document::chooseFileInStyle(c.systemFirst, [&](bool systemStyle) {
            shown.push_back(systemStyle);
            return shown.size() <= c.answers.size() ? c.answers[shown.size() - 1] : FileDialogResult::cancelled();
        });
        EXPECT_EQ(shown, c.stylesShown) << c.what;
        EXPECT_EQ(answer.kind, c.kind) << c.what;
        EXPECT_EQ(answer.path, c.path) << c.what;
    }
}

// Which file of a save is asked about: an existing one that is not the open animation's, whatever its ending.
TEST(FileDialogResult, FileToReplaceSparesOnlyTheOpenAnimation)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    for (const char* name : {"/cat.mvla", "/cat.gif", "/dog.gif"}) {
        QFile f(d + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const struct {
        const char* what;
        QStringList written;
        QString open;
        QString asked;
    } cases[] = {
        {"new animation, new name", {d + "/cow.mvla", d + "/cow.gif"}, "", ""},
        {"new animation, taken name", {d + "/cat.mvla", d + "/cat.gif"}, "", d + "/cat.mvla"},
        {"only the GIF is taken", {d + "/dog.mvla", d + "/dog.gif"}, "", d + "/dog.gif"},
        {"the open document again", {d + "/cat.mvla", d + "/cat.gif"}, d + "/cat.mvla", ""},
        {"the open GIF as a document", {d + "/cat.mvla", d + "/cat.gif"}, d + "/cat.gif", ""},
        {"the open one through another path", {d + "/cat.mvla"}, d + "/./cat.mvla", ""},
        {"another animation while one is open", {d + "/dog.mvla", d + "/dog.gif"}, d + "/cat.mvla", d + "/dog.gif"},
        {"the same name in another folder", {d + "/cat.mvla"}, d + "/sub/cat.mvla", d + "/cat.mvla"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(document::fileToReplace(c.written, c.open), c.asked) << c.what;
}
