#include "simple/SimplePrinting.h"

#include "core/AppState.h"
#include "core/LanguageTexts.h"
#include "core/Options.h"
#include "platform/activex/MessageService.h"
#include "platform/printing/Printers.h"
#include "platform/raster/Rounding.h"

namespace movalo::simple {

QSize PrintFit(QSize canvas, QSize printable)
{
    if (canvas.isEmpty() || printable.isEmpty())
        return {};
    const double cw = canvas.width();
    const double ch = canvas.height();
    int pw = printable.width();
    int ph = raster::nearest(ch * pw / cw);
    if (printable.height() < ph) {
        ph = printable.height();
        pw = raster::nearest(ph * cw / ch);
    }
    return {pw, ph};
}

namespace {
constexpr int kOnePerPage = 1;
} // namespace

bool PrintFrames(const std::vector<QImage>& frames, QSize canvas, movalo::printing::PageSink& sink, QString* error)
{
    const QSizeF page = sink.pageSize();
    const QSize fit = PrintFit(canvas, QSize(raster::nearest(page.width()), raster::nearest(page.height())));
    const QRect place(QPoint(0, 0), fit);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (!place.isEmpty()) {
            sink.drawImage(place, frames[i]);
            sink.drawRect(place);
        }
        if (i + 1 < frames.size() && !sink.newPage()) {
            if (error)
                *error = sink.errorString();
            sink.abort();
            return false;
        }
    }
    if (!sink.end()) {
        if (error)
            *error = sink.errorString();
        return false;
    }
    return true;
}

SimplePrintResult PrintSimpleAnimation(const std::vector<QImage>& frames, QSize canvas,
                                       const std::function<bool()>& confirm)
{
    if (!confirm || !confirm())
        return SimplePrintResult::Declined;
    movalo::State.ChosenPrintLayout = kOnePerPage;
    movalo::printing::PrintJob job = movalo::printing::openCurrentPrinter(QStringLiteral("Movalo"));
    if (job.status == movalo::printing::PrintJob::Status::NoPrinter)
        return SimplePrintResult::NoPrinter;
    QString why = job.error;
    if (job.status == movalo::printing::PrintJob::Status::Opened && PrintFrames(frames, canvas, *job.sink, &why))
        return SimplePrintResult::Printed;
    QString text = movalo::Message(QStringLiteral("PrintError"), QStringLiteral("Unable to Print!"));
    if (!why.isEmpty())
        text += QLatin1Char('\n') + why;
    activex::messageBox(text, activex::vbOKOnly | activex::vbCritical, QStringLiteral("Error"));
    return SimplePrintResult::Failed;
}

PrintButtonWait::PrintButtonWait(std::function<void(bool)> setPrintVisible, std::function<bool()> playVisible,
                                 QObject* parent)
    : QObject(parent), setPrintVisible_(std::move(setPrintVisible)), playVisible_(std::move(playVisible))
{
    tmrPrintEnact_.setObjectName(QStringLiteral("tmrPrintEnact"));
    tmrPrintEnact_.setInterval(kTickMs);
    connect(&tmrPrintEnact_, &QTimer::timeout, this, [this] { tick(movalo::Options.PrinterTimeOut); });
}

void PrintButtonWait::start()
{
    setPrintVisible_(false);
    // A second print while waiting keeps the wait that runs.
    if (!tmrPrintEnact_.isActive())
        tmrPrintEnact_.start();
}

void PrintButtonWait::tick(int timeOutMinutes)
{
    ++PrintTicks_;
    if (PrintTicks_ >= timeOutMinutes) {
        PrintTicks_ = 0;
        tmrPrintEnact_.stop();
        setPrintVisible_(playVisible_());
    }
}

} // namespace movalo::simple
