// The simple open dialog: its list, the preview of each kind of entry, the samples, and the answers of every
// button and key.
#include "simple/frmSimpleOpen.h"

#include "core/AppState.h"
#include "document/tests/CostlyInputs.h"
#include "platform/testing/OutsideTool.h"
#include "platform/widgets/AniGifView.h"
#include "simple/SimpleFolder.h"
#include "simple/SimpleFiles.h"
#include "simple/tests/DialogDriving.h"
#include "simple/tests/SimpleDialogFixture.h"

#include <QAbstractButton>
#include <QElapsedTimer>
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
// Selects the entry of that text as a click does.
void choose(QDialog& d, const QString& text, bool twice = false)
{
    // The rectangle comes from the list's layout, so the dialog must already be shown when
    // choose() is called.
    auto* list = find<QListWidget>(d, "lstFiles");
    const auto items = list->findItems(text, Qt::MatchExactly);
    // qFatal() ends the whole test program: a wrong entry name is a mistake in the test itself,
    // and going on would take first() of an empty list.
    if (items.isEmpty())
        qFatal("no entry %s", qPrintable(text));
    const QPoint at = list->visualItemRect(items.first()).center();
    // An item view receives its mouse events on the viewport, and visualItemRect() counts in
    // viewport coordinates, so the click goes there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// The texts come back in row order, so comparing them with a QStringList checks the sorting as
// well as the contents.
QStringList entries(QDialog& d)
{
    QStringList names;
    auto* list = find<QListWidget>(d, "lstFiles");
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}
} // namespace

// The test slots share only fx_, which holds the folders, settings and recorded messages of one
// test. init() builds it anew before each test function, so files added or removed by one test are
// not seen by the next.
class TestFrmSimpleOpen : public QObject {
    Q_OBJECT
    std::unique_ptr<SimpleDialogFixture> fx_;

private slots:
    // The files cover the kinds of entry: Both is a document with a GIF of the same name, Loop a
    // GIF alone, Plain a document alone, and Shout has its ending in capitals.
    void init()
    {
        fx_ = std::make_unique<SimpleDialogFixture>();
        const QString& s = fx_->saves;
        // Two frames here against one in Both.gif: the frame count alone tells which of the two
        // the preview plays. The temp folder is passed for Both but not for Plain, which is the
        // entry that has no thumbnail to show.
        SimpleDialogFixture::writeDocument(s + "/Both.mvla", {0, 1}, 40, fx_->temp);
        SimpleDialogFixture::writeGif(s + "/Both.gif", {SimpleDialogFixture::filled(20, 20, qRgb(0, 255, 0))}, fx_->temp);
        SimpleDialogFixture::writeGif(s + "/Loop.gif",
                                {SimpleDialogFixture::filled(30, 20, qRgb(255, 0, 0)), SimpleDialogFixture::filled(30, 20, qRgb(0, 0, 255))},
                                fx_->temp);
        SimpleDialogFixture::writeDocument(s + "/Plain.mvla", {0}, 40);
        SimpleDialogFixture::touch(s + "/Shout.GIF");
        QDir().mkpath(fx_->program + "/Samples");
        SimpleDialogFixture::writeGif(fx_->program + "/Samples/Sample.gif", {SimpleDialogFixture::filled(8, 8, qRgb(0, 0, 0))}, fx_->temp);
    }
    // The old fixture must go before init() makes the next one. Assigning over it would build the
    // new fixture while the old one still existed, and both work on program-wide settings.
    void cleanup() { fx_.reset(); }

    void listsTheSaveFolderWithItsTexts()
    {
        frmSimpleOpen d;
        QVERIFY(showUp(d));
        // Five files give three rows: Both.mvla and Both.gif share one, and Shout.GIF is left out
        // because of its capital ending.
        QCOMPARE(entries(d), (QStringList{"Both", "Loop", "Plain"}));
        QCOMPARE(find<QLabel>(d, "lblOpen")->text(), QStringLiteral("Open an Animation"));
        QCOMPARE(find<QAbstractButton>(d, "chkSamples")->text(), QStringLiteral("Samples"));
        QCOMPARE(find<QAbstractButton>(d, "cmdCancel")->text(), QStringLiteral("Cancel"));
    }

    // The heading starts where the list does, its picture before it; the name box, which only shows the chosen
    // entry, never takes the focus, by click or by Tab.
    void headingHasItsPictureAndTheNameBoxTakesNoFocus()
    {
        frmSimpleOpen d;
        QVERIFY(showUp(d));
        auto* icon = find<QLabel>(d, "picIconOpen");
        QVERIFY(icon->isVisible() && !icon->pixmap().isNull());
        QCOMPARE(icon->x(), find<QListWidget>(d, "lstFiles")->x());
        QVERIFY(icon->geometry().right() < find<QLabel>(d, "lblOpen")->x());
        auto* name = find<QLineEdit>(d, "txtFileName");
        QTest::mouseClick(name, Qt::LeftButton);
        QVERIFY(!name->hasFocus());
        for (int i = 0; i < 8; ++i) {
            // The key goes to whichever widget has the focus, so the focus really moves on through
            // the dialog; the dialog itself takes it when no widget has the focus yet.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d, Qt::Key_Tab);
            QVERIFY(!name->hasFocus());
        }
    }

    void previewsTheThumbnailTheGifOrNothing()
    {
        frmSimpleOpen d;
        QVERIFY(showUp(d));
        auto* player = find<widgets::AniGifView>(d, "Loopet");
        auto* none = find<QLabel>(d, "picNoPreview");
        choose(d, "Both");
        QCOMPARE(find<QLineEdit>(d, "txtFileName")->text(), QStringLiteral("Both"));
        QVERIFY(player->isVisible());
        QVERIFY(!none->isVisible());
        QCOMPARE(player->frameCount(), 2); // the document's thumbnail, not the GIF beside it
        QVERIFY(player->isPlaying());
        // The thumbnail was unpacked only while the player read it.
        QVERIFY(testing_tools::filesUnder(movalo::simple::WorkingFolder()).filter("anithm").isEmpty());
        SimpleDialogFixture::saveShot(d, QStringLiteral("frmSimpleOpen.png"));
        choose(d, "Loop");
        // A GIF without a document is played straight from the save folder, so the player names
        // that very file.
        QCOMPARE(player->fileName(), fx_->saves + "/Loop.gif");
        choose(d, "Plain");
        QVERIFY(!player->isVisible());
        QVERIFY(none->isVisible());
    }

    // A GIF, or a document's thumbnail, whose frames overhang a 1 x 1 screen costs their whole size to decode:
    // past the preview's budget the panel says so at once and decodes nothing; the next entry plays as ever.
    void aCostlyPreviewSaysSoInItsPlace()
    {
        // The screen is 1 x 1, but one frame of 4096 x 2048 already has 8,388,608 pixels. A check
        // of the screen size alone would let this file through, so the budget has to count the
        // frames.
        const QByteArray overhanging = costly::gif(6, QSize(4096, 2048), QSize(1, 1));
        SimpleDialogFixture::touch(fx_->saves + "/Costly.gif", overhanging);
        QVERIFY(costly::thumbnailDocument(fx_->saves + "/Thumb.mvla", overhanging));
        frmSimpleOpen d;
        QVERIFY(showUp(d));
        auto* player = find<widgets::AniGifView>(d, "Loopet");
        auto* none = find<QLabel>(d, "picNoPreview");
        for (const char* name : {"Costly", "Thumb"}) {
            // Loop is chosen first in both rounds so that the player is visible and loaded. The
            // hidden player and its frame count of 0 further down then show that the refused entry
            // also cleared what played before.
            choose(d, "Loop");
            QElapsedTimer clock;
            clock.start();
            choose(d, name);
            // The limit covers the click and the preview work done within it; decoding the frames
            // first and refusing afterwards would use up this second.
            QVERIFY2(clock.elapsed() < 1000, name);
            QVERIFY(!player->isVisible());
            QVERIFY(none->isVisible());
            QCOMPARE(none->text(), QStringLiteral("Too large to preview"));
            QCOMPARE(player->frameCount(), 0);
        }
        // A QLabel holds either a text or a picture, and setting one drops the other. After the
        // message the panel must therefore get its picture again, or it would go on saying that
        // Plain is too large.
        choose(d, "Plain");
        QVERIFY(none->isVisible());
        QVERIFY(none->text().isEmpty()); // the picture that says there is no preview
        QVERIFY(!none->pixmap().isNull());
    }

    // The choice must be cleared along with the list: a name or preview kept from the save folder
    // would belong to no row of the samples.
    void theSamplesBoxSwitchesTheListAndClearsTheChoice()
    {
        frmSimpleOpen d;
        QVERIFY(showUp(d));
        choose(d, "Loop");
        QTest::mouseClick(find<QWidget>(d, "chkSamples"), Qt::LeftButton);
        QCOMPARE(entries(d), QStringList{"Sample"});
        QCOMPARE(find<QLineEdit>(d, "txtFileName")->text(), QString());
        QVERIFY(!find<QWidget>(d, "Loopet")->isVisible());
        choose(d, "Sample");
        QTest::mouseClick(find<QWidget>(d, "cmdOK"), Qt::LeftButton);
        // The path is built from the folder now listed: the sample comes from the program's
        // Samples folder, not from the save folder.
        QCOMPARE(d.result().path, fx_->program + "/Samples/Sample.gif");
        frmSimpleOpen again;
        QVERIFY(showUp(again));
        QTest::mouseClick(find<QWidget>(again, "chkSamples"), Qt::LeftButton);
        // The second click takes the tick away again, and the list is read afresh from the save
        // folder.
        QTest::mouseClick(find<QWidget>(again, "chkSamples"), Qt::LeftButton);
        QCOMPARE(entries(again), (QStringList{"Both", "Loop", "Plain"}));
    }

    // One row can stand for two files. For Both the answer is Both.mvla although Both.gif exists
    // too; for Loop, which has no document, it is the GIF.
    void okPrefersTheDocumentAndDoubleClickOpensAtOnce()
    {
        {
            frmSimpleOpen d;
            QVERIFY(showUp(d));
            choose(d, "Both");
            QTest::keyClick(&d, Qt::Key_Return);
            QCOMPARE(d.result().kind, Kind::Confirmed);
            QCOMPARE(d.result().path, fx_->saves + "/Both.mvla");
        }
        {
            frmSimpleOpen d;
            QVERIFY(showUp(d));
            // The double click both chooses and confirms, so the dialog is closed before OK is
            // ever touched.
            choose(d, "Loop", true);
            QVERIFY(!d.isVisible());
            QCOMPARE(d.result().path, fx_->saves + "/Loop.gif");
        }
    }

    // Two animations whose names differ only in case are both listed, and each opens its own file.
    void namesThatDifferInCaseAreEachListedAndOpened()
    {
        // This needs a file system that tells capitals from small letters; elsewhere the new file
        // would replace Both.mvla and the list would stay at three rows. Here it has four: Both,
        // both, Loop and Plain.
        SimpleDialogFixture::writeDocument(fx_->saves + "/both.mvla", {0}, 40);
        frmSimpleOpen d;
        QVERIFY(showUp(d));
        QVERIFY2(entries(d).contains("Both") && entries(d).contains("both"), qPrintable(entries(d).join(',')));
        QCOMPARE(entries(d).size(), 4);
        choose(d, "both");
        QTest::keyClick(&d, Qt::Key_Return);
        QCOMPARE(d.result().path, fx_->saves + "/both.mvla");
    }

    // Both cases answer Cancelled, but only the second speaks: pressing OK with nothing chosen
    // closes quietly, while a chosen file that is gone brings a notice.
    void nothingChosenOrAVanishedFileAnswersCancelled()
    {
        {
            frmSimpleOpen d;
            QVERIFY(showUp(d));
            QTest::mouseClick(find<QWidget>(d, "cmdOK"), Qt::LeftButton);
            QVERIFY(!d.isVisible());
            QCOMPARE(d.result().kind, Kind::Cancelled);
            QVERIFY(fx_->messages->messages().empty());
        }
        frmSimpleOpen d;
        QVERIFY(showUp(d));
        choose(d, "Loop");
        // The file goes after the list was filled, so its row is still there and chosen. Only a
        // look at the disk when OK is pressed can find out.
        QFile::remove(fx_->saves + "/Loop.gif");
        QTest::mouseClick(find<QWidget>(d, "cmdOK"), Qt::LeftButton);
        QCOMPARE(d.result().kind, Kind::Cancelled);
        QCOMPARE(fx_->messages->messages().size(), std::size_t(1));
        QCOMPARE(fx_->messages->messages()[0].text, QStringLiteral("File not found"));
        QCOMPARE(fx_->messages->messages()[0].title, QStringLiteral("Notice"));
    }

    // Escape, wherever the focus is, and the window manager's close cancel; Enter is OK.
    void escapeAndTheWindowManagersCloseCancelEnterOpens()
    {
        for (const bool escape : {true, false}) {
            frmSimpleOpen d;
            QVERIFY(showUp(d));
            if (escape)
                QTest::keyClick(find<QWidget>(d, "lstFiles"), Qt::Key_Escape);
            else
                QVERIFY(d.close());
            QVERIFY(!d.isVisible());
            QCOMPARE(d.result().kind, Kind::Cancelled);
        }
        frmSimpleOpen d;
        QVERIFY(showUp(d));
        choose(d, "Loop");
        // The key is sent to the list, which has the focus after a click on a row, to show that
        // the list does not keep Enter for itself.
        QTest::keyClick(find<QWidget>(d, "lstFiles"), Qt::Key_Return);
        QCOMPARE(d.result().kind, Kind::Confirmed);
    }

    void switchingStyleLeavesTheOtherResultsAlone()
    {
        // Known values are planted first, since these results are program-wide: only then can the
        // test see which of them an answer leaves untouched.
        State.DialogFileName = QStringLiteral("/earlier.gif");
        State.DialogCancelled = false;
        // The click is queued before Ask() because Ask() runs its own event loop and returns only
        // when the dialog is answered. The timer fires inside that loop, when the dialog is the
        // active modal widget.
        QTimer::singleShot(0, [] {
            auto* d = QApplication::activeModalWidget();
            QTest::mouseClick(find<QWidget>(*d, "picWinDlg"), Qt::LeftButton);
        });
        QCOMPARE(frmSimpleOpen::Ask(nullptr, true).kind, Kind::SwitchStyle);
        QVERIFY(State.SwitchDialogStyle);
        QVERIFY(!State.DialogCancelled);
        QCOMPARE(State.DialogFileName, QStringLiteral("/earlier.gif"));

        QTimer::singleShot(0, [] {
            auto* d = QApplication::activeModalWidget();
            QTest::mouseClick(find<QWidget>(*d, "cmdCancel"), Qt::LeftButton);
        });
        frmSimpleOpen::Ask(nullptr, false);
        // Cancel sets its own flag and still leaves the earlier file name standing, so callers
        // must look at the flag before they use the name.
        QVERIFY(State.DialogCancelled);
        QCOMPARE(State.DialogFileName, QStringLiteral("/earlier.gif"));
    }

    void shortensALongSaveFolderSetting()
    {
        // The path has 60 characters and the title shows 50: the first 3, three dots and the last
        // 44.
        movalo::Options.SavePath = QStringLiteral("/") + QString(59, 'k');
        frmSimpleOpen d;
        QCOMPARE(find<QLabel>(d, "lblTitle")->text(), QStringLiteral("/kk...") + QString(44, 'k'));
    }

    // The keyword of the setting is no word to read: the title names the documents folder.
    void theDocumentsKeywordShowsAsTheFoldersName()
    {
        // Both spellings count as the keyword, and showing the folder's name must not write that
        // name back into the setting.
        for (const char* keyword : {"MY DOCS", "mydocs"}) {
            movalo::Options.SavePath = QString::fromLatin1(keyword);
            frmSimpleOpen d;
            QCOMPARE(find<QLabel>(d, "lblTitle")->text(), QStringLiteral("Documents"));
            QCOMPARE(movalo::Options.SavePath, QString::fromLatin1(keyword));
        }
    }
};

// The macro supplies main() with the QApplication that widgets need. The include after it is
// required because the class with Q_OBJECT stands in a .cpp file.
QTEST_MAIN(TestFrmSimpleOpen)
#include "test_frmSimpleOpen.moc"
