/*
 * Draws numbered pictures and sends them as video frames, one during start and then one per timer
 * tick. A picture depends only on its number, so a still is drawn again rather than stored. next_
 * is the number of the coming frame and goes on counting across stop and start.
 */
#include "platform/capture/GeneratedCamera.h"

#include <QPainter>
#include <QVideoFrameFormat>

#include <algorithm>
#include <cstring>

namespace movalo::capture {

namespace {

constexpr QRgb kSky = qRgb(110, 170, 230);
constexpr QRgb kGrass = qRgb(70, 150, 60);
constexpr QRgb kBall = qRgb(230, 60, 40);
constexpr int kBallSize = 80;
constexpr int kBallStep = 12;

}  // namespace

GeneratedCamera::GeneratedCamera()
{
    timer_.setInterval(kFrameIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &GeneratedCamera::step);
}

bool GeneratedCamera::start()
{
    if (startFails_)
        return false;
    started_ = true;
    timer_.start();
    // The first frame goes out before start returns, so receivers must be connected by then.
    step();
    return true;
}

void GeneratedCamera::stop()
{
    started_ = false;
    timer_.stop();
}

void GeneratedCamera::requestStill()
{
    if (!started_) {
        emit stillFailed();
        return;
    }
    // The still is the picture shown last.
    if (stillsAnswered_)
        emit stillTaken(picture(std::max(next_ - 1, 0)));
}

void GeneratedCamera::step()
{
    if (!started_)
        return;
    QVideoFrame frame = videoFrameOf(picture(next_));
    // The start time is in microseconds: frame 3 gets 3 * 100 * 1000 = 300000.
    frame.setStartTime(qint64(next_) * kFrameIntervalMs * 1000);
    // Counted before the signal, so a still requested by a receiver shows this very frame.
    ++next_;
    emit frameArrived(frame);
}

void GeneratedCamera::loseDevice()
{
    stop();
    emit lost();
}

QImage GeneratedCamera::picture(int n)
{
    QImage image(kFrameSize, QImage::Format_RGB32);
    image.fill(kSky);
    QPainter p(&image);
    const int horizon = kFrameSize.height() * 3 / 4;
    p.fillRect(0, horizon, kFrameSize.width(), kFrameSize.height() - horizon, QColor(kGrass));
    // The ball rolls from left to right and comes round again.
    const int travel = kFrameSize.width() + kBallSize;
    // Width 640 plus ball 80 makes a cycle of 720: frame 0 has x = 0, frame 53 has 636, almost out
    // on the right, and frame 54 has -72, coming in from the left.
    const int x = (n * kBallStep + kBallSize) % travel - kBallSize;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kBall));
    p.drawEllipse(x, horizon - kBallSize, kBallSize, kBallSize);
    QFont font = p.font();
    font.setPixelSize(40);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(0, horizon, kFrameSize.width() - 16, kFrameSize.height() - horizon),
               Qt::AlignRight | Qt::AlignVCenter, QString::number(n));
    return image;
}

QVideoFrame videoFrameOf(const QImage& picture)
{
    // Both formats hold the bytes R, G, B, A in memory, whatever the machine's byte order.
    const QImage image = picture.convertToFormat(QImage::Format_RGBA8888);
    QVideoFrame frame(QVideoFrameFormat(image.size(), QVideoFrameFormat::Format_RGBA8888));
    // A frame that cannot be mapped gives an invalid one.
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    const int rowBytes = image.width() * 4;
    // Copied row by row, since the frame's rows may be longer than the image's.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(frame.bits(0) + qsizetype(y) * frame.bytesPerLine(0), image.constScanLine(y), rowBytes);
    frame.unmap();
    return frame;
}

}  // namespace movalo::capture
