#include "core/FileNames.h"

#include <gtest/gtest.h>

using namespace movalo;

namespace {

struct Case {
    const char* path;
    const char* title;
    const char* stripped;
    const char* extension;
    const char* folder;
    const char* name;
};

// Written with backslashes; each case also runs with '/' in their place.
const Case kCases[] = {
    {"C:\\a.b\\c", "", "C:\\a", "b\\c", "C:\\a.b", "c"},
    {"C:\\x\\y.tar.gz", "y.tar", "C:\\x\\y.tar", "gz", "C:\\x", "y.tar.gz"},
    {"C:\\Anims\\cat.gif", "cat", "C:\\Anims\\cat", "gif", "C:\\Anims", "cat.gif"},
    {"C:\\Anims\\name.", "name", "C:\\Anims\\name", "", "C:\\Anims", "name."},
    {"C:\\Anims\\", "", "", "", "C:\\Anims", ""},
    {"cat.gif", "", "cat", "gif", "", ""},
    {"noext", "", "", "", "", ""},
    {"", "", "", "", "", ""},
    {"\\.hidden", "", "\\", "hidden", "", ".hidden"},
};

TEST(FileNames, SplitPathsWithEitherSeparator) {
    for (const Case& c : kCases) {
        for (const QChar separator : {QChar(u'\\'), QChar(u'/')}) {
            const auto sep = [&](const char* text) { return QString(text).replace(u'\\', separator); };
            const QString path = sep(c.path);
            EXPECT_EQ(GetFileTitle(path, separator), sep(c.title)) << qPrintable(path);
            EXPECT_EQ(StripExtension(path), sep(c.stripped)) << qPrintable(path);
            EXPECT_EQ(GetExtension(path), sep(c.extension)) << qPrintable(path);
            EXPECT_EQ(GetFolder(path, separator), sep(c.folder)) << qPrintable(path);
            EXPECT_EQ(GetFileName(path, separator), sep(c.name)) << qPrintable(path);
        }
    }
}

TEST(FileNames, DefaultSeparatorIsTheSystems) {
    EXPECT_EQ(GetFileTitle("/home/kid/my.cat.gif"), "my.cat");
    EXPECT_EQ(GetFolder("/home/kid/my.cat.gif"), "/home/kid");
    EXPECT_EQ(GetFileName("/home/kid/my.cat.gif"), "my.cat.gif");
    EXPECT_EQ(GetFileTitle("C:\\x\\y.gif"), "");
}

// Either separator ends the folder part; a path without one is a name already.
TEST(FileNames, StripPathKeepsTheName) {
    EXPECT_EQ(StripPath("/home/a/b.mvla"), "b.mvla");
    EXPECT_EQ(StripPath("C:\\a\\b.wav"), "b.wav");
    EXPECT_EQ(StripPath("/x\\y/z.wav"), "z.wav");
    EXPECT_EQ(StripPath("b.mvla"), "b.mvla");
    EXPECT_EQ(StripPath("/home/a/"), "");
    EXPECT_EQ(StripPath(""), "");
}

// What a save writes for a typed name: one ending, never two, and a dot inside a name is part of it.
TEST(FileNames, WithEndingGivesOneEnding) {
    const struct {
        const char* typed;
        const char* ending;
        const char* written;
    } cases[] = {
        {"/s/my.dog", ".mvla", "/s/my.dog.mvla"},   {"/s/cat", ".mvla", "/s/cat.mvla"},
        {"/s/cat.mvla", ".mvla", "/s/cat.mvla"},    {"/s/cat.MVLA", ".mvla", "/s/cat.MVLA"},
        {"/s/robot.gif", ".mvla", "/s/robot.mvla"}, {"/s/robot.GIF", ".gif", "/s/robot.GIF"},
        {"/s/Sam.Jones", ".gif", "/s/Sam.Jones.gif"}, {"/s/x.mvla", ".gif", "/s/x.gif"},
        {"/my.gif/cat", ".gif", "/my.gif/cat.gif"},
        // Two endings are kept as typed and one added, never doubled into "x.mvla.mvla".
        {"/s/x.mvla.gif", ".mvla", "/s/x.mvla.gif.mvla"}, {"/s/x.gif.MVLA", ".gif", "/s/x.gif.MVLA.gif"},
        {"/s/x.mvla.gif", ".gif", "/s/x.mvla.gif"},
        // No name before the ending: nothing, never a hidden file.
        {"/s/.gif", ".gif", ""}, {"/s/.mvla", ".gif", ""}, {"/s/..mvla", ".mvla", ""}, {"/s/", ".mvla", ""},
        {"/s/.cat", ".mvla", ""}, {"/s/...", ".gif", ""}, {".MVLA", ".mvla", ""}, {"/.hidden/cat", ".gif", "/.hidden/cat.gif"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithEnding(c.typed, c.ending), c.written) << c.typed;
}

}  // namespace
