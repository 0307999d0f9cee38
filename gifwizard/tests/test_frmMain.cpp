/*
 * Drives the wizard window by mouse and keyboard and checks its pages, picture list, number boxes,
 * closing and saved GIF. Most tests make a Wizard, which owns the window, its base folder and the
 * fake dialogs: a test queues the dialog answers, clicks, then reads what the fake recorded and
 * what the window shows. The program, picture and home folders are shared, and Qt Test runs the
 * tests in the order they are declared, so what one test leaves there is seen by the next.
 */
#include "gifwizard/frmMain.h"

#include "TestPictures.h"
#include "gifwizard/AnimationBuild.h"
#include "platform/win/Folders.h"
#include "platform/win/UserRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace smallprogs;

namespace {

// The order of the members matters: the window's constructor takes temp.path(), and the fake has
// to exist before the window can ask or report anything. Destruction runs the other way round, so
// the window goes while its base folder and the fake are still there.
struct Wizard {
    QTemporaryDir temp;
    testpics::FakeDialogs fake;
    frmMain window{temp.path()};
    QStringList viewed;
    Wizard()
    {
        // The path goes into a list, so a test can check which file was passed on and how often.
        window.showViewer = [this](const QString& path) { viewed << path; };
        window.show();
        window.activateWindow();
        // QApplication::focusWidget() gives null while no window of the program is active, so the
        // focus check needs this wait.
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the wizard's window did not become active");
    }
    // findChild gives null for an unknown name or a type that does not fit, and the callers use
    // the result at once, so both must match.
    template <typename T = QAbstractButton> T* get(const QString& name)
    {
        return window.findChild<T*>(name);
    }
    // Near the left edge, where an option's circle is.
    void click(const QString& name)
    {
        QAbstractButton* b = get(name);
        // A disabled button ignores the mouse, so a click on one changes nothing; the Move Down
        // check below counts on this.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    // isVisible() is also false when a parent is hidden, so a control on a page that is not
    // showing counts as not visible.
    bool visible(const QString& name) { return get<QWidget>(name)->isVisible(); }
    bool enabled(const QString& name) { return get<QWidget>(name)->isEnabled(); }
    void add(const QString& path)
    {
        // The answer has to be queued before the click, because the dialog is answered during it.
        // With nothing queued the dialog counts as cancelled.
        fake.files << path;
        click(QStringLiteral("cmdAdd"));
    }
    QListWidget* list() { return get<QListWidget>(QStringLiteral("lstFiles")); }
    // The pictures of the list, whole paths, in order; the list shows each by its name.
    QStringList entries()
    {
        QStringList out;
        for (int i = 0; i < list()->count(); ++i) {
            const QString path = list()->item(i)->data(Qt::UserRole).toString();
            // On a mismatch two strings come back that fit no expected list, so the caller's
            // comparison fails. QCOMPARE cannot stand here: when it fails it returns without a
            // value, and this function has to return a list.
            if (list()->item(i)->text() != QFileInfo(path).fileName())
                return {QStringLiteral("shown as "), list()->item(i)->text()};
            out << path;
        }
        return out;
    }
    void goToPage5()
    {
        // Counts on page 1 as the start: cmdNext1 leads to page 2 and so on, until cmdNext4 leads
        // to page 5.
        for (int i = 1; i <= 4; ++i)
            click(QStringLiteral("cmdNext%1").arg(i));
    }
};

} // namespace

// The three folders live as long as the test object and carry over from test to test. The pictures
// differ in size (60 x 40, 30 x 90, 50 x 50), so a test can tell by the size which of them counted
// as the first.
class TestFrmMain : public QObject {
    Q_OBJECT
    QTemporaryDir program;
    QTemporaryDir pictures;
    QTemporaryDir home_;
    QString png, jpg, bmp;

private slots:
    void initTestCase()
    {
        // A home of its own, where the documents folder is not made yet.
        qputenv("HOME", home_.path().toLocal8Bit());
        // Has to come before the first window is made, since windows look for Language.ini in this
        // folder.
        win::setProgramFolderOverride(program.path());
        const QDir dir(pictures.path());
        png = testpics::picture(dir, QStringLiteral("one.png"), 60, 40, Qt::red, "PNG");
        jpg = testpics::picture(dir, QStringLiteral("two.jpg"), 30, 90, Qt::blue, "JPEG");
        // The line break in the name is there to show that such a name still makes one entry in
        // the list.
        bmp = testpics::picture(dir, QStringLiteral("three\nlines.bmp"), 50, 50, Qt::green, "BMP");
    }

    // Goes from page 1 to page 5 and back by the buttons alone. Page 6 is out of reach here, as
    // cmdNext5 stays disabled while the list is empty.
    void startsOnTheWelcomePageAndWalksThePages()
    {
        Wizard w;
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Movalo Express"));
        QCOMPARE(w.window.size(), QSize(501, 383));
        QCOMPARE(w.window.currentPage(), 1);
        QVERIFY(!w.enabled("cmdBack1"));
        QVERIFY(w.get<QPushButton>("cmdNext1")->isDefault());
        QVERIFY(!w.visible("cmdExit"));
        QCOMPARE(w.get("cmdNext1")->text(), QStringLiteral("Next >"));
        QCOMPARE(w.get("cmdBack1")->text(), QStringLiteral("< Back"));
        QCOMPARE(w.get<QLineEdit>("txtWidth")->text(), QStringLiteral("150"));
        QCOMPARE(w.get<QLineEdit>("txtLoopTimes")->text(), QStringLiteral("0"));
        QCOMPARE(w.get<QLineEdit>("txtDelayTime")->text(), QStringLiteral("50"));
        QVERIFY(!w.enabled("txtWidth") && !w.enabled("txtLoopTimes"));
        testpics::shot(w.window, QStringLiteral("wizard-page1"));
        for (int page = 1; page <= 4; ++page) {
            w.click(QStringLiteral("cmdNext%1").arg(page));
            QCOMPARE(w.window.currentPage(), page + 1);
            // Looks at the buttons of all six pages, so an old page left showing is caught too.
            // After the click on cmdNext2, for example, cmdNext3 and cmdBack3 are the only ones
            // that may be visible.
            for (int other = 1; other <= 6; ++other) {
                QCOMPARE(w.visible(QStringLiteral("cmdNext%1").arg(other)), other == page + 1);
                QCOMPARE(w.visible(QStringLiteral("cmdBack%1").arg(other)), other == page + 1);
            }
            testpics::shot(w.window, QStringLiteral("wizard-page%1").arg(page + 1));
        }
        QCOMPARE(QApplication::focusWidget(), w.get<QWidget>("cmdAdd"));
        QVERIFY(!w.enabled("cmdNext5"));
        for (int page = 5; page >= 2; --page) {
            w.click(QStringLiteral("cmdBack%1").arg(page));
            QCOMPARE(w.window.currentPage(), page - 1);
        }
    }

    // "Transparent Colour:" stands under the text above it however many lines that takes, the picker under it.
    void theColourLabelStandsUnderTheTextAbove()
    {
        const QString ini = QDir(program.path()).filePath(QStringLiteral("Language.ini"));
        // Twelve times 15 characters make 180, too long for one line in a window 501 pixels wide.
        const QByteArray longText = "[Mvlaexpress]\nLblBody3=" + QByteArray("Pick a colour. ").repeated(12);
        for (const QByteArray& texts : {QByteArray(), longText}) {
            QFile file(ini);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(texts);
            // Closed before the window is made, so that the text is on disk when the window reads
            // it.
            file.close();
            Wizard w;
            const auto* text = w.get<QLabel>(QStringLiteral("lblBody3"));
            const auto* label = w.get<QLabel>(QStringLiteral("lblTColor"));
            const auto* picker = w.get<QWidget>(QStringLiteral("cPicker"));
            // heightForWidth() gives the height the wrapped text needs at this width, so the check
            // holds for one line as well as for many.
            QVERIFY(label->y() >= text->y() + text->heightForWidth(text->width()));
            QVERIFY(picker->y() >= label->y() + label->height());
            // The design places are in twips, 15 to a pixel: 1440 / 15 = 96 for the label and 1800
            // / 15 = 120 for the picker. They are lower bounds, so a short text does not pull the
            // two up.
            QVERIFY(label->y() >= 1440 / 15 && picker->y() >= 1800 / 15); // never above their design places
        }
        // The program folder is shared, so the long text would otherwise turn up in the windows of
        // later tests.
        QFile::remove(ini);
    }

    // Follows one list from one picture up to three and down to one again. cmdNext5 needs at least
    // two pictures, and a Move button needs a current row with a neighbour on its side.
    void theListButtonsFollowTheirRules()
    {
        Wizard w;
        w.goToPage5();
        w.add(png);
        QVERIFY(w.enabled("cmdRemove"));
        QVERIFY(!w.enabled("cmdNext5"));
        QCOMPARE(QSize(w.window.firstImageWidth(), w.window.firstImageHeight()), QSize(60, 40));
        w.add(jpg);
        QVERIFY(w.enabled("cmdNext5"));
        w.add(bmp);
        QCOMPARE(w.entries(), (QStringList{png, jpg, bmp})); // the name with a line break stands whole
        QCOMPARE(w.fake.asked[0].title, QStringLiteral("Open"));
        QVERIFY(w.fake.asked[0].filter.contains(QStringLiteral("*.PNG")));
        w.click(QStringLiteral("cmdAdd")); // cancelled: nothing changes
        QCOMPARE(w.list()->count(), 3);

        // Move Up on the second entry takes it to the top and disables Move Up.
        w.list()->setCurrentRow(1);
        QVERIFY(w.enabled("cmdMoveUp") && w.enabled("cmdMoveDown"));
        w.click(QStringLiteral("cmdMoveUp"));
        // jpg went from row 1 to the top and png down to row 1. The size kept for the first
        // picture is still that of png, as moving does not change it.
        QCOMPARE(w.entries(), (QStringList{jpg, png, bmp}));
        QCOMPARE(w.list()->currentRow(), 0);
        QVERIFY(!w.enabled("cmdMoveUp"));
        // The first picture's size is kept until the next Add.
        QCOMPARE(w.window.firstImageWidth(), 60);
        w.list()->setCurrentRow(2);
        QVERIFY(!w.enabled("cmdMoveDown"));
        w.click(QStringLiteral("cmdMoveDown")); // a stale click would do nothing either
        QCOMPARE(w.entries(), (QStringList{jpg, png, bmp}));

        // Remove drops the selection and the Move buttons; down to one picture, Next is off again.
        w.click(QStringLiteral("cmdRemove"));
        QCOMPARE(w.entries(), (QStringList{jpg, png}));
        // With no current row, shown as -1, the next click on cmdRemove finds nothing to take
        // away.
        QCOMPARE(w.list()->currentRow(), -1);
        QVERIFY(!w.enabled("cmdMoveUp") && !w.enabled("cmdMoveDown"));
        w.click(QStringLiteral("cmdRemove")); // no selection: nothing
        QCOMPARE(w.list()->count(), 2);
        w.list()->setCurrentRow(0);
        w.click(QStringLiteral("cmdRemove"));
        QVERIFY(!w.enabled("cmdNext5"));
        QVERIFY(w.enabled("cmdRemove"));
        testpics::shot(w.window, QStringLiteral("wizard-list"));
    }

    void addTakesSeveralPicturesFromThePicturesFolder()
    {
        Wizard w;
        w.goToPage5();
        const QString picturesFolder = QDir(home_.path()).filePath(QStringLiteral("Pictures"));
        // The folder has to exist for the dialog to start there. It is removed again further down,
        // which leads to the second case.
        QVERIFY(QDir().mkpath(picturesFolder));
        // One entry of fileSets answers one dialog and may hold several files. jpg comes first, so
        // the size kept is its 30 x 90 and not the 60 x 40 of png.
        w.fake.fileSets << QStringList{jpg, png, bmp};
        w.click(QStringLiteral("cmdAdd"));
        QCOMPARE(w.entries(), (QStringList{jpg, png, bmp}));
        QCOMPARE(QSize(w.window.firstImageWidth(), w.window.firstImageHeight()), QSize(30, 90));
        QVERIFY(w.enabled("cmdNext5"));
        QCOMPARE(w.fake.asked.last().folder, picturesFolder);
        // Without a Pictures or documents folder: the home folder, never the program's.
        QVERIFY(QDir(picturesFolder).removeRecursively());
        // Nothing is queued any more, so this dialog is cancelled and the list keeps its three
        // pictures; the folder it was offered is what counts.
        w.click(QStringLiteral("cmdAdd"));
        QCOMPARE(w.fake.asked.last().folder, QDir::homePath());
        QCOMPARE(w.list()->count(), 3);
    }

    // The options treat their boxes differently: optSize1 disables txtWidth but keeps its text,
    // while optPlay1 and optPlay2 write 0 and 1 into txtLoopTimes whatever stood there.
    void numberBoxesAndOptions()
    {
        Wizard w;
        w.click(QStringLiteral("cmdNext1"));
        auto* width = w.get<QLineEdit>("txtWidth");
        w.click(QStringLiteral("optSize2"));
        QVERIFY(width->isEnabled() && w.window.customSize());
        width->setFocus();
        // Gives the event loop a turn, so that work put off until after the focus change is done
        // before the selection is checked.
        QTest::qWait(1);
        QCOMPARE(width->selectedText(), QStringLiteral("150"));
        // The keys arrive one at a time: the first three are refused, and 7 replaces the selected
        // 150.
        QTest::keyClicks(width, QStringLiteral("a-.7"));
        QCOMPARE(width->text(), QStringLiteral("7"));
        width->insert(QStringLiteral("\u0663")); // a digit of another script
        QCOMPARE(width->text(), QStringLiteral("7"));
        // The 7 already stands there, so 1, 2 and 3 fill the four places and 4 and 5 are dropped.
        QTest::keyClicks(width, QStringLiteral("12345"));
        QCOMPARE(width->text(), QStringLiteral("7123")); // four characters at most
        QTest::keyClick(width, Qt::Key_Backspace);
        QCOMPARE(width->text(), QStringLiteral("712"));
        width->clear();
        // insert() hands over both characters as one piece, and the x refuses the whole piece, so
        // not even the 9 stays.
        width->insert(QStringLiteral("x9")); // pasted letters are refused too
        QCOMPARE(width->text(), QString());
        width->setText(QStringLiteral("321"));
        w.click(QStringLiteral("optSize1"));
        QVERIFY(!width->isEnabled() && !w.window.customSize());
        QCOMPARE(width->text(), QStringLiteral("321"));

        w.click(QStringLiteral("cmdNext2"));
        auto* loop = w.get<QLineEdit>("txtLoopTimes");
        w.click(QStringLiteral("optPlay2"));
        QVERIFY(loop->isEnabled());
        QCOMPARE(loop->text(), QStringLiteral("1"));
        loop->setText(QStringLiteral("42"));
        w.click(QStringLiteral("optPlay1"));
        QCOMPARE(loop->text(), QStringLiteral("0"));
        QVERIFY(!loop->isEnabled());
        w.click(QStringLiteral("optPlay2"));
        QCOMPARE(loop->text(), QStringLiteral("1"));
    }

    // No leaves the window and its folder alone. Yes deletes the wizard's own files, and the
    // folder as well if nothing else is in it.
    void closingAsksAndCleansOnlyItsOwnFiles()
    {
        auto w = std::make_unique<Wizard>();
        const QString folder = w->window.workingFolder();
        QVERIFY(folder.startsWith(w->temp.path() + QStringLiteral("/mvlaexpress-")));
        // Qt keeps the rights of the group in 0x0070 and those of others in 0x0007, so the mask
        // covers reading, writing and entering for both.
        QCOMPARE(QFileInfo(folder).permissions() & 0x0077, 0); // nobody else may look in
        QCOMPARE(QFile::permissions(folder) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
        // The fake says No until answerYes is set, so the window asks once and stays open.
        w->click(QStringLiteral("cmdCancel"));
        QCOMPARE(w->fake.beeps, 1);
        QCOMPARE(w->fake.questions, 1);
        QVERIFY(w->window.isVisible());
        QVERIFY(QFileInfo(folder).isDir());

        for (const QString& name : {kWorkingGifName, QStringLiteral("_anitmp0.bmp"), QStringLiteral("mine.txt")}) {
            QFile f(folder + u'/' + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        w->fake.answerYes = true;
        w->click(QStringLiteral("cmdCancel"));
        QVERIFY(!w->window.isVisible());
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("mine.txt")});

        // Without the foreign file the folder goes too.
        QFile::remove(folder + QStringLiteral("/mine.txt"));
        Wizard other;
        const QString second = other.window.workingFolder();
        QVERIFY(second != folder);
        other.fake.answerYes = true;
        // Closing the window directly, without cmdCancel, has to clean up as well.
        other.window.close();
        QVERIFY(!QFileInfo::exists(second));
    }

    void startUpWithoutAWorkingFolderWarnsAndWritesTheRegistry()
    {
        // Stands before the window because the message already comes from the window's
        // constructor.
        testpics::FakeDialogs fake;
        QTemporaryDir temp;
        // The parent folder "missing" does not exist, so no working folder can be made in it. The
        // window is made all the same, with an empty path.
        frmMain window(temp.filePath(QStringLiteral("missing/base")));
        QCOMPARE(fake.errors, QStringList{QStringLiteral(
                                  "Error: Unable to create a Temp folder. Please check your user rights and try again.")});
        QCOMPARE(window.workingFolder(), QString());
        win::UserRegistry registry;
        // The values are written although the working folder failed. The version is checked just
        // for a dot, so a new number does not break the test.
        QCOMPARE(registry.get(QStringLiteral("Tavlo Software\\Movalo Express"), QStringLiteral("GlobalInstallPath"), {}),
                 win::programFolder());
        QVERIFY(registry.get(QStringLiteral("Tavlo Software\\Movalo Express"), QStringLiteral("Version"), {})
                    .contains(u'.'));
        fake.answerYes = true;
    }

    // Takes one animation the whole way: build refused, build done, then the save cancelled,
    // failed, declined, refused and at last carried out. The counts of errors and questions run on
    // through the test, so a step put in between shifts the later numbers.
    void buildsSavesAndPlays()
    {
        Wizard w;
        w.click(QStringLiteral("cmdNext1"));
        w.click(QStringLiteral("cmdNext2"));
        w.click(QStringLiteral("optPlay2"));
        auto* delay = w.get<QLineEdit>("txtDelayTime");
        // Leaving the pages does not check the delay; the empty box comes to light at the build,
        // on cmdNext5.
        delay->clear();
        w.click(QStringLiteral("cmdNext3"));
        w.click(QStringLiteral("cmdNext4"));
        w.add(png);
        w.add(jpg);
        // An empty delay: a message, and the wizard stays on the picture page.
        w.click(QStringLiteral("cmdNext5"));
        QCOMPARE(w.window.currentPage(), 5);
        QCOMPARE(w.fake.errors.size(), 1);
        // The buttons and the cursor have to be back after a failed build, or the user could not
        // correct the input and try again.
        QVERIFY(w.enabled("cmdNext5") && w.enabled("cmdBack5"));
        QVERIFY(!QGuiApplication::overrideCursor());
        delay->setText(QStringLiteral("25"));

        w.click(QStringLiteral("cmdNext5"));
        QCOMPARE(w.window.currentPage(), 6);
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(w.window.focusWidget(), w.get<QWidget>("cmdNext6"));
        QCOMPARE(QDir(w.window.workingFolder()).entryList(QDir::Files), QStringList{kWorkingGifName});
        testpics::shot(w.window, QStringLiteral("wizard-page6"));

        // Cancelled save: still on the last page, Finish still there. The dialog starts in the documents folder
        // (never the program folder, which an installed copy cannot write), made when the account has none yet.
        const QString documents = win::documentsFolder();
        QVERIFY(documents.startsWith(home_.path()));
        QVERIFY(!QFileInfo::exists(documents));
        w.click(QStringLiteral("cmdNext6"));
        // q refers to an element of the fake's list. The next dialog adds another, which may move
        // the elements, so q must not be used after the next click on cmdNext6.
        const FileQuestion& q = w.fake.asked.last();
        QVERIFY(q.save);
        QCOMPARE(q.title, QStringLiteral("Save Animation"));
        QCOMPARE(q.fileName, QStringLiteral("Untitled.gif"));
        QCOMPARE(q.folder, documents);
        QVERIFY(QFileInfo(documents).isDir());
        QCOMPARE(w.window.currentPage(), 6);
        QVERIFY(w.enabled("cmdNext6"));

        // A folder that cannot take the file: the message names the file and why, with no number or folder.
        w.fake.files << pictures.filePath(QStringLiteral("no/such/folder/out.gif"));
        w.click(QStringLiteral("cmdNext6"));
        QCOMPARE(w.fake.errors.size(), 2);
        QCOMPARE(w.fake.errors.last(),
                 QStringLiteral("Error: Unable to Save!\nout.gif\nThe folder is not there any more."));
        QVERIFY(w.enabled("cmdNext6"));

        // A name with a dot ("Sam.Jones") gets ".gif" after the dialog, so the dialog never asked about
        // "Sam.Jones.gif": the wizard asks in its words. No keeps the old file and the Finish page.
        const QString target = pictures.filePath(QStringLiteral("Sam.Jones.gif"));
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old contents");
        old.close();
        // Read now, because the working folder is deleted when the wizard closes and the bytes are
        // needed for the comparison at the end.
        QFile made(w.window.workingFolder() + u'/' + kWorkingGifName);
        QVERIFY(made.open(QIODevice::ReadOnly));
        const QByteArray built = made.readAll();
        w.fake.files << pictures.filePath(QStringLiteral("Sam.Jones"));
        w.click(QStringLiteral("cmdNext6"));
        QCOMPARE(w.fake.questionTexts,
                 QStringList{QStringLiteral("Save Animation: Sam.Jones.gif already exists.\nDo you want to replace it?")});
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old contents"));
        old.close();
        QVERIFY(w.window.isVisible());
        QVERIFY(w.enabled("cmdNext6"));

        // Only an ending is no name, and a folder holding the name is no file to replace: each is said at once,
        // nothing is asked or written, and the Finish page stays.
        QVERIFY(QDir(pictures.path()).mkdir(QStringLiteral("Box.gif")));
        const struct {
            const char* typed;
            const char* said;
        } refused[] = {{".gif", "Save Animation: Type a name for your animation."},
                       {"Box", "Save Animation: Box.gif is a folder."}};
        for (const auto& r : refused) {
            w.fake.files << pictures.filePath(QString::fromLatin1(r.typed));
            w.click(QStringLiteral("cmdNext6"));
            QCOMPARE(w.fake.errors.last(), QString::fromLatin1(r.said));
            // The 1 is the earlier question about Sam.Jones.gif, so neither of these names got as
            // far as a question.
            QCOMPARE(w.fake.questions, 1);
            QVERIFY(w.window.isVisible());
            QVERIFY(w.enabled("cmdNext6"));
        }
        QVERIFY(!QFileInfo::exists(pictures.filePath(QStringLiteral(".gif"))));

        // Yes: a byte-identical copy under the name with ".gif", the viewer with it, then the wizard closes.
        w.fake.answerYes = true;
        w.fake.files << pictures.filePath(QStringLiteral("Sam.Jones"));
        w.click(QStringLiteral("cmdNext6"));
        // Both questions were about replacing the file, so closing after a save asks nothing more.
        QCOMPARE(w.fake.questions, 2);
        QVERIFY(!QFileInfo::exists(pictures.filePath(QStringLiteral("Sam.Jones"))));
        QFile saved(target);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), built);
        QCOMPARE(w.viewed, QStringList{target});
        // The window is closed, but w still owns it, so its results can be read.
        QVERIFY(w.window.animationSaved());
        QCOMPARE(w.window.savedGifPath(), target);
        QVERIFY(!w.enabled("cmdNext6"));
        QVERIFY(!w.window.isVisible());
        QVERIFY(!QFileInfo::exists(w.window.workingFolder()));
    }
};

QTEST_MAIN(TestFrmMain)
#include "test_frmMain.moc"
