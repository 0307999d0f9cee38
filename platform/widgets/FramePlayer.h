#pragma once
// Plays a short picture animation in a loop; it can be paused and its playing flag cleared, like an animated GIF box.
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace widgets {

class FramePlayer : public QWidget {
    Q_OBJECT
public:
    explicit FramePlayer(QWidget* parent = nullptr);

    // The frames lie side by side in one picture strip, each as wide as the strip is high divided evenly.
    bool loadStrip(const QString& path, int frameCount, int delayMs);
    void setFrames(std::vector<QPixmap> frames, int delayMs);
    void play();
    void pause();
    void setPlaying(bool playing);
    bool isPlaying() const { return timer_.isActive(); }
    int frameCount() const { return static_cast<int>(frames_.size()); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void nextFrame();

    std::vector<QPixmap> frames_;
    QTimer timer_;
    int current_ = 0;
};

} // namespace widgets
