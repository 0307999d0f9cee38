#include "platform/widgets/AniGifView.h"

#include "platform/raster/PictureFit.h"

#include <QPainter>

namespace widgets {

AniGifView::AniGifView(QWidget* parent) : QWidget(parent)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &AniGifView::advance);
}

bool AniGifView::load(const QString& path, const gif::GifLimits& limits)
{
    // Read aside first: a file that cannot be shown leaves the GIF on show as it was.
    gif::GifAnimation next;
    if (!next.load(path, limits)) {
        failed_ = std::move(next);
        return false;
    }
    failed_.clear();
    timer_.stop();
    animation_ = std::move(next);
    current_ = 0;
    finished_ = false;
    path_ = path;
    showFrame(0);
    return true;
}

void AniGifView::clear()
{
    timer_.stop();
    animation_.clear();
    path_.clear();
    shown_ = {};
    current_ = 0;
    update();
}

void AniGifView::play()
{
    if (frameCount() < 2 || timer_.isActive())
        return;
    // The loop block counts repeats after the first pass; a file without one plays once.
    const int loop = animation_.loopCount();
    passesLeft_ = loop == 0 ? -1 : (loop < 0 ? 0 : loop);
    if (finished_)
        showFrame(0); // played to its end: start again
    finished_ = false;
    timer_.start(animation_.playbackDelayMs(current_));
}

void AniGifView::pause()
{
    timer_.stop();
}

QImage AniGifView::framePicture(int i) const
{
    const QRgb paint = palette().color(backgroundRole()).rgb();
    return animation_.framePicture(i, paint);
}

QSize AniGifView::sizeHint() const
{
    return isLoaded() ? QSize(gifWidth(), gifHeight()) : QSize(100, 100);
}

void AniGifView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(backgroundRole()));
    if (shown_.isNull())
        return;
    raster::drawPictureInBox(painter, rect(), shown_);
}

void AniGifView::showFrame(int i)
{
    current_ = i;
    shown_ = framePicture(i);
    update();
    emit frameChanged(i);
}

void AniGifView::advance()
{
    int next = current_ + 1;
    if (next >= frameCount()) {
        if (passesLeft_ == 0) {
            finished_ = true; // the last pass ends on its last frame
            return;
        }
        if (passesLeft_ > 0)
            --passesLeft_;
        next = 0;
    }
    showFrame(next);
    timer_.start(animation_.playbackDelayMs(next));
}

} // namespace widgets
