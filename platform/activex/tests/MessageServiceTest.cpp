/*
 * Checks that messageBox passes its text, style and title to the installed service and returns
 * that service's answer.
 */
#include "platform/activex/MessageService.h"

#include <gtest/gtest.h>

using namespace activex;

TEST(MessageService, MessagesGoThroughTheInstalledService)
{
    auto recorder = std::make_shared<RecordingMessageService>();
    setMessageService(recorder);
    recorder->queueAnswer(vbNo);
    EXPECT_EQ(messageBox(QStringLiteral("Save?"), vbYesNo | vbQuestion, QStringLiteral("Movalo")), vbNo);
    // The one queued answer went to the first call; with none left, this one gets vbOK.
    EXPECT_EQ(messageBox(QStringLiteral("3"), vbOKOnly, QStringLiteral("Selected Tool")), vbOK);
    ASSERT_EQ(recorder->messages().size(), 2u);
    EXPECT_EQ(recorder->messages()[1].text, QStringLiteral("3"));
    EXPECT_EQ(recorder->messages()[1].title, QStringLiteral("Selected Tool"));
    EXPECT_EQ(recorder->messages()[0].style, vbYesNo | vbQuestion);
    // Drops the recorder, so later tests don't reach it.
    setMessageService(nullptr);
}

