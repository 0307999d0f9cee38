// Printing in simple mode: the fit of a frame on the page and the Print button's wait.
#include "simple/SimplePrinting.h"

#include "core/AppState.h"
#include "platform/printing/Printers.h"
#include "platform/printing/RecordingPageSink.h"
#include "simple/tests/SimpleDialogFixture.h"

#include <QtTest>

using movalo::printing::RecordingPageSink;

using movalo::simple::PrintButtonWait;
using movalo::simple::PrintFit;

class TestSimplePrinting : public QObject {
    Q_OBJECT

private slots:
    void fitsTheCanvasProportionsIntoThePrintableArea()
    {
        QCOMPARE(PrintFit({480, 480}, {11000, 15000}), QSize(11000, 11000));
        // The tighter side decides: filling the width of 15000 would need a height of 5625, so the
        // height of 5000 sets the scale and the width is 5000 * 640 / 240 = 13333.
        QCOMPARE(PrintFit({640, 240}, {15000, 5000}), QSize(13333, 5000));
        // A side of zero on the page or the canvas gives an empty size rather than a division by
        // zero.
        QCOMPARE(PrintFit({640, 240}, {0, 5000}), QSize());
        QCOMPARE(PrintFit({0, 240}, {15000, 5000}), QSize());
    }

    void printsOneFramePerPageFramedByABox()
    {
        std::vector<QImage> frames(6, SimpleDialogFixture::filled(64, 24, qRgb(255, 0, 0)));
        RecordingPageSink sink(QSizeF(15000, 5000));
        QVERIFY(movalo::simple::PrintFrames(frames, {640, 240}, sink));
        const QStringList calls = sink.text();
        // A new page is started between frames only, so six frames need five starts and no blank
        // page follows the last.
        QCOMPARE(calls.count(QStringLiteral("page")), 5);
        QCOMPARE(calls.first(), QStringLiteral("image 0,0 13333x5000"));
        QCOMPARE(calls.at(1), QStringLiteral("rect 0,0 13333x5000"));
        QCOMPARE(calls.last(), QStringLiteral("end"));
        QCOMPARE(sink.pages(), 6);

        RecordingPageSink one;
        QVERIFY(movalo::simple::PrintFrames({frames.front()}, {480, 480}, one));
        QCOMPARE(one.text(), (QStringList{"image 0,0 11000x11000", "rect 0,0 11000x11000", "end"}));
    }

    void aFailingPrinterAbortsTheJob()
    {
        std::vector<QImage> frames(4, SimpleDialogFixture::filled(8, 8, qRgb(0, 0, 0)));
        RecordingPageSink sink;
        // Printing breaks off at the second page: the job has to be aborted, not ended, and the
        // reason handed back through the last argument.
        sink.failFromPage(2);
        QString why;
        QVERIFY(!movalo::simple::PrintFrames(frames, {8, 8}, sink, &why));
        QVERIFY(sink.aborted());
        QVERIFY(!sink.ended());
        QVERIFY(!why.isEmpty());
    }

    void theCommandAsksFirstAndPrintsIntoThePdfPrinter()
    {
        SimpleDialogFixture fx;
        const QString pdf = fx.saves + "/frames.pdf";
        // Names the file the PDF printer writes to, so it has to be set before anything prints; it
        // is cleared at the end because the environment is shared by the whole process.
        qputenv(movalo::printing::kPdfPrinterVariable, pdf.toLocal8Bit());
        QVERIFY(movalo::printing::selectPrinter(movalo::printing::pdfPrinterName()));
        const std::vector<QImage> frames(3, SimpleDialogFixture::filled(40, 30, qRgb(0, 128, 0)));
        // A No has to come before any printing starts, so not even an empty file may appear.
        QCOMPARE(movalo::simple::PrintSimpleAnimation(frames, {40, 30}, [] { return false; }), movalo::simple::SimplePrintResult::Declined);
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(movalo::simple::PrintSimpleAnimation(frames, {40, 30}, [] { return true; }), movalo::simple::SimplePrintResult::Printed);
        QCOMPARE(movalo::State.ChosenPrintLayout, 1);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // "/Type /Page" also begins "/Type /Pages", the page tree's entry, so the character after
        // it is counted in; three frames give three pages.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 3);
        QVERIFY(fx.messages->messages().empty());
        qunsetenv(movalo::printing::kPdfPrinterVariable);
    }

    void theButtonComesBackAfterTheWaitAsVisibleAsPlay()
    {
        QList<bool> shown;
        bool play = true;
        // The wait knows no button: it calls the first function to show or hide it and asks the
        // second whether Play is visible.
        PrintButtonWait wait([&](bool v) { shown << v; }, [&] { return play; });
        wait.start();
        QCOMPARE(shown, QList<bool>{false});
        QVERIFY(wait.isWaiting());
        // The argument is the length of the wait in ticks, so the third call with 3 ends it and
        // sets the count back to 0.
        wait.tick(3);
        wait.tick(3);
        QVERIFY(wait.isWaiting());
        wait.tick(3);
        QVERIFY(!wait.isWaiting());
        QCOMPARE(wait.ticks(), std::int16_t(0));
        QCOMPARE(shown, (QList<bool>{false, true}));

        // With Play hidden, the end of the wait must not bring the button back.
        play = false;
        wait.start();
        wait.tick(1);
        QCOMPARE(shown.last(), false);
    }

    void aSecondPrintKeepsTheWaitAndItsTicks()
    {
        PrintButtonWait wait([](bool) {}, [] { return true; });
        wait.start();
        wait.tick(5);
        wait.tick(5);
        // Starting while already waiting changes nothing: the two ticks counted so far stay, so
        // repeated printing does not lengthen the wait.
        wait.start();
        QVERIFY(wait.isWaiting());
        QCOMPARE(wait.ticks(), std::int16_t(2));
    }
};

// The class is defined in a .cpp file, so the code moc makes for it has to be included below.
QTEST_MAIN(TestSimplePrinting)
#include "test_SimplePrinting.moc"
