#pragma once
// Where an animation's frames go on printed pages, and printing them on a page sink.
#include <QImage>
#include <QRect>
#include <QSize>
#include <QSizeF>

#include <functional>
#include <vector>

namespace movalo::printing {
class PageSink;
}

namespace document {

// The layouts the print dialog offers.
enum PrintLayoutChoice : int { kRealSize = 0, kOneFramePerPage = 1, kAllFrames = 2 };

struct PlacedFrame {
    int page = 0; // from 0
    QRect rect;   // twips from the printable area's top left corner
};

// Where each of count frames of a picture of w x h pixels goes on pages whose printable area is page (twips):
//  - one frame per page: as wide as the page, else as high, proportions kept, at the corner;
//  - all frames: one page, in rows and columns from the corner, the number of columns chosen so that the frames,
//    proportions kept, are as large as the page allows;
//  - real size: 15 twips per pixel (a frame larger than the page as one per page), one under another, onto new
//    pages as they fill.
// An unknown layout, no frames or an empty picture or page place nothing.
std::vector<PlacedFrame> placeFrames(int layout, QSize picture, QSizeF page, int count);

// Prints the placed frames in order: the picture of each frame stretched over its rectangle, then a black outline
// around it, a new page where the placement moves on, and the end of the job. A step that fails aborts the job
// (nothing is left half printed) and gives false; the sink tells why.
bool printFrames(movalo::printing::PageSink& sink, const std::vector<PlacedFrame>& frames,
                 const std::function<QImage(int frame)>& picture);

} // namespace document
