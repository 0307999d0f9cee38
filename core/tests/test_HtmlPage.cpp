/*
 * Checks how a web page is made beside a saved GIF: the template's placeholders are filled, line
 * ends normalised and the logo copied next to the page. A typical test writes a template into the
 * program's Data folder, calls WriteHtmlPage with a GIF path in the temporary anims folder and
 * compares the bytes that come out. The GIF itself need not exist, since only its name goes into
 * the page. Refusals return false, can give a reason in words, and leave earlier files whole. The
 * last test does without the fixture and reads the shipped template and logo.
 */
#include "core/HtmlPage.h"

#include "ServicesFixture.h"
#include "platform/win/tests/SmallDisk.h"

#include "movalo_config.h"

#include <QDir>

using namespace movalo;

namespace {

// The tests only compare these 14 bytes, so they need not form a real picture.
const QByteArray kLogoBytes("\x89PNG fake logo", 14);
const QByteArray kLogoTag = "<a href=\"" MOVALO_WEB_ADDRESS "\"><img src=\"stamp.png\" border=\"0\" alt=\"Created with Movalo\" /></a>";

class HtmlPage : public ServicesFixture {
protected:
    // The base set-up has to run first, as the folders used here come from it. The logo is put in
    // place but no template, so a test must call setTemplate before it can expect a page.
    void SetUp() override {
        ServicesFixture::SetUp();
        QDir(programFile("")).mkdir("Data");
        QDir(tempRoot()).mkdir("anims");
        writeBytes(programFile("Data/stamp.png"), kLogoBytes);
    }
    void setTemplate(const QByteArray& text) { writeBytes(programFile("Data/template.html"), text); }
    QString anims(const QString& name) const { return tempRoot() + "/anims/" + name; }
};

TEST_F(HtmlPage, FillsTheTemplateBesideTheGif) {
    setTemplate("<title>[title]</title>\n<body>[picture]\r\n[logo] [title]</body>");
    WriteHtmlPage(anims("my.cat.gif"));
    EXPECT_EQ(bytesOf(anims("my.cat.html")),
              "<title>my.cat</title>\r\n<body><img src=\"my.cat.gif\" alt=\"my.cat\" />\r\n" + kLogoTag +
                  " my.cat</body>\r\n");
    EXPECT_EQ(bytesOf(anims("stamp.png")), kLogoBytes);
}

TEST_F(HtmlPage, TemplateWithoutPlaceholdersOnlyGetsCrLfLineEnds) {
    struct Case {
        QByteArray in, out;
    };
    // The last line gets an end even if it had none, while an empty template stays empty. A lone
    // \r ends a line too, so "b\rc\n" becomes two lines. The single byte E9 is not valid UTF-8 and
    // must pass through unchanged, and [Title] stays because placeholders match by case.
    const Case cases[] = {{"", ""},
                          {"\n", "\r\n"},
                          {"a\nb", "a\r\nb\r\n"},
                          {"a\r\n\r\nb\rc\n", "a\r\n\r\nb\r\nc\r\n"},
                          {"caf\xE9 [Title]", "caf\xE9 [Title]\r\n"}};
    for (const Case& c : cases) {
        setTemplate(c.in);
        WriteHtmlPage(anims("cat.gif"));
        EXPECT_EQ(bytesOf(anims("cat.html")), c.out) << c.in.constData();
    }
}

TEST_F(HtmlPage, InsertedNamesAreEscapedAndPlaceholdersInThemAreStillReplaced) {
    setTemplate("[title]|[picture]");
    // The name goes in before [logo] is replaced, so a [logo] that came from the file name becomes
    // the link too, and that link is not escaped.
    WriteHtmlPage(anims("a\"b<c>&[logo].gif"));
    EXPECT_EQ(bytesOf(anims("a\"b<c>&[logo].html")),
              "a&quot;b&lt;c&gt;&amp;" + kLogoTag + "|<img src=\"a&quot;b&lt;c&gt;&amp;" + kLogoTag +
                  ".gif\" alt=\"a&quot;b&lt;c&gt;&amp;" + kLogoTag + "\" />\r\n");

    setTemplate("[title]");
    WriteHtmlPage(anims("k\xC3\xA4tzchen.gif"));
    EXPECT_EQ(bytesOf(anims("k\xC3\xA4tzchen.html")), "k\xC3\xA4tzchen\r\n");
}

TEST_F(HtmlPage, OverwritesAnExistingPageAndLogo) {
    writeBytes(anims("cat.html"), "old page");
    writeBytes(anims("stamp.png"), "old logo");
    setTemplate("[title]");
    EXPECT_TRUE(WriteHtmlPage(anims("cat.gif")));
    EXPECT_EQ(bytesOf(anims("cat.html")), "cat\r\n");
    EXPECT_EQ(bytesOf(anims("stamp.png")), kLogoBytes);
}

// What a page's save would replace: the page, and the stamp picture unless it already is the logo.
TEST_F(HtmlPage, ListsTheStampUnlessItIsTheLogoAlready) {
    const QStringList both{anims("cat.html"), anims("stamp.png")};
    // Neither file exists yet: the list names what a save writes, not what is already there.
    EXPECT_EQ(HtmlPageFiles(anims("cat.gif")), both);
    writeBytes(anims("stamp.png"), "someone's own stamp");
    EXPECT_EQ(HtmlPageFiles(anims("cat.gif")), both);
    writeBytes(anims("stamp.png"), kLogoBytes);
    EXPECT_EQ(HtmlPageFiles(anims("cat.gif")), QStringList{anims("cat.html")});
}

TEST_F(HtmlPage, NoPageWithoutTemplateLogoOrFolderAndTheCallerIsTold) {
    EXPECT_FALSE(WriteHtmlPage(anims("cat.gif")));
    EXPECT_FALSE(QFile::exists(anims("cat.html")));

    setTemplate("[title]");
    QFile::remove(programFile("Data/stamp.png"));
    EXPECT_FALSE(WriteHtmlPage(anims("cat.gif")));
    EXPECT_FALSE(QFile::exists(anims("cat.html")));
    EXPECT_FALSE(QFile::exists(anims("stamp.png")));

    writeBytes(programFile("Data/stamp.png"), kLogoBytes);
    // A bare name gives no folder for the page, and nothing may land in the working directory
    // instead.
    EXPECT_FALSE(WriteHtmlPage("cat.gif"));
    EXPECT_FALSE(QFile::exists("cat.html"));
    EXPECT_FALSE(WriteHtmlPage(anims("missing-folder/cat.gif")));
    EXPECT_FALSE(QFile::exists(anims("missing-folder/cat.html")));
    // A page that cannot be written: a folder holds its name, and the caller is told so in the program's words.
    ASSERT_TRUE(QDir(anims("")).mkdir("dog.html"));
    QString why;
    EXPECT_FALSE(WriteHtmlPage(anims("dog.gif"), &why));
    EXPECT_EQ(why, QStringLiteral("There is a folder of that name."));
}

// A full disk leaves the earlier page and logo whole and says so; a read-only page or logo is refused by name.
TEST_F(HtmlPage, AFullDiskOrAReadOnlyFileLeavesTheEarlierFilesWhole) {
    setTemplate("[title] [picture] [logo]");
    SmallDisk disk(anims("disk"), 64);
    if (!disk.mounted)
        GTEST_SKIP() << "no small disk can be made here";
    const QString gif = disk.path + "/cat.gif";
    writeBytes(disk.path + "/cat.html", "old page");
    writeBytes(disk.path + "/stamp.png", "old logo");
    {
        QFile filler(disk.path + "/filler");
        // Unbuffered writes reach the disk at once. Blocks of 4096 bytes take most of the room and
        // single bytes the rest, so even a short page finds none.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        while (filler.write(QByteArray(4096, 'f')) > 0) {}
        while (filler.write("f", 1) == 1) {}
    }
    QString why;
    EXPECT_FALSE(WriteHtmlPage(gif, &why));
    EXPECT_TRUE(why.endsWith(win::kDiskFullText)) << why.toStdString();
    EXPECT_EQ(bytesOf(disk.path + "/cat.html"), "old page");
    EXPECT_EQ(bytesOf(disk.path + "/stamp.png"), "old logo");
    // Frees the space again, so that the refusals below come from the permissions alone.
    QFile::remove(disk.path + "/filler");

    for (const char* readOnly : {"stamp.png", "cat.html"}) {
        const QString path = disk.path + "/" + readOnly;
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
        EXPECT_FALSE(WriteHtmlPage(gif, &why));
        EXPECT_TRUE(why.endsWith(win::kReadOnlyText)) << why.toStdString();
        // The reason must name the stamp only when the stamp is the file that refused.
        EXPECT_EQ(why.contains("stamp.png"), QString(readOnly) == "stamp.png") << why.toStdString();
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    }
    // The page is still the old one although it was writable while the stamp was refused, so a
    // refused logo stops the page as well.
    EXPECT_EQ(bytesOf(disk.path + "/cat.html"), "old page");
    EXPECT_TRUE(WriteHtmlPage(gif, &why)) << why.toStdString();
    EXPECT_EQ(bytesOf(disk.path + "/stamp.png"), kLogoBytes);
}

// The template and logo that ship make a page that shows the GIF and links the logo.
TEST(ShippedPage, TemplateHoldsEveryPlaceholderAndTheLogoIsAPicture) {
    const QString program = qEnvironmentVariable("MOVALO_PROGRAM_DIR");
    QFile page(program + "/Data/template.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray text = page.readAll();
    for (const char* placeholder : {"[title]", "[picture]", "[logo]"})
        EXPECT_TRUE(text.contains(placeholder)) << placeholder;
    QFile logo(program + "/Data/stamp.png");
    ASSERT_TRUE(logo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(logo.readAll().startsWith("\x89PNG\r\n\x1a\n"));
}

}  // namespace
