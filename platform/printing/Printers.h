#pragma once
// The printers the program can print on, the one it prints on now, and opening a print job on it or on a PDF file.
#include "platform/printing/PageSink.h"

#include <QStringList>

#include <memory>

namespace movalo::printing {

// Set to a file's path, it adds a printer that writes its jobs into that PDF file (each job replaces the file).
inline constexpr char kPdfPrinterVariable[] = "MOVALO_PDF_PRINTER";

// The name under which the PDF printer is listed and stored in the settings.
QString pdfPrinterName();

// The system's printers in its order, then the PDF printer when the variable names a file.
QStringList printerNames();
// The system's default printer, else the PDF printer when there is one, else "".
QString defaultPrinterName();

// The printer jobs go to; at first the default printer.
QString currentPrinter();
// Makes the printer of exactly this name (case counts) the current one; false (the current one kept) when no
// printer has that name.
bool selectPrinter(const QString& name);

// What opening a job came to. NoPrinter (no printer at all, or the current one is gone) is not the user's fault
// and is not reported; Failed carries a reason.
struct PrintJob {
    enum class Status { Opened, NoPrinter, Failed };
    Status status = Status::NoPrinter;
    std::unique_ptr<PageSink> sink;
    QString error;
};

// A job on the current printer, titled documentName.
PrintJob openCurrentPrinter(const QString& documentName);
// A job written into a PDF file: beside it under another name, renamed over it when the job ends.
PrintJob openPdf(const QString& path, const QString& documentName);

}  // namespace movalo::printing
