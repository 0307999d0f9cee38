#include "platform/activex/MessageService.h"

#include "WithApplication.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace activex;

TEST(MessageService, MessagesGoThroughTheInstalledService)
{
    auto recorder = std::make_shared<RecordingMessageService>();
    setMessageService(recorder);
    recorder->queueAnswer(vbNo);
    EXPECT_EQ(messageBox(QStringLiteral("Save?"), vbYesNo | vbQuestion, QStringLiteral("Movalo")), vbNo);
    EXPECT_EQ(messageBox(QStringLiteral("3"), vbOKOnly, QStringLiteral("Selected Tool")), vbOK);
    ASSERT_EQ(recorder->messages().size(), 2u);
    EXPECT_EQ(recorder->messages()[1].text, QStringLiteral("3"));
    EXPECT_EQ(recorder->messages()[1].title, QStringLiteral("Selected Tool"));
    EXPECT_EQ(recorder->messages()[0].style, vbYesNo | vbQuestion);
    setMessageService(nullptr);
}


class DialogMessages : public activextest::WithApplication {};

TEST_F(DialogMessages, ShowTheTitleTextAndButtonsAndReturnTheChoice)
{
    struct Case {
        int style;
        const char* press; // button text, or nullptr to close the box
        int expected;
    };
    const Case cases[] = {
        {vbYesNo | vbQuestion, "&No", vbNo},
        {vbYesNoCancel, "&Yes", vbYes},
        {vbOKCancel, "Cancel", vbCancel},
        {vbOKOnly | vbInformation, nullptr, vbOK},
    };
    for (const Case& c : cases) {
        QString seenTitle;
        QString seenText;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seenTitle = box->windowTitle();
            seenText = box->text();
            if (!c.press) {
                box->close();
                return;
            }
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QLatin1String(c.press))
                    b->click();
        });
        DialogMessageService service;
        EXPECT_EQ(service.show(QStringLiteral("3"), c.style, QStringLiteral("Selected Tool")), c.expected) << c.style;
        EXPECT_EQ(seenTitle, QStringLiteral("Selected Tool"));
        EXPECT_EQ(seenText, QStringLiteral("3"));
    }
}

// Enter takes the default button: Yes of a plain Yes/No box, No where the second button is the default (the safe
// answer of a question about replacing or removing files).
TEST_F(DialogMessages, EnterTakesTheSecondButtonWhereItIsTheDefault)
{
    const struct {
        int style;
        int expected;
    } cases[] = {{vbYesNo, vbYes}, {vbYesNo | vbExclamation | vbDefaultButton2, vbNo},
                 {vbOKCancel | vbDefaultButton2, vbCancel}};
    for (const auto& c : cases) {
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
        });
        DialogMessageService service;
        EXPECT_EQ(service.show(QStringLiteral("Replace?"), c.style, QStringLiteral("Save Animation")), c.expected)
            << c.style;
    }
}
