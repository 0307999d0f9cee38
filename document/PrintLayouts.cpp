/*
 * Works out where each frame of an animation goes on paper, then draws the frames to a page sink.
 * placeFrames checks the input and picks one of three layouts, each returning one page number and
 * rectangle per frame, in frame order with pages never going back. printFrames relies on that
 * order: it only turns pages forward and uses a placement's position in the list as the frame
 * number.
 */
#include "document/PrintLayouts.h"

#include "canvas/FrameComposition.h"
#include "platform/activex/Units.h"
#include "platform/printing/PageSink.h"
#include "platform/raster/Rounding.h"

#include <algorithm>
#include <cmath>

namespace document {

namespace {

// As wide as the page, else as high, proportions kept.
QSize pageFit(QSize picture, QSizeF page)
{
    return tavx::thumbnailFit(picture.width(), picture.height(), raster::nearest(page.width()),
                              raster::nearest(page.height()))
        .size();
}

std::vector<PlacedFrame> onePerPage(QSize picture, QSizeF page, int count)
{
    const QSize size = pageFit(picture, page);
    std::vector<PlacedFrame> placed;
    for (int i = 0; i < count; ++i)
        placed.push_back({i, QRect(QPoint(0, 0), size)});
    return placed;
}

std::vector<PlacedFrame> allOnOnePage(QSize picture, QSizeF page, int count)
{
    // Each column count c needs count / c rows, rounded up, and the frame width is bounded by both
    // the column and the row height. Five 400 x 300 frames on a 12000 x 16000 page get 4266 wide
    // in one column, 6000 in two and 4000 in three, so two columns and three rows win.
    const double w = picture.width(), h = picture.height();
    // The number of columns that gives the largest frames; on a tie the fewer columns.
    int columns = 1;
    double best = 0;
    for (int c = 1; c <= count; ++c) {
        const int rows = (count + c - 1) / c;
        const double width = std::min(page.width() / c, page.height() / rows * w / h);
        if (width > best) {
            best = width;
            columns = c;
        }
    }
    const int rows = (count + columns - 1) / columns;
    // Rounded down so that the grid never runs off the page.
    const int width = static_cast<int>(std::floor(best));
    // Rounding to nearest can go up, so the height is capped at the whole part of a row's share of
    // the page.
    const int height =
        std::min(raster::nearest(width * h / w), static_cast<int>(std::floor(page.height() / rows)));
    // With too many frames for the page a cell shrinks below one unit, and nothing is placed.
    if (width < 1 || height < 1)
        return {};
    std::vector<PlacedFrame> placed;
    for (int i = 0; i < count; ++i)
        placed.push_back({0, QRect((i % columns) * width, (i / columns) * height, width, height)});
    return placed;
}

std::vector<PlacedFrame> atRealSize(QSize picture, QSizeF page, int count)
{
    // The page is measured in twips, so the pixels are converted before comparing. A frame too big
    // either way is fitted to the page instead.
    QSize size(picture.width() * activex::kTwipsPerPixel, picture.height() * activex::kTwipsPerPixel);
    if (size.width() > page.width() || size.height() > page.height())
        size = pageFit(picture, page);
    std::vector<PlacedFrame> placed;
    int pageIndex = 0;
    int top = 0;
    for (int i = 0; i < count; ++i) {
        // Frames stack down the left edge: at 6000 high on a 15000 page, the third would end at
        // 18000 and starts page 1. The test for top > 0 keeps a frame that rounding made slightly
        // taller than the page from leaving an empty page before it.
        if (top > 0 && top + size.height() > page.height()) {
            ++pageIndex;
            top = 0;
        }
        placed.push_back({pageIndex, QRect(QPoint(0, top), size)});
        top += size.height();
    }
    return placed;
}

} // namespace

std::vector<PlacedFrame> placeFrames(int layout, QSize picture, QSizeF page, int count)
{
    // The layouts divide by these values and count on at least one frame, so empty input ends
    // here.
    if (count <= 0 || picture.width() <= 0 || picture.height() <= 0 || page.width() < 1 || page.height() < 1)
        return {};
    switch (layout) {
    case kRealSize:
        return atRealSize(picture, page, count);
    case kOneFramePerPage:
        return onePerPage(picture, page, count);
    case kAllFrames:
        return allOnOnePage(picture, page, count);
    default:
        return {};
    }
}

bool printFrames(movalo::printing::PageSink& sink, const std::vector<PlacedFrame>& frames,
                 const std::function<QImage(int frame)>& picture)
{
    int page = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const PlacedFrame& f = frames[i];
        // The sink is taken to be on its first page already, so newPage is called only from the
        // second page on.
        while (page < f.page) {
            if (!sink.newPage()) {
                sink.abort();
                return false;
            }
            ++page;
        }
        const QImage image = picture(static_cast<int>(i));
        // A missing picture still gets its outline, which is drawn last so that the image does not
        // cover it.
        if (!image.isNull())
            sink.drawImage(f.rect, image);
        sink.drawRect(f.rect);
    }
    if (!sink.end()) {
        sink.abort();
        return false;
    }
    return true;
}

} // namespace document
