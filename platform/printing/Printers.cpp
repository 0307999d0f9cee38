/*
 * Keeps the name of the chosen printer for the whole process and turns it into a print job, on a
 * system printer or into a PDF file. Names are looked up afresh at each selection and each
 * opening, so a printer that has gone gives NoPrinter. Both ways of opening end in opened(), which
 * starts a painter on the QPrinter and hands the caller a sink that draws in twips. A PDF job is
 * written to a side file that takes the target's place only in end(); abort(), or destroying the
 * unfinished sink, drops it.
 */
#include "platform/printing/Printers.h"

#include "platform/win/SideFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>


namespace movalo::printing {

namespace {

constexpr double kTwipsPerPoint = 20.0;
constexpr double kTwipsPerInch = 1440.0;

QString pdfPrinterFile()
{
    // Read at each call, so a change of the variable shows in the next list; unset gives "".
    return QString::fromLocal8Bit(qgetenv(kPdfPrinterVariable));
}

QString& current()
{
    // The default is looked up at the first use only; a later change of the system's default does
    // not move the choice.
    static QString name = defaultPrinterName();
    return name;
}

QString writeFailed(const QString& path)
{
    return QStringLiteral("The pages could not be written to %1.").arg(QDir::toNativeSeparators(path));
}

// A QPrinter with a painter on it whose units are twips from the printable area's corner.
class PrinterSink final : public PageSink {
public:
    // pdfTarget: the file the job's PDF (written into side) replaces when it ends; "" for a real printer.
    PrinterSink(std::unique_ptr<QPrinter> printer, QString pdfTarget, std::unique_ptr<win::SideFile> side = {})
        : printer_(std::move(printer)), pdfTarget_(std::move(pdfTarget)), side_(std::move(side))
    {
    }

    ~PrinterSink() override
    {
        if (!finished_)
            abort();
    }

    bool begin()
    {
        if (!painter_.begin(printer_.get()))
            return false;
        // The factor is device pixels per twip: at 1200 dots per inch it is 1200 / 1440, so 1440
        // twips cover 1200 pixels, one inch.
        const double deviceToTwips = printer_->resolution() / kTwipsPerInch;
        painter_.scale(deviceToTwips, deviceToTwips);
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        return true;
    }

    QSizeF pageSize() const override
    {
        // The paint rectangle leaves out the margins; 500 points come out as 10000 twips.
        return printer_->pageLayout().paintRect(QPageLayout::Point).size() * kTwipsPerPoint;
    }

    void drawImage(const QRect& target, const QImage& picture) override
    {
        painter_.drawImage(QRectF(target), picture);
    }

    void drawRect(const QRect& outline) override
    {
        // A cosmetic pen: one device pixel wide, whatever the scale.
        painter_.setPen(QPen(Qt::black, 0));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(QRectF(outline));
    }

    bool newPage() override
    {
        if (printer_->newPage())
            return true;
        // An empty target marks a real printer here and in end().
        error_ = pdfTarget_.isEmpty() ? QStringLiteral("The printer did not take the next page.")
                                      : writeFailed(pdfTarget_);
        return false;
    }

    bool end() override
    {
        // Set before anything can fail, so the destructor does not abort a job that was already
        // ended, well or not.
        finished_ = true;
        // Ending the painter completes the PDF, so it must come before the side file is committed.
        const bool painted = painter_.end();
        if (pdfTarget_.isEmpty()) {
            if (!painted)
                error_ = QStringLiteral("The printer did not take the pages.");
            return painted;
        }
        // After a painting failure the commit is not even tried, and the old target stays. The
        // message names the target, not the side file.
        if (!painted || !side_->commit(true, nullptr)) {
            side_.reset();
            error_ = writeFailed(pdfTarget_);
            return false;
        }
        return true;
    }

    void abort() override
    {
        finished_ = true;
        // The printer aborts while the painter is still active, because ending the painter is what
        // finishes a print run. After a failed begin() there is no active painter to end.
        printer_->abort();
        if (painter_.isActive())
            painter_.end();
        side_.reset();
    }

    QString errorString() const override { return error_; }

private:
    // Declared before the painter and so destroyed after it: a painter must not outlive its
    // device.
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    QString pdfTarget_;
    std::unique_ptr<win::SideFile> side_;  // goes unless the job ends well
    QString error_;
    bool finished_ = false;
};

// The caller supplies the failure text, since begin() gives no reason. On failure the job carries
// no sink.
PrintJob opened(std::unique_ptr<PrinterSink> sink, const QString& failure)
{
    PrintJob job;
    if (!sink->begin()) {
        job.status = PrintJob::Status::Failed;
        job.error = failure;
        sink->abort();
        return job;
    }
    job.status = PrintJob::Status::Opened;
    job.sink = std::move(sink);
    return job;
}

}  // namespace

QString pdfPrinterName()
{
    return QStringLiteral("Movalo PDF Printer");
}

QStringList printerNames()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    if (!pdfPrinterFile().isEmpty())
        names << pdfPrinterName();
    return names;
}

QString defaultPrinterName()
{
    const QString system = QPrinterInfo::defaultPrinterName();
    if (!system.isEmpty())
        return system;
    return pdfPrinterFile().isEmpty() ? QString() : pdfPrinterName();
}

QString currentPrinter()
{
    return current();
}

bool selectPrinter(const QString& name)
{
    if (!printerNames().contains(name))
        return false;
    current() = name;
    return true;
}

PrintJob openCurrentPrinter(const QString& documentName)
{
    const QString name = current();
    if (name.isEmpty() || !printerNames().contains(name))
        return {};
    // A system printer that happens to have the PDF printer's name takes precedence.
    if (name == pdfPrinterName() && !QPrinterInfo::availablePrinterNames().contains(name))
        return openPdf(pdfPrinterFile(), documentName);
    auto printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
    // An unusable printer counts as NoPrinter and is not reported; one that is valid but cannot
    // start painting becomes Failed in opened().
    if (!printer->isValid())
        return {};
    printer->setDocName(documentName);
    printer->setColorMode(QPrinter::Color);
    return opened(std::make_unique<PrinterSink>(std::move(printer), QString()),
                  QStringLiteral("The printer %1 cannot print now.").arg(name));
}

PrintJob openPdf(const QString& path, const QString& documentName)
{
    const QFileInfo target(path);
    // The job's file is made beside the target, so the last rename never crosses file systems.
    auto side = path.isEmpty() ? nullptr : std::make_unique<win::SideFile>(target.absoluteFilePath());
    // An empty path makes no side file and ends here too, as Failed.
    if (!side || !side->isOpen()) {
        PrintJob job;
        job.status = PrintJob::Status::Failed;
        job.error = writeFailed(path);
        return job;
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The format is set outright, so the output does not depend on how the side file's name ends.
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(side->path());
    printer->setDocName(documentName);
    printer->setCreator(QStringLiteral("Movalo"));
    printer->setColorMode(QPrinter::Color);
    return opened(std::make_unique<PrinterSink>(std::move(printer), target.absoluteFilePath(), std::move(side)),
                  writeFailed(path));
}

}  // namespace movalo::printing
