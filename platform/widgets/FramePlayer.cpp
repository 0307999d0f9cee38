/*
 * Cycles through a list of pictures on a timer. loadStrip cuts a strip into frames and hands them
 * to setFrames, which rewinds to the first; each timeout then advances current_ and repaints.
 * Loading does not start the animation, play() does.
 */
#include "platform/widgets/FramePlayer.h"

#include <QPainter>

namespace widgets {

FramePlayer::FramePlayer(QWidget* parent) : QWidget(parent)
{
    connect(&timer_, &QTimer::timeout, this, &FramePlayer::nextFrame);
}

bool FramePlayer::loadStrip(const QString& path, int frameCount, int delayMs)
{
    const QPixmap strip(path);
    // A strip with fewer pixel columns than frames would give frames of zero width.
    if (strip.isNull() || frameCount <= 0 || strip.width() < frameCount)
        return false;
    // Whole division drops leftover columns: 100 pixels for 3 frames gives 33 each, and the last
    // column is unused.
    const int w = strip.width() / frameCount;
    std::vector<QPixmap> frames;
    for (int i = 0; i < frameCount; ++i)
        frames.push_back(strip.copy(i * w, 0, w, strip.height()));
    setFrames(std::move(frames), delayMs);
    return true;
}

void FramePlayer::setFrames(std::vector<QPixmap> frames, int delayMs)
{
    frames_ = std::move(frames);
    current_ = 0;
    timer_.setInterval(delayMs);
    updateGeometry();
    update();
}

void FramePlayer::play()
{
    // A single picture has nothing to animate, so the timer is not started.
    if (frames_.size() > 1)
        timer_.start();
}

void FramePlayer::pause()
{
    timer_.stop();
}

void FramePlayer::setPlaying(bool playing)
{
    if (playing)
        play();
    else
        pause();
}

QSize FramePlayer::sizeHint() const
{
    // The first frame sets the size; frames of other sizes are centred when painted.
    return frames_.empty() ? QSize(0, 0) : frames_.front().size();
}

void FramePlayer::paintEvent(QPaintEvent*)
{
    if (frames_.empty())
        return;
    QPainter p(this);
    const QPixmap& f = frames_[static_cast<std::size_t>(current_)];
    p.drawPixmap((width() - f.width()) / 2, (height() - f.height()) / 2, f);
}

void FramePlayer::nextFrame()
{
    // Wraps from the last frame to 0.
    current_ = (current_ + 1) % frameCount();
    update();
}

} // namespace widgets
