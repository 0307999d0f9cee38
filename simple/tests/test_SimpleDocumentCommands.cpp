// Open and Save of the simple editor with scripted dialogs: what is read, what is cleared and when, the GIF's
// name in each style and the saved notice.
#include "simple/SimpleDocumentCommands.h"
#include "simple/SimpleFolder.h"

#include "core/AppState.h"
#include "document/OpenPreviewDialog.h"
#include "platform/gif/GifAnimation.h"
#include "simple/tests/SimpleDialogFixture.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QtTest>

using document::FileDialogResult;
using movalo::simple::SimpleSaveResult;

// Drives the open and save commands without showing a dialog: scripted() hands them callbacks that
// note which dialog style was asked for and return the answer the test has set. The results are
// then read from the files on disk, the recorded messages and the count of saved notices. The
// dialog style and the open animation are shared application state, which a test sets before it
// calls a command. The last two tests use the real default dialogs instead and answer them from a
// timer.
class TestSimpleDocumentCommands : public QObject {
    Q_OBJECT
    std::unique_ptr<SimpleDialogFixture> fx_;
    QStringList asked_;
    // This is not reset between tests, so a test sets it before each command it runs.
    FileDialogResult answer_;
    int notices_ = 0;

    // The callbacks hold this object and read answer_ only when they are called, so a set of
    // dialogs returns whatever answer is current at that moment.
    movalo::simple::SimpleDialogs scripted()
    {
        movalo::simple::SimpleDialogs d;
        d.openFile = [this](QWidget*, bool system) {
            asked_ << (system ? "system open" : "simple open");
            return answer_;
        };
        d.saveFile = [this](QWidget*, bool system) {
            asked_ << (system ? "system save" : "simple save");
            return answer_;
        };
        d.savedNotice = [this](QWidget*) { ++notices_; };
        return d;
    }
    // File names are appended directly to this path, so it has to end in a separator.
    QString work() const { return movalo::simple::WorkingFolder(); }

private slots:
    void init()
    {
        fx_ = std::make_unique<SimpleDialogFixture>();
        asked_.clear();
        notices_ = 0;
        // One file has the name of a frame picture and one does not: a successful open must remove
        // the first and spare the second.
        SimpleDialogFixture::touch(work() + "cFrameFore0000.bmp");
        SimpleDialogFixture::touch(work() + "keep.txt");
    }
    void cleanup() { fx_.reset(); }

    void opensADocumentAndOnlyThenClearsThePictureFiles()
    {
        SimpleDialogFixture::writeDocument(fx_->saves + "/a.mvla", {0, 1, 2}, 30);
        answer_ = FileDialogResult::confirmed(fx_->saves + "/a.mvla");
        const auto opened = movalo::simple::OpenSimpleAnimation(nullptr, scripted());
        QVERIFY(opened);
        QCOMPARE(opened->frames.size(), std::size_t(3));
        QCOMPARE(opened->frameSpeed, 30);
        QCOMPARE(asked_, QStringList{"simple open"});
        QVERIFY(!QFile::exists(work() + "cFrameFore0000.bmp"));
        QVERIFY(QFile::exists(work() + "keep.txt"));
    }

    void aCancelAMissingFileOrABrokenOneChangesNothing()
    {
        movalo::Options.WindowsStyleDialogs = true;
        answer_ = FileDialogResult::cancelled();
        QVERIFY(!movalo::simple::OpenSimpleAnimation(nullptr, scripted()));
        // A confirmed name without a file behind it ends as quietly as a cancel; the broken file
        // below is the case that brings a message.
        answer_ = FileDialogResult::confirmed(fx_->saves + "/gone.gif");
        QVERIFY(!movalo::simple::OpenSimpleAnimation(nullptr, scripted()));
        QVERIFY(fx_->messages->messages().empty());
        SimpleDialogFixture::touch(fx_->saves + "/broken.GIF", "GIF89a");
        answer_ = FileDialogResult::confirmed(fx_->saves + "/broken.GIF");
        QVERIFY(!movalo::simple::OpenSimpleAnimation(nullptr, scripted()));
        QCOMPARE(fx_->messages->messages().size(), std::size_t(1));
        QVERIFY(fx_->messages->messages()[0].text.startsWith(QStringLiteral("Unable to Open!\nbroken.GIF\n")));
        QCOMPARE(asked_.first(), QStringLiteral("system open"));
        // The frame picture survives all three refusals: the working folder is cleared only once a
        // document has been read.
        QVERIFY(QFile::exists(work() + "cFrameFore0000.bmp"));

        // A GIF past the limits: the message says which limit, before a pixel is decoded.
        QByteArray huge("GIF89a");
        huge += QByteArray::fromHex("00200020" "800000" "000000ffffff");          // 8192 x 8192 screen
        // The image itself is a single pixel, so only the declared screen can be what breaks the
        // limit.
        huge += QByteArray::fromHex("2c" "0000" "0000" "0100" "0100" "00" "02024401" "00" "3b");
        SimpleDialogFixture::touch(fx_->saves + "/huge.gif", huge);
        // The message of the broken file is dropped here, so the count of one below belongs to
        // this file alone.
        fx_->messages->clear();
        answer_ = FileDialogResult::confirmed(fx_->saves + "/huge.gif");
        QVERIFY(!movalo::simple::OpenSimpleAnimation(nullptr, scripted()));
        QCOMPARE(fx_->messages->messages().size(), std::size_t(1));
        const QString told = fx_->messages->messages()[0].text;
        QVERIFY2(told.startsWith(QStringLiteral("Unable to Open!\nhuge.gif\n")) && told.contains(QStringLiteral("4096")),
                 qPrintable(told));
    }

    void theSimpleSaveWritesNameDotGifAndSaysSo()
    {
        movalo::State.CurrentFrameSpeed = 60;
        answer_ = FileDialogResult::confirmed(fx_->saves + "/name.mvla");
        const std::vector<QImage> frames{SimpleDialogFixture::filled(20, 10, qRgb(255, 0, 0)),
                                         SimpleDialogFixture::filled(20, 10, qRgb(0, 0, 255))};
        // The canvas size, 40 x 20, differs from the frames' 20 x 10 on purpose: the width of 40
        // read back shows that the GIF takes the canvas's size.
        QCOMPARE(movalo::simple::SaveSimpleAnimation(nullptr, scripted(), frames, {40, 20}), SimpleSaveResult::Saved);
        gif::GifAnimation read;
        // The dialog returned name.mvla, but the GIF is found under name.gif: the ending was
        // replaced, not added to.
        QVERIFY(read.load(fx_->saves + "/name.gif"));
        QCOMPARE(read.frameCount(), 2);
        QCOMPARE(read.width(), 40);
        // The speed of 60 set above comes back as a delay of 40, so the file does not hold the
        // speed number itself.
        QCOMPARE(read.delay(0), 40);
        QCOMPARE(notices_, 1);
    }

    // Both save dialogs end with the same notice.
    void theSystemSaveUsesItsPathAndEndsWithTheSameNotice()
    {
        movalo::Options.WindowsStyleDialogs = true;
        answer_ = FileDialogResult::confirmed(fx_->saves + "/plain.gif");
        QCOMPARE(movalo::simple::SaveSimpleAnimation(nullptr, scripted(), {SimpleDialogFixture::filled(4, 4, 0xff000000)}, {4, 4}),
                 SimpleSaveResult::Saved);
        QVERIFY(QFile::exists(fx_->saves + "/plain.gif"));
        QCOMPARE(notices_, 1);
        // A name the dialog left without the ending gets it; when that names another animation's GIF, the save
        // asks first, and No saves nothing.
        SimpleDialogFixture::touch(fx_->saves + "/Sam.Jones.gif", "theirs");
        fx_->messages->queueAnswer(activex::vbNo);
        answer_ = FileDialogResult::confirmed(fx_->saves + "/Sam.Jones");
        QCOMPARE(movalo::simple::SaveSimpleAnimation(nullptr, scripted(), {SimpleDialogFixture::filled(4, 4, 0xff000000)}, {4, 4}),
                 SimpleSaveResult::Cancelled);
        QCOMPARE(fx_->messages->messages().size(), std::size_t(1));
        QCOMPARE(fx_->messages->messages()[0].text,
                 QStringLiteral("Sam.Jones.gif already exists.\nDo you want to replace it?"));
        QFile theirs(fx_->saves + "/Sam.Jones.gif");
        QVERIFY(theirs.open(QIODevice::ReadOnly));
        QCOMPARE(theirs.readAll(), QByteArray("theirs"));
        // The path as typed, without the ending, must not be written either.
        QVERIFY(!QFile::exists(fx_->saves + "/Sam.Jones"));
        answer_ = FileDialogResult::cancelled();
        QCOMPARE(movalo::simple::SaveSimpleAnimation(nullptr, scripted(), {SimpleDialogFixture::filled(4, 4, 0xff000000)}, {4, 4}),
                 SimpleSaveResult::Cancelled);
        // A name typed with "/": the save says why, and no notice follows.
        fx_->messages->clear();
        answer_ = FileDialogResult::confirmed(fx_->saves + "/missing/x.gif");
        QCOMPARE(movalo::simple::SaveSimpleAnimation(nullptr, scripted(), {SimpleDialogFixture::filled(4, 4, 0xff000000)}, {4, 4}),
                 SimpleSaveResult::Failed);
        QCOMPARE(fx_->messages->messages().size(), std::size_t(1));
        QCOMPARE(fx_->messages->messages()[0].text,
                 QStringLiteral("Unable to Save!\nx.gif\nA name cannot hold the character \"/\"."));
        // The count still stands at 1 from the first save: the refused, cancelled and failed ones
        // added nothing.
        QCOMPARE(notices_, 1);
    }

    // After opening a document, a save under its name through the system's dialog is asked about the GIF of that
    // name, which is another file; a name that is only an ending is refused. Neither writes anything.
    void theSystemSaveAsksAboutTheOpenDocumentsGifAndRefusesNoName()
    {
        movalo::Options.WindowsStyleDialogs = true;
        // The open document is cat.mvla, so cat.gif does not count as the user's own file, and
        // replacing it needs a yes.
        movalo::State.OpenAnimation = fx_->saves + "/cat.mvla";
        SimpleDialogFixture::touch(fx_->saves + "/cat.gif", "unrelated");
        const std::vector<QImage> frames{SimpleDialogFixture::filled(4, 4, 0xff000000)};
        // The first name gets its ending from the save and the second already has it; both lead to
        // the same file and the same question.
        for (const char* typed : {"/cat", "/cat.gif"}) {
            fx_->messages->clear();
            fx_->messages->queueAnswer(activex::vbNo);
            answer_ = FileDialogResult::confirmed(fx_->saves + typed);
            QCOMPARE(movalo::simple::SaveSimpleAnimation(nullptr, scripted(), frames, {4, 4}), SimpleSaveResult::Cancelled);
            QCOMPARE(fx_->messages->messages().size(), std::size_t(1));
            QCOMPARE(fx_->messages->messages()[0].text, QStringLiteral("cat.gif already exists.\nDo you want to replace it?"));
        }
        fx_->messages->clear();
        // With the ending taken away nothing is left of this name. The result is the same as for a
        // cancel, but a message gives the reason.
        answer_ = FileDialogResult::confirmed(fx_->saves + "/.gif");
        QCOMPARE(movalo::simple::SaveSimpleAnimation(nullptr, scripted(), frames, {4, 4}), SimpleSaveResult::Cancelled);
        QCOMPARE(fx_->messages->messages().size(), std::size_t(1));
        QCOMPARE(fx_->messages->messages()[0].text, QStringLiteral("Type a name for your animation."));
        // A file called ".gif" counts as hidden on Unix, so without the Hidden flag this list
        // would miss one written by mistake.
        QCOMPARE(QDir(fx_->saves).entryList(QDir::Files | QDir::Hidden), QStringList{"cat.gif"});
        QFile unrelated(fx_->saves + "/cat.gif");
        QVERIFY(unrelated.open(QIODevice::ReadOnly));
        QCOMPARE(unrelated.readAll(), QByteArray("unrelated"));
        // The state outlives the test, so the path is cleared before another test can see it.
        movalo::State.OpenAnimation.clear();
    }

    // The system-style save proposes the animation's own name in its folder and leaves the question to the save.
    void theSystemSaveProposesTheAnimationsOwnName()
    {
        movalo::State.OpenAnimation = fx_->saves + "/Rocket.mvla";
        QStringList selected;
        bool confirms = true;
        // The timer is started before the blocking call and fires inside the dialog's own event
        // loop, where the dialog is the active modal widget. Rejecting it lets saveFile return, so
        // the captured locals are still alive when they are filled.
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                selected = dialog->selectedFiles();
                confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
                dialog->reject();
            }
        });
        QVERIFY(!movalo::simple::defaultSimpleDialogs().saveFile(nullptr, true).isConfirmed());
        QCOMPARE(selected, QStringList{fx_->saves + "/Rocket.gif"});
        // The save asks about replacing by itself, so a question from the dialog too would ask the
        // user twice. Since confirms starts as true, this also fails if the timer found no dialog.
        QVERIFY(!confirms);
        movalo::State.OpenAnimation.clear();
    }

    // The system-style open dialog starts on the filter that lists every kind the simple editor opens.
    void theSystemOpenStartsOnEveryKindItOpens()
    {
        // It stays empty if the timer does not find the dialog, and the pattern checks below then
        // fail.
        QString filter;
        QTimer::singleShot(0, [&filter] {
            if (auto* d = qobject_cast<document::OpenPreviewDialog*>(QApplication::activeModalWidget())) {
                filter = d->fileDialog()->selectedNameFilter();
                d->reject();
            }
        });
        QVERIFY(!movalo::simple::defaultSimpleDialogs().openFile(nullptr, true).isConfirmed());
        for (const char* pattern : {"*.mvla", "*.MVLA", "*.gif", "*.GIF"})
            QVERIFY2(filter.contains(QLatin1String(pattern)), qPrintable(filter));
    }
};

QTEST_MAIN(TestSimpleDocumentCommands)
#include "test_SimpleDocumentCommands.moc"
