#pragma once
// Printing in simple mode: one frame per page, fitted to the printable area with the canvas's proportions and
// framed by a thin black box; and the wait that hides the Print button for a while after printing.
#include "platform/printing/PageSink.h"

#include <QImage>
#include <QSize>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <vector>

namespace movalo::simple {

// The size a frame is printed at: the printable width with the canvas's proportions, or the printable height when
// that is too high (halves to even). Empty when either size is empty.
QSize PrintFit(QSize canvas, QSize printable);

// Prints each picture on a page of its own at the top left, stretched to PrintFit of the canvas on the page, framed
// by a black box. A failing device aborts the job: false with the reason.
bool PrintFrames(const std::vector<QImage>& frames, QSize canvas, movalo::printing::PageSink& sink,
                 QString* error = nullptr);

enum class SimplePrintResult { Printed, Declined, NoPrinter, Failed };
// The Print command: the question first (true to print), then one frame per page on the current printer. Sets
// the print layout to one frame per page. A failure is reported to the user.
SimplePrintResult PrintSimpleAnimation(const std::vector<QImage>& frames, QSize canvas,
                                       const std::function<bool()>& confirm);

// Hides the Print button after a print in the "hide for a while" mode and shows it again after the waiting time:
// one tick per 61,440 ms, counted over the window's life; the button comes back as visible as the Play button.
class PrintButtonWait : public QObject {
    Q_OBJECT
public:
    static constexpr int kTickMs = 61440;

    // setPrintVisible shows or hides the Print button; playVisible tells whether the Play button shows.
    PrintButtonWait(std::function<void(bool)> setPrintVisible, std::function<bool()> playVisible,
                    QObject* parent = nullptr);
    // After a print: hides the button and starts the wait, unless it runs already.
    void start();
    // One tick of tmrPrintEnact; the wait ends once the ticks reach timeOutMinutes.
    void tick(int timeOutMinutes);
    bool isWaiting() const { return tmrPrintEnact_.isActive(); }
    std::int16_t ticks() const { return PrintTicks_; }

private:
    std::function<void(bool)> setPrintVisible_;
    std::function<bool()> playVisible_;
    QTimer tmrPrintEnact_;
    std::int16_t PrintTicks_ = 0;
};

} // namespace movalo::simple
