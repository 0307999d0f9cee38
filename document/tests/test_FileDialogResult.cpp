// The style loop of the open and save dialogs, with scripted dialogs.
#include "document/FileDialogResult.h"

#include "core/AppState.h"
#include "platform/activex/MessageService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using document::FileDialogResult;
using Kind = FileDialogResult::Kind;

// The scripted callback plays the dialogs, and the cases fix the loop: the system style is shown
// once and its answer is final, while the simple style may hand over to the system style a single
// time. A switch with no dialog left to go to ends as a cancel with an empty path.
TEST(FileDialogResult, AtMostTwoDialogsAndNoStaleAnswer)
{
    struct Case {
        const char* what;
        bool systemFirst;
        std::vector<FileDialogResult> answers; // in the order the dialogs are shown
        // True stands for the system style, so {false, true} is the simple dialog followed by the
        // system one.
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
            // The style is recorded before the answer is picked, so the size less one is the index
            // of this call: the first call takes answers[0].
            shown.push_back(systemStyle);
            // A dialog beyond the script gets a cancel instead of a read past the end of the list;
            // the extra entry in shown then fails the comparison below.
            return shown.size() <= c.answers.size() ? c.answers[shown.size() - 1] : FileDialogResult::cancelled();
        });
        EXPECT_EQ(shown, c.stylesShown) << c.what;
        EXPECT_EQ(answer.kind, c.kind) << c.what;
        EXPECT_EQ(answer.path, c.path) << c.what;
    }
}

// What a save finds in its way: every existing file it writes, whether one is not the open animation's own (that
// very file, or a copy its last save wrote), and a folder holding a name.
TEST(FileDialogResult, SaveTargetsSpareOnlyTheOpenAnimationItself)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    for (const char* name : {"/cat.mvla", "/cat.gif", "/dog.gif", "/cat.avi"}) {
        QFile f(d + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(d).mkdir("cow.mvla"));
    // The link's target does not exist, and QFile::exists follows links and would report false.
    // The last case still expects bird.gif among the existing files, so the link itself must
    // count.
    ASSERT_TRUE(QFile::link(d + "/nowhere", d + "/bird.gif"));
    const struct {
        const char* what;
        QStringList written;
        QString open;
        // Copies the open animation's last save wrote. One case spells cat.avi with "/./" and
        // still expects no question, so paths are matched by the file they lead to and not by
        // their text.
        QStringList own;
        QStringList existing;
        // True as soon as one existing file is neither the open one nor an own copy. With cat.mvla
        // open and no own copies, cat.gif alone raises the question, yet existing lists both.
        bool ask;
        // The written path that a folder already holds, or empty. Such a path is not listed in
        // existing and does not set ask: cow.mvla gives an empty list and false.
        QString folder;
    } cases[] = {
        {"new animation, new name", {d + "/pig.mvla", d + "/pig.gif"}, "", {}, {}, false, ""},
        {"new animation, taken name", {d + "/cat.mvla", d + "/cat.gif"}, "", {}, {d + "/cat.mvla", d + "/cat.gif"},
         true, ""},
        {"only the GIF is taken", {d + "/dog.mvla", d + "/dog.gif"}, "", {}, {d + "/dog.gif"}, true, ""},
        {"the open document, its GIF made elsewhere", {d + "/cat.mvla", d + "/cat.gif"}, d + "/cat.mvla", {},
         {d + "/cat.mvla", d + "/cat.gif"}, true, ""},
        {"the open GIF, a document of its name", {d + "/cat.mvla", d + "/cat.gif"}, d + "/cat.gif", {},
         {d + "/cat.mvla", d + "/cat.gif"}, true, ""},
        {"the open document and the copies its save wrote", {d + "/cat.mvla", d + "/cat.gif", d + "/cat.avi"},
         d + "/cat.mvla", {d + "/cat.gif", d + "/./cat.avi"}, {d + "/cat.mvla", d + "/cat.gif", d + "/cat.avi"},
         false, ""},
        {"the open one through another path", {d + "/cat.mvla"}, d + "/./cat.mvla", {}, {d + "/cat.mvla"}, false, ""},
        {"the same name in another folder", {d + "/cat.mvla"}, d + "/sub/cat.mvla", {}, {d + "/cat.mvla"}, true, ""},
        {"a folder holds the name", {d + "/cow.mvla", d + "/cow.gif"}, "", {}, {}, false, d + "/cow.mvla"},
        {"a link that leads nowhere", {d + "/bird.mvla", d + "/bird.gif"}, "", {}, {d + "/bird.gif"}, true, ""},
    };
    for (const auto& c : cases) {
        const document::SaveTargets t = document::saveTargets(c.written, c.open, c.own);
        EXPECT_EQ(t.existing, c.existing) << c.what;
        EXPECT_EQ(t.ask, c.ask) << c.what;
        EXPECT_EQ(t.folder, c.folder) << c.what;
    }
}

// The one question names every file the save would replace, defaults to No, and No stops the save; a folder in
// the way is said at once, never offered for replacing.
TEST(FileDialogResult, ConfirmReplacingNamesEveryFileAndDefaultsToNo)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    for (const char* name : {"/cat.mvla", "/cat.gif", "/dog.gif"}) {
        QFile f(d + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(d).mkdir("cow.gif"));
    // The service records each message and returns queued answers in place of a real box. The test
    // keeps its own shared pointer to read the messages after handing the service over.
    auto messages = std::make_shared<activex::RecordingMessageService>();
    activex::setMessageService(messages);
    // confirmReplacing is given only the paths to write; the open animation and its copies come
    // from this global state, so both are set before the first call.
    movalo::State.OpenAnimation = d + "/cat.gif";
    movalo::State.OwnCopies.clear();

    messages->queueAnswer(activex::vbNo);
    // cat.gif is the open animation, but cat.mvla is not its own, so the question comes up and
    // names both. cat.avi does not exist in this test and is left out.
    EXPECT_FALSE(document::confirmReplacing({d + "/cat.mvla", d + "/cat.gif", d + "/cat.avi"}));
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_EQ(messages->messages()[0].text,
              "These files already exist:\ncat.mvla\ncat.gif\nDo you want to replace them?");
    // vbDefaultButton2 puts the default on the second button, which is No in a Yes/No box.
    EXPECT_EQ(messages->messages()[0].style, activex::vbYesNo | activex::vbExclamation | activex::vbDefaultButton2);
    EXPECT_EQ(messages->messages()[0].title, "Save Animation");

    messages->clear();
    messages->queueAnswer(activex::vbYes);
    // Only dog.gif exists of the two, so the text takes its form for a single file.
    EXPECT_TRUE(document::confirmReplacing({d + "/dog.mvla", d + "/dog.gif"}));
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_EQ(messages->messages()[0].text, "dog.gif already exists.\nDo you want to replace it?");

    // The open GIF saved as a GIF again, and a new name: nothing to ask.
    messages->clear();
    // No answer is queued for these two calls, as neither may show a message.
    EXPECT_TRUE(document::confirmReplacing({d + "/cat.gif"}));
    EXPECT_TRUE(document::confirmReplacing({d + "/pig.mvla", d + "/pig.gif"}));
    EXPECT_TRUE(messages->messages().empty());

    // Copies of another document's last save are not this animation's own.
    movalo::State.OwnCopiesOf = d + "/cat.mvla";
    // dog.gif is listed as an own copy, but the list belongs to cat.mvla while cat.gif is open, so
    // it does not count and the question is asked.
    movalo::State.OwnCopies = {d + "/dog.gif"};
    messages->queueAnswer(activex::vbNo);
    EXPECT_FALSE(document::confirmReplacing({d + "/dog.gif"}));
    movalo::State.OwnCopiesOf = movalo::State.OpenAnimation;
    // With the list now tied to the open animation, the same call passes silently; the message
    // count stays at the one from the call before.
    EXPECT_TRUE(document::confirmReplacing({d + "/dog.gif"}));
    EXPECT_EQ(messages->messages().size(), 1u);

    messages->clear();
    // The folder ends the save without a choice: the message has just an OK button, and the result
    // is false with no answer queued.
    EXPECT_FALSE(document::confirmReplacing({d + "/cow.mvla", d + "/cow.gif"}));
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_EQ(messages->messages()[0].text, "cow.gif is a folder.");
    EXPECT_EQ(messages->messages()[0].style, activex::vbOKOnly | activex::vbExclamation);

    // The state and the message service outlive the test, so both are put back for the tests that
    // run after it.
    movalo::State = movalo::AppState();
    activex::setMessageService(nullptr);
}
