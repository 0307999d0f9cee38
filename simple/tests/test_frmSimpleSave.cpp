// The simple save dialog: its texts, the default name in the box, the answers of every button and key.
#include "simple/frmSimpleSave.h"

#include "core/AppState.h"
#include "simple/tests/DialogDriving.h"
#include "simple/tests/SimpleDialogFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QtTest>

using Kind = document::FileDialogResult::Kind;
using movalo::State;

using simpletest::find;
using simpletest::showUp;

namespace {
// The row counts from 0 in the sorted list: with the files of init(), 0 is Bird and 1 is Rocket.
// With twice set, the double click follows a single one, so the entry is already chosen when it
// arrives.
void clickEntry(QListWidget* list, int row, bool twice = false)
{
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
}
} // namespace

// Most tests type or choose a name, answer the dialog, and read result(). The dialog only names
// the file to write; the files on disk are there for the list and for the question about
// replacing.
class TestFrmSimpleSave : public QObject {
    Q_OBJECT
    std::unique_ptr<SimpleDialogFixture> fx_;

private slots:
    void init()
    {
        fx_ = std::make_unique<SimpleDialogFixture>();
        // The path of the open animation is program-wide and decides whether a replacement is
        // asked about. Some tests set it, so it is emptied here to keep their value out of the
        // next one.
        State.OpenAnimation.clear();
        // Rocket has both a document and a GIF, Bird only a GIF. The tests on replacing rely on
        // this difference.
        SimpleDialogFixture::touch(fx_->saves + "/Rocket.mvla");
        SimpleDialogFixture::touch(fx_->saves + "/Rocket.gif");
        SimpleDialogFixture::touch(fx_->saves + "/Bird.gif");
    }
    void cleanup() { fx_.reset(); }

    void showsItsTextsTheListAndTheDefaultName()
    {
        frmSimpleSave d;
        QVERIFY(showUp(d));
        QCOMPARE(find<QLineEdit>(d, "txtFileName")->text(), QStringLiteral("My Animation"));
        QCOMPARE(find<QLabel>(d, "lblSave")->text(), QStringLiteral("Save your Animation"));
        QCOMPARE(find<QAbstractButton>(d, "cmdOK")->text(), QStringLiteral("Save"));
        auto* list = find<QListWidget>(d, "lstFiles");
        // Three files make two rows, since the document and the GIF of Rocket share one.
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Bird"));
        QVERIFY(find<QAbstractButton>(d, "picWinDlg")->isVisible());
        SimpleDialogFixture::saveShot(d, QStringLiteral("frmSimpleSave.png"));
    }

    void theNameBoxEmptiesOnEntryAndGetsTheDefaultBackWhenLeftEmpty()
    {
        frmSimpleSave d;
        QVERIFY(showUp(d));
        auto* box = find<QLineEdit>(d, "txtFileName");
        auto* list = find<QListWidget>(d, "lstFiles");
        // The default name is only a suggestion: it goes when the box gets the focus, so the user
        // can type at once without deleting it.
        box->setFocus();
        QCOMPARE(box->text(), QString());
        list->setFocus();
        QCOMPARE(box->text(), QStringLiteral("My Animation"));
        // This differs from the default only in its capitals and still counts as the user's own
        // name, so entering the box must not empty it.
        box->setText(QStringLiteral("my animation"));
        box->setFocus();
        QCOMPARE(box->text(), QStringLiteral("my animation"));
    }

    void answersTheFolderTheNameAndTheDocumentEnding()
    {
        {
            // Rocket is the open animation, so saving under its name only renews its own files,
            // and no question comes.
            State.OpenAnimation = fx_->saves + "/Rocket.mvla";
            frmSimpleSave d;
            QVERIFY(showUp(d));
            clickEntry(find<QListWidget>(d, "lstFiles"), 1);
            QCOMPARE(find<QLineEdit>(d, "txtFileName")->text(), QStringLiteral("Rocket"));
            QTest::mouseClick(find<QWidget>(d, "cmdOK"), Qt::LeftButton);
            QCOMPARE(d.result().kind, Kind::Confirmed);
            QCOMPARE(d.result().path, fx_->saves + "/Rocket.mvla");
            QVERIFY(!d.isVisible());
        }
        {
            frmSimpleSave d;
            QVERIFY(showUp(d));
            auto* box = find<QLineEdit>(d, "txtFileName");
            // Taking the focus empties the box, so the keys that follow make up the whole name and
            // are not added to the default.
            box->setFocus();
            // A typed ending is the ending, not part of the name; a dot inside the name stays.
            QTest::keyClicks(box, QStringLiteral("x.gif"));
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(d.result().path, fx_->saves + "/x.mvla");
        }
        {
            frmSimpleSave d;
            QVERIFY(showUp(d));
            auto* box = find<QLineEdit>(d, "txtFileName");
            box->setFocus();
            QTest::keyClicks(box, QStringLiteral("my.dog"));
            QTest::keyClick(box, Qt::Key_Return);
            // Only a known ending is replaced: x.gif became x.mvla above, while .dog is part of
            // the name and .mvla is added after it.
            QCOMPARE(d.result().path, fx_->saves + "/my.dog.mvla");
        }
        {
            // The open animation is a GIF here, and the answer still ends in .mvla. Bird.gif
            // counts as its own file, so the double click saves without a question.
            State.OpenAnimation = fx_->saves + "/Bird.gif";
            frmSimpleSave d;
            QVERIFY(showUp(d));
            clickEntry(find<QListWidget>(d, "lstFiles"), 0, true);
            QCOMPARE(d.result().path, fx_->saves + "/Bird.mvla");
        }
        QVERIFY(fx_->messages->messages().empty()); // the open animation's own files are replaced unasked
    }

    // A name whose document or GIF exists and is not the open animation's: the dialog asks first, in the system
    // dialog's words. No keeps the dialog open with the name selected; Yes answers.
    void asksBeforeReplacingAnotherAnimation_data()
    {
        // The columns are the typed name, the endings the save will write, and the file the
        // question must name. Only files that would really be written count, whatever ending was
        // typed.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("endings");
        QTest::addColumn<QString>("asked");
        // Both files of Rocket exist, but there is one question, and it names the document.
        QTest::newRow("document") << QStringLiteral("Rocket") << QStringList{".mvla", ".gif"}
                                  << QStringLiteral("Rocket.mvla");
        QTest::newRow("GIF copy") << QStringLiteral("Bird") << QStringList{".mvla", ".gif"}
                                  << QStringLiteral("Bird.gif");
        QTest::newRow("typed ending") << QStringLiteral("Bird.gif") << QStringList{".gif"}
                                      << QStringLiteral("Bird.gif");
        // Rocket.mvla exists and was even typed, but this save writes only a GIF, so the question
        // is about Rocket.gif.
        QTest::newRow("GIF of simple mode") << QStringLiteral("Rocket.mvla") << QStringList{".gif"}
                                            << QStringLiteral("Rocket.gif");
    }
    void asksBeforeReplacingAnotherAnimation()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, endings);
        QFETCH(QString, asked);
        // The open animation has a name none of the rows uses, so no file is excused from the
        // question as its own.
        State.OpenAnimation = fx_->saves + "/Other.mvla";
        frmSimpleSave d;
        d.setWrittenEndings(endings);
        QVERIFY(showUp(d));
        auto* box = find<QLineEdit>(d, "txtFileName");
        box->setFocus();
        QTest::keyClicks(box, typed);
        // The answer is queued before the click, because the question is asked and answered while
        // the click is still being handled.
        fx_->messages->queueAnswer(activex::vbNo);
        QTest::mouseClick(find<QWidget>(d, "cmdOK"), Qt::LeftButton);
        // This is a reference to the recorded list, so the second question shows up in it below
        // without fetching it again.
        const auto& said = fx_->messages->messages();
        QCOMPARE(int(said.size()), 1);
        QCOMPARE(said[0].text, asked + QStringLiteral(" already exists.\nDo you want to replace it?"));
        QCOMPARE(said[0].title, QStringLiteral("Save Animation"));
        QCOMPARE(said[0].style, activex::vbYesNo | activex::vbExclamation | activex::vbDefaultButton2);
        QVERIFY(d.isVisible());
        // The result stays Cancelled until a name is accepted; a No leaves no half-made answer
        // behind.
        QCOMPARE(d.result().kind, Kind::Cancelled);
        QCOMPARE(box->selectedText(), typed);

        fx_->messages->queueAnswer(activex::vbYes);
        QTest::mouseClick(find<QWidget>(d, "cmdOK"), Qt::LeftButton);
        QCOMPARE(int(said.size()), 2);
        QCOMPARE(d.result().kind, Kind::Confirmed);
        // The path ends in .mvla whichever file was asked about: Bird.gif gives the base name Bird
        // and the answer Bird.mvla.
        QCOMPARE(d.result().path, fx_->saves + "/" + QFileInfo(asked).completeBaseName() + ".mvla");
    }

    // A name nothing has: no question.
    void aNewNameIsNotAsked()
    {
        frmSimpleSave d;
        QVERIFY(showUp(d));
        // OK is pressed without entering the box, so the suggested name is still there and is
        // taken as the answer.
        QTest::mouseClick(find<QWidget>(d, "cmdOK"), Qt::LeftButton);
        QCOMPARE(d.result().path, fx_->saves + "/My Animation.mvla");
        QVERIFY(fx_->messages->messages().empty());
    }

    // A typed name is a name in the save folder, never a way out of it: folder parts are refused with a message,
    // and the dialog stays with what was typed, so the child can mend it.
    void refusesFolderPartsInATypedName_data()
    {
        // Three names hold a slash and two are only dots. Joined to the save folder unchecked,
        // ../Rocket would name a file one folder above it.
        QTest::addColumn<QString>("typed");
        QTest::newRow("up and out") << QStringLiteral("../Rocket");
        QTest::newRow("into a folder") << QStringLiteral("old/Rocket");
        QTest::newRow("from the root") << QStringLiteral("/tmp/Rocket");
        QTest::newRow("the folder above") << QStringLiteral("..");
        QTest::newRow("this folder") << QStringLiteral(".");
    }
    void refusesFolderPartsInATypedName()
    {
        QFETCH(QString, typed);
        frmSimpleSave d;
        QVERIFY(showUp(d));
        auto* box = find<QLineEdit>(d, "txtFileName");
        box->setFocus();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::mouseClick(find<QWidget>(d, "cmdOK"), Qt::LeftButton);
        QVERIFY(d.isVisible());
        QCOMPARE(d.result().kind, Kind::Cancelled);
        QCOMPARE(box->text(), typed);
        const auto& said = fx_->messages->messages();
        // Enter and OK were both refused, one message each, so the two ways of confirming go
        // through the same check.
        QCOMPARE(int(said.size()), 2);
        QCOMPARE(said[0].text, QStringLiteral("Please type just a name for your animation: without \"/\", and not "
                                              "only dots."));
        QCOMPARE(said[0].title, QStringLiteral("Save your Animation"));

        QTest::keyClicks(box, QStringLiteral("Rocket 2"));  // the refused name is selected: typing replaces it
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(d.result().kind, Kind::Confirmed);
        QCOMPARE(d.result().path, fx_->saves + "/Rocket 2.mvla");
        // The confirmed Rocket 2.mvla is not in the folder: the dialog only answers with a path,
        // and writing the file is left to its caller.
        QCOMPARE(QDir(fx_->saves).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"Bird.gif", "Rocket.gif", "Rocket.mvla"}));
    }

    // A save folder that does not exist yet (a fresh account) is made, so the save can be written.
    void makesAMissingSaveFolder()
    {
        // Two levels are missing, fresh and Documents within it, so making only the last folder
        // would not be enough.
        const QString fresh = fx_->saves + "/fresh/Documents/";
        movalo::Options.SavePath = fresh;
        frmSimpleSave d;
        QVERIFY(showUp(d));
        QTest::mouseClick(find<QWidget>(d, "cmdOK"), Qt::LeftButton);
        QCOMPARE(d.result().kind, Kind::Confirmed);
        QVERIFY(d.result().path.startsWith(fresh));
        QVERIFY(QFileInfo(fresh).isDir());
    }

    void enterWithAnEmptyBoxPutsTheDefaultBackAndStays()
    {
        frmSimpleSave d;
        QVERIFY(showUp(d));
        auto* box = find<QLineEdit>(d, "txtFileName");
        box->setFocus();
        // The focus has emptied the box, so Enter meets no name. The default comes back for the
        // user to see, and a second confirmation is needed to save under it.
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(d.isVisible());
        QCOMPARE(box->text(), QStringLiteral("My Animation"));
        QCOMPARE(d.result().kind, Kind::Cancelled);
    }

    // Escape, closing the window and the Cancel button give the same answer. The style picture has
    // a kind of its own, so the caller can tell a wish for the other dialog from giving up.
    void cancelEscapeCloseAndSwitch()
    {
        {
            frmSimpleSave d;
            QVERIFY(showUp(d));
            QTest::keyClick(find<QWidget>(d, "txtFileName"), Qt::Key_Escape);
            QVERIFY(!d.isVisible());
            QCOMPARE(d.result().kind, Kind::Cancelled);
        }
        {
            frmSimpleSave d;
            QVERIFY(showUp(d));
            QVERIFY(d.close());
            QCOMPARE(d.result().kind, Kind::Cancelled);
        }
        {
            frmSimpleSave d;
            QVERIFY(showUp(d));
            QTest::mouseClick(find<QWidget>(d, "cmdCancel"), Qt::LeftButton);
            QCOMPARE(d.result().kind, Kind::Cancelled);
        }
        {
            frmSimpleSave d;
            QVERIFY(showUp(d));
            QTest::mouseClick(find<QWidget>(d, "picWinDlg"), Qt::LeftButton);
            QCOMPARE(d.result().kind, Kind::SwitchStyle);
        }
    }

    void askHandsTheAnswerToTheProgramWideResults()
    {
        // The planted values are the opposite of what is expected, so a result that Ask() forgot
        // to write would be noticed.
        State.DialogFileName = QStringLiteral("/earlier.mvla");
        State.DialogCancelled = true;
        // The click has to be queued first: Ask() does not return until the dialog is answered,
        // and the timer runs inside its event loop.
        QTimer::singleShot(0, [] {
            auto* d = qobject_cast<frmSimpleSave*>(QApplication::activeModalWidget());
            QVERIFY(d);
            // The second argument of Ask() decides whether the picture for changing the style is
            // offered: false hides it here, and the call further down passes true and clicks it.
            QVERIFY(!find<QWidget>(*d, "picWinDlg")->isVisible());
            QTest::mouseClick(find<QWidget>(*d, "cmdOK"), Qt::LeftButton);
        });
        // Only a GIF is to be written, yet the file name handed on ends in .mvla: the endings
        // steer the question about replacing, not the answer.
        const auto answer = frmSimpleSave::Ask(nullptr, false, {".gif"});
        QCOMPARE(answer.kind, Kind::Confirmed);
        QCOMPARE(State.DialogFileName, fx_->saves + "/My Animation.mvla");
        QVERIFY(!State.DialogCancelled);
        QVERIFY(!State.SwitchDialogStyle);

        QTimer::singleShot(0, [] {
            auto* d = QApplication::activeModalWidget();
            QTest::mouseClick(find<QWidget>(*d, "picWinDlg"), Qt::LeftButton);
        });
        frmSimpleSave::Ask(nullptr, true, {".mvla", ".gif"});
        QVERIFY(State.SwitchDialogStyle);
        // Changing the style is no answer about a file, so the name from the first call is still
        // there and the cancelled flag stays off.
        QCOMPARE(State.DialogFileName, fx_->saves + "/My Animation.mvla");
        QVERIFY(!State.DialogCancelled);
    }

    void shortensALongSaveFolderSetting()
    {
        // The path has 28 characters and the title shows 20: the first 3, three dots and the last
        // 14, closing slash included. The title is set while the dialog is built, so it need not
        // be shown.
        movalo::Options.SavePath = QStringLiteral("/abcdefghijklmnopqrstuvwxyz/");
        frmSimpleSave d;
        QCOMPARE(find<QLabel>(d, "lblTitle")->text(), QStringLiteral("/ab...nopqrstuvwxyz/"));
    }
};

QTEST_MAIN(TestFrmSimpleSave)
#include "test_frmSimpleSave.moc"
