// The style loop of the open and save dialogs, with scripted dialogs.
#include "document/FileDialogResult.h"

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
