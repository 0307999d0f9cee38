#pragma once
// A loaded simple editor in a throw-away program folder, with scripted questions, recorded messages and a
// chosen screen size.
#include "ProgramFolderFixture.h"
#include "WindowDriving.h"

#include "core/AppState.h"
#include "core/CommonFolders.h"
#include "platform/activex/Units.h"
#include "simple/SimpleDocumentCommands.h"
#include "simple/SimpleFolder.h"
#include "simple/frmSimpleModeII.h"
#include "platform/activex/MessageService.h"
#include "platform/media/FakeSoundPlayer.h"
#include "platform/widgets/FilmStrip.h"
#include "platform/widgets/PictureCanvas.h"

#include <QTest>
#include <QToolButton>

#include <deque>
#include <memory>

struct SimpleFixture : ProgramFolderFixture {
    movalo::media::FakeSoundPlayers sounds;
    // Answers for the exit, save and print questions, in order; an empty queue answers No. asked records them,
    // and whileAsked, when set, runs while a question is open.
    std::deque<bool> answers;
    QStringList asked;
    // The save question's No is Cancel instead: the command stops and the work stays.
    bool saveCancels = false;
    std::function<void(const QString& name)> whileAsked;
    std::shared_ptr<activex::RecordingMessageService> messages = std::make_shared<activex::RecordingMessageService>();
    std::unique_ptr<frmSimpleModeII> window;

    explicit SimpleFixture(QSize screen = QSize(1024, 768))
    {
        activex::setMessageService(messages);
        // The file dialogs answer Cancel unless a test scripts them.
        movalo::simple::SimpleDialogs& files = movalo::simple::simpleDialogs();
        files.openFile = [](QWidget*, bool) { return document::FileDialogResult::cancelled(); };
        files.saveFile = [](QWidget*, bool) { return document::FileDialogResult::cancelled(); };
        files.savedNotice = [](QWidget*) {};
        movalo::Options.PerUserSettings = false;
        frmSimpleModeII::setScreenSizeForTesting(screen);
    }
    ~SimpleFixture()
    {
        window.reset();
        movalo::simple::simpleDialogs() = movalo::simple::defaultSimpleDialogs();
        frmSimpleModeII::setScreenSizeForTesting(std::nullopt);
        activex::setMessageService(nullptr);
    }

    frmSimpleModeII::Dialogs scripted()
    {
        auto next = [this](const char* name) {
            asked << name;
            if (whileAsked)
                whileAsked(QString::fromLatin1(name));
            const bool a = !answers.empty() && answers.front();
            if (!answers.empty())
                answers.pop_front();
            movalo::State.DialogCancelled = !a;
            return a;
        };
        frmSimpleModeII::Dialogs d;
        d.exitQuestion = [next](QWidget*) { return next("exit"); };
        d.saveQuestion = [this, next](QWidget*) {
            if (next("save"))
                return SaveAnswer::Save;
            return saveCancels ? SaveAnswer::Cancel : SaveAnswer::Discard;
        };
        d.printQuestion = [next](QWidget*) { return next("print"); };
        return d;
    }

    frmSimpleModeII& open()
    {
        window = std::make_unique<frmSimpleModeII>(nullptr, scripted());
        window->show();
        return *window;
    }


    widgets::FilmStrip& strip() { return *window->filmStrip(); }
    widgets::PictureCanvas& canvas() { return *window->canvas(); }
    template <class W = QWidget>
    W* child(const char* name)
    {
        return window->findChild<W*>(QString::fromLatin1(name));
    }
    QToolButton* button(int i) { return child<QToolButton>(QStringLiteral("cmdToolButtons%1").arg(i).toLatin1()); }

    // A stroke as a child makes it: press, optionally drag, release.
    void stroke(QPoint from, QPoint to, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mousePress(&canvas(), b, {}, from);
        if (from != to) {
            QMouseEvent move(QEvent::MouseMove, to, canvas().mapToGlobal(to), Qt::NoButton, b, {});
            QCoreApplication::sendEvent(&canvas(), &move);
        }
        QTest::mouseRelease(&canvas(), b, {}, to);
    }
    void keyUp(int key, Qt::KeyboardModifiers m = {}) { typeKey(*window, key, m); }
    // A picture of one colour.
    static QImage filled(const QColor& c, QSize size = QSize(120, 90))
    {
        QImage img(size, QImage::Format_RGB32);
        img.fill(c);
        return img;
    }
};
