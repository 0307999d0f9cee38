#pragma once
// Shows an animated GIF fitted and centred in its rectangle (the shared raster::pictureInBox rule) and plays it with
// the file's own delays and loop count; it also hands out the GIF's size and composed frames to windows that read them.
#include "platform/gif/GifAnimation.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

namespace widgets {

class AniGifView : public QWidget {
    Q_OBJECT
public:
    explicit AniGifView(QWidget* parent = nullptr);

    // Replaces the GIF shown with the file's first frame; false when it is no readable GIF or goes past limits (the
    // program's are tavx::animationGifLimits()): the GIF on show stays, and failedLoad() says why. Playing does not
    // start by itself.
    bool load(const QString& path, const gif::GifLimits& limits);
    // The reader of the last load that failed, for its reasons; empty after a load that succeeded.
    const gif::GifAnimation& failedLoad() const { return failed_; }
    void clear();
    void play();
    // Stops on the frame on show.
    void pause();
    bool isPlaying() const { return timer_.isActive(); }

    // Accepted for the callers that set them around a load; the view's behaviour does not depend on them.
    void setPreLoad(bool on) { preLoad_ = on; }
    void setPostLoad(bool on) { postLoad_ = on; }

    bool isLoaded() const { return animation_.frameCount() > 0; }
    QString fileName() const { return path_; }
    const gif::GifAnimation& animation() const { return animation_; }
    int frameCount() const { return animation_.frameCount(); }
    int gifWidth() const { return animation_.width(); }
    int gifHeight() const { return animation_.height(); }
    int currentFrame() const { return current_; }
    // Frame i composed over the view's background colour; a null image outside 0..frameCount()-1.
    QImage framePicture(int i) const;

    QSize sizeHint() const override;

signals:
    void frameChanged(int frame);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void showFrame(int i);
    void advance();

    gif::GifAnimation animation_;
    gif::GifAnimation failed_;
    QString path_;
    QImage shown_;
    QTimer timer_;
    int current_ = 0;
    int passesLeft_ = 0; // further passes after the current one; -1 without end
    bool finished_ = false;
    bool preLoad_ = false;
    bool postLoad_ = false;
};

} // namespace widgets
