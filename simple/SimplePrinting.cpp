/*
 * Prints the frames one per page and manages the pause before the Print button returns.
 * PrintSimpleAnimation asks the question, opens the current printer and passes its sink to
 * PrintFrames, which places the pages and sends the pictures. PrintButtonWait works apart from
 * that: its owner calls start, and a timer then drives tick until the wait is over.
 */
#include "simple/SimplePrinting.h"

#include "canvas/FrameComposition.h"
#include "core/AppState.h"
#include "core/LanguageTexts.h"
#include "core/Options.h"
#include "document/PrintLayouts.h"
#include "platform/activex/MessageService.h"
#include "platform/printing/Printers.h"

namespace movalo::simple {

QSize PrintFit(QSize canvas, QSize printable)
{
    // An empty fit becomes a default QSize, which also counts as empty.
    const QRect fit = tavx::thumbnailFit(canvas.width(), canvas.height(), printable.width(), printable.height());
    return fit.isEmpty() ? QSize() : fit.size();
}

bool PrintFrames(const std::vector<QImage>& frames, QSize canvas, movalo::printing::PageSink& sink, QString* error)
{
    const auto placed =
        document::placeFrames(document::kOneFramePerPage, canvas, sink.pageSize(), static_cast<int>(frames.size()));
    const bool printed =
        document::printFrames(sink, placed, [&frames](int i) { return frames[static_cast<std::size_t>(i)]; });
    if (!printed && error)
        *error = sink.errorString();
    return printed;
}

SimplePrintResult PrintSimpleAnimation(const std::vector<QImage>& frames, QSize canvas,
                                       const std::function<bool()>& confirm)
{
    // A missing question counts as a no. Declining returns before the shared print layout is
    // changed; from here on the new layout stays set, even if printing fails.
    if (!confirm || !confirm())
        return SimplePrintResult::Declined;
    movalo::State.ChosenPrintLayout = document::kOneFramePerPage;
    movalo::printing::PrintJob job = movalo::printing::openCurrentPrinter(QStringLiteral("Movalo"));
    // No message is shown for a missing printer; the caller learns of it from the result alone.
    if (job.status == movalo::printing::PrintJob::Status::NoPrinter)
        return SimplePrintResult::NoPrinter;
    // Starts as the reason opening failed; PrintFrames replaces it when the device fails. The sink
    // is used only once the status says Opened.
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
    // The option is read at each tick, so a changed waiting time also applies to a wait already
    // running.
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
    // With a time-out of 3 the wait ends at the third tick, after about 184 seconds; 0 or less
    // ends it at the first. The count is reset here and not in start.
    if (PrintTicks_ >= timeOutMinutes) {
        PrintTicks_ = 0;
        tmrPrintEnact_.stop();
        // The Play button is asked now, not when the wait began, so the Print button matches its
        // present state.
        setPrintVisible_(playVisible_());
    }
}

} // namespace movalo::simple
