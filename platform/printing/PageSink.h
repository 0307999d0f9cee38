#pragma once
// Where printed pages go: a printer, a PDF file or a recorder. Places and sizes are in twips from the top left
// corner of the page's printable area.
#include <QImage>
#include <QRect>
#include <QSizeF>
#include <QString>

namespace movalo::printing {

class PageSink {
public:
    virtual ~PageSink() = default;

    // The printable area of a page, in twips.
    virtual QSizeF pageSize() const = 0;
    // The picture stretched over the rectangle, its pixels as they are (no smoothing).
    virtual void drawImage(const QRect& target, const QImage& picture) = 0;
    // A black outline of the rectangle in the device's thinnest line.
    virtual void drawRect(const QRect& outline) = 0;
    // Starts the next page; false when the device failed.
    virtual bool newPage() = 0;
    // Finishes the job; false when the pages could not be handed over (nothing is then left behind).
    virtual bool end() = 0;
    // Drops the job: nothing is printed and no file is left.
    virtual void abort() = 0;
    // Why the last step failed, for the user.
    virtual QString errorString() const = 0;
};

}  // namespace movalo::printing
