// Jobs into PDF files, read back with poppler's tools, the printer list with the PDF printer, and the recorder.
#include "platform/printing/Printers.h"
#include "platform/printing/RecordingPageSink.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

using namespace movalo::printing;

namespace {

// Returns the program's output, or "" when it cannot start, takes over 30 seconds or exits with an
// error.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& path)
{
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        // "Pages:" has six characters; the rest of the line, trimmed of its padding, is the count.
        // Without such a line, as after a failed run, the result is -1, which no expected count
        // matches.
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// One page of the PDF as a picture at dpi dots per inch.
QImage pdfPage(const QString& path, int page, int dpi, const QString& folder)
{
    const QString stem = folder + QStringLiteral("/page");
    // The same first and last page limits the output to one, and -singlefile keeps the page number
    // out of the name, so the picture is found at the stem plus ".png".
    run(QStringLiteral("pdftoppm"), {"-f", QString::number(page), "-l", QString::number(page), "-r",
                                     QString::number(dpi), "-png", "-singlefile", path, stem});
    return QImage(stem + QStringLiteral(".png"));
}

// A rendered colour: the PDF's colours come back within a step or two.
bool near(QColor seen, QColor wanted)
{
    return std::abs(seen.red() - wanted.red()) <= 3 && std::abs(seen.green() - wanted.green()) <= 3 &&
           std::abs(seen.blue() - wanted.blue()) <= 3;
}

QImage filled(QColor c)
{
    // Only 4 by 3 pixels: the sink has to stretch it over the target rectangle.
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

}  // namespace

// The tests share one folder and the process-wide printer choice and variable, so their order
// matters: the first one expects an otherwise empty folder, and a test that unsets the variable
// puts it back.
class PrintersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // Set before any printer function runs, so each test finds the PDF printer in the list.
        qputenv(kPdfPrinterVariable, QFile::encodeName(dir_.filePath("printer.pdf")));
    }

    void aPdfJobHoldsItsPagesWithTheirPicturesAndOutlines()
    {
        const QString path = dir_.filePath("two.pdf");
        PrintJob job = openPdf(path, QStringLiteral("Test"));
        QCOMPARE(job.status, PrintJob::Status::Opened);
        PageSink& sink = *job.sink;
        const QSizeF page = sink.pageSize();
        // 5000 twips are about 3.5 inches, a loose lower bound that holds for the usual paper
        // sizes.
        QVERIFY(page.width() > 5000 && page.height() > 5000);
        // One inch of red at the corner of the printable area, outlined, then blue on the second page.
        sink.drawImage(QRect(0, 0, 1440, 1440), filled(Qt::red));
        sink.drawRect(QRect(0, 0, 1440, 1440));
        QVERIFY(sink.newPage());
        sink.drawImage(QRect(1440, 1440, 1440, 720), filled(Qt::blue));
        QVERIFY(sink.end());
        QCOMPARE(pdfPages(path), 2);
        // Only the finished file is left.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"two.pdf"}));

        QTemporaryDir pictures;
        // At 72 dots per inch a pixel is one point, or 20 twips, so the red square of 1440 twips
        // is 72 pixels wide.
        const QImage first = pdfPage(path, 1, 72, pictures.path());
        QVERIFY(!first.isNull());
        // The printable area starts inside the page: find the red square's corner.
        QPoint corner(-1, -1);
        // Row by row from the top, the first red pixel wins; once found, the corner's x is no
        // longer negative and the search ends.
        for (int y = 0; y < first.height() && corner.x() < 0; ++y)
            for (int x = 0; x < first.width(); ++x)
                if (near(first.pixelColor(x, y), Qt::red) && corner.x() < 0)
                    corner = QPoint(x, y);
        QVERIFY(corner.x() >= 0);
        // 60 lies inside the 72 pixels of the square, 80 to the right of it.
        QVERIFY(near(first.pixelColor(corner + QPoint(60, 60)), Qt::red));
        QVERIFY(near(first.pixelColor(corner + QPoint(80, 30)), Qt::white));
        const QImage second = pdfPage(path, 2, 72, pictures.path());
        // Both pages have the same margins, so the first page's corner serves again. The blue
        // picture starts 72 pixels in and is 72 wide but only 36 high: 20 down is inside it, 50
        // down is below.
        QVERIFY(near(second.pixelColor(corner + QPoint(72 + 50, 72 + 20)), Qt::blue));
        QVERIFY(near(second.pixelColor(corner + QPoint(72 + 50, 72 + 50)), Qt::white));
    }

    void anAbortedOrFailedJobLeavesNothingBehind()
    {
        const QString path = dir_.filePath("kept.pdf");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Not a PDF at all: finding these bytes again shows that the target was never touched.
        old.write("an earlier print");
        old.close();
        {
            PrintJob job = openPdf(path, QStringLiteral("Test"));
            QCOMPARE(job.status, PrintJob::Status::Opened);
            job.sink->drawRect(QRect(0, 0, 100, 100));
            job.sink->abort();
        }
        {
            // A job dropped without an end counts as aborted.
            PrintJob job = openPdf(path, QStringLiteral("Test"));
            job.sink->drawRect(QRect(0, 0, 100, 100));
        }
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("an earlier print"));
        // The side file is looked for under a hidden name that starts with the target's.
        QCOMPARE(QDir(dir_.path()).entryList({".kept*"}, QDir::Files | QDir::Hidden), QStringList());

        // A folder that does not exist, where no side file can be made, and no path at all.
        for (const QString& bad : {dir_.filePath("missing/folder/x.pdf"), QString()}) {
            PrintJob job = openPdf(bad, QStringLiteral("Test"));
            QCOMPARE(job.status, PrintJob::Status::Failed);
            QVERIFY(!job.sink);
            QVERIFY(!job.error.isEmpty());
        }
    }

    void thePdfPrinterIsListedLastAndPrintsIntoItsFile()
    {
        const QStringList names = printerNames();
        QCOMPARE(names.last(), pdfPrinterName());
        QVERIFY(!selectPrinter(QStringLiteral("No Such Printer")));
        // Differs from the listed name in case only.
        QVERIFY(!selectPrinter(pdfPrinterName().toUpper()));
        QVERIFY(selectPrinter(pdfPrinterName()));
        QCOMPARE(currentPrinter(), pdfPrinterName());
        // The refusal must leave the earlier choice in place, as the next line checks.
        QVERIFY(!selectPrinter(QString()));
        QCOMPARE(currentPrinter(), pdfPrinterName());

        PrintJob job = openCurrentPrinter(QStringLiteral("Test"));
        QCOMPARE(job.status, PrintJob::Status::Opened);
        job.sink->drawRect(QRect(0, 0, 1000, 1000));
        QVERIFY(job.sink->end());
        QCOMPARE(pdfPages(dir_.filePath("printer.pdf")), 1);
    }

    void withoutThePdfPrinterNothingOpens()
    {
        // Chosen while it still exists, because the name stays current after the variable is gone.
        QVERIFY(selectPrinter(pdfPrinterName()));
        qunsetenv(kPdfPrinterVariable);
        if (!printerNames().isEmpty())
            QSKIP("this machine has printers");
        QCOMPARE(defaultPrinterName(), QString());
        // The chosen printer went away: no job and no reason to tell the user.
        const PrintJob job = openCurrentPrinter(QStringLiteral("Test"));
        QCOMPARE(job.status, PrintJob::Status::NoPrinter);
        QVERIFY(!job.sink);
        // The variable is put back for whatever runs after this test.
        qputenv(kPdfPrinterVariable, QFile::encodeName(dir_.filePath("printer.pdf")));
    }

    void theRecorderFailsFromTheGivenPage()
    {
        RecordingPageSink sink(QSizeF(1000, 2000));
        // Pages count from 0, so the job may reach page 1 but not page 2.
        sink.failFromPage(2);
        sink.drawImage(QRect(1, 2, 3, 4), filled(Qt::red));
        QVERIFY(sink.newPage());
        sink.drawRect(QRect(0, 0, 5, 5));
        QVERIFY(!sink.newPage());
        // Page 1 alone would not fail; end() does because the failure before it lasts.
        QVERIFY(!sink.end());
        sink.abort();
        // The refused page and end leave no entry, while the abort after them does.
        QCOMPARE(sink.text(), QStringList({"image 1,2 3x4", "page", "rect 0,0 5x5", "abort"}));
        // Entry 2 is the rectangle, drawn after the one page change that worked.
        QCOMPARE(sink.calls()[2].page, 1);
        QVERIFY(sink.aborted() && !sink.ended());
        QVERIFY(!sink.errorString().isEmpty());
    }

private:
    QTemporaryDir dir_;
};

// Painting on a QPrinter needs a GUI application, which this macro sets up.
QTEST_MAIN(PrintersTest)
#include "test_Printers.moc"
