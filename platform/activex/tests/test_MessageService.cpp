#include "platform/activex/MessageService.h"

#include "WithApplication.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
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

// Keys as the desktop has them, sent to the focused widget: Enter presses the default button (the first, or the
// one the style names: a replace question's safe No), Escape answers No or Cancel.
TEST_F(DialogMessages, KeysAnswerWithTheDefaultOrTheButtonThatChangesNothing)
{
    struct Case {
        int style;
        Qt::Key key;
        int expected;
    };
    const Case cases[] = {
        {vbYesNo | vbExclamation, Qt::Key_Return, vbYes},
        {vbYesNo | vbExclamation | vbDefaultButton2, Qt::Key_Return, vbNo},
        {vbYesNo | vbDefaultButton2, Qt::Key_Escape, vbNo},
        {vbYesNoCancel | vbDefaultButton3, Qt::Key_Return, vbCancel},
        {vbOKCancel, Qt::Key_Escape, vbCancel},
    };
    for (const Case& c : cases) {
        QTimer::singleShot(0, [&] {
            QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeModalWidget();
            ASSERT_NE(keys, nullptr);
            QTest::keyClick(keys, c.key);
        });
        DialogMessageService service;
        EXPECT_EQ(service.show(QStringLiteral("Sam.gif already exists."), c.style, {}), c.expected) << c.style;
    }
}

// A box belongs to the window that asked: the one named, else the active one, else, while the focus passes
// between windows and none is active, the one that had it last. Never to no window, which would bring every
// window of the program forward.
TEST_F(DialogMessages, BelongToTheWindowThatAsked)
{
    QWidget first;
    QWidget second;
    first.show();
    second.show();
    second.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
    struct Case {
        QWidget* owner;
        bool noneActive;
        QWidget* expected;
    };
    const Case cases[] = {{&first, false, &first}, {nullptr, false, &second}, {nullptr, true, &second}};
    for (const Case& c : cases) {
        if (c.noneActive)
            QApplication::setActiveWindow(nullptr);
        QWidget* parent = &first;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            parent = box->parentWidget();
            box->close();
        });
        messageBox(QStringLiteral("Unable to Save!"), vbOKOnly | vbCritical, QStringLiteral("Error"), c.owner);
        EXPECT_EQ(parent, c.expected);
    }
}
