// Play and Print from the editor's toolbar: the preview of the document, the layout dialog over the cover, pages
// in a PDF for each layout, the Print button's rest, no printer and a printer that fails.
#include "EditorFixture.h"

#include "core/Options.h"
#include "document/frmPreview.h"
#include "document/frmPrint.h"
#include "platform/printing/Printers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <QTimer>
#include <QToolButton>

namespace {


// Counts the pages of a PDF by running pdfinfo and reading its "Pages:" line. Returns -1 when the
// tool cannot be started, takes over 30 seconds or prints no such line, as happens for a file that
// is not there, so a failed print cannot match an expected count.
int pdfPages(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    if (!p.waitForFinished(30000))
        return -1;
    // In a line such as "Pages:   4" the first six characters are the label; trimming the rest
    // leaves the number.
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// Answers the print dialog once it is up: a click on a page picture (-1: none), then a button. Records whether
// the editor was covered meanwhile.
void answerPrintDialog(frmMain& e, int pageBox, const char* button, bool* covered = nullptr)
{
    // Must be called before the click that prints: that click blocks in the dialog's modal loop,
    // and the zero timer fires inside it. The pointer in covered may refer to a local of the test,
    // which is still waiting in the click.
    QTimer::singleShot(0, &e, [&e, pageBox, button, covered] {
        auto* d = qobject_cast<frmPrint*>(QApplication::activeModalWidget());
        if (!d)
            return;
        // Read before the button is pressed, while the dialog still holds the editor covered.
        if (covered)
            *covered = e.findChild<QFrame*>("pnlCover")->isVisible();
        // With -1 the dialog keeps the layout it opened with, which the tests expect to put all
        // frames on one page.
        if (pageBox >= 0)
            QTest::mouseClick(d->findChild<QLabel*>(QStringLiteral("picPages%1").arg(pageBox)), Qt::LeftButton);
        QTest::mouseClick(d->findChild<QAbstractButton*>(button), Qt::LeftButton);
    });
}

} // namespace

// Drives Play and Print by clicking the toolbar keys while a timer answers the modal window that
// opens. The tests share one PDF path and one process-wide environment variable naming it, so a
// test that changes the variable has to put it back.
class TestFrmMainPrint : public QObject {
    Q_OBJECT

    QTemporaryDir pdfs_;
    QString pdf() const { return pdfs_.filePath("printed.pdf"); }

private slots:
    void initTestCase()
    {
        // The PDF printer is this machine's printer: the settings take it as their default.
        qputenv(movalo::printing::kPdfPrinterVariable, QFile::encodeName(pdf()));
    }
    // Runs before each test and each data row, so a PDF left by an earlier print cannot satisfy a
    // later check.
    void init() { QFile::remove(pdf()); }

    void playShowsTheDocumentsFramesWithItsSound()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        movalo::State.HasSound = true;
        movalo::State.SoundPath = fx.tempFile("currSound.noi");
        fx.draw(testcolours::kRed);
        // A value no frame has, so the comparison with 0 fails if the preview never opens.
        int frame = -2;
        QColor shown;
        // Scheduled before the click because the preview blocks it. Capturing locals by reference
        // works since they outlive the click, and reject() is what lets the click return.
        QTimer::singleShot(0, &e, [&] {
            if (auto* p = qobject_cast<frmPreview*>(QApplication::activeModalWidget())) {
                frame = p->currentFrame();
                shown = p->shownPicture().pixelColor(p->frameArea().center());
                p->reject();
            }
        });
        QTest::mouseClick(toolbarKey(e, "keyPlay"), Qt::LeftButton);
        // The canvas was stored first, so the preview showed the drawing of frame 0 and started the sound.
        QCOMPARE(frame, 0);
        QCOMPARE(shown, testcolours::qt(testcolours::kRed));
        bool started = false;
        // One record is enough: it must be for this sound file and have been started exactly once.
        for (const auto& record : fx.sounds.records())
            started |= record->file == movalo::State.SoundPath && record->starts == 1;
        QVERIFY(started);
    }

    void eachLayoutPrintsItsPages_data()
    {
        QTest::addColumn<int>("pageBox");
        QTest::addColumn<int>("pages");
        // All three rows print the same four frames: together on one page, one to a page for 4
        // pages, or two to a page for 2.
        QTest::newRow("all frames") << -1 << 1;
        QTest::newRow("one frame per page") << 3 << 4;
        QTest::newRow("real size, two to a page") << 0 << 2;
    }
    void eachLayoutPrintsItsPages()
    {
        QFETCH(int, pageBox);
        QFETCH(int, pages);
        EditorFixture fx;
        movalo::Options.PrinterMode = 1;
        frmMain& e = fx.open();
        QCOMPARE(movalo::printing::currentPrinter(), movalo::printing::pdfPrinterName());
        // Frames 1 to 3 go straight to their files, while frame 0 is drawn on the canvas below,
        // which makes the four frames.
        for (int i = 1; i < 4; ++i)
            fx.writeFrame(i, testcolours::kBlue);
        fx.draw(testcolours::kRed);
        bool covered = false;
        answerPrintDialog(e, pageBox, "cmdYes", &covered);
        QTest::mouseClick(toolbarKey(e, "keyPrint"), Qt::LeftButton);
        // The click returned only after the dialog was answered, so covered is set by now.
        QVERIFY(covered);
        QVERIFY(!e.findChild<QFrame*>("pnlCover")->isVisible());
        QCOMPARE(pdfPages(pdf()), pages);
        QVERIFY(fx.messages->messages().empty());
        // Mode 1 keeps the button.
        QVERIFY(toolbarKey(e, "keyPrint")->isVisible());
    }

    // While the print dialog is up the white cover lies over everything under the toolbar, the frame row too,
    // even after a busy cover left it lower down.
    void theCoverHidesTheFrameRowWhilePrinting()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        e.StartProgress("Busy");
        e.EndProgress();
        fx.draw(testcolours::kRed);
        // Collects the names of widgets that can still be seen, so a failure tells which ones.
        QStringList showing;
        QTimer::singleShot(0, &e, [&] {
            auto* d = qobject_cast<frmPrint*>(QApplication::activeModalWidget());
            if (!d)
                return;
            auto* cover = e.findChild<QFrame*>("pnlCover");
            if (e.findChild<QLabel*>("imgGhost")->isVisible())
                showing << "imgGhost";
            for (const char* name : {"FilmStrip1", "cmdfirstFrame", "cmdPreviousFrame", "cmdNextFrame", "cmdLastFrame"}) {
                auto* w = e.findChild<QWidget*>(name);
                // childAt gives the topmost visible child at the widget's centre. The widget
                // counts as hidden only if that is the cover or something inside it; a name that
                // finds no widget leaves top null and is reported too.
                QWidget* top = w ? e.childAt(w->geometry().center()) : nullptr;
                if (!top || (top != cover && !cover->isAncestorOf(top)))
                    showing << name;
            }
            ProgramFolderFixture::saveShot(e, "frmMain-printing.png");
            QTest::mouseClick(d->findChild<QAbstractButton*>("cmdNo"), Qt::LeftButton);
        });
        QTest::mouseClick(toolbarKey(e, "keyPrint"), Qt::LeftButton);
        QVERIFY2(showing.isEmpty(), qPrintable(showing.join(", ")));
    }

    void cancellingPrintsNothingAndLeavesTheButton()
    {
        EditorFixture fx;
        // In this mode a completed print hides the button and starts the timer, so the checks
        // below show that a cancelled one does neither.
        movalo::Options.PrinterMode = 2;
        frmMain& e = fx.open();
        fx.draw(testcolours::kRed); // Print works on a changed document
        answerPrintDialog(e, 3, "cmdNo");
        QTest::mouseClick(toolbarKey(e, "keyPrint"), Qt::LeftButton);
        QVERIFY(movalo::State.DialogCancelled);
        QVERIFY(!QFile::exists(pdf()));
        QVERIFY(toolbarKey(e, "keyPrint")->isVisible());
        QVERIFY(!e.findChild<QTimer*>("tmrPrintEnact")->isActive());
        QVERIFY(!e.findChild<QFrame*>("pnlCover")->isVisible());
    }

    void hiddenForAWhileTheButtonComesBackAtTheLastTick()
    {
        EditorFixture fx;
        movalo::Options.PrinterMode = 2;
        // The number of timer ticks the button stays hidden after a print.
        movalo::Options.PrinterTimeOut = 3;
        frmMain& e = fx.open();
        fx.draw(testcolours::kRed); // Print works on a changed document
        answerPrintDialog(e, -1, "cmdYes");
        QTest::mouseClick(toolbarKey(e, "keyPrint"), Qt::LeftButton);
        QCOMPARE(pdfPages(pdf()), 1);
        QVERIFY(!toolbarKey(e, "keyPrint")->isVisible());
        auto* timer = e.findChild<QTimer*>("tmrPrintEnact");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 61440);
        for (int tick = 1; tick <= 3; ++tick) {
            // Raises the timer's signal by name, so a tick passes without waiting out the
            // interval. Ticks 1 and 2 leave the button hidden and tick 3 brings it back.
            QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
            QCOMPARE(toolbarKey(e, "keyPrint")->isVisible(), tick == 3);
        }
        QVERIFY(!timer->isActive());
        // The count starts again from nothing for the next print.
        answerPrintDialog(e, -1, "cmdYes");
        QTest::mouseClick(toolbarKey(e, "keyPrint"), Qt::LeftButton);
        // One tick into the second print the button must still be hidden; a count carried over
        // from the first would already have reached its limit of 3.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QVERIFY(!toolbarKey(e, "keyPrint")->isVisible());
    }

    void withoutAPrinterNothingIsPrintedOrSaid()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        // Removed after the window has opened, so the printer disappears while the editor is
        // running.
        qunsetenv(movalo::printing::kPdfPrinterVariable);
        answerPrintDialog(e, 3, "cmdYes");
        QTest::mouseClick(toolbarKey(e, "keyPrint"), Qt::LeftButton);
        // Restored before the checks, because a failing QVERIFY leaves the function at once and
        // later tests would run without a printer.
        qputenv(movalo::printing::kPdfPrinterVariable, QFile::encodeName(pdf()));
        // The dialog was answered with Yes, so the missing PDF does not come from a cancellation.
        QVERIFY(!movalo::State.DialogCancelled);
        QVERIFY(!QFile::exists(pdf()));
        QVERIFY(fx.messages->messages().empty());
    }

    void aPrinterThatFailsIsReported()
    {
        EditorFixture fx;
        frmMain& e = fx.open();
        fx.draw(testcolours::kRed); // Print works on a changed document
        // Nothing creates the folder "gone", so the printer has no place to write its file.
        qputenv(movalo::printing::kPdfPrinterVariable, QFile::encodeName(pdfs_.filePath("gone/printed.pdf")));
        answerPrintDialog(e, 3, "cmdYes");
        QTest::mouseClick(toolbarKey(e, "keyPrint"), Qt::LeftButton);
        qputenv(movalo::printing::kPdfPrinterVariable, QFile::encodeName(pdf()));
        QCOMPARE(fx.messages->messages().size(), size_t(1));
        QVERIFY(fx.messages->messages().back().text.contains("could not be printed"));
        // A failed print must leave nothing behind, hidden files included. The folder starts out
        // empty because init() removed the PDF of earlier tests.
        QVERIFY(QDir(pdfs_.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
};

QTEST_MAIN(TestFrmMainPrint)
#include "test_frmMainPrint.moc"
